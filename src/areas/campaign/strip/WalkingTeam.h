#pragma once

#include "areas/campaign/hormones/Hormones.h"
#include "areas/campaign/strip/Walker.h"

namespace dw {

class AppBase;

/// The line-up in use as it walks along the strip. A tap on a member may inject a hormone.
class WalkingTeam {
 public:
  WalkingTeam(AppBase& app, Node& stage, Hormones& hormones)
      : app_(app), stage_(stage), hormones_(hormones) {}

  /// Follows the line-up and the doses. While the members stay the same, they keep their stride.
  void createTeamAnimation();
  /// In line-up order, which is front to back.
  const std::vector<Walker*>& walkers() const { return walkers_; }
  /// Shows one more dose on the member.
  void stoke(Walker& walker);
  /// Where a zombie that member `index` shoots falls: a little ahead of the member and further up the road.
  Vec2 shotAt(int index) const;

 private:
  void lineUp(const std::vector<WalkerLook>& looks);

  AppBase& app_;
  Node& stage_;
  Hormones& hormones_;
  std::vector<Walker*> walkers_;
  FireLevels players_;
};

}  // namespace dw
