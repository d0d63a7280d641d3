/*
 * Shows the defeat banner over a tip that pulses without end, and closes on a tap. onCreate asks
 * offersAdvice whether this fight and the session's count of failures call for advice; if so,
 * showAdvice reveals one numbered variant and wires up the links.
 */
#include "areas/battle/LoseLayer.h"

#include <fmt/format.h>

#include "areas/battle/BattleLaunch.h"
#include "battle/FightBase.h"
#include "core/Random.h"
#include "kit/stage/Figures.h"
#include "session/Session.h"
#include "shell/Host.h"
#include "shell/routes/GuideRoutes.h"

namespace dw {

bool offersAdvice(const FightBase& fight, int campaignDefeats) {
  if (fight.replayMode || fight.teammateMode || fight._tag == SideKind::RewardBoss) return false;
  // Against an event enemy a count of 2 gives no advice and 3 does; the other kinds left here
  // ignore the count.
  return fight._tag != SideKind::EventEnemy || campaignDefeats > 2;
}

void LoseLayer::onCreate() {
  loadLayout("LoseLayer.layout").playTimeline("show");
  child("resultNodeBg").onClick([this] { remove(); });
  child("Text_Tip").run(act::repeatForever(act::sequence(act::fadeTo(1.5, 128), act::fadeTo(1.5, 200))));

  Skeleton& banner =
      child("Node_Banner").add(loadSkeleton("skeleton_fx/lose")).setScale(.65f).play(0, "show");
  // A finished idle run starts the next one here too, so the banner keeps moving after its
  // entrance.
  banner.onComplete([&banner](const std::string&) { banner.play(0, "idle"); });
  if (offersAdvice(*fight_, session().myCommon._failed)) showAdvice();
}

void LoseLayer::showAdvice() {
  child("Layout_LoseTransition").show();
  child(fmt::format("Layout_Ramdom{}", app().random().between(1, 3))).show();

  const auto link = [this](std::string_view button, std::function<void(Host&)> go) {
    child(button).onClick([this, go] {
      remove();
      // Without a main scene the tap just closes the layer.
      if (Host* host = app().mainScene()) go(*host);
    });
  };
  link("Layout_Exp/Button_jump", [](Host& host) { host.btnHeroMainCallback(1); });
  link("Layout_Gacha/Button_jump", [](Host& host) { host.btnGachaCallback(2); });
  link("Layout_Jisu/Button_jump", [this](Host&) { app().open(route::Tour{0, 9}); });
  link("Layout_Record", [this](Host&) { replayBattle(app(), fight_); });
}

}  // namespace dw
