/*
 * Shows the hero screens: the card, details, skills, advancing, stars, selling and resetting.
 * Samples enter through the main scene's hero button or a route and tap on from there. Where the
 * roster must look a certain way, the sandbox's record is edited and the game logs in again, so
 * that the session holds the new state before any screen opens. The helpers that choose heroes to
 * sell or reset are shared with other samples.
 */
#include "areas/heroes/HeroSkills.h"
#include "kit/players/UserDetailDialog.h"
#include "sandbox/Roster.h"
#include "sandbox/Server.h"
#include "session/Session.h"
#include "session/models/HeroRoster.h"
#include "shell/Host.h"
#include "shell/routes/HeroRoutes.h"
#include "tools/drive/Gallery.h"
#include "tools/drive/samples/Sales.h"

#include <ranges>
#include <set>

namespace dw {
namespace {

/// The veteran's strongest hero.
const MyHero& veteranHero(Harness& game) {
  const auto& heroes = game.session().myHero.data;
  // Strongest means the highest level, and the first such hero wins a tie. The roster must not be
  // empty. The result refers into the session's roster, so look it up again after a login instead
  // of keeping it.
  return *std::ranges::max_element(heroes, {}, [](const MyHero& hero) { return hero.heroLv; });
}

/// Raises the first `count` heroes outside the line-ups to level 30, for the reset to have something.
void trainBench(Harness& game, int count) {
  game.server().edit(Harness::kGuest, [count](sandbox::Context& context) {
    // Gathers the members of all the teams first, since a hero in any one of them is not on the
    // bench.
    std::set<int64_t> inTeams;
    for (const auto& team : context.player.teams()) {
      for (const TeamMember& member : parseTeamInfo(team.teaminfo())) inTeams.insert(member.infoId);
    }
    // The heroes map has no fixed order from run to run: take the lowest numbers.
    std::set<int64_t> bench;
    for (const auto& [number, hero] : context.player.heroes()) {
      if (!inTeams.contains(number)) bench.insert(number);
    }
    auto& heroes = *context.player.mutable_heroes();
    // The numbers come from the map itself, so the lookup finds existing heroes and adds none.
    // With fewer than count on the bench, take simply yields them all.
    for (const int64_t number : bench | std::views::take(count)) heroes[number].set_level(30);
  });
  // The edit changed the server's record; logging in again brings it into the session.
  game.relogin();
}

}  // namespace

GALLERY_SAMPLE(HeroCard, Player::Veteran) {
  game.app().open(route::HeroCard{.heroId = HeroId("5"), .newget = true});
  game.wait(1.2);
}

GALLERY_SAMPLE(SkillUp, Player::Veteran) {
  const MyHero& hero = veteranHero(game);
  openDialog<SkillUp>(game.app(),
                      std::make_unique<HeroSkillOwner>(game.session(), hero.heroId, hero.heroIndex));
}

}  // namespace dw

namespace dw {

GALLERY_SAMPLE(HeroDetailScene, Player::Veteran) {
  // Calls the button's handler directly instead of tapping it. The wait gives the hero page time
  // to come in before its list is tapped.
  game.app().mainScene()->btnHeroMainCallback(3);
  game.wait(1);
  game.tap("HeroListLayer/ScrollView/ButtonHero");
  game.wait(.5);
}

GALLERY_SAMPLE(HeroAttributes, Player::Veteran) {
  game.app().mainScene()->btnHeroMainCallback(3);
  game.wait(1);
  game.tap("HeroListLayer/ScrollView/ButtonHero");
  game.tap("Layout_HeroInfo/Button_Detail");
}

GALLERY_SAMPLE(AdvanceDialog, Player::Veteran) {
  game.app().mainScene()->btnHeroMainCallback(3);
  game.wait(1);
  game.tap("HeroListLayer/ScrollView/ButtonHero");
  game.tap("Button_Advance");
  game.wait(.5);
}

GALLERY_SAMPLE(StarUp, Player::Veteran) {
  game.app().mainScene()->btnHeroMainCallback(3);
  game.wait(1);
  game.tap("HeroListLayer/ScrollView/ButtonHero");
  game.tap("Button_AddStar");
  game.wait(.5);
}

}  // namespace dw

namespace dw {

// Ends with one hero selected and nothing sold, so that a caller can go on from there.
void chooseHeroToSell(Harness& game) {
  game.app().mainScene()->btnHeroMainCallback(3);
  game.wait(1);
  game.tap("HeroListLayer/Button_Break");
  game.wait(1);
  game.tap("Layout_SellHero/ScrollView/ButtonHero");
}

GALLERY_SAMPLE(SellHeroes, Player::Veteran) {
  chooseHeroToSell(game);
}

namespace {

void openResetPage(Harness& game) {
  game.app().mainScene()->btnHeroMainCallback(3);
  game.wait(1);
  game.tap("HeroListLayer/Button_Reset");
  game.wait(1);
}

}  // namespace

void chooseHeroToReset(Harness& game) {
  // Trains one hero itself, so it can be called without a set-up. This logs in again and so has to
  // come before the page is opened.
  trainBench(game, 1);
  openResetPage(game);
  game.tap("Layout_ResetHero/ScrollView/ButtonHero");
}

GALLERY_SET_UP(ResetHeroes) {
  // Three trained heroes, so that Button_All has several to select.
  trainBench(game, 3);
}

GALLERY_SAMPLE_AFTER_SET_UP(ResetHeroes, Player::Veteran) {
  openResetPage(game);
  game.tap("Layout_ResetHero/Button_All");
}

}  // namespace dw

namespace dw {

GALLERY_SAMPLE(HeroHubEquipLocked, Player::New) {
  game.app().mainScene()->btnHeroMainCallback(3);
  game.wait(.5);
  game.tap("TeamSceneS/Tab/TabLayer/Button_4");
}

GALLERY_SAMPLE(HeroDetailOtherPlayer, Player::Veteran) {
  // Opens another player's details, and the tap on a member then leads to a hero who is not the
  // guest's.
  showQueryUser(game.app(), 1);
  game.settle();
  game.tap("Member2");
  game.wait(.5);
}

GALLERY_SET_UP(StarUpAtTheTop) {
  const MyHero& hero = veteranHero(game);
  game.server().edit(Harness::kGuest, [&hero](sandbox::Context& context) {
    // The stored hero is found by id and index together, the same pair that the session's hero
    // carries.
    auto& stored = sandbox::heroOf(context, hero.heroId.str(), hero.heroIndex);
    stored.set_level(600);
    stored.set_star(9);
    stored.set_rank(20);
  });
  game.relogin();
}

GALLERY_SAMPLE_AFTER_SET_UP(StarUpAtTheTop, Player::Veteran) {
  // Looked up afresh, because the set-up logged in again. At level 600 the raised hero should
  // again be the highest, so this finds the same one.
  const MyHero& hero = veteranHero(game);
  game.app().open(route::StarUp{.hero = {hero.heroId, hero.heroIndex}});
  game.wait(.5);
}

}  // namespace dw

namespace dw {

GALLERY_SAMPLE(RankUpSummary, Player::Veteran) {
  game.app().open(route::HeroDetail{.hero = veteranHero(game)});
  game.settle();
  game.tap("HeroDetailLayerS/Button_Advance");
  // Confirms the advance, so it really takes place; the wait is for the summary that follows.
  game.tap("Msg_JinjiePay/Button_Exchange");
  game.wait(1.2);
}

}  // namespace dw
