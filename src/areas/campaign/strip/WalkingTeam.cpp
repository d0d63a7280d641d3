/*
 * Keeps the walkers on the stage in step with the line-up and spreads the burning doses over them.
 * createTeamAnimation builds new walkers only if their looks have changed, then deals the fire;
 * stoke adds a single dose between two deals. Levels are kept by infoId, not by walker, so they
 * outlast a rebuild.
 */
#include "areas/campaign/strip/WalkingTeam.h"

#include <cmath>

#include "common/Formations.h"
#include "core/Random.h"
#include "properties/GameData.h"
#include "session/Session.h"
#include "session/models/TalentModel.h"
#include "session/rules/LineUps.h"
#include "shell/AppBase.h"
#include "shell/Sound.h"

namespace dw {
namespace {

std::vector<WalkerLook> looksOf(const GameData& data, Session& session) {
  std::vector<WalkerLook> looks;
  for (const TeamMember& member : getUsingTeam(session)) {
    const auto add = [&](const auto* row) {
      if (row)
        looks.push_back(
            {member.infoId, row->skeleton_model, row->skeleton_skin, row->bullet, row->bullet_type == 1});
    };
    // A member without a hero id takes its looks from the player's talent. One whose row is not
    // found is left out, and the others close up.
    member.heroId.empty() ? add(data.QX_TALENT.find(session.myTalent.getmytalent()))
                          : add(data.QX_HERO.find(member.heroId));
  }
  return looks;
}

/// The middle of a member's place: the battle formation, narrowed and flattened onto the road.
Vec2 placeOf(int index, int members) {
  const FormationPoint& point = HERO_MY_POSITION(members)[index];
  // A formation point of (130, 167) ends up at (190, 190).
  return {(point.x + 110) / 1.2f - 10, point.y / 1.67f + 90};
}

/// From the middle of a member's place down to its feet.
constexpr float kFeetBelowMiddle = 65;

/// A small squad is drawn larger.
float figureScale(int members) {
  // Four members are drawn at 1.32; two reach the upper limit of 1.35, and from 17 on the size is
  // 1.
  return std::clamp(1.42f - .025f * static_cast<float>(members), 1.f, 1.35f);
}

}  // namespace

void WalkingTeam::createTeamAnimation() {
  const std::vector<WalkerLook> looks = looksOf(app_.data(), app_.session());
  if (!std::ranges::equal(walkers_, looks, {}, &Walker::look)) lineUp(looks);

  std::vector<int64_t> members;
  for (const WalkerLook& look : looks) members.push_back(look.infoId);
  // A dose on its way already burns.
  players_ = dealFire(players_, members, std::max<int>(hormones_.doses(), hormones_.lit()), app_.random());
  for (Walker* walker : walkers_) walker->updateFireLevel(players_[walker->look().infoId]);
}

void WalkingTeam::lineUp(const std::vector<WalkerLook>& looks) {
  for (Walker* walker : std::exchange(walkers_, {})) walker->remove();
  const int count = std::min<int>(looks.size(), kLargestFormation);
  for (int i = 0; i < count; ++i) {
    Walker& walker = stage_.add<Walker>(looks[i], app_.sound());
    walker.setPosition(placeOf(i, count) - Vec2(0, kFeetBelowMiddle)).setScale(figureScale(count));
    // Whoever stands lower on the road is drawn in front: y 120 gives -120, which lies over -150.
    walker.setZOrder(-static_cast<int>(std::lround(walker.y())));
    walker.onClick([this, &walker] {
      if (hormones_.btnLootLevelResult(app_.random())) stoke(walker);
    });
    walker.setOff(app_.random().unit());
    walkers_.push_back(&walker);
  }
}

Vec2 WalkingTeam::shotAt(int index) const {
  constexpr Vec2 kAheadAndUp{60, -34};
  // Uses the same count as lineUp, so the spot matches the member's place. The index has to be
  // below the number of walkers.
  return placeOf(index, static_cast<int>(walkers_.size())) + kAheadAndUp;
}

void WalkingTeam::stoke(Walker& walker) {
  walker.updateFireLevel(++players_[walker.look().infoId]);
  walker.hop();
  app_.sound().playSoundBouns();
}

}  // namespace dw
