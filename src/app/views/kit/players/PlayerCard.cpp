/*
 * Fills the card that shows another player: head, name, power, badge, union and line-up.
 * lookUpTeam fetches the team by request, and fillPlayerCard turns such a team into icons that
 * open each member's page. The head comes from the team's own user record and the other fields
 * from user, so both must describe the same player.
 */
#include "app/views/kit/players/PlayerCard.h"

#include "app/logic/session/Session.h"
#include "app/logic/session/rules/LineUps.h"
#include "app/views/kit/icons/IconGrid.h"
#include "app/views/kit/icons/Icons.h"
#include "app/views/kit/text/Titles.h"
#include "app/views/shell/routes/HeroRoutes.h"
#include "app/views/shell/routes/TeamRoutes.h"
#include "protocol/envelope.proto.h"
#include "protocol/heroes.proto.h"

namespace dw {
namespace {

std::unique_ptr<Node> memberIcon(AppBase& app, const MyHero& hero) {
  if (!hero.isProtagonist()) return createImageHero(app, hero.heroId, hero.star, hero.heroLv);
  // A protagonist whose talent is unknown is drawn as talent 1 at level 1.
  if (!hero.userTalent) return createImageleaderHeroById(app, TalentId("1"), 1);
  return createImageleaderHeroById(app, hero.userTalent->id, std::max(hero.userTalent->level, 1));
}

std::vector<std::unique_ptr<Node>> lineUpIcons(AppBase& app, const TeamDetail& detail) {
  std::vector<std::unique_ptr<Node>> icons;
  for (const MyHero& hero : detail.heroes) {
    Node* icon = icons.emplace_back(memberIcon(app, hero)).get();
    // A missing icon keeps its place in the list, so later members keep their numbers.
    if (!icon) continue;
    // Counts from 1, because the icon has already been appended.
    const route::HeroDetail page{.hero = hero, .position = static_cast<int>(icons.size())};
    icon->setName(fmt::format("Member{}", page.position));
    if (!hero.isProtagonist() || hero.userTalent) icon->onClick([&app, page] { app.open(page); });
  }
  return icons;
}

}  // namespace

HeadInfo headOf(const pb::UserInfo& user) {
  return {ItemId(user.icon()), ItemId(user.frame()), user.id()};
}

std::string fightLevelBadge(const pb::UserInfo& user) {
  constexpr int64_t kHighestBadge = 10;
  // Levels outside the badges are clamped: 0 shows badge 1, and 14 shows badge 10.
  return fmt::format("zhandoudengji_{}_quvex.png", std::clamp<int64_t>(user.merlevel(), 1, kHighestBadge));
}

void lookUpTeam(Session& session, int64_t userId, std::function<void(const pb::Team&)> found) {
  auto request = session.netcmd.reset();
  request->mutable_teamcommand()->set_userid(userId);
  session.netcmd.postRequest(std::move(request), session, {}, [found = std::move(found)](const auto& reply) {
    // A reply without a team command ends here, so callers can't count on found being called.
    if (reply.has_teamcommand()) found(reply.teamcommand().team());
  });
}

void fillPlayerCard(AppBase& app, Node& box, const pb::UserInfo& user, const pb::Team& team) {
  box.child("Image_Item").add(getHeadIcon(app, headOf(team.user()))).center();
  box.child("Text_Name").add(CreateNameTitle(app.data(), user.name(), ItemId(user.title()))).setMaxWidth(320);
  box.child<Text>("Text_Des").setText(std::to_string(user.zhanli()));
  box.child<Image>("Image_Fightlevel").setImage(fightLevelBadge(user));
  if (!user.unionname().empty())
    box.child<Text>("Text_Union").setText(MY_STRING("unionname") + user.unionname());

  const TeamDetail detail = getTeamDetail(app.data(), team);
  setOtherTeam(app.session(), detail.heroes);
  fillIconGrid(box.child<ScrollView>("ScrollView"), box, lineUpIcons(app, detail));
  // The handler keeps its own copy of detail, as the local one is gone by the time of the tap. The
  // route gets a pointer to that copy, which it reads only while opening.
  box.child("Button_TeamInfo").onClick([&app, detail] { app.open(route::OtherTeamDetail{&detail}); });
}

void centerButtons(Node& row) {
  constexpr float kGap = 12;
  std::vector<Node*> buttons = row.children();
  std::erase_if(buttons, [](const Node* button) { return !button->visible(); });
  // Half of each width and gap is taken off the middle. In a row of 400 with two buttons of 100,
  // left is 206 - 56 - 56 = 94, so the centres fall at 144 and 256, with 94 free on both sides.
  float left = (row.width() + kGap) / 2;
  for (const Node* button : buttons) left -= (button->width() + kGap) / 2;
  for (Node* button : buttons) {
    button->setPosition(left + button->width() / 2, row.height() / 2);
    left += button->width() + kGap;
  }
}

}  // namespace dw
