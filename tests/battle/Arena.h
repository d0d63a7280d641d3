#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "battle/DamagePipeline.h"
#include "battle/FightBase.h"
#include "properties/propertiesLoader.h"

namespace dw::test {

/// Tables small enough to work a battle out by hand. Every growth factor is 1, so a hero has its row's
/// values: hero "1" has 100000 health, 1000 attack, 500 ether and no defences. Skill "1" is a plain normal
/// attack.
class Arena : public ::testing::Test {
 protected:
  Arena();

  /// Adds a row, given as the JSON members that follow its id.
  void skill(const std::string& id, const std::string& members);
  void state(const std::string& id, const std::string& members);
  void row(const std::string& table, const std::string& json);

  /// A "state" column that always applies one state.
  static std::string applies(const std::string& id, StateTarget target, const std::string& layers = "");
  /// A permanent state with one line.
  void buff(const std::string& id, const std::string& attr, const std::string& value,
            const std::string& filter = "");

  /// The tables as they are now.
  const GameData& data();

  /// Hero "1" at level 50, with skills of level 1.
  static LineUpHero heroWith(std::initializer_list<const char*> skills = {});
  /// Starts a battle in which nobody lands a critical hit by chance.
  void start(const LineUp& player = {{heroWith()}}, const LineUp& enemy = {{heroWith()}});

  /// Hero 1 of a side uses a skill, outside the turn order.
  Attack use(const std::string& id, int level = 1, BattleSide side = BattleSide::Player);
  static bool give(CombatTeam& team, const std::string& id, const StateApplication& how = {});

  /// Steps through the next turn. Each attack is written like "player 1 @80", and each other event as a word.
  std::vector<std::string> playTurn();

  CombatTeam& player() { return fight->player_team; }
  CombatTeam& enemy() { return fight->enemy_team; }

  std::optional<FightBase> fight;

 private:
  std::map<std::string, nlohmann::json> tables_;
  GameData data_;
};

}  // namespace dw::test
