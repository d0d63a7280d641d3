// An actor's attack, from its first step to the moment the shot lands.

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <ranges>

#include "areas/battle/BattleActor.h"
#include "areas/battle/Battlefield.h"
#include "common/Constants.h"
#include "kit/stage/Figures.h"
#include "platform/Ui.h"
#include "shell/Sound.h"

namespace dw {
namespace {

constexpr std::array ELEMENT_ICON{"3_114", "3_115", "3_120", "44_38"};
constexpr int kLastBasicAttack = 10;
constexpr float kLeapBeyond = 100;
/// Makes the blow fall as the leap comes down.
constexpr float kLeapWindUp = .25f;

bool isNamedSkill(const Attack& attack) {
  return !attack.isnormal && (attack.skill.number < 1 || attack.skill.number > kLastBasicAttack);
}

/// "0.1,0.2"; whatever is no number is left out.
std::vector<float> parseIntervals(std::string_view text) {
  std::vector<float> intervals;
  for (const auto piece : std::views::split(text, ',')) {
    float seconds = 0;
    if (std::from_chars(piece.data(), piece.data() + piece.size(), seconds).ec == std::errc{}) {
      intervals.push_back(seconds);
    }
  }
  return intervals;
}

/// Whether `banner`, standing at `place`, would cover `other`. Banners are anchored at their bottom middle.
bool covers(const Node& banner, Vec2 place, const Node& other) {
  return &other != &banner && std::abs(other.y() - place.y) < banner.height() &&
         std::abs(other.x() - place.x) < (other.width() + banner.width()) / 2;
}

/// The row nearest to `place` where `banner` covers no other banner, inside the field; when every row is
/// taken, the banners in the way give their place up, so that none is ever read through another.
Vec2 freePlace(const Node& banner, Vec2 place, float ceiling) {
  const std::vector<Node*> others = banner.parent()->children();
  const float step = banner.height() + 2;
  for (const int rows : {0, 1, -1, 2, -2, 3, -3}) {
    const Vec2 candidate{place.x, place.y + static_cast<float>(rows) * step};
    if (candidate.y < 0 || candidate.y + banner.height() > ceiling) continue;
    if (std::ranges::none_of(others, [&](const Node* other) { return covers(banner, candidate, *other); })) {
      return candidate;
    }
  }
  for (Node* other : others) {
    if (covers(banner, place, *other)) other->remove();
  }
  return place;
}

}  // namespace

void BattleActor::mountGun() {
  if (const auto muzzle = findBone("gunfire")) gunfire_ = *muzzle * look_.scale;
  const auto mount = [this](std::string_view bone, const std::string& effect) -> Skeleton* {
    const Vec2 place = bonePosition(bone);
    return place.x != 0 && place.y != 0 ? &add(loadSkeleton(effect)).setScale(1).setPosition(place) : nullptr;
  };
  gunfireskeleton_ = mount("fireposition", "gm_animation/gunfire");
  bulletSkeleton_ = mount("bulletposition", "gm_animation/bullet");
}

bool BattleActor::attack(const PlayedAttack& attack, BattleActor& target) {
  const bool wasBusy = last_damage_.has_value();
  if (wasBusy) create_bullet();
  last_damage_ = attack;
  target_node_ = target;

  float windUp = 0;
  // Knocked-down heroes still use skills, from where they lie.
  if (&target != this && pose_ != Pose::Down) {
    lasttarget_ = target;
    face(target);
    if (look_.is_melee) {
      windUp = approach(target);
    } else if (!look_.throws) {
      aim(target);
    }
  }

  const bool named = isNamedSkill(attack);
  if (named) create_skillLab(attack);
  const auto swing = [this, casts = named && look_.hasSkillAnimation()] {
    if (casts) {
      play(kSkillTrack, "skill").stopActions(kWanderTag);
    } else {
      play(kAttackTrack, "attack");
    }
  };
  clearTrack(kAttackTrack).clearTrack(kSkillTrack).stopActions(kWindUpTag);
  run(act::sequence(act::delay(windUp), act::call(swing)), kWindUpTag);
  return wasBusy;
}

float BattleActor::approach(BattleActor& target) {
  const float reach = target.x() - walk_direction_ * 60 * look_.scale;
  const float forwards = walk_direction_ < 0 ? std::min(x(), reach) : std::max(x(), reach);
  const Vec2 beside{std::clamp(forwards, Battlefield::kLeftmost, Battlefield::kRightmost),
                    target.y() - sign(target.y() - y()) * 30 * look_.scale};
  // Those who strike one target stand round it, not on one spot.
  const Vec2 goal = field_.clearSpot(*this, beside, std::min(beside.y, 20.f), std::max(beside.y, 220.f));
  if ((goal - position()).length() <= kLeapBeyond) {
    walkTo(goal, 120, kApproachTag);
    return 0;
  }

  setRotation(0);
  target.setRotation(0);
  stopMoving();
  goal_ = goal;
  run(act::sequence(act::backIn(act::moveTo(.35, {(goal.x + x()) / 2, goal.y + 80})),
                    act::backOut(act::moveTo(.35, goal))),
      kApproachTag);
  return kLeapWindUp;
}

void BattleActor::aim(const BattleActor& target) {
  // As it is now: a knocked-down target is lower.
  const float height = target.findBone("headend").value_or(Vec2{}).y * target.look_.scale;
  if (height <= 0) return;
  target.findBone("head");  // Only to warn of an incomplete model.
  const float muzzle = y() + gunfire_.y;
  if (muzzle >= target.y() && muzzle <= target.y() + height) return;
  const auto spot = static_cast<float>(field_.random().uniform(0, height));
  walkTo(field_.clearSpot(*this, {x(), std::clamp(target.y() + spot - gunfire_.y, 20.f, 220.f)}, 20, 220),
         200, kApproachTag);
}

void BattleActor::create_skillLab(const Attack& attack) {
  constexpr float kPadding = 15, kIconRoom = 30;
  skill_bg_.remove();
  // On the field, not on the model, so that no figure stands in front of it.
  Layout& banner =
      field_.banners().add<Layout>(side_ == BattleSide::Player ? "skill_char.layout" : "skill_enemy.layout");
  skill_bg_ = banner;

  const std::string& name = attack.skill->name.str();
  Text& text = banner.child<Text>("Text_skill");
  text.setText(attack.duochong > 1 ? fmt::format("{} x{}", name, attack.duochong) : name);
  float width = text.width() + 2 * kPadding;
  if (const auto element = static_cast<size_t>(attack.element);
      element >= 1 && element <= ELEMENT_ICON.size()) {
    width += kIconRoom;
    banner.child<Image>("Image_Element")
        .setImage(fmt::format("detail/icon{}.png", ELEMENT_ICON[element - 1]));
  }
  banner.setSize(width, banner.height()).setAnchor(.5f, 0);

  // It stays where it was cast: a banner that followed a leaping figure could not be kept clear of the
  // others.
  placeBanner(banner);
  banner.playTimeline("show");
  banner.run(act::sequence(act::delay(.95), act::fadeOut(.12), act::removeSelf()));
}

void BattleActor::placeBanner(Node& banner) const {
  constexpr float kAboveHead = 22;
  const float half = banner.width() / 2;
  const Vec2 overHead{std::clamp(x(), half, kDesignWidth - half),
                      std::min(y() + headHeight() + kAboveHead, field_.height() - banner.height())};
  banner.setPosition(freePlace(banner, overHead, field_.height()));
}

void BattleActor::handleEvent(const std::string& name, const std::string& text) {
  if (name == "damage") return;
  if (name != "attack") return field_.sound().playSound(name);

  if (gunfireskeleton_) gunfireskeleton_->play(0, fmt::format("attack{}", field_.random().between(1, 3)));
  if (bulletSkeleton_) {
    const auto shell = static_cast<int>(field_.random().between(1, 4));
    bulletSkeleton_->play(shell, fmt::format("attack{}", shell));
  }
  create_bullet(parseIntervals(text));
}

void BattleActor::create_bullet(std::vector<float> intervals) {
  std::optional<PlayedAttack> attack = std::exchange(last_damage_, std::nullopt);
  if (!target_node_) return;
  const bool shoots = !look_.is_melee && target_node_.get() != this;
  const float flight = shoots ? createBullet(*target_node_) : 0;
  // The later shots of an animation are only for show.
  if (!attack) return;
  field_.after(flight, [&field = field_, hit = Hit{std::move(*attack), *this, target_node_},
                        intervals = std::move(intervals)] { field.showSkillEffect(hit, intervals); });
}

float BattleActor::createBullet(const BattleActor& target) {
  const Vec2 muzzle = position() + Vec2{gunfire_.x * walk_direction_, gunfire_.y};
  const float size = look_.scale * 1.6f;
  Image& bullet = field_.add<Image>(look_.bullet + ".png");
  bullet.setPosition(muzzle).setScale(size * walk_direction_, size).setZOrder(Battlefield::kEffectDepth);

  float flight = 0;
  if (look_.throws) {
    Random& random = field_.random();
    const Vec2 landing =
        target.position() + Vec2{random.between(-3, 3), random.between(20, std::lround(target.headHeight()))};
    flight = (landing - position()).length() / 700;
    bullet.run(act::sequence(act::jumpTo(flight, landing, 100), act::removeSelf()));
  } else {
    flight = (target.position() + Vec2{0, 130 * look_.scale} - position()).length() / 4000;
    bullet.run(act::sequence(act::moveTo(flight, {target.x(), muzzle.y}), act::removeSelf()));
  }
  run(act::moveBy(.1, {BULLET_HOUZUOLI.at(look_.position) * walk_direction_ * -.3f, 0}));
  return flight;
}

}  // namespace dw
