/*
 * Holds the fixed table of keyframe effects and the lookup by key. An entry tells which animation
 * to play, from which tick, where, how it moves, what ends it and which entry follows.
 * KeyframeEffects reads these fields and follows next_effect from entry to entry, so longer
 * effects are built as chains of short ones. The small constexpr helpers fill in the parts that
 * several entries share, and the whole table is built at compile time.
 */
#include "areas/battle/effects/KeyframeTable.h"

#include <algorithm>

#include "common/Constants.h"

namespace dw {
namespace {

using Move = KeyframeEntry::Move;
using Removal = KeyframeEntry::Removal;
using enum Move::Kind;

constexpr Removal after(int ticks) {
  return {.type = Removal::Type::Time, .time = ticks};
}

// The values go in by position, so this depends on the order of the members of Removal: the type,
// the state, then the time.
constexpr Removal withBuff(int state, int time) {
  return {Removal::Type::Buff, state, time};
}

// The shots differ in delay and height: they start 0, 5, 10 and 15 ticks after WALK_FRONT_TIME.
// KeyframeEffects adds the offset to both the starting point and the target, so the height moves
// the whole flight path up without tilting it.
constexpr KeyframeEntry rocket(std::string_view key, int delay, int height) {
  return {.key = key,
          .name = "salvo_boom",
          .startTime = WALK_FRONT_TIME + delay,
          .move_effect = Move{By, 0.4},
          .offset_p = {0, height}};
}

// Keys have to be unique, as the lookup stops at the first match, and a next_effect that matches
// no key ends its chain without an error. KEYFRAME_SKILL1002, for example, starts at tick 40,
// moves to its target in 0.8, is followed by KEYFRAME_STATE2302_STAND and that by
// KEYFRAME_STATE2302_BOOM. KeyframeEffects also names these three keys in its code, so they must
// be renamed in both places. The initializers have to follow the order in which KeyframeEntry
// declares its members.
constexpr KeyframeEntry kEntries[] = {
    {.key = "KEYFRAME_SKILL1103",
     .name = "piercing_round",
     .startTime = 45,
     .move_effect = Move{By, 0.8},
     .remove_fun = after(160),
     .se = "STYLE_1"},
    {.key = "KEYFRAME_SKILL1702", .name = "cross_cut", .startTime = 40, .se = "STYLE_2"},
    {.key = "KEYFRAME_SKILL505", .name = "glacier", .startTime = WALK_FRONT_TIME, .se = "STYLE_3"},
    {.key = "KEYFRAME_SKILL505_ENEMY",
     .name = "icefall",
     .startTime = WALK_FRONT_TIME,
     .add_to_scene = false,
     .se = "STYLE_4"},
    {.key = "KEYFRAME_SKILL4303", .name = "thunderstorm", .startTime = 40},
    {.key = "KEYFRAME_SKILL7005", .name = "big_blast"},
    {.key = "KEYFRAME_STATE20156",
     .name = "reload",
     .startTime = WALK_FRONT_TIME,
     .add_to_scene = false,
     .remove_fun = withBuff(20156, 1),
     .se = "STYLE_8"},

    {.key = "KEYFRAME_SKILL1002",
     .name = "singularity_in",
     .startTime = 40,
     .move_effect = Move{To, 0.8},
     .next_effect = "KEYFRAME_STATE2302_STAND",
     .se = "STYLE_7"},
    {.key = "KEYFRAME_STATE2302_STAND",
     .name = "singularity_stand",
     .remove_fun = withBuff(2302, 1),
     .next_effect = "KEYFRAME_STATE2302_BOOM"},
    {.key = "KEYFRAME_STATE2302_GO", .name = "singularity_go", .se = "STYLE_6"},
    {.key = "KEYFRAME_STATE2302_BOOM", .name = "singularity_boom"},

    {.key = "KEYFRAME_SKILL7005_IN",
     .name = "salvo_in",
     .startTime = 10,
     .add_to_scene = false,
     .next_effect = "KEYFRAME_SKILL7005_STAND"},
    {.key = "KEYFRAME_SKILL7005_STAND",
     .name = "salvo_stand",
     .add_to_scene = false,
     .remove_fun = after(90),
     .next_effect = "KEYFRAME_SKILL7005_GO"},
    {.key = "KEYFRAME_SKILL7005_GO", .name = "salvo_go", .add_to_scene = false},
    rocket("KEYFRAME_SKILL7005_BOOM_1", 0, 50),
    rocket("KEYFRAME_SKILL7005_BOOM_2", 5, 60),
    rocket("KEYFRAME_SKILL7005_BOOM_3", 10, 20),
    rocket("KEYFRAME_SKILL7005_BOOM_4", 15, 30),

    {.key = "KEYFRAME_STATE1206",
     .name = "barrier_in",
     .startTime = WALK_FRONT_TIME + 20,
     .add_to_scene = false,
     .next_effect = "KEYFRAME_STATE1206_STAND"},
    {.key = "KEYFRAME_STATE1206_STAND",
     .name = "barrier_stand",
     .add_to_scene = false,
     .remove_fun = withBuff(1206, 1),
     .next_effect = "KEYFRAME_STATE1206_GO"},
    {.key = "KEYFRAME_STATE1206_GO", .name = "barrier_go", .add_to_scene = false},

    {.key = "KEYFRAME_STATE1304",
     .name = "daybreak_in",
     .startTime = WALK_FRONT_TIME + 20,
     .next_effect = "KEYFRAME_STATE1304_STAND"},
    {.key = "KEYFRAME_STATE1304_STAND",
     .name = "daybreak_stand",
     .remove_fun = withBuff(1304, 1),
     .next_effect = "KEYFRAME_STATE1304_GO"},
    {.key = "KEYFRAME_STATE1304_GO", .name = "daybreak_go"},

    {.key = "KEYFRAME_STATE4304",
     .name = "white_light_in",
     .startTime = 10,
     .next_effect = "KEYFRAME_STATE4304_STAND",
     .offset_p = {250, 0}},
    {.key = "KEYFRAME_STATE4304_STAND",
     .name = "white_light_stand",
     .remove_fun = withBuff(4304, 40),
     .next_effect = "KEYFRAME_STATE4304_BOOM",
     .offset_p = {250, 0}},
    {.key = "KEYFRAME_STATE4304_GO", .name = "white_light_go", .offset_p = {250, 0}},
    {.key = "KEYFRAME_STATE4304_BOOM", .name = "white_light_boom", .se = "STYLE_5", .offset_p = {250, 0}},
};

}  // namespace

// Set at compile time, so the start-up code of other sources can already use the table.
constinit const std::span<const KeyframeEntry> KEYFRAME_EFFECT = kEntries;

// Gives null for an unknown key. The pointer leads into static storage and stays valid for the
// whole run, which lets queued and playing effects keep it without owning anything.
const KeyframeEntry* findKeyframeEffect(std::string_view key) {
  // Searches from the front, which costs one comparison for every entry before the match.
  const auto found = std::ranges::find(KEYFRAME_EFFECT, key, &KeyframeEntry::key);
  return found == KEYFRAME_EFFECT.end() ? nullptr : &*found;
}

}  // namespace dw
