#include "areas/guide/GuideBg.h"

#include <algorithm>
#include <utility>

#include "core/Clock.h"
#include "kit/dialogs/GuideMask.h"
#include "kit/stage/Figures.h"
#include "platform/scene/Director.h"
#include "properties/GameData.h"
#include "session/Session.h"
#include "session/models/TalentModel.h"

namespace dw {
namespace {

constexpr int kAboveDialogs = 35;
/// The hand hangs this far to the right of its fingertip and below it.
constexpr float kHandReach = 110;

template <class Row>
void showSpeaker(Node& speech, const Row& speaker) {
  speech.child("Node_Hero").add(loadFigure(speaker));
  speech.child<Text>("Text_Speaker").setTextBy(localized(speaker.name));
}

}  // namespace

void GuideBg::onCreate() {
  setSize(GAME_WIDTH(), GAME_HEIGHT()).setZOrder(kAboveDialogs).hide();
  content_node_ = &add();
  onClick([this] { advance(); });
  setUpdate([this](float) {
    if (placing_) placeTarget();
  });
}

void GuideBg::play(Step step, std::function<void()> done) {
  ++plays_;
  done_ = std::move(done);
  deafUntil_ = app().clock().now() + step.duration;
  content_node_->removeAllChildren();
  placing_ = nullptr;
  lineShown_ = step.line != nullptr;
  show();
  if (step.line) {
    targetToCome_ = std::move(step.target);
    createTextContent(*step.line);
  } else {
    targetToCome_ = nullptr;
    awaitTarget(std::move(step.target));
  }
}

void GuideBg::advance() {
  if (placing_ || app().clock().now() < deafUntil_) return;
  content_node_->removeAllChildren();
  if (auto target = std::exchange(targetToCome_, nullptr)) return awaitTarget(std::move(target));
  hide();
  std::exchange(done_, nullptr)();
}

void GuideBg::awaitTarget(Locate target) {
  placing_ = std::move(target);
  lastSeen_ = {};
  steadyFrames_ = 0;
  // A step that ignores taps for a while does so because its screen is still coming; so does the wait.
  placingUntil_ = std::max(app().clock().now(), deafUntil_) + kPlacingSeconds;
}

void GuideBg::placeTarget() {
  // A screen opened in this frame may place its parts in the next one, so a few frames must agree.
  constexpr int kSteadyFrames = 2;
  const Sighting seen = placing_();
  steadyFrames_ = seen.box && seen.resting && seen == lastSeen_ ? steadyFrames_ + 1 : 0;
  lastSeen_ = seen;
  if (steadyFrames_ < kSteadyFrames && app().clock().now() < placingUntil_) return;
  placing_ = nullptr;
  if (seen.box) return createGuideMask(seen);
  hide();
  // After its line the step goes on without a target; a step that is only a target has nothing to show.
  if (lineShown_) return std::exchange(done_, nullptr)();
  done_ = nullptr;
}

void GuideBg::createTextContent(const GuideLine& line) {
  content_node_->add(createGuideDim());
  auto& speech = content_node_->add<Layout>("GuideTextContent.layout");
  speech.setPosition((width() - speech.width()) / 2, 40);
  speech.child<Text>("Text_Main").setTextBy(localized(line.des));

  const std::string& speaker = line.roleid.empty() ? session().myTalent.getmytalent().str() : line.roleid;
  if (const auto* talent = data().QX_TALENT.find(TalentId(speaker))) {
    showSpeaker(speech, *talent);
  } else if (const auto* hero = data().QX_HERO.find(HeroId(speaker))) {
    showSpeaker(speech, *hero);
  } else {
    speech.child("Image_Speaker").hide();
  }

  const auto nod = [](float dy) { return act::easeInOut(act::moveBy(.45, {0, dy})); };
  speech.child("Image_Next").run(act::repeatForever(act::sequence(nod(-6), nod(6))));
  speech.playTimeline("show");
}

void GuideBg::createGuideMask(const Sighting& seen) {
  content_node_->add(createGuideDim(seen.box));
  const Vec2 tip = seen.point.value_or(*seen.box).center();
  Node& finger = content_node_->add().setName("Finger").setPosition(tip);
  // Near an edge, the hand comes from the other side.
  finger.setScale(tip.x + kHandReach > width() ? -1 : 1, tip.y < kHandReach ? -1 : 1);
  finger.add(loadSkeleton("gm_animation/finger")).play(0, "show", Playback::Loop);
}

GuideBg& createGuideBg(AppBase& app) {
  Node& scene = director().nextScene();
  if (auto* existing = dynamic_cast<GuideBg*>(scene.directChild("GuideBg"))) return *existing;
  return scene.add(app.createView<GuideBg>());
}

}  // namespace dw
