#pragma once

#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "session/models/UserTalent.h"

namespace dw {

class PlayerData;
struct PlayerProfile;

/// The protagonist's classes.
class TalentModel {
 public:
  struct Title {
    /// "" when none is worn.
    std::string name{};
    int rare = 1;
  };

  TalentModel(const GameData& tables, const PlayerProfile& profile, const PlayerData& possessions);

  /// One record for each row of QX_TALENT, locked until the server reports it.
  std::map<TalentId, UserTalent> data;
  /// The classes that the last talent reply unlocked. The first reply of a login unlocks none.
  std::optional<std::vector<TalentId>> _newTalent;

  /// The id of the class in use.
  const TalentId& getmytalent() const;
  const UserTalent* find(const TalentId& id) const;
  /// Null when the profile names a class that no table has.
  const UserTalent* inUse() const { return find(getmytalent()); }

  /// Nothing when the server has reported no level for that choice of that row.
  std::optional<int> learnedLevel(const TalentId& id, int order, int choice) const;
  void setLearnedLevel(const TalentId& id, int order, int choice, int level);

  /// The title that the player wears.
  Title getTitle() const;
  /// The title on another player's class.
  Title getTitle(const UserTalent& other) const;

 private:
  Title titleOf(const ItemId& itemId, int order) const;

  const PlayerProfile& profile_;
  const PlayerData& possessions_;
  std::map<std::tuple<TalentId, int, int>, int> skilldata_;
};

}  // namespace dw
