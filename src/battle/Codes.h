#pragma once

// The ids that the rules of battle name. A battle compares ids as numbers, which is far quicker than text.

/// State ids.
namespace dw::state {

inline constexpr int kForget = 23;  ///< only normal attacks
inline constexpr int kImmunity = 50;
inline constexpr int kNextHit = 61;  ///< added when the action ends, and spent by the next hit
inline constexpr int kKnockDown = 70;
inline constexpr int kEager = 81;  ///< more likely to attack
inline constexpr int kTaunt = 82;  ///< more likely to be hit
inline constexpr int kKindled = 93;
inline constexpr int kNoCost = 100;
inline constexpr int kTrueDamage = 1107;
inline constexpr int kAttackTrueDamage = 20156;
inline constexpr int kNextCritical = 20158;
inline constexpr int kChanceOfFire = 30008;
inline constexpr int kChanceOfIce = 30009;
inline constexpr int kGamble = 30038;
inline constexpr int kChanceOfLight = 30047;
inline constexpr int kExecute = 40120;
inline constexpr int kNextSkill = 40516;
inline constexpr int kNextChain = 40519;
inline constexpr int kIceCharge = 40916;
inline constexpr int kFireCharge = 40917;
inline constexpr int kLightCharge = 40918;
inline constexpr int kOnlyCriticalsHurt = 100010;

}  // namespace dw::state

/// The `special` column of skills and states.
namespace dw::special {

inline constexpr int kSummon = 3;
inline constexpr int kSlotLevel = 4;  ///< acts at the level of the equipment slot that carries it
inline constexpr int kOncePerBattle = 1103;
inline constexpr int kNeverDrawn = 3005;
inline constexpr int kUndying = 4108;
inline constexpr int kStateByDamageType = 4302;
inline constexpr int kUndyingWithState = 20155;
inline constexpr int kPerOpposingLayer = 40119;
inline constexpr int kRepeatChain = 40316;
inline constexpr int kRegeneration = 41044;

}  // namespace dw::special

namespace dw {

/// As a skill filter or `skillbenefit`, this id stands for every attack skill.
inline constexpr int kEveryAttack = 1;

}  // namespace dw
