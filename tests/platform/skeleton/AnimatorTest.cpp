/*
 * Plays the animations of a small one-bone skeleton on numbered tracks and checks the resulting
 * pose and the events passed on the way. The fixture parses the skeleton once per test and wraps
 * the animator, so that a test reads as play, queue, advance and compare. Time moves only through
 * advance, which returns what was passed in that span, in order. The last test leaves the animator
 * out and feeds the parser damaged copies of the same text.
 */
#include "platform/skeleton/Animator.h"

#include <gmock/gmock.h>

namespace dw {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr std::string_view kAtlas = "sheet a.png 8 8\npicture dot 0 0 4 4 2 2\n";
constexpr std::string_view kSkeleton = R"({
  "bones": [{"name": "body", "at": [0, 0, 0, 1]}],
  "slots": [{"name": "dot", "bone": "body", "picture": "dot"}],
  "skins": {"": {"sheet": "a.png"}},
  "animations": {
    "walk": {"duration": 1, "events": [[0, "step"]],
             "keys": {"body.x": [[0, 0], [1, 100, "linear"]], "body.y": [[0, 7]]}},
    "attack": {"duration": 0.5, "release": true, "events": [[0.25, "hit"]], "keys": {"body.y": [[0, 50]]}},
    "death": {"duration": 0.5, "keys": {"body.y": [[0, 0], [0.5, -40, "in"]]}}}})";

class AnimatorTest : public ::testing::Test {
 protected:
  void play(int track, std::string_view name, Playback playback = Playback::Once) {
    animator_.play(track, *data_.animation(name), playback);
  }
  void queue(int track, std::string_view name) {
    animator_.queue(track, *data_.animation(name), Playback::Once);
  }
  // Names what the animator reports: an entry without an event marks the end of its animation and
  // becomes "walk ends", while an event gives its own name.
  std::vector<std::string> advance(float dt) {
    std::vector<std::string> passed;
    for (const auto& [animation, event] : animator_.advance(dt)) {
      passed.push_back(event ? event->name : animation->name + " ends");
    }
    return passed;
  }
  Vec2 body() const { return {animator_.pose()[SkeletonData::X], animator_.pose()[SkeletonData::Y]}; }

  // Must stay above the animator, which is built from it and still sees later changes to it, such
  // as the mix time set in a test.
  SkeletonData data_ = SkeletonData::parse(kSkeleton, kAtlas);
  Animator animator_{data_};
};

TEST_F(AnimatorTest, AHigherTrackOverridesOnlyWhatItKeysUntilItIsReleased) {
  play(1, "attack");
  play(0, "walk", Playback::Loop);
  advance(0.25f);
  // The walk gives x = 25 after a quarter of its second, and the attack on track 1 covers y. The
  // track number decides this, not the order of the play calls.
  EXPECT_EQ(body(), Vec2(25, 50));
  advance(0.25f);
  EXPECT_EQ(body(), Vec2(50, 7));
  EXPECT_EQ(animator_.current(1), nullptr);
}

TEST_F(AnimatorTest, TheLastFrameIsHeldAndEndsOnce) {
  play(0, "death");
  EXPECT_THAT(advance(0.25f), IsEmpty());
  // Half of the time with the "in" ease is a quarter of the way: -40 * 0.5 * 0.5 = -10.
  EXPECT_EQ(body().y, -10);
  EXPECT_THAT(advance(9), ElementsAre("death ends"));
  EXPECT_THAT(advance(9), IsEmpty());
  EXPECT_EQ(body().y, -40);
  EXPECT_FALSE(animator_.playing());

  queue(0, "attack");
  EXPECT_THAT(advance(0.25f), ElementsAre("hit"));
}

TEST_F(AnimatorTest, ALongFrameLosesNoEventOfLoopsOrQueuedAnimations) {
  play(0, "walk", Playback::Loop);
  EXPECT_THAT(advance(2.5f), ElementsAre("step", "walk ends", "step", "walk ends", "step"));
  queue(0, "attack");
  queue(0, "attack");
  // The loop stands at 2.5, so its round ends after 0.5; the first attack takes another 0.5, and
  // the second reaches its hit at exactly 1.25.
  EXPECT_THAT(advance(1.25f), ElementsAre("walk ends", "hit", "attack ends", "hit"));
}

TEST_F(AnimatorTest, PlayingOrClearingDropsTheQueue) {
  for (int track : {0, 1}) {
    play(track, "attack");
    queue(track, "attack");
  }
  play(0, "death");
  animator_.clear(1);
  EXPECT_THAT(advance(5), ElementsAre("death ends"));
}

TEST_F(AnimatorTest, ANewAnimationMixesFromThePoseLastShown) {
  data_.mix = 0.5f;
  play(0, "death");
  advance(1);
  animator_.clear(0);
  play(0, "attack");
  advance(0.25f);
  // The mix is half done after 0.25 of its 0.5 seconds: midway between the held -40 and the
  // attack's 50 is 5. The start value survives although the track was cleared.
  EXPECT_EQ(body().y, 5);
}

TEST(SkeletonDataTest, SaysWhatIsWrongWithAFile) {
  const struct {
    std::string_view good, bad, message;
  } cases[] = {
      {R"("bone": "body")", R"("bone": "tail")", R"(unknown bone "tail")"},
      {"body.x", "body.z", R"(unknown channel "body.z")"},
      {"linear", "wobbly", R"(unknown ease "wobbly")"},
      {"[1, 100", "[-1, 100", "bad keys for body.x"},
      {R"("body.y": [[0, 7]])", R"("dot.picture": [[0, 7]])", "bad keys for dot.picture"},
      {R"([0.25, "hit"])", R"([0.75, "hit"])", "beyond the end"},
      {R"("duration": 1)", R"("duration": 0)", "takes no time"},
      {"a.png", "b.png", R"(unknown sheet "b.png")"},
      {"slots", "slits", "slots"},
  };
  for (const auto& [good, bad, message] : cases) {
    std::string text(kSkeleton);
    // Changes the first occurrence only, so "duration" hits the walk. A good text that is not
    // found makes replace throw, so a stale case cannot pass unnoticed.
    text.replace(text.find(good), good.size(), bad);
    EXPECT_THAT([&] { SkeletonData::parse(text, kAtlas); },
                ::testing::ThrowsMessage<std::runtime_error>(::testing::HasSubstr(std::string(message))));
  }
}

}  // namespace
}  // namespace dw
