/*
 * Carries out what the player does with a storehouse stack: sell it, combine it, use it or craft
 * from a recipe. The entry points check whether the action makes sense and open a box, mostly the
 * quantity box, whose `yes` callback builds the request. The requests go through `post`, which
 * shows the result and then refreshes the storehouse. Uses and combinations also carry a `Spend`,
 * which tells from a later read of the player what was gained. `QuantityRule` does the arithmetic
 * of the quantity buttons.
 */
#include "areas/inventory/storehouse/StoreActions.h"

#include <algorithm>
#include <optional>

#include "areas/inventory/storehouse/ShardPickerDialog.h"
#include "areas/inventory/storehouse/StoreHouseScene.h"
#include "areas/inventory/storehouse/StoreQuantityDialog.h"
#include "kit/dialogs/CostBoxes.h"
#include "kit/icons/Icons.h"
#include "kit/rewards/Celebrations.h"
#include "kit/rewards/Rewards.h"
#include "properties/GameData.h"
#include "properties/items/ItemInfo.h"
#include "protocol/account.proto.h"
#include "protocol/envelope.proto.h"
#include "protocol/items.proto.h"
#include "session/Session.h"
#include "session/models/HeroRoster.h"
#include "session/models/TalentModel.h"
#include "session/net/Requests.h"
#include "session/rules/Gains.h"
#include "shell/MsgScene.h"
#include "shell/Sound.h"

