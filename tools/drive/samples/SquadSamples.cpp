/*
 * Brings up hero screens, some by taps on squad rows, others by opening a route, calling the main
 * scene or showing the filter dialog directly. Where the squad needs given levels and stars, a
 * set-up step edits the guest's record on the sandbox server and logs in again.
 */
#include "areas/heroes/HeroListScene.h"
#include "kit/dialogs/FilterDialog.h"
#include "platform/scene/Director.h"
#include "platform/widgets/ScrollView.h"
#include "properties/units/Growth.h"
#include "sandbox/Roster.h"
#include "sandbox/Server.h"
#include "shell/Host.h"
#include "tools/drive/Gallery.h"

namespace dw {

GALLERY_SAMPLE(TeamScene, Player::Veteran) {
  game.tap("Row3/Text_Class");
}

GALLERY_SAMPLE(TeamSceneNewPlayer, Player::New) {
  game.give(heroCardId(HeroId("1"), 1), 1);
  game.node("TeamScene").child<ListView>("ListView").reveal(game.node("Row4"));
}

GALLERY_SAMPLE(TeamSceneLevelUp, Player::Veteran) {
  // Only the touch down is sent and no release follows it here.
  director().touchDown(game.pointOf("Row2/Button_Levelup"));
}

GALLERY_SET_UP(TeamSceneAtTheCaps) {
  game.server().edit(Harness::kGuest, [](sandbox::Context& context) {
    const std::vector<TeamMember> members = sandbox::membersInUse(context);
    // Each tuple holds an index into members, a level and a star: the first sets the member at
    // index 1 to level 200, star 2. Index 3 is read too, so at least four members must be in use.
    for (const auto& [slot, level, star] : {std::tuple{1, 200, 2}, {2, 549, 8}, {3, 600, 9}}) {
      auto& hero = sandbox::heroOf(context, members[slot].heroId.str(), members[slot].infoId);
      hero.set_level(level);
      hero.set_star(star);
    }
  });
  game.relogin();
}

GALLERY_SAMPLE_AFTER_SET_UP(TeamSceneAtTheCaps, Player::Veteran) {
  game.node("TeamScene").child<ListView>("ListView").reveal(game.node("Row4"));
}

GALLERY_SAMPLE(HeroPicker, Player::Veteran) {
  game.app().open(route::HeroPicker{});
  game.wait(1);
}

GALLERY_SAMPLE(HeroPickerEmpty, Player::New) {
  game.app().open(route::HeroPicker{});
}

GALLERY_SAMPLE(HeroListPage, Player::Veteran) {
  game.app().mainScene()->btnHeroMainCallback(3);
  game.wait(1);
}

GALLERY_SAMPLE(FilterDialog, Player::New) {
  btnSortCallback(game.app(), {.current = {.rareType = RareFilter::Purp}, .secTypeName = "newheroType"},
                  [](const ListFilter&) {});
}

}  // namespace dw
