/*
 * Develops heroes, takes that development back, breaks heroes up and sells places for heroes and
 * equipment. A raise finds the next step in the tables, refuses it beyond a cap, charges for it
 * and only then changes the hero. Reset and decomposition share one request, and isUntouched
 * decides which of them a hero qualifies for. A reset refunds what developmentCosts adds up from
 * the step tables, so a change to how raises are priced has to be matched there.
 */
#include <set>

#include "properties/GameData.h"
#include "properties/units/Growth.h"
#include "sandbox/Gear.h"
#include "sandbox/Goods.h"
#include "sandbox/Roster.h"
#include "sandbox/Rulebook.h"

namespace dw::sandbox {
namespace {

// The numbers arrive in the request, so the order matters: level 1, star 2, rank 3, skill 4.
enum LevelUpType { kLevel = 1, kStar, kRank, kSkill };
enum PlaceType { kHeroPlaces = 1, kEquipmentPlaces };

constexpr int64_t kPlacesPerPurchase = 100;
constexpr int64_t kPlacesPrice = 100;
constexpr int64_t kMaxPlaces = 1000;
const ItemId kResetTicket{"28206"};

void raiseLevel(Context& context, pb::HeroInfo& hero) {
  const int level = asKey(hero.level());
  const auto cost = heroLevelUpCost(context.data, level, level + 1);
  // Two limits give the same refusal: no cost exists for the step, or the hero stands at the cap
  // that its stars allow.
  require(cost && level < heroLevelCap(context.data, asKey(hero.star())), "sandboxAtMaximum");
  const ItemId& shard = kindOf(context, hero).chip;
  charge(context, {kHeroExp, cost->exp});
  charge(context, {shard, cost->chip});
  hero.set_level(level + 1);
  // known() is what the client is taken to hold. With 30 shards and a cost of 10, the bag and
  // known() both end at 20, so no difference is left to send.
  if (cost->chip > 0) {
    // The client takes the shards off by itself, and would do so twice if the reply had the new count.
    (*context.known().mutable_stacks())[shard.str()] -= cost->chip;
  }
}

void raiseStar(Context& context, pb::HeroInfo& hero) {
  // The step is looked up for the star above the current one; if there is none, the hero is at its
  // maximum.
  const StarStep& step =
      need(starStep(context.data, kindOf(context, hero), asKey(hero.star() + 1)), "sandboxAtMaximum");
  charge(context, step.cost);
  hero.set_star(step.star);
}

void raiseRank(Context& context, pb::HeroInfo& hero) {
  const RankStep& step =
      need(rankStep(context.data, kindOf(context, hero), asKey(hero.rank() + 1)), "sandboxAtMaximum");
  // The level demanded is that of the rank being bought, not of the rank the hero has.
  require(hero.level() >= step.levelrequire, "sandboxLevelTooLow");
  charge(context, step.cost, Shortfall::Upgrade);
  hero.set_rank(step.rank);
}

void raiseSkill(Context& context, pb::HeroInfo& hero, const SkillId& name) {
  const HeroBase& kind = kindOf(context, hero);
  const int slot = heroSkillSlot(kind, name);
  // The hero's skills are stored under their slot number as text, so the requested name is turned
  // into a slot before the search.
  const auto skill = std::ranges::find(*hero.mutable_skill(), std::to_string(slot), &pb::SkillInfo::skillid);
  require(skill != hero.mutable_skill()->end(), "sandboxBadRequest");
  const int next = asKey(skill->skilllevel() + 1);
  const SkillStep& step = need(heroSkillStep(context.data, kind, slot, next), "sandboxAtMaximum");
  // A missing step means the skill is finished for good, while this cap depends on the hero's
  // level, hence the different message.
  require(next <= heroSkillCap(context.data, asKey(hero.level()), slot), "sandboxLevelTooLow");
  charge(context, step.cost, Shortfall::Upgrade);
  skill->set_skilllevel(next);
  context.count(target::kDailySkillUpgrades);
}

// The try block spans the whole body, so a refusal from any helper passes through the handler. For
// a level-up its code becomes NoLevelUp; the bare throw then passes on the same, changed object.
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

/// Several levels at once, at the cost of as many single ones. The reply has the new shard count.
void heroLevelUpTo(Context& context, const pb::RequestHeroLevelUpToCommand& command) try {
  pb::HeroInfo& hero = heroOf(context, command.heroid(), command.infoid());
  const int level = asKey(hero.level());
  // The bound also keeps the number small enough for the cast to int below.
  require(command.levelup() >= 1 && command.levelup() <= context.data.QX_UPGRADE.count(),
          "sandboxBadRequest");
  const int target = level + static_cast<int>(command.levelup());
  const auto cost = heroLevelUpCost(context.data, level, target);
  // It is all or nothing: going from 5 by 3 needs a cap of at least 8, and a lower cap refuses the
  // request instead of stopping short.
  require(cost && target <= heroLevelCap(context.data, asKey(hero.star())), "sandboxAtMaximum");
  charge(context, {kHeroExp, cost->exp});
  // Unlike in raiseLevel, known() is left alone here, which is how the new shard count gets into
  // the reply.
  charge(context, {kindOf(context, hero).chip, cost->chip});
  hero.set_level(target);
  noteInHeroBook(context, hero);
  sendHeroResult(context, hero);
  context.resend({Section::User});
} catch (Refusal& refusal) {
  refusal.code = ErrorCode::NoLevelUp;
  throw;
}

void buyHeroPackage(Context& context, const pb::RequestBuyHeroPackageCommand& command) {
  require(command.type() == kHeroPlaces || command.type() == kEquipmentPlaces, "sandboxBadRequest");
  const bool heroes = command.type() == kHeroPlaces;
  const int64_t places = heroes ? context.user.herolimit() : context.user.equiplimit();
  require(places < kMaxPlaces, "sandboxAtMaximum");
  charge(context, {kDiamonds, kPlacesPrice});
  // The last purchase may bring less for the full price: 950 places become 1000, not 1050.
  const int64_t more = std::min(places + kPlacesPerPurchase, kMaxPlaces);
  heroes ? context.user.set_herolimit(more) : context.user.set_equiplimit(more);
}

void lockHero(Context& context, const pb::RequestLockHeroCommand& command) {
  heroOf(context, command.heroid(), command.infoid()).set_islock(command.islock());
}

// Line-ups are stored as text, so each team is parsed and searched for the same kind of hero with
// the same infoid.
bool inAnyLineUp(Context& context, const pb::HeroInfo& hero) {
  const TeamMember member{HeroId(hero.heroid()), hero.infoid()};
  for (const pb::UserTeam& team : context.player.teams()) {
    const std::vector<TeamMember> members = parseTeamInfo(team.teaminfo());
    if (std::ranges::find(members, member) != members.end()) return true;
  }
  return false;
}

int64_t skillLevels(const pb::HeroInfo& hero) {
  int64_t sum = 0;
  for (const pb::SkillInfo& skill : hero.skill()) sum += skill.skilllevel();
  return sum;
}

/// Untouched heroes are decomposed, heroes that have been developed are reset; stars and weapons count for
/// neither.
bool isUntouched(const pb::HeroInfo& hero) {
  // One skill level in total is let through as the free one: levels 1, 0, 0 count as untouched, 1,
  // 1, 0 as developed.
  return hero.slotlevel() == 0 && hero.rank() == 0 && hero.level() <= 1 && skillLevels(hero) <= 1;
}

/// What the hero's levels, rank, skills and slot have cost; the level of a skill that a new hero has is free.
std::vector<ItemCount> developmentCosts(Context& context, const pb::HeroInfo& hero) {
  const GameData& data = context.data;
  const HeroBase& kind = kindOf(context, hero);
  std::vector<ItemCount> costs;
  if (const auto levels = heroLevelUpCost(data, 1, asKey(hero.level()))) {
    costs.push_back({kHeroExp, levels->exp});
    costs.push_back({kind.chip, levels->chip});
  }
  // Rank 3 adds up the steps to ranks 1, 2 and 3. A step that is not in the table adds nothing.
  for (int rank = 1; rank <= hero.rank(); ++rank) {
    if (const RankStep* step = rankStep(data, kind, rank))
      std::ranges::copy(step->cost, std::back_inserter(costs));
  }
  for (const pb::SkillInfo& skill : hero.skill()) {
    const int slot = heroSkillSlot(kind, SkillId(skill.skillid()));
    // 1 if the slot is already open at hero level 1, otherwise 0. A skill at level 4 then returns
    // steps 2 to 4, or steps 1 to 4 if its slot opened later.
    const int fresh = std::min(1, heroSkillCap(data, 1, slot));
    for (int level = fresh + 1; level <= skill.skilllevel(); ++level) {
      if (const SkillStep* step = heroSkillStep(data, kind, slot, level))
        std::ranges::copy(step->cost, std::back_inserter(costs));
    }
  }
  for (int level = 1; level <= hero.slotlevel(); ++level) {
    if (const SlotLevelRow* row = data.EQUIPSLOT_UPGRADE.find(level))
      std::ranges::copy(row->cost, std::back_inserter(costs));
  }
  // Levels without a shard price leave entries with a count of 0, which are dropped before the
  // list is granted.
  std::erase_if(costs, [](const ItemCount& cost) { return cost.count <= 0; });
  return costs;
}

void resetHero(Context& context, pb::HeroInfo& hero) {
  // The refund has to come first, because it is computed from the very levels, rank and skills
  // that are cleared below.
  grant(context, developmentCosts(context, hero));
  const HeroBase& kind = kindOf(context, hero);
  hero.set_level(1);
  hero.set_rank(0);
  hero.set_slotlevel(0);
  hero.clear_skill();
  for (const HeroSkill& slot : kind.skill) {
    pb::SkillInfo& skill = *hero.add_skill();
    skill.set_skillid(std::to_string(slot.unlock));
    // Must match the free level in developmentCosts; otherwise a later reset would refund a level
    // that was given for nothing, or keep back one that was paid for.
    skill.set_skilllevel(std::min(1, heroSkillCap(context.data, 1, slot.unlock)));
  }
}

void decomposeHero(Context& context, pb::HeroInfo& hero) {
  const GameData& data = context.data;
  const HeroBase& kind = kindOf(context, hero);
  if (const ShardYieldRow* shards = data.QX_FENJIETOCHIP.find(kind.quality))
    grant(context, kind.chip, shards->count);
  // The star decides how much material is paid and the position decides which; without both rows
  // none is granted.
  const StarMaterialYieldRow* material = data.QX_FENJIETODOGFOOD.find(asKey(hero.star()));
  const PositionMaterialRow* kindOfMaterial = data.QX_POSITIONTODOGFOOD.find(kind.position);
  if (material && kindOfMaterial) grant(context, kindOfMaterial->itemid, material->count);
  // Its weapon goes back to the bag.
  if (hero.equipid() != 0) wear(context, hero, 0);
  // Erasing comes last, since hero refers to the entry in this map and must not be used
  // afterwards.
  context.player.mutable_heroes()->erase(hero.infoid());
}

void fenjieHero(Context& context, const pb::RequestFenjieHeroCommand& command) {
  const bool reset = command.type() == pb::RequestFenjieHeroCommand::TYPE_RESET;
  require(command.fenjiehero_size() > 0, "sandboxBadRequest");
  // Catches an infoid listed twice, which would otherwise be reset or decomposed twice within one
  // request.
  std::set<int64_t> listed;
  for (const pb::FenjieHeroInfo& entry : command.fenjiehero()) {
    const pb::HeroInfo& hero = heroOf(context, entry.heroid(), entry.infoid());
    require(listed.insert(entry.infoid()).second, "sandboxBadRequest");
    require(!hero.islock(), "sandboxHeroLocked");
    require(!inAnyLineUp(context, hero), "sandboxHeroInLineUp");
    // The inequality serves both cases: a reset needs a developed hero, a decomposition an
    // untouched one.
    require(isUntouched(hero) != reset, reset ? "sandboxHeroUntouched" : "sandboxHeroDeveloped");
  }
  // One ticket per hero, taken only after the whole list has passed: three heroes cost three
  // tickets. Decomposing costs none.
  if (reset) charge(context, {kResetTicket, command.fenjiehero_size()}, Shortfall::Upgrade);
  for (const pb::FenjieHeroInfo& entry : command.fenjiehero()) {
    // Each hero is looked up again, as decomposing the ones before it has removed entries from the
    // map.
    pb::HeroInfo& hero = heroOf(context, entry.heroid(), entry.infoid());
    reset ? resetHero(context, hero) : decomposeHero(context, hero);
  }
}

}  // namespace

void addHeroesRules(Rulebook& rules) {
  rules.on(heroLevelUp);
  rules.on(heroLevelUpTo);
  rules.on(buyHeroPackage);
  rules.on(lockHero);
  rules.on(fenjieHero);
}

}  // namespace dw::sandbox
