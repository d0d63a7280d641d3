#include <gmock/gmock.h>

#include "areas/battle/effects/FrameEffects.h"
#include "areas/battle/effects/KeyframeEffects.h"
#include "core/Log.h"
#include "platform/scene/Director.h"
#include "properties/GameData.h"
#include "tools/drive/Harness.h"

namespace dw {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class EffectsTest : public ::testing::Test {
 protected:
  // The entry is dereferenced unchecked, so the key must exist in the table once the prefix is put
  // before it.
  void queue(const std::string& key, const EffectActor& to, const EffectActor& from) {
    effects_.create_animate_effect(to, from, *findKeyframeEffect("KEYFRAME_" + key));
  }
  // Stepping comes first, so finished effects are gone and their followers queued before update()
  // starts whatever is due.
  void frame() {
    game_.step();
    effects_.update(100);
  }
  // Picks out the effects only, because the layer also holds the two actors.
  static std::vector<KeyframeEffect*> on(const Node& parent) {
    std::vector<KeyframeEffect*> found;
    for (Node* child : parent.children()) {
      if (auto* effect = dynamic_cast<KeyframeEffect*>(child)) found.push_back(effect);
    }
    return found;
  }
  std::vector<std::string> playing() const {
    std::vector<std::string> names;
    for (const auto* effect : on(layer_)) names.push_back(Path(effect->data().path).stem());
    return names;
  }

