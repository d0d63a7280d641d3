// What the sensible player does with what piles up: pouches, spare heroes, gear slots and the shops.

#include "properties/items/ItemInfo.h"
#include "protocol/items.proto.h"
#include "protocol/shops.proto.h"
#include "tools/drive/SensiblePlayerLoop.h"

namespace dw::sensible {

// Turns what has piled up into strength, each step choosing its targets from the session's current
// state, sending a command through the client and charging the clock for the taps. The order
// matters: decomposing spares frees the hero room that a shop purchase checks for, and the shops
// bring materials before the slots and skills use them up. Gold is shared the same way, since the
// shops, the slots and the skills all draw on what lies above `kGoldKept`, in that order.
void SensiblePlayer::keepUp() {
  openPouches();
  decomposeSpares();
  shop();
  raiseSlots();
  raiseSkills();
}

// With 200000 kept, a purse of 250000 can spare 50000 but not 50001. A cost of zero still needs
// the full reserve, so below it even a step without gold waits.
bool SensiblePlayer::spare(int64_t gold) const {
  return session_.getCount(kGold) >= kGoldKept + gold;
}

int64_t SensiblePlayer::goldIn(std::span<const ItemCount> costs) {
  int64_t gold = 0;
  for (const ItemCount& cost : costs) gold += cost.itemid == kGold ? cost.count : 0;
  return gold;
}

void SensiblePlayer::openPouches() {
  const auto isStar = [&](const PackageContent& content) {
    return std::ranges::count(data_.QX_POSITIONTODOGFOOD, content.itemid, &PositionMaterialRow::itemid) > 0;
  };
  for (const PackageRow& row : data_.QX_PACKAGE) {
    const int64_t held = session_.getCount(row.itemid);
    // The check for an empty reward is needed because `all_of` holds for an empty list. A single
    // content that is not star material rules out the whole pouch.
    if (held == 0 || row.cyb || row.reward.empty() || !std::ranges::all_of(row.reward, isStar)) continue;
    // The whole stack goes in one command, so the time charged is the same for one pouch as for
    // fifty.
    client_.send([&](auto& request) {
      request.mutable_usepropcommand()->set_propid(row.itemid.str());
      request.mutable_usepropcommand()->set_propcount(held);
    });
    spend(3 * kTap + kPopup);
    firstUse("pouch");
  }
}

void SensiblePlayer::decomposeSpares() {
  // Of each kind the best copy stays, for the collection and as a later member.
  std::map<HeroId, const MyHero*> best;
  // Stars count before level, so a copy with 3 stars at level 1 beats one with 2 stars at level
  // 40. On a tie the earlier copy stays.
  for (const MyHero& hero : session_.myHero.data) {
    const MyHero*& kept = best[hero.heroId];
    if (!kept || std::pair(hero.star, hero.heroLv) > std::pair(kept->star, kept->heroLv)) kept = &hero;
  }
  std::vector<std::pair<HeroId, int64_t>> spares;
  int keptInList = 0;
  for (const MyHero& hero : session_.myHero.data) {
    const bool untouched =
        hero.heroLv <= 1 && hero.rank == 0 && hero.slotlevel == 0 && hero.getSkilllevel() <= 1;
    if (hero.isLock || !untouched || session_.myTeam.checkInTeam(hero.heroId, hero.heroIndex)) continue;
    // The best copy is recognised by its address in the roster, so the roster must not change
    // between the two loops. That is why the spares are only collected here and sent afterwards.
    if (best[hero.heroId] == &hero) {
      // Counts only the kept copies that would show in the batch list. A best copy that is locked,
      // raised or fielded has already been passed over above.
      ++keptInList;
      continue;
    }
    spares.emplace_back(hero.heroId, hero.heroIndex);
    booked_.insert(hero.heroId);
  }
  if (spares.empty()) return;
  client_.send([&](auto& request) {
    auto& command = *request.mutable_fenjieherocommand();
    command.set_type(pb::RequestFenjieHeroCommand::TYPE_FENJIE);
    for (const auto& [heroId, infoId] : spares) {
      auto& entry = *command.add_fenjiehero();
      entry.set_heroid(heroId.str());
      entry.set_infoid(infoId);
    }
  });
  // The batch screen lists every untouched hero outside the line-ups: its All button and a tap off each kept
  // copy are quicker than a tap on each spare.
  const double picks = std::min<double>(static_cast<double>(spares.size()), 1 + keptInList);
  // With 10 spares and 3 kept copies, the All button and 3 taps make 4 picks, so 8 seconds in all.
  // With 2 spares and 5 kept copies, tapping the 2 spares is quicker.
  spend(kTap * picks + 2 * kTap + kPopup);
  firstUse("decompose");
}

void SensiblePlayer::raiseSlots() {
  std::vector<GearSlot> slots;
  for (const MyHero& hero : squad()) slots.emplace_back(HeroSlot{hero.heroId, hero.heroIndex});
  if (const UserTalent* talent = session_.myTalent.inUse()) {
    for (const UserTalentEquip& held : talent->equip)
      slots.emplace_back(TalentSlot{talent->id, held.position});
  }
  // Each round reads the slots afresh, so the session must already hold the last raise when `send`
  // returns; otherwise the same slot would be picked again.
  for (int raised = 0;; ++raised) {
    std::optional<GearSlot> lowest;
    int lowestLevel = std::numeric_limits<int>::max();
    for (const GearSlot& slot : slots) {
      const SlotState state = stateOf(session_, slot);
      // Passes over slots with no further level or whose wearer's level is too low. Equal levels
      // go to the slot listed first, so heroes come before the class.
      if (!state.next || state.wearerLevel < state.neededLevel || state.slotLevel >= lowestLevel) continue;
      lowest = slot;
      lowestLevel = state.slotLevel;
    }
    const SlotLevelRow* next = lowest ? stateOf(session_, *lowest).next : nullptr;
    // Only the lowest slot is considered: when it cannot be paid for, the raising ends, even if a
    // higher slot could be. Time is charged once here, so 35 raises cost 20 taps and none cost
    // nothing.
    if (!next || !owns(next->cost) || !spare(goldIn(next->cost))) {
      spend(kTap * std::min(raised, kHeldSlotTaps));
      return;
    }
    client_.send([&](auto& request) {
      auto& command = *request.mutable_equipstrenthencommand();
      if (const auto* hero = std::get_if<HeroSlot>(&*lowest)) {
        command.set_infoid(hero->infoId);
        command.set_heroid(hero->heroId.str());
      } else {
        const auto& talent = std::get<TalentSlot>(*lowest);
        command.set_talentid(talent.talentId.str());
        command.set_position(talent.position);
      }
    });
    firstUse("gear slot");
  }
}

void SensiblePlayer::raiseSkills() {
  for (int raised = 0;; ++raised) {
    // The cheapest step of the squad's skills, by its material.
    std::optional<std::pair<MyHero, int>> cheapest;
    const SkillStep* cheapestStep = nullptr;
    // `squad()` returns copies, so it is asked again in every round to see the new skill levels,
    // and the chosen hero is copied into `cheapest` to outlive this loop.
    for (const MyHero& hero : squad()) {
      const HeroBase& kind = data_.QX_M_HERO.at(hero.heroId);
      for (const HeroSkillLevel& skill : hero.skills) {
        const int slot = heroSkillSlot(kind, skill.skillId);
        if (slot == 0 || skill.skillLevel <= 0 || skill.skillLevel >= heroSkillCap(data_, hero.heroLv, slot))
          continue;
        const SkillStep* step = heroSkillStep(data_, kind, slot, skill.skillLevel + 1);
        // Steps are compared by the count of their first cost alone, so every step needs at least
        // one cost. The other costs and the gold are checked only for the winner.
        if (step && (!cheapestStep || step->cost.front().count < cheapestStep->cost.front().count)) {
          cheapest.emplace(hero, slot);
          cheapestStep = step;
        }
      }
    }
    if (!cheapestStep || !owns(cheapestStep->cost) || !spare(goldIn(cheapestStep->cost))) {
      spend(kTap * std::min(raised, kHeldSlotTaps));
      return;
    }
    client_.send([&](auto& request) {
      auto& command = *request.mutable_herolevelupcommand();
      command.set_leveluptype(kSkillUp);
      command.set_heroid(cheapest->first.heroId.str());
      command.set_infoid(cheapest->first.heroIndex);
      // The command takes the skill's slot number as text, not the id of the skill itself.
      command.set_skillid(std::to_string(cheapest->second));
    });
    spend(2 * kTap);
    firstUse("skill-up");
  }
}

// The shops.

bool SensiblePlayer::wanted(const pb::Commodity& offer) const {
  if (offer.isout() || !offer.has_currency()) return false;
  const ItemId item(offer.itemid());
  const ItemId currency(offer.currency());
  // Gold purchases respect the reserve, while any other currency may be spent to the last unit.
  if (currency == kGold && !spare(offer.cost())) return false;
  if (currency != kGold && session_.getCount(currency) < offer.cost()) return false;
  // An item that is a hero card is decided here by stars and room, and never reaches the list of
  // materials.
  if (const HeroCard* card = data_.QX_HEROLOOT.find(item))
    return card->star >= kShopHeroStar && hasHeroRoom(1);
  return std::ranges::count(kShopMaterials, item.str()) > 0;
}

// The three parameters are protobuf accessors: the request that opens the shop, its page in the
// reply, and the purchase. The bare call to `Open` is enough to set that command in the request.
template <auto Open, auto Page, auto Buy>
void SensiblePlayer::visitShop() {
  std::vector<pb::Commodity> offers;
  client_.send([](auto& request) { (request.*Open)(); },
               [&](const pb::ResponseCommand& reply) {
                 const auto& page = (reply.*Page)();
                 offers.assign(page.items().begin(), page.items().end());
               });
  spend(2 * kTap);
  // The index sent is the offer's place on the page as it was opened, so unwanted offers still
  // count: buying the first and third sends 0 and 2. `wanted` is asked just before each purchase,
  // so it sees the currency and room that earlier ones used.
  for (int index = 0; index < std::ssize(offers); ++index) {
    if (!wanted(offers[index])) continue;
    client_.send([&](auto& request) {
      auto& purchase = *(request.*Buy)();
      purchase.set_index(index);
      purchase.set_id(offers[index].id());
    });
    spend(2 * kTap + kPopup);
    firstUse("shop");
  }
}

void SensiblePlayer::shop() {
  using Request = pb::RequestCommand;
  using Reply = pb::ResponseCommand;
  // The common shop restocks four times a day; once a visit sees each stock.
  visitShop<&Request::mutable_dailyshopcommand, &Reply::dailyshopcommand,
            &Request::mutable_dailyshoppurchasecommand>();
  // The ladder and field shops are visited only once their features are unlocked; the common shop
  // has no such condition.
  if (session_.unlocks.getUnlockMode(unlock::kLadder)) {
    visitShop<&Request::mutable_laddershopcommand, &Reply::laddershopcommand,
              &Request::mutable_laddershoppurchasecommand>();
  }
  if (session_.unlocks.getUnlockMode(unlock::kPvpFields)) {
    visitShop<&Request::mutable_pvpshopcommand, &Reply::pvpshopcommand,
              &Request::mutable_pvpshoppurchasecommand>();
  }
}

}  // namespace dw::sensible
