#include "properties/units/Growth.h"
#include "sandbox/Goods.h"
#include "sandbox/Roster.h"
#include "sandbox/Rulebook.h"

namespace dw::sandbox {
namespace {

enum LevelUpType { kLevel = 1, kStar, kRank, kSkill };
enum PlaceType { kHeroPlaces = 1, kEquipmentPlaces };

constexpr int64_t kPlacesPerPurchase = 100;
constexpr int64_t kPlacesPrice = 100;
constexpr int64_t kMaxPlaces = 1000;

void raiseLevel(Context& context, pb::HeroInfo& hero) {
  const int level = asKey(hero.level());
  const auto cost = heroLevelUpCost(context.data, level, level + 1);
  require(cost && level < heroLevelCap(context.data, asKey(hero.star())), "sandboxAtMaximum");
  const ItemId& shard = kindOf(context, hero).chip;
  charge(context, {kHeroExp, cost->exp});
  charge(context, {shard, cost->chip});
  hero.set_level(level + 1);
  if (cost->chip > 0) {
    // The client takes the shards off by itself, and would do so twice if the reply had the new count.
    (*context.known().mutable_stacks())[shard.str()] -= cost->chip;
  }
}

void raiseStar(Context& context, pb::HeroInfo& hero) {
  const StarStep& step =
      need(starStep(context.data, kindOf(context, hero), asKey(hero.star() + 1)), "sandboxAtMaximum");
  charge(context, step.cost);
  hero.set_star(step.star);
}

void raiseRank(Context& context, pb::HeroInfo& hero) {
  const RankStep& step =
      need(rankStep(context.data, kindOf(context, hero), asKey(hero.rank() + 1)), "sandboxAtMaximum");
  require(hero.level() >= step.levelrequire, "sandboxLevelTooLow");
  charge(context, step.cost, Shortfall::Upgrade);
  hero.set_rank(step.rank);
}

void raiseSkill(Context& context, pb::HeroInfo& hero, const SkillId& name) {
  const HeroBase& kind = kindOf(context, hero);
  const int slot = heroSkillSlot(kind, name);
  const auto skill = std::ranges::find(*hero.mutable_skill(), std::to_string(slot), &pb::SkillInfo::skillid);
  require(skill != hero.mutable_skill()->end(), "sandboxBadRequest");
  const int next = asKey(skill->skilllevel() + 1);
  const SkillStep& step = need(heroSkillStep(context.data, kind, slot, next), "sandboxAtMaximum");
  require(next <= heroSkillCap(context.data, asKey(hero.level()), slot), "sandboxLevelTooLow");
  charge(context, step.cost, Shortfall::Upgrade);
  skill->set_skilllevel(next);
  context.count(target::kDailySkillUpgrades);
}

void heroLevelUp(Context& context, const pb::RequestHeroLevelUpCommand& command) try {
  pb::HeroInfo& hero = heroOf(context, command.heroid(), command.infoid());
  switch (command.leveluptype()) {
    case kLevel: raiseLevel(context, hero); break;
    case kStar: raiseStar(context, hero); break;
    case kRank: raiseRank(context, hero); break;
    case kSkill: raiseSkill(context, hero, SkillId(command.skillid())); break;
    default: refuse("sandboxBadRequest");
  }
  noteInHeroBook(context, hero);
  sendHeroResult(context, hero);
  context.resend({Section::User});
} catch (Refusal& refusal) {
  if (command.leveluptype() == kLevel) refusal.code = ErrorCode::NoLevelUp;
  throw;
}

void buyHeroPackage(Context& context, const pb::RequestBuyHeroPackageCommand& command) {
  require(command.type() == kHeroPlaces || command.type() == kEquipmentPlaces, "sandboxBadRequest");
  const bool heroes = command.type() == kHeroPlaces;
  const int64_t places = heroes ? context.user.herolimit() : context.user.equiplimit();
  require(places < kMaxPlaces, "sandboxAtMaximum");
  charge(context, {kDiamonds, kPlacesPrice});
  const int64_t more = std::min(places + kPlacesPerPurchase, kMaxPlaces);
  heroes ? context.user.set_herolimit(more) : context.user.set_equiplimit(more);
}

}  // namespace

void addHeroesRules(Rulebook& rules) {
  rules.on(heroLevelUp);
  rules.on(buyHeroPackage);
}

}  // namespace dw::sandbox