  Harness game_;
  // The members are built in this order: the layer needs the Harness, and the actors and the
  // effects need the layer.
  Node& layer_ = director().scene().add();
  EffectActor hero_{1, layer_.add().setPosition(112, 388)}, foe_{2, layer_.add().setPosition(500, 100)};
  KeyframeEffects effects_{game_.app(), layer_};
};

// A missing file, sheet or sound logs an error, which fails the test.
TEST_F(EffectsTest, EveryEntryPlaysToItsEnd) {
  ASSERT_EQ(KEYFRAME_EFFECT.size(), 28u);
  for (const KeyframeEntry& entry : KEYFRAME_EFFECT) {
    // A follower named in the table must exist as well, or its chain would break off midway.
    EXPECT_TRUE(entry.next_effect.empty() || findKeyframeEffect(entry.next_effect)) << entry.key;
    effects_.create_animate_effect(foe_, hero_, entry);
  }
  for (const auto& [name, effect] : ALL_EFFECT()) {
    EXPECT_EQ(effect.total_cnt, std::ssize(effect.frame_info)) << name;
    create_gm_animate_effect(game_.app(), layer_, {}, name);
  }
  effects_.update(100);
  EXPECT_EQ(on(layer_).size() + on(*foe_.node).size(), 28u - 1) << "one singularity sets off the other";
  game_.waitUntil(
      [&] {
        effects_.update(100);
        // The two children left on the layer are the actors; the foe must have lost all of its
        // own.
        return layer_.childCount() == 2 && foe_.node->childCount() == 0;
      },
      4);
}

TEST_F(EffectsTest, EveryEffectThatASkillNamesIsInItsTable) {
  for (const auto& skill : game_.data().QX_SKILL) {
    EXPECT_TRUE(skill.keyframe.empty() || findKeyframeEffect(skill.keyframe)) << skill.keyframe;
    EXPECT_TRUE(skill.animation.empty() || ALL_EFFECT().contains(skill.animation)) << skill.animation;
  }
}

TEST_F(EffectsTest, AnEffectWaitsForItsTick) {
  queue("SKILL1103", foe_, hero_);
  // The entry's tick is 45: just below it nothing shows, and reaching it exactly is enough.
  effects_.update(44.9);
  EXPECT_THAT(playing(), IsEmpty());
  effects_.update(45);
  EXPECT_THAT(playing(), ElementsAre("piercing_round"));
}

TEST_F(EffectsTest, AnEffectSitsAtItsTargetsSideOrOnItsModel) {
  const struct {
    std::string key;
    EffectActor target;
    Node& parent;
    Vec2 position;
  } cases[] = {{"SKILL505", hero_, layer_, {128, 88}},
               {"SKILL505", foe_, layer_, {512, 88}},
               {"STATE4304", hero_, layer_, {378, 88}},
               {"STATE4304", foe_, layer_, {262, 88}},
               {"STATE1206", foe_, *foe_.node, {32, 32}}};
  for (const auto& [key, target, parent, position] : cases) {
    queue(key, target, hero_);
    effects_.update(100);
    EXPECT_EQ(on(parent).at(0)->position(), position) << key;
    // Clears the parent, so that the next case finds its own effect in first place.
    effects_.clear();
  }
}

TEST_F(EffectsTest, AFlyingEffectPointsAtItsTargetAndStopsThereOrFliesOn) {
  queue("SKILL7005_BOOM_1", foe_, hero_);
  effects_.update(100);
  queue("SKILL1002", foe_, hero_);
  effects_.update(100);
  const auto flying = on(layer_);
  EXPECT_EQ(flying.at(0)->position(), Vec2(112, 438));
  // From the hero at 112, 388 to the target point 512, 88 is 400 across and 300 down, and the
  // arctangent of 300 / 400 is 36.87 degrees.
  EXPECT_NEAR(flying[0]->rotation(), 36.87, .01);
  game_.wait(1);
  // The first effect flies on for twice that way: 112 + 800 and 438 - 600. The second one stops at
  // the target.
  EXPECT_LT((flying[0]->position() - Vec2(912, -162)).length(), .1);
  EXPECT_LT((flying.at(1)->position() - Vec2(512, 88)).length(), .1);
}

TEST_F(EffectsTest, AChainHasNoGap) {
  queue("SKILL1002", foe_, hero_);
  std::vector<std::string> links;
  // The loop ends at the first frame with nothing playing, so a gap between two links would cut
  // the list short.
  for (frame(); !playing().empty(); frame()) {
    if (links.empty() || links.back() != playing().front()) links.push_back(playing().front());
  }
  EXPECT_THAT(links, ElementsAre("singularity_in", "singularity_stand", "singularity_boom"));
}

TEST_F(EffectsTest, ANewSingularitySetsOffTheStandingOneOnce) {
  queue("STATE2302_STAND", foe_, hero_);
  frame();
  queue("SKILL1002", foe_, hero_);
  frame();
  EXPECT_THAT(playing(), ElementsAre("singularity_in"));
  frame();
  frame();
  // After two more frames there is still a single boom, so the old singularity was set off only
  // once.
  EXPECT_THAT(playing(), ElementsAre("singularity_in", "singularity_boom"));
}

TEST_F(EffectsTest, EffectsOfARemovedActorEndQuietly) {
  queue("STATE1206", foe_, hero_);
  frame();
  queue("SKILL505_ENEMY", foe_, hero_);
  queue("SKILL1103", hero_, foe_);
  // At this point one effect runs on the foe, one is queued at it and one comes from it. All must
  // end without an error, leaving the hero as the layer's only child.
  foe_.node.remove();
  frame();
  EXPECT_EQ(layer_.childCount(), 1u);
}

TEST_F(EffectsTest, AFrameEffectShowsOneFrameAtATimeAndRemovesItself) {
  // The reference turns false once its node is gone, so it can be asked safely after the effect
  // has removed itself.
  const NodeRef<> wave = layer_.add(Create_Effect_Node(game_.app(), "Sonic Wave"));
  game_.wait(0.73);
  ASSERT_TRUE(wave);
  const auto frames = wave->children();
  EXPECT_EQ(std::ranges::count_if(frames, &Node::visible), 1);
  EXPECT_TRUE(frames.at(17)->visible());
  game_.wait(0.1);
  EXPECT_FALSE(wave);
}

TEST_F(EffectsTest, AnUnknownFrameEffectIsReportedAndShowsNothing) {
  // Must be alive before the call, so that the expected error is caught here and does not fail the
  // test.
  const log::Capture log;
  EXPECT_EQ(Create_Effect_Node(game_.app(), "Nothing"), nullptr);
  EXPECT_THAT(log.errors(), ElementsAre("missing gm effect: Nothing"));
}

}  // namespace
}  // namespace dw
