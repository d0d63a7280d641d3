#include "app/views/campaign/strip/WalkingTeam.h"

#include <cmath>

#include "app/common/Formations.h"
#include "app/logic/session/Session.h"
#include "app/logic/session/models/TalentModel.h"
#include "app/logic/session/rules/LineUps.h"
#include "app/views/shell/Sound.h"
#include "core/Random.h"
#include "packages/mvc/AppBase.h"
#include "properties/GameData.h"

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
    member.heroId.empty() ? add(data.QX_TALENT.find(session.myTalent.getmytalent()))
                          : add(data.QX_HERO.find(member.heroId));
  }
  return looks;
}

/// A place of the battle formation, pressed onto the road between the left column of buttons and the line
/// of fire. A small squad has room behind it, and steps back for a longer shot.
Vec2 onTheRoad(int index, int members) {
  const auto formation = HERO_MY_POSITION(members);
  const float stepBack = std::clamp(formation.back().x - 40, -20.f, 140.f);
  return {108 + (formation[index].x - stepBack) * .58f, 36 + formation[index].y * .64f};
}

/// A small squad is drawn larger.
float figureScale(int members) {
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
    walker.setPosition(onTheRoad(i, count)).setScale(figureScale(count));
    walker.setZOrder(-static_cast<int>(std::lround(walker.y())));
    walker.onClick([this, &walker] {
      if (hormones_.btnLootLevelResult(app_.random())) stoke(walker);
    });
    walker.setOff(app_.random().unit());
    walkers_.push_back(&walker);
  }
}

void WalkingTeam::stoke(Walker& walker) {
  walker.updateFireLevel(++players_[walker.look().infoId]);
  walker.hop();
  app_.sound().playSoundBouns();
}

}  // namespace dw