namespace dw {
namespace {

/// The packages in which the player names the hero.
constexpr std::string_view kChoicePackages[] = {"34091", "34092", "34093"};
// Refused with a message once the talent in use has reached its top level.
const ItemId kTalentExpProp{"31023"};
constexpr float kGainRise = 46;

// Zero when the roster is full and negative when it is over the limit, so callers test for `<= 0`.
// The cast keeps the subtraction signed.
int64_t heroRoom(const Session& session) {
  return session.myCommon._heroLimit - static_cast<int64_t>(session.myHero.data.size());
}

/// The ids that the server takes back: materials, shards, and the recipes.
bool sellable(const ItemId& id) {
  // The bounds are exclusive where they start a range: 36001 to 36999 and 80001 to 89999 can be
  // sold, 36000 and 80000 cannot. The id must be numeric, or `stoll` throws.
  const int64_t number = std::stoll(id.str());
  return number < 30000 || (number > 80000 && number < 90000) || (number > 36000 && number < 37000);
}

/// Every action lists the storehouse anew after its reply, an error reply too.
void post(StoreHouseScene& store, Request request, const ItemId& acted,
          std::function<void(const pb::ResponseCommand&)> shown,
          RequestOptions options = {.need_loading = true}) {
  // The storehouse is also the owner of the reply, which is why the callback can hold it by plain
  // reference.
  store.netcmd().postRequest(
      std::move(request), store, std::move(options),
      onReply([&store, acted, shown = std::move(shown)](const pb::ResponseCommand& reply) {
        // The result is shown first, and only then is the list rebuilt around the stack that was
        // acted on.
        shown(reply);
        store.refreshAfter(acted);
      }));
}

/// Spending `count` of the stack gives `fixed` where known, else what the player holds more of, of `what`,
/// once the read shows it spent.
Spend usingUp(const Session& session, const ItemId& stack, int64_t count, Gained what,
              std::optional<RewardList> fixed = std::nullopt) {
  // Both the bound and the holdings are taken now, so this has to be called before the request is
  // sent. With 10 held and 3 used the bound is 7: a read that still shows 8 or more settles
  // nothing, and one that shows 7 or fewer gives the gains.
  return {.settle = [stack, bound = session.getCount(stack) - count, held = holdingsOf(session),
                     what = std::move(what), fixed = std::move(fixed)](
                        const Session& now, const pb::ResponseCommand&) -> std::optional<RewardList> {
    if (now.getCount(stack) > bound) return std::nullopt;
    return fixed ? *fixed : gainedSince(now, held, what);
  }};
}

/// `count` of a box that holds one counted stack in a set amount give just that. The squad earns gold and
/// experience meanwhile, and a read cannot tell those from the box's.
std::optional<RewardList> fixedContents(const GameData& data, const ItemId& box, int64_t count) {
  const PackageRow* package = data.QX_PACKAGE.find(box);
  // With several contents the amounts are not worked out here, and the gains are left to the
  // comparison of holdings.
  if (!package || package->reward.size() != 1) return std::nullopt;
  const PackageContent& content = package->reward.front();
  const ItemKind kind = itemKind(data, content.itemid);
  const bool counted = kind == ItemKind::Exp || kind == ItemKind::Coin || kind == ItemKind::Jewel ||
                       kind == ItemKind::Gachastone || kind == ItemKind::Material || kind == ItemKind::Chip ||
                       kind == ItemKind::Food;
  // Differing bounds mean a varying amount, which cannot be known beforehand. With both at 50, a
  // row count of 2 and 3 boxes used, the gift is 50 * 3 * 2 = 300; a row count of 0 is taken as 1.
  if (!counted || content.counta != content.countb) return std::nullopt;
  RewardList gift;
  gift.loot.push_back(
      {.itemid = content.itemid, .count = content.counta * count * std::max(1, package->count)});
  return gift;
}

/// Shards combined as the device keeps it for a restart: once the shards are spent, what is new of the kind
/// that they make.
std::optional<SpendNote> composeNote(const Session& session, const ItemId& shard, int64_t used) {
  const ChipBase* row = session.context.data.QX_M_CHIP.find(shard);
  if (!row) return std::nullopt;
  const ItemKind aim = itemKind(session.context.data, row->aim);
  const bool gear = aim == ItemKind::Equip || aim == ItemKind::Armor;
  // Only heroes and gear are noted, since the note works by comparing the ids held before with
  // those held after.
  if (aim != ItemKind::Hero && !gear) return std::nullopt;
  std::optional<HeldIds> held = heldIdsOf(session, gear);
  if (!held) return std::nullopt;
  // The bound is what remains once the shards are spent: 130 held and 100 used give 30.
  return SpendNote{
      .mark = SpendMark{.figure = shard.str(), .bound = session.getCount(shard) - used, .falls = true},
      .held = std::move(held)};
}

/// A box gives of what it holds.
Gained boxContents(const GameData& data, const ItemId& box) {
  Gained what;
  if (const PackageRow* package = data.QX_PACKAGE.find(box)) {
    for (const PackageContent& content : package->reward) what.only.push_back(content.itemid);
  }
  return what;
}

void showSaleGains(StoreHouseScene& store, const pb::ResponseCommand& reply) {
  float rise = 0;
  for (const pb::RewardInfo& loot : reply.rewardcommand().loot()) {
    const bool exp = loot.itemid() == "1000";
    // Only experience (1000) and gold (1001) are shown. Other loot is skipped without taking up a
    // place, so the gains stand evenly, at offsets 0, 46 and so on.
    if (!exp && loot.itemid() != "1001") continue;
    store.app().sound().playSound("SE_Sell");
    Node& gain = store.add(exp ? createAddEXP(loot.count()) : createAddgold(loot.count()));
    gain.setPosition(store.width() / 2, store.height() / 2 + rise).setZOrder(10);
    rise += kGainRise;
  }
}

// Sends the use of `count` items as given; the caller has already fitted it to the room for
// heroes. The `Spend` is built from the holdings before the request goes out.
void useProp(StoreHouseScene& store, const StoreEntry& entry, int64_t count) {
  auto request = store.netcmd().reset();
  request->mutable_usepropcommand()->set_propid(entry.id.str());
  request->mutable_usepropcommand()->set_propcount(count);
  post(store, std::move(request), entry.id,
       [&store](const pb::ResponseCommand& reply) { showReward(store.app(), reply); },
       {.need_loading = true,
        .spend = usingUp(store.session(), entry.id, count, boxContents(store.data(), entry.id),
                         fixedContents(store.data(), entry.id, count))});
}

bool talentAtTop(const Session& session) {
  const UserTalent* talent = session.myTalent.inUse();
  // The top level is the number of rows in the upgrade table. Without a talent in use the answer
  // is false, so the prop is not refused.
  return talent && talent->level >= std::ssize(session.context.data.QX_TALENTUPGRADE);
}

/// Crafts from a recipe: what it costs, each over what the player owns of it, and what it makes.
void ScrollCallback(StoreHouseScene& store, const RecipeRow& recipe) {
  AppBase& app = store.app();
  Dialog& box = showLayoutDialog(app, "MsgBox_Synthetise.layout");
  // Ties the box to the storehouse, which the confirm button below holds by plain reference.
  box.endWith(store);
  showCosts(app, box, recipe.cover);
  // A recipe without a target shows its costs only.
  if (!recipe.targetid.empty()) {
    box.child("ListView_Reward").add(createTouchImageViewById(app, recipe.targetid));
    box.child<Text>("Text_Result").setText(getInfoByItem(app.data(), recipe.targetid).name);
  }
  box.child("Button_Cancel").onClick(box.closeThen());
  // Short or not, the server decides.
  box.child("Button_Confirm").onClick([&store, &box, id = recipe.id] {
    auto request = store.netcmd().reset();
    request->mutable_synthetisecomposecommand()->set_synthetiseid(id.str());
    // Held weakly, because the storehouse owns the reply and the box may be gone when it comes.
    const NodeRef<Dialog> dialog(box);
    post(store, std::move(request), id,
         [&store, dialog](const pb::ResponseCommand& reply) {
           showReward(store.app(), reply);
           if (dialog) dialog->close();
         },
         {.need_loading = true, .gate = &box});
  });
}

}  // namespace

// Goes up one step, held by the stack and by the room if one is set; the flag is true when the
// room is what stops it. With 20 owned, a step of 1 and room for 5, going up from 4 gives 5, and
// from 5 gives 5 with the flag.
QuantityRule::Change QuantityRule::add(int64_t quantity) const {
  const int64_t next = quantity + step;
  if (next > owned) return {most()};
  if (room && *room <= 0) return {0, true};
  if (room && *room < next) return {*room, true};
  return {next};
}

// Stops at 0 rather than going negative: with a step of 10, 5 becomes 0.
QuantityRule::Change QuantityRule::minus(int64_t quantity) const {
  return {std::max<int64_t>(0, quantity - step)};
}

QuantityRule::Change QuantityRule::max() const {
  // The flag is raised only when there is no room at all. With 20 owned at a step of 1, room for 5
  // just gives 5.
  if (room && *room <= 0) return {0, true};
  if (room && *room < most()) return {*room};
  return {most()};
}

void ItemSell(StoreHouseScene& store, const StoreEntry& entry) {
  const GameData& data = store.data();
  const MaterialBase* material = data.MY_QX_MATERIAL.find(entry.id);
  const ChipBase* shard = data.QX_M_CHIP.find(entry.id);
  // Only materials and shards have a price. Past this line at least one of the two is set, which
  // the choice of price below relies on.
  if (!material && !shard) return;
  openDialog<StoreQuantityDialog>(
      store.app(),
      QuantityOptions{.action = StoreAction::Sell,
                      .entry = entry,
                      .rule = {.owned = entry.count},
                      .price = material ? material->cost : shard->cost,
                      .yes =
                          [&store, id = entry.id](int64_t quantity) {
                            // An id outside the ranges that the server takes back sends no
                            // request.
                            if (!sellable(id)) return true;
                            auto request = store.netcmd().reset();
                            pb::Item& item = *request->mutable_saleequipcommand()->add_item();
                            item.set_itemid(id.str());
                            item.set_itemcount(quantity);
                            post(store, std::move(request), id,
                                 [&store](const pb::ResponseCommand& reply) { showSaleGains(store, reply); });
                            return true;
                          }})
      .endWith(store);
}

void ItemCompose(StoreHouseScene& store, const StoreEntry& entry) {
  const ChipBase& shard = store.data().QX_M_CHIP.at(entry.id);
  // Also keeps the step above zero, since the callback below divides by it.
  if (shard.aim.empty() || shard.count <= 0) return;
  openDialog<StoreQuantityDialog>(
      store.app(), QuantityOptions{.action = StoreAction::Compose,
                                   .entry = entry,
                                   .rule = {.owned = entry.count, .step = shard.count},
                                   .yes =
                                       [&store, id = entry.id, step = shard.count](int64_t quantity) {
                                         auto request = store.netcmd().reset();
                                         request->mutable_equipcomposecommand()->set_levelupid(id.str());
                                         // The quantity counts shards, while the request counts
                                         // combinations: at 50 shards each, 100 shards are sent as
                                         // 2.
                                         request->mutable_equipcomposecommand()->set_count(quantity / step);
                                         const int64_t used = quantity / step * step;
                                         // Prepared before the request goes out, so that the bound
                                         // and the held ids are those from before the shards were
                                         // spent.
                                         Spend spend = usingUp(store.session(), id, used, {.stacks = false});
                                         spend.note = composeNote(store.session(), id, used);
                                         post(store, std::move(request), id,
                                              [&store](const pb::ResponseCommand& reply) {
                                                showReward(store.app(), reply);
                                              },
                                              {.need_loading = true, .spend = std::move(spend)});
                                         return true;
                                       }})
      .endWith(store);
}

// Turns away what cannot be used before any box opens: a hero package without room, then talent
// experience at the top level. A recipe goes to its own crafting box, and the rest is asked for a
// quantity.
void ItemUse(StoreHouseScene& store, const StoreEntry& entry) {
  AppBase& app = store.app();
  const GameData& data = store.data();
  const bool heroPackage = isPackageContainHero(data, entry.id);
  if (heroPackage && heroRoom(store.session()) <= 0) return ShowHeroLimit(app, Capacity::Heroes);
  const bool choice = std::ranges::count(kChoicePackages, entry.id.str()) > 0;
  if (!choice && entry.id == kTalentExpProp && talentAtTop(store.session()))
    return showMsg(MY_STRING("talentExpFull"));
  if (const RecipeRow* recipe = data.MY_QX_EQUIPCOMPOSE.find(entry.id); recipe && !choice)
    return ScrollCallback(store, *recipe);

  QuantityRule rule{.owned = entry.count};
  // Only hero packages are limited by the roster; otherwise the room stays unset and the stack
  // alone limits the quantity.
  if (heroPackage) rule.room = heroRoom(store.session());
  openDialog<StoreQuantityDialog>(
      app, QuantityOptions{.action = StoreAction::Use,
                           .entry = entry,
                           .rule = rule,
                           .yes =
                               [&store, entry, choice, heroPackage](int64_t quantity) {
                                 // Nothing is sent here for a choice package: the picker takes
                                 // over the quantity and sends the request once a hero is marked.
                                 if (choice) {
                                   openDialog<ShardPickerDialog>(store.app(), NodeRef(store), entry.id,
                                                                 quantity);
                                   return true;
                                 }
                                 // The room is looked up again, as the roster may have grown while
                                 // the box was open. If 8 were chosen and there is now room for 5,
                                 // 5 are used; with no room the notice is shown and nothing is
                                 // sent.
                                 if (heroPackage && quantity > heroRoom(store.session())) {
                                   const int64_t room = heroRoom(store.session());
                                   if (room <= 0) {
                                     ShowHeroLimit(store.app(), Capacity::Heroes);
                                     return false;
                                   }
                                   quantity = room;
                                 }
                                 useProp(store, entry, quantity);
                                 return true;
                               }})
      .endWith(store);
}

}  // namespace dw
