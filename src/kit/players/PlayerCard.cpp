/*
 * Builds the parts that the dialogs about players share. `lookUpTeam` fetches a line-up, and
 * `fillPlayerCard` turns it into a card: it derives a `TeamDetail`, stores its heroes in the
 * session, makes one icon for each member and lays the icons out in a scrolling grid.
 * `centerButtons` is independent of the card and has to run again whenever a button in the row is
 * shown or hidden.
 */
#include "kit/players/PlayerCard.h"

#include <algorithm>

#include "kit/icons/IconGrid.h"
#include "kit/icons/Icons.h"
#include "kit/text/Titles.h"
#include "protocol/envelope.proto.h"
#include "protocol/heroes.proto.h"
#include "session/Session.h"
#include "session/rules/LineUps.h"
#include "shell/routes/HeroRoutes.h"
#include "shell/routes/TeamRoutes.h"

namespace dw {
namespace {

// A protagonist without a talent gets the picture of talent "1" at level 1, and a talent level
// below 1 is drawn as 1.
std::unique_ptr<Node> memberIcon(AppBase& app, const MyHero& hero) {
  if (!hero.isProtagonist()) return createImageHero(app, hero.heroId, hero.star, hero.heroLv);
  if (!hero.userTalent) return createImageleaderHeroById(app, TalentId("1"), 1);
  return createImageleaderHeroById(app, hero.userTalent->id, std::max(hero.userTalent->level, 1));
}

std::vector<std::unique_ptr<Node>> lineUpIcons(AppBase& app, const TeamDetail& detail) {
  // A hero's icon carries stars and a level, and is a little smaller than the protagonist's.
  constexpr float kHeroScale = 30.f / 31;
  std::vector<std::unique_ptr<Node>> icons;
  for (const MyHero& hero : detail.heroes) {
    Node* icon = icons.emplace_back(memberIcon(app, hero)).get();
    // A missing icon stays in the list as null, so the members after it keep their places in the
    // grid and their numbers.
    if (!icon) continue;
    if (!hero.isProtagonist()) icon->setScale(kHeroScale);
    // The size already includes this icon, so positions count from 1 and the first member is named
    // "Member1".
    const route::HeroDetail page{.hero = hero, .position = static_cast<int>(icons.size())};
    icon->setName(fmt::format("Member{}", page.position));
    // A protagonist without a talent has no detail page to open. The page is captured by value,
    // since it is a local of this loop.
    if (!hero.isProtagonist() || hero.userTalent) icon->onClick([&app, page] { app.open(page); });
  }
  return icons;
}

/// Five to a row in the middle of the view, the protagonist among the heroes, with a row to spare once there
/// are five heroes. The box grows for up to three rows; more scroll.
void fillLineUpGrid(ScrollView& view, Node& box, std::vector<std::unique_ptr<Node>> icons) {
  constexpr int kColumns = 5, kShownRows = 3;
  constexpr float kPitch = 97, kFirstX = 65, kBelowTop = 50, kShortOfRows = 20, kWidth = 500;
  // One icon is the protagonist's. An empty list gives -1, which ends up as zero rows below and as
  // one row for the box.
  const int heroes = static_cast<int>(icons.size()) - 1;
  // Rounds up to full rows and adds the spare one. Four heroes give 1 row, five give 1 + 1 = 2,
  // and eleven give 3 + 1 = 4.
  const int rows = (heroes + kColumns - 1) / kColumns + (heroes >= kColumns ? 1 : 0);
  // The box already has room for one row. With four rows it grows by (3 - 1) * 97 = 194, and the
  // content of 4 * 97 - 20 = 368 scrolls if the view is lower than that.
  box.setSize(box.width(), box.height() + static_cast<float>(std::clamp(rows, 1, kShownRows) - 1) * kPitch);
  const float top = std::max(static_cast<float>(rows) * kPitch - kShortOfRows, view.height());
  view.setInnerSize({view.width(), top});
  // Centers the 500 wide grid when the view is wider: a view of 600 puts the first column at 50 +
  // 65 = 115. The y is measured down from the top of the content.
  const Vec2 first{std::max(0.f, view.width() - kWidth) / 2 + kFirstX, top - kBelowTop};
  for (size_t slot = 0; slot < icons.size(); ++slot) {
    if (icons[slot])
      view.add(std::move(icons[slot])).setPosition(gridPlace(slot, kColumns, {kPitch, kPitch}, first));
  }
}

}  // namespace

HeadInfo headOf(const pb::UserInfo& user) {
  return {ItemId(user.icon()), ItemId(user.frame()), user.id()};
}

// The level is clamped to the badges 1 to 10, so level 0 shows badge 1 and level 14 shows badge
// 10.
std::string fightLevelBadge(const pb::UserInfo& user) {
  constexpr int64_t kHighestBadge = 10;
  return fmt::format("zhandoudengji_{}_quvex.png", std::clamp<int64_t>(user.merlevel(), 1, kHighestBadge));
}

void lookUpTeam(Session& session, int64_t userId, std::function<void(const pb::Team&)> found) {
  auto request = session.netcmd.reset();
  request->mutable_teamcommand()->set_userid(userId);
  // The loading layer takes a second tap on the row or button, which would open the player twice.
  session.netcmd.postRequest(std::move(request), session, {.need_loading = true},
                             onReply([found = std::move(found)](const auto& reply) {
                               // `found` gets a reference into the reply, so a caller that keeps
                               // the team has to copy it, as the dialogs do in their fields.
                               if (reply.has_teamcommand()) found(reply.teamcommand().team());
                             }));
}

// Meant for a freshly loaded box: it adds the head, the title and the icons without removing
// earlier ones, and enlarges the box by a difference, so a second call would stack them and grow
// it again.
void fillPlayerCard(AppBase& app, Node& box, const pb::UserInfo& user, const pb::Team& team) {
  box.child("Image_Item").add(getHeadIcon(app, headOf(team.user()))).center();
  box.child("Text_Name").add(CreateNameTitle(app.data(), user.name(), ItemId(user.title()))).setMaxWidth(320);
  box.child<Text>("Text_Des").setText(std::to_string(user.zhanli()));
  box.child<Image>("Image_Fightlevel").setImage(fightLevelBadge(user));
  if (!user.unionname().empty())
    box.child<Text>("Text_Union").setTextBy(inEveryLanguage([&] {
      return MY_STRING("unionname") + user.unionname();
    }));

  const TeamDetail detail = getTeamDetail(app.data(), team);
  setOtherTeam(app.session(), detail.heroes);
  fillLineUpGrid(box.child<ScrollView>("ScrollView"), box, lineUpIcons(app, detail));
  // The handler carries its own copy of `detail`, because the local is gone by the time of a tap.
  box.child("Button_TeamInfo").onClick([&app, detail] { app.open(route::OtherTeamDetail{&detail}); });
}

void centerButtons(Node& row) {
  constexpr float kGap = 12;
  std::vector<Node*> buttons = row.children();
  std::erase_if(buttons, [](const Node* button) { return !button->visible(); });
  // Starts at the middle plus half a gap, then moves left by half of each button and gap. In a row
  // of 300 with two buttons of 100, this gives 156 - 56 - 56 = 44, and the second button ends at
  // 256, which leaves 44 on the right as well.
  float left = (row.width() + kGap) / 2;
  for (const Node* button : buttons) left -= (button->width() + kGap) / 2;
  for (Node* button : buttons) {
    button->setPosition(left + button->width() / 2, row.height() / 2);
    left += button->width() + kGap;
  }
}

}  // namespace dw
