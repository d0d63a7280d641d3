#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>

#include "core/Files.h"
#include "platform/audio/Audio.h"

namespace dw {
namespace {

/// The samples of a generated file, from -1 to 1.
std::vector<double> samplesOf(const Path& folder, const Path& file) {
  constexpr std::size_t kHeader = 44;
  const std::string bytes = SearchPaths::shipped().read((folder / file.filename()).string()).value();
  std::vector<double> samples;
  for (std::size_t at = kHeader; at + 1 < bytes.size(); at += 2) {
    int16_t sample;
    std::memcpy(&sample, &bytes[at], sizeof sample);
    samples.push_back(sample / 32768.0);
  }
  return samples;
}

/// Loud enough to hear, with room for several at once, and centred.
void expectGoodLevels(const std::vector<double>& samples) {
  const auto [low, high] = std::ranges::minmax(samples);
  EXPECT_THAT(std::max(-low, high), ::testing::AllOf(::testing::Gt(0.2), ::testing::Lt(0.5)));
  EXPECT_NEAR(std::reduce(samples.begin(), samples.end()) / std::ssize(samples), 0, 0.002);
}

// A name without a file logs an error, which fails the test.
TEST(SoundContractTest, EverySoundThatTheGameNamesExists) {
  Audio audio(SearchPaths::shipped(), Audio::Output::None);
  for (const std::string name : {"main", "day", "night", "battle", "pvp", "shop"}) {
    audio.playMusic("music/BG_" + name + ".ogg");
  }
  for (const std::string name :
       {"SE_click", "click_disable", "SE_Bouns", "SE_Bouns02", "SE_Sell", "SE_Lvup", "SE_Stageup",
        "SE_Starup", "SE_Start", "SE_battlestart", "SE_swordwin", "SE_battlelose", "hit_zombie_melee",
        "hit_zombie_melee_Crit", "Hit_zombie_bullet", "Hit_zombie_Crit_sound", "Hit_human_Melee"}) {
    audio.playEffect("se/" + name + ".ogg");
  }
}

TEST(SoundContractTest, EffectsAreSoftAndStartAndEndInSilence) {
  for (const Path& file : SearchPaths::shipped().list("se", ".wav")) {
    SCOPED_TRACE(file);
    const auto samples = samplesOf("se", file);
    expectGoodLevels(samples);
    EXPECT_NEAR(samples.front(), 0, 0.001);
    EXPECT_NEAR(samples.back(), 0, 0.001);
  }
}

TEST(SoundContractTest, MusicLoopsWithoutAClick) {
  for (const Path& file : SearchPaths::shipped().list("music", ".wav")) {
    SCOPED_TRACE(file);
    const auto samples = samplesOf("music", file);
    expectGoodLevels(samples);
    // The wave goes on across the seam along the slope that it had.
    EXPECT_NEAR(samples.front(), 2 * samples.back() - samples[samples.size() - 2], 0.003);
  }
}

}  // namespace
}  // namespace dw
