// What the sensible player does between campaign battles: summons, gear, stars, PvP, the squad and tasks.

#include "tools/drive/SensiblePlayerLoop.h"

namespace dw::sensible {

// Summons, gear and stars.

void SensiblePlayer::firstUse(const char* feature) {
  // `insert` reports whether the name is new, so each name is noted once. Features that share a
  // name share the note: "gear summon" stands for the free draw and the ticket draw, whichever
  // comes first.
  if (used_.insert(feature).second) note(Kind::FirstUse, fmt::format("first {}", feature));
}

void SensiblePlayer::signIn() {
  if (!updateSignRedtips(session_).canSign) return;
  client_.send([](auto& request) { request.mutable_signcommand(); });
  spend(2 * kTap + kPopup);
  firstUse("sign-in");
}

void SensiblePlayer::takeLoginGift() {
  // No login days on record count as 0, which gives row 1; after three days it is row 4.
  const SignRewardRow* gift = data_.QX_TASKSEVEN.find(profile_._sevenLoginDays.value_or(0) + 1);
  if (!offersSevenDayGift(session_) || !gift || profile_._sevenSignStatus != 0) return;
  client_.send([&](auto& request) {
    // Where the gift lets the player choose, the first reward is taken, at the price of one more
    // tap.
    request.mutable_sevenloginsigncommand()->set_chooseid(gift->choose ? gift->reward.front().itemid.str()
                                                                       : "");
  });
  spend((gift->choose ? 3 : 2) * kTap + kPopup);
  firstUse("login gift");
}

// A limit of 0 or less means no limit. With 48 heroes and a limit of 50, two more fit and three do
// not.
bool SensiblePlayer::hasHeroRoom(int count) const {
  return profile_._heroLimit <= 0 || std::ssize(session_.myHero.data) + count <= profile_._heroLimit;
}

// Asks for room for a single piece, which is why the ticket loop in `summon` asks again before
// every draw.
bool SensiblePlayer::hasGearRoom() {
  return profile_._equipLimit <= 0 || session_.myData.getEquipmentCount() < profile_._equipLimit;
}

// Only ever adds, so a hero who has left the roster stays booked and is not greeted as new again.
void SensiblePlayer::bookRoster() {
  for (const MyHero& hero : session_.myHero.data) booked_.insert(hero.heroId);
  for (const auto& [heroId, entry] : session_.myData.userPokedeDataList) booked_.insert(heroId);
}

// Gives the seconds spent on watching new heroes appear. New means not booked before this call,
// and only heroes of at least `kGreetedQuality` count. The call books them too, so a second one in
// a row gives 0. Callers run `bookRoster` before their request, so that only what the reply
// brought is counted.
double SensiblePlayer::greet() {
  const std::set<HeroId> before = booked_;
  bookRoster();
  const auto greeted = std::ranges::count_if(booked_, [&](const HeroId& heroId) {
    return !before.contains(heroId) && data_.QX_M_HERO.at(heroId).quality >= kGreetedQuality;
  });
  return kHeroReveal * static_cast<double>(greeted);
}

void SensiblePlayer::draw(int64_t type, int count, double seconds) {
  // Sets the baseline for `greet` below; it has to come before the request.
  bookRoster();
  client_.send([&](auto& request) {
    request.mutable_lotterycommand()->set_type(type);
    request.mutable_lotterycommand()->set_count(count);
  });
  spend(seconds + kRewardCell * count + greet());
}

void SensiblePlayer::summon() {
  const CampaignProgress place = nextPlace();
  // The comparison is strict: the draw waits until the next place lies beyond `kFreeHeroAfter`.
  // The flag allows it once for this player.
  if (!freeHero_ && kFreeHeroAfter < place && hasHeroRoom(1)) {
    freeHero_ = true;
    draw(lottery::kFreeHero, 1, 4 * kTap + kPopup);
    firstUse("summon");
  }
  if (!freeWeapon_ && kFreeWeaponAfter < place && hasGearRoom()) {
    freeWeapon_ = true;
    draw(lottery::kFreeWeapon, 1, 4 * kTap + kPopup);
    firstUse("gear summon");
  }
  // The big draw gives more pulls for each stone.
  for (const int pulls : {kManyStonePulls, kStonePulls}) {
    // Stones and room are read again for each draw, as the reply changes both. What the big draw
    // leaves goes to the small one: at prices of 900 and 100, 1150 stones would buy one big and
    // two small draws. The small one also serves when the roster has no room for the big one.
    while (hasHeroRoom(pulls) && session_.getCount(kStones) >= stoneDrawPrice(data_, pulls).count) {
      draw(lottery::kStones, pulls, kTap + kPopup);
      firstUse("stone summon");
    }
  }
  while (hasGearRoom() && session_.getCount(kTickets) >= equipmentDrawPrice(data_, 1).count) {
    draw(lottery::kGear, 1, kTap + kPopup);
    firstUse("gear summon");
  }
}

// Gathers the slots of the class in use and of the squad's heroes, then gives each the most
// powerful free piece that it can wear, if that beats the one worn.
void SensiblePlayer::wearBestGear() {
  std::vector<GearSlot> slots;
  if (const UserTalent* talent = session_.myTalent.inUse()) {
    for (const UserTalentEquip& held : talent->equip)
      slots.emplace_back(TalentSlot{talent->id, held.position});
  }
  for (const MyHero& hero : squad()) slots.emplace_back(HeroSlot{hero.heroId, hero.heroIndex});
  // Read before anything is worn. The last key of the ordered map is the highest id, which serves
  // as the mark for new pieces.
  const int64_t newest = session_.myData.equipment.empty() ? 0 : session_.myData.equipment.rbegin()->first;
  for (const GearSlot& slot : slots) {
    // Read anew for each slot, because the requests for earlier slots have changed the session.
    const SlotState state = stateOf(session_, slot);
    const UserEquipment* worn = session_.myData.findEquipment(state.infoId);
    const UserEquipment* best = nullptr;
    for (const UserEquipment* piece : piecesFor(session_, state, {.secType = state.equipType})) {
      // A piece held by any slot is passed over, so gear is never moved from one hero to another.
      // That also leaves out the piece worn here, which is why it is compared separately below.
      if (slotHolding(*piece) || !whyNotWearable(session_, slot, *piece).empty()) continue;
      if (!best || piece->zhanli() > best->zhanli()) best = piece;
    }
    // On equal power the worn piece stays, which spares a pointless swap on every round.
    if (!best || (worn && worn->zhanli() >= best->zhanli())) continue;
    // A piece that dropped since the last look is offered by the comparison, a tap away.
    const bool offered = best->infoId > lastPieceSeen_;
    requestWear(session_, slot, best->infoId);
    // Sent at once, so that the next slot does not see this piece as still free.
    client_.flush();
    spend(offered ? kTap : 4 * kTap);
    firstUse(state.equipType > 0 ? "armour" : "weapon");
  }
  // Moved only after the loop, so that all slots of one pass judge "new" by the same mark.
  lastPieceSeen_ = newest;
}

// Loops over a copy of the squad, so replies may change the roster meanwhile. The copy keeps the
// old star count, and each hero gains at most one star per call.
void SensiblePlayer::starUp() {
  for (const MyHero& hero : squad()) {
    if (levelUpOffer(session_, hero).mode != LevelUpOffer::Mode::StarUp) continue;
    const StarStep* step = starStep(data_, data_.QX_M_HERO.at(hero.heroId), hero.star + 1);
    // No step means that the data has no row for the next star.
    if (step && owns(step->cost)) grow(hero, kStarUp, "star-up");
  }
}

void SensiblePlayer::rankUp() {
  for (const MyHero& hero : squad()) {
    if (canAdvance(session_, hero).can) grow(hero, kRankUp, "rank-up");
  }
}

// Star-up and rank-up are the same request and differ only in `type`. The hero is named by both id
// and index.
void SensiblePlayer::grow(const MyHero& hero, int type, const char* feature) {
  client_.send([&](auto& request) {
    auto& command = *request.mutable_herolevelupcommand();
    command.set_leveluptype(type);
    command.set_heroid(hero.heroId.str());
    command.set_infoid(hero.heroIndex);
  });
  spend(4 * kTap + kPopup);
  firstUse(feature);
}

// For each row, takes the further learned of its two skills, raises it as far as cap and costs
// allow, and then makes it the chosen one if it is not yet.
void SensiblePlayer::learnClassSkills() {
  const UserTalent* inUse = session_.myTalent.inUse();
  if (!inUse || inUse->lock) return;
  // A reply may replace the class's record, so it is looked up after each.
  const TalentId id = inUse->id;
  const TalentBase& kind = data_.QX_TALENT.at(id);
  // Gives -1 for a skill that the class lacks or has no record of, and the level otherwise. So 0
  // is a skill that can be learned but has not been.
  const auto learned = [&](int row, int choice) {
    return kind.skillOf(row, choice).empty() ? -1
                                             : session_.myTalent.learnedLevel(id, row, choice).value_or(-1);
  };
  // Both requests carry the same three fields, so the one to fill is passed as a pointer to its
  // `mutable_` member function.
  const auto send = [&](auto mutableCommand, int row, int choice, double seconds) {
    client_.send([&](auto& request) {
      auto& command = *(request.*mutableCommand)();
      command.set_id(id.str());
      command.set_order(row);
      command.set_skillid(choice);
    });
    spend(seconds);
    firstUse("class skill");
  };
  for (int row = 1; row <= kTalentSkillRows; ++row) {
    // Equal levels go to skill 1. If only skill 2 has a record, 0 against -1 picks skill 2.
    const int choice = learned(row, 2) > learned(row, 1) ? 2 : 1;
    if (learned(row, choice) < 0) continue;
    // The next level is worked out again from the session after each reply: at level 2 it tries 3,
    // and once 3 is recorded, 4. The cap follows the level of the class.
    for (int level = learned(row, choice) + 1;
         level <= talentSkillCap(data_, session_.myTalent.find(id)->level, row);
         level = learned(row, choice) + 1) {
      const SkillStep* step = talentSkillStep(data_, row, level);
      if (!step || !owns(step->cost)) break;
      send(&pb::RequestCommand::mutable_talentskilllevelupcommand, row, choice, kTap);
    }
    const auto& chosen = session_.myTalent.find(id)->skill;
    // Nothing to choose if the skill is still at 0 or is already the chosen one of its row;
    // otherwise a change would be sent on every visit.
    if (learned(row, choice) <= 0 || std::ranges::any_of(chosen, [&](const UserTalentOrder& order) {
          return order.order == row && order.skillId == choice;
        })) {
      continue;
    }
    send(&pb::RequestCommand::mutable_talentchangeskillcommand, row, choice, 2 * kTap);
  }
}

bool SensiblePlayer::owns(std::span<const ItemCount> costs) const {
  // An entry without an item costs nothing, and an empty list is always affordable.
  return std::ranges::all_of(costs, [&](const ItemCount& cost) {
    return cost.itemid.empty() || session_.getCount(cost.itemid) >= cost.count;
  });
}

// PvP.

void SensiblePlayer::fightOthers() {
  // The ladder is tried on every call, as its own count of tries limits it. The fields are visited
  // at most once an hour of the client's clock.
  climbLadder();
  if (!session_.unlocks.getUnlockMode(unlock::kPvpFields)) return;
  if (fieldsSeen_ && client_.clock().now() < *fieldsSeen_ + kSecondsPerHour) return;
  // Set before the hunt, so the time that the battles take already counts towards the hour.
  fieldsSeen_ = client_.clock().now();
  huntOnFields();
}

void SensiblePlayer::climbLadder() {
  if (!session_.unlocks.getUnlockMode(unlock::kLadder)) return;
  // The tries are read once at the start; what the replies do to the profile does not change the
  // number of rounds. A lost battle does not end the climb.
  for (int tries = profile_._ladderModeLeftTimes; tries > 0; --tries) {
    std::optional<pb::UserRank> target;
    client_.send([](auto& request) { request.mutable_getuserladderranklistcommand(); },
                 [&](const pb::ResponseCommand& reply) {
                   const auto& ranks = reply.getuserladderranklistcommand().userrank();
                   const auto own = std::ranges::find(
                       ranks, profile_._id, [](const pb::UserRank& row) { return row.user().id(); });
                   for (const pb::UserRank& row : ranks) {
                     // Rows from the player's own rank onwards are no gain. This relies on the
                     // list being sorted by rank: at rank 8 the rows before it are looked at and
                     // the loop stops at 8. A player who is not listed may take any row.
                     if (own != ranks.end() && row.rank() >= own->rank()) break;
                     // The first one who is no stronger than the player is taken, so the target is
                     // the best rank that looks winnable.
                     if (row.user().id() != profile_._id && row.user().zhanli() <= profile_._zhanli) {
                       target = row;
                       break;
                     }
                   }
                 });
    // Counts on `send` having run the reply handler before it returns, as the code after it also
    // does with `team`.
    if (!target) return;
    spend(3 * kTap);
    pb::Team team;
    client_.send(
        [&](auto& request) {
          // Asks for the opponent's team and announces the attack in a single request.
          request.mutable_ladderuserinfocommand()->set_rank(target->rank());
          request.mutable_readyattackladdercommand();
        },
        [&](const pb::ResponseCommand& reply) { team = reply.ladderuserinfocommand().userrank().team(); });
    const Outcome outcome = battle(team);
    client_.send([&](auto& request) {
      auto& attack = *request.mutable_attackladdermodecommand();
      attack.set_rank(target->rank());
      attack.set_ret(outcome.won);
      attack.set_teamid(session_.myTeam.usingTeamId);
      attack.set_attackuserid(team.user().id());
    });
    spend(kTap + kPopup);
    firstUse("ladder");
  }
}

// Opens the fields first and fights afterwards, so that fields opened just now are hunted on in
// the same visit.
void SensiblePlayer::huntOnFields() {
  client_.send([](auto& request) { request.mutable_pvpmaplistcommand(); });
  // Positions count from 1 and the list from 0: position 3 is entry 2.
  for (int position = 1; position <= session_.pvp._pvpData.field_size(); ++position) {
    // A copy, because the reply to the unlock request may replace the list that a reference would
    // point into.
    const pb::PVPMap field = session_.pvp._pvpData.field(position - 1);
    if (!field.opened() && session_.unlocks.getUnlockPVP(position)) {
      client_.send([&](auto& request) {
        request.mutable_unlockpvpmapcommand()->set_fieldid(field.fieldid());
        request.mutable_unlockpvpmapcommand()->set_zhanli(profile_._zhanli);
      });
      spend(2 * kTap);
    }
  }
  // Each reply replaces the map.
  const pb::ResponsePVPMapListCommand map = session_.pvp._pvpData;
  for (const pb::PVPMap& field : map.field()) {
    if (!field.opened()) continue;
    for (const pb::PVPEvent& monster : field.event()) {
      spend(3 * kTap);
      const Outcome outcome = battle([&](FightBase& fight) {
        return fight.createPVPEnemy(EventId(monster.eventid()), static_cast<int>(monster.level()));
      });
      client_.send([&](auto& request) {
        request.mutable_attackpvpmonstercommand()->set_positionid(monster.positionid());
        request.mutable_attackpvpmonstercommand()->set_ret(outcome.won);
      });
      spend(kTap + kPopup);
      firstUse("field");
      // One defeat ends the whole hunt, the remaining fields included, until the next hour.
      if (!outcome.won) return;
    }
  }
}

// The squad.

std::vector<MyHero> SensiblePlayer::squad() {
  // Returned by value and without the protagonist. Callers can loop over it while replies change
  // the session, but have to call again to see new levels or members.
  std::vector<MyHero> heroes = heroesOf(session_, getUsingTeam(session_));
  std::erase_if(heroes, std::mem_fn(&MyHero::isProtagonist));
  return heroes;
}

// Goes through the roster from the most promising hero down, fills empty places first and then
// replaces the least promising member.
void SensiblePlayer::fieldBestHeroes() {
  const auto promise = [&](const MyHero& hero) {
    // Pairs compare star first and quality second, so a hero with 3 stars comes before any with 2.
    return std::pair(hero.star, data_.QX_M_HERO.at(hero.heroId).quality);
  };
  const auto memberOf = [](const MyHero& hero) { return TeamMember{hero.heroId, hero.heroIndex}; };
  std::vector<MyHero> roster = session_.myHero.data;
  // Sorts a copy, so the session keeps its own order; heroes of equal promise stay in that order.
  std::ranges::stable_sort(roster, std::greater{}, promise);
  for (const MyHero& hero : roster) {
    // Built anew for each hero, because the previous round may have posted a new line-up.
    LineUpEditor editor = LineUpEditor::inUse(session_);
    if (editor.checkInTeam(memberOf(hero))) continue;
    std::optional<MyHero> leaving;
    if (std::ssize(editor.members()) == editor.size()) {
      leaving = std::ranges::min(squad(), {}, promise);
      // The roster is sorted, so no later hero can do better. A tie keeps the member.
      if (promise(*leaving) >= promise(hero)) return;
    }
    editor.pick(memberOf(hero), leaving ? std::optional(memberOf(*leaving)) : std::nullopt);
    postTeamInfo(session_, editor.lineUp(), EngineSetsMode::Keep);
    // The line-up must be sent before the next round reads the team in use.
    client_.flush();
    spend(3 * kTap);
    note(Kind::Joined, leaving
                           ? fmt::format("{} replaces {}", heroText(hero), heroText(*leaving))
                           : fmt::format("{} joins: {} members", heroText(hero), editor.members().size()));
  }
}

// The main tasks.

bool SensiblePlayer::isDone(const Mission& task) const {
  // A task without a record counts as not done.
  const auto record = std::ranges::find(profile_._usertask1, task.targetid, &UserTask::targetid);
  return record != profile_._usertask1.end() && record->process >= task.data.targetcount;
}

// Claims main tasks one after another and stops at the first that can neither be claimed nor
// worked on now.
void SensiblePlayer::claimTasks() {
  while (const Mission* task = mainTask()) {
    // `workOn` makes one step, not the whole task. For a target of 3 bounties with 1 on record it
    // is called twice before the claim.
    while (!isDone(*task)) {
      if (!workOn(*task)) return;
    }
    client_.send([](auto& request) { request.mutable_gettaskrewardcommand()->set_type(kMainLine); });
    spend(kTap + kPopup);
  }
}

void SensiblePlayer::claimDailies() {
  // Asks for the records first, so that the loop below judges by the current ones.
  client_.send([](auto& request) { request.mutable_usertaskcommand(); });
  for (const DailyTaskRow& row : data_.QX_TASK3) {
    const UserTask* record = lastRecord(profile_._usertask3, row.targetid);
    // Passes over rows without a record, with status 1 or below their target.
    if (!record || record->status == 1 || record->process < row.targetcount) continue;
    client_.send([&](auto& request) {
      request.mutable_gettaskrewardcommand()->set_type(kDaily);
      request.mutable_gettaskrewardcommand()->set_order(row.order);
    });
    spend(kTap + kPopup);
    firstUse("daily mission");
  }
}

void SensiblePlayer::claimSideMissions() {
  client_.send([](auto& request) { request.mutable_usertaskcommand(); });
  // Lines are numbered from 1, and the number also serves as the key for the loader and the
  // request.
  for (int line = 1; line <= std::ssize(data_.QX_TASK2); ++line) {
    const std::string key = std::to_string(line);
    const auto reached = [&] {
      // The positions of all lines share one number in the profile, from which this takes the one
      // of `line`. With 2 claimed, mission 3 is looked at next; past the last one there is no
      // task, which ends the loop.
      const int claimed = sideLinePosition(static_cast<uint32_t>(profile_._task2Record), line);
      const Mission* task = data_.missionLoader.getTask2(key, claimed + 1);
      return task && listsHero(firstRecord(profile_._usertask2, task->targetid), task->data.targetcount);
    };
    while (reached()) {
      client_.send([&](auto& request) {
        request.mutable_gettaskrewardcommand()->set_type(kSideLine);
        // The line travels in the field `heroid`.
        request.mutable_gettaskrewardcommand()->set_heroid(key);
      });
      spend(kTap + kPopup);
      firstUse("side mission");
    }
  }
  claimAchievements();
}

void SensiblePlayer::claimAchievements() {
  std::map<std::string, UserAchieve> achieved;
  // Run for the list and for every reward reply, so the loop condition always reads the newest
  // records.
  const auto look = [&](const pb::ResponseCommand& reply) { achieved = userAchieveList(reply); };
  client_.send([](auto& request) { request.mutable_achievelistcommand(); }, look);
  for (const AchievementRow& row : data_.QX_TASKCHENGJIU) {
    // `contains` has to come first, since `[]` on the map would add an empty record. Several
    // levels can be due at once: with level 3 reached and 1 claimed, two claims follow if each
    // raises `completeId` by one.
    while (achieved.contains(row.id) &&
           levelReached(row.order, achieved[row.id].completeCount) > achieved[row.id].completeId) {
      client_.send([&](auto& request) { request.mutable_achieverewardcommand()->set_id(row.id); }, look);
      spend(kTap + kPopup);
      firstUse("achievement");
    }
  }
}

// Only these three targets are worked on directly. For any other this gives false, and the task
// waits until the rest of the play has fulfilled it.
bool SensiblePlayer::workOn(const Mission& task) {
  switch (task.targetid) {
    case target::kMainHeroLevel: return levelUpBest();
    case target::kMainRaidClears: return clearRaid();
    case target::kMainBounties: return claimBounty();
    default: return false;
  }
}

// Plays the first floor of the first raid through to its end. False means that it is locked, too
// dear or lost.
bool SensiblePlayer::clearRaid() {
  const RaidRow& raid = data_.RAID.front();
  const RaidLayer& floor = raid.raid_layer.front();
  // A reference into the session, so each reply moves it on. The battle loop ends when a reply
  // leaves no open raid.
  const auto& run = session_.raids.openRaid;
  if (!session_.unlocks.unlockTarget(raid.targetid)) return false;
  // The cost is checked only when no raid is open; one left over from an earlier defeat is taken
  // up again without it.
  if (!run && session_.getCount(raid.cost.itemid) < raid.cost.count) return false;
  spend(4 * kTap);
  client_.send([&](auto& request) {
    request.mutable_openraidcommand()->set_id(raid.id);
    request.mutable_openraidcommand()->set_level(floor.layer);
  });
  while (run) {
    const Outcome outcome = battle(
        [&](FightBase& fight) { return fight.createRaidEnemy(run->event[run->index].eventid, floor.level); });
    client_.send([&](auto& request) {
      auto& result = *request.mutable_startraidcommand();
      result.set_id(raid.id);
      result.set_index(run->index);
      result.set_ret(outcome.won);
      result.set_time(outcome.seconds);
    });
    spend(kTap + kPopup);
    // The defeat has been reported by now; only the clearing stops.
    if (!outcome.won) return false;
  }
  return true;
}

bool SensiblePlayer::claimBounty() {
  // The tries of each bounty are its own; the first one with tries left is taken.
  for (const RewardTaskRow& row : data_.REWARD_TASK) {
    const RaidLayer& floor = row.reward_task_layer.front();
    // A copy, so that its index is still at hand after the battle.
    const pb::UserRewardTask bounty = session_.raids.rewardTask.at(row.id);
    if (!session_.unlocks.unlockTarget(row.targetid) || bounty.leftcount() == 0) continue;
    spend(3 * kTap + kPopup);
    const auto boss = [&](FightBase& fight) {
      return fight.createRewardBoss(row.event.front().eventid, floor.level);
    };
    // Returns before the request below, so only victories are submitted.
    if (!battle(boss).won) return false;
    client_.send([&](auto& request) {
      auto& result = *request.mutable_submitrewardtaskscorecommand();
      result.set_index(bounty.index());
      result.set_level(floor.layer);
      result.set_ret(true);
    });
    return true;
  }
  return false;
}

// Gives one level to the highest hero who can take it, whereas `train` raises the lowest. Of
// levels 5, 8 and 7 it is the 8 that grows.
bool SensiblePlayer::levelUpBest() {
  std::vector<MyHero> heroes = squad();
  std::erase_if(heroes, [&](const MyHero& hero) { return !canGrow(hero); });
  // The test for an empty list must come first, as `max` needs at least one element.
  return !heroes.empty() && levelUp(std::ranges::max(heroes, {}, &MyHero::heroLv));
}

}  // namespace dw::sensible
