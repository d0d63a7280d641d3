/*
 * Turns stored items into other goods: stacks into gold, shards into what they compose or into a
 * soul stone, packages into their contents, and recipes into their target. The handlers share a
 * pattern: look the item up in the game tables, check the request, charge what is used up, then
 * grant the result. They keep no state of their own, as everything moves through charge and grant.
 */
#include "properties/items/ItemInfo.h"
#include "properties/items/SoulStone.h"
#include "protocol/items.proto.h"
#include "sandbox/Goods.h"
#include "sandbox/Roster.h"
#include "sandbox/Rulebook.h"

namespace dw::sandbox {
namespace {

/// The packages in which the player names the hero whose shards come out.
constexpr std::string_view kChoicePackages[] = {"34091", "34092", "34093"};
constexpr int64_t kShardsPerChoice = 2;
/// A shard's item id is this plus its hero's id.
constexpr int64_t kShardBase = 21000;

/// What a stack of the storehouse fetches; nothing for a prop, which the storehouse does not sell.
std::optional<int64_t> saleValue(const GameData& data, const ItemId& item) {
  // A price of 0 is still a price; only an item found in neither table has no value.
  if (const MaterialBase* material = data.MY_QX_MATERIAL.find(item)) return material->cost;
  if (const ChipBase* shard = data.QX_M_CHIP.find(item)) return shard->cost;
  return std::nullopt;
}

// A count of 0 sells nothing; it comes from a quantity dialog stepped down to 0.
void saleEquip(Context& context, const pb::RequestSaleEquipCommand& command) {
  // Entries are settled one by one, so an item listed twice is charged twice. Five pieces at a
  // price of 30 bring 150 gold.
  for (const pb::Item& entry : command.item()) {
    const ItemId item(entry.itemid());
    const std::optional<int64_t> price = saleValue(context.data, item);
    require(price.has_value(), "sandboxNotForSale");
    require(entry.itemcount() >= 0, "sandboxBadRequest");
    if (entry.itemcount() == 0) continue;
    charge(context, {item, entry.itemcount()});
    grant(context, kGold, *price * entry.itemcount());
  }
}

void equipCompose(Context& context, const pb::RequestEquipComposeCommand& command) {
  const ChipBase& shard = need(context.data.QX_M_CHIP.find(ItemId(command.levelupid())));
  // A shard count above 0 also keeps the division below from dividing by zero.
  require(shard.count > 0 && !shard.aim.empty() && command.count() > 0, "sandboxBadRequest");
  // Checked by division: beyond what the player has, the product could overflow.
  if (command.count() > owned(context, shard.itemid) / shard.count) refuseFor(context, shard.itemid);
  // With 10 shards to a piece and 25 owned, up to 2 pieces pass the check above, and 2 take 20
  // shards.
  charge(context, {shard.itemid, shard.count * command.count()});
  if (itemKind(context.data, shard.aim) == ItemKind::Hero) requireHeroRoom(context, command.count());
  grant(context, shard.aim, command.count());
}

// The storehouse's one exchange: a thousand rank-and-file shards for a soul stone.
void materialCompose(Context& context, const pb::RequestMaterialComposeCommand& command) {
  require(ItemId(command.itemid()) == kSoulStone, "sandboxBadRequest");
  std::vector<ItemCount> costs;
  int64_t total = 0;
  for (const pb::RewardInfo& cost : command.cost()) {
    const ItemId shard(cost.itemid());
    // Each kind of shard may be named once, with a count from 1 to the full price. This keeps the
    // total small, so it cannot overflow.
    require(takenForSoulStone(context.data, shard) && cost.count() > 0 &&
                cost.count() <= kShardsForSoulStone &&
                std::ranges::find(costs, shard, &ItemCount::itemid) == costs.end(),
            "sandboxBadRequest");
    costs.push_back({shard, cost.count()});
    total += cost.count();
  }
  // The sum must match exactly: 600 of one shard and 400 of another pass, 600 and 300 do not, and
  // neither do 600 and 500.
  require(total == kShardsForSoulStone, "sandboxBadRequest");
  charge(context, costs);
  grant(context, kSoulStone, 1);
}

void chooseShards(Context& context, const PackageRow& package, const pb::RequestUsePropCommand& command) {
  // Undoes the shard numbering: chipid 21005 looks for hero 5.
  const HeroBase* hero = context.data.QX_M_HERO.find(HeroId(std::to_string(command.chipid() - kShardBase)));
  // The hero must be in the handbook and of the very quality that the package is for.
  require(command.has_chipid() && hero && hero->handbook == 1 && hero->quality == package.rare,
          "sandboxNoSuchHero");
  // Three packages give 6 shards, all of the one hero.
  grant(context, ItemId(std::to_string(command.chipid())), kShardsPerChoice * command.propcount());
}

void useProp(Context& context, const pb::RequestUsePropCommand& command) {
  const PackageRow& package = need(context.data.QX_PACKAGE.find(ItemId(command.propid())));
  // Items that are recipes are refused here, because synthetiseCompose handles them with their
  // further costs.
  require(
      command.propcount() >= 0 && !package.cyb && !context.data.MY_QX_EQUIPCOMPOSE.contains(package.itemid),
      "sandboxBadRequest");
  // Using none does nothing, though the item must still be one that could be used.
  if (command.propcount() == 0) return;
  charge(context, {package.itemid, command.propcount()});
  // A package count below 1 is taken as 1, so three such packages still need room for three
  // heroes.
  if (package.hashero) requireHeroRoom(context, command.propcount() * std::max(1, package.count));
  if (std::ranges::count(kChoicePackages, package.itemid.str()) > 0) {
    chooseShards(context, package, command);
  } else {
    openPackage(context, package, command.propcount());
  }
}

// Makes one piece per request. The recipe is itself an item and is used up along with everything
// in its cover.
void synthetiseCompose(Context& context, const pb::RequestSynthetiseComposeCommand& command) {
  const RecipeRow& recipe = need(context.data.MY_QX_EQUIPCOMPOSE.find(ItemId(command.synthetiseid())));
  charge(context, {recipe.id, 1});
  charge(context, recipe.cover);
  grant(context, recipe.targetid, 1);
}

}  // namespace

void addStorehouseRules(Rulebook& rules) {
  rules.on(saleEquip);
  rules.on(equipCompose);
  rules.on(useProp);
  rules.on(synthetiseCompose);
  rules.on(materialCompose);
}

}  // namespace dw::sandbox
