/*
 * Files, ages and removes the states of a side, and keeps the tables that make readings cheap. An
 * application runs as filing, startLines, addLine, then add, which finds or makes the group and
 * puts the layers on one holder's stack. The index, the lists by attribute and the list of timed
 * states all address groups by place, so they must change together when a group comes or goes. A
 * change of layers marks the kept answers as stale, and the next reading that needs them calls
 * keepAnswers.
 */
#include "battle/StateSet.h"

#include <algorithm>
#include <utility>

#include "battle/Codes.h"
#include "core/Random.h"

namespace dw {
namespace {

constexpr int kChargeUses = 3;
constexpr int kDurationPerTurn = 3;
/// A battle keeps some thousand.
constexpr size_t kMostKeptAnswers = 8192;
/// A side holds some hundred lines.
constexpr size_t kFirstLines = 256;

bool isElementCharge(int special) {
  return special == state::kIceCharge || special == state::kFireCharge || special == state::kLightCharge;
}

/// Only ids up to "29" can belong to a group of chain skills: most states need not read their id again.
bool mayAnswerChains(int number) {
  return number >= 1 && number <= 29;
}

}  // namespace

StateStack* StateGroup::stack(int holder) {
  return const_cast<StateStack*>(std::as_const(*this).stack(holder));
}

// Doubling keeps the size a power of two, which the mask in slotOf needs. Slots found earlier are
// void afterwards.
void StateSet::grow() {
  std::vector<Entry> entries = std::exchange(index_, std::vector<Entry>(2 * index_.size()));
  for (const Entry& entry : entries) {
    if (entry.base) index_[slotOf(entry.number)] = entry;
  }
}

// The group and the index keep the address of `state`, so it must outlive them.
StateGroup& StateSet::newGroup(size_t slot, const StateBase& state, int number,
                               std::span<const StateValue> values) {
  const auto place = static_cast<uint32_t>(groups_.size());
  for (const StateValue& line : values) {
    const auto attr = static_cast<size_t>(line.statename);
    std::vector<uint32_t>& places = affecting_[attr];
    // The new place is the highest yet, so the list stays ascending, and a look at its end keeps a
    // state with two lines for one attribute from being filed twice.
    if (places.empty() || places.back() != place) places.push_back(place);
    // Every application of a state has the same lines.
    wholeSide_[attr].varies |= line.rate || line.skillbenefit != 0;
    if (!touched_[attr]) {
      touched_.set(attr);
      touchedInOrder_.push_back(line.statename);
    }
  }
  if (state.last >= 0) timed_.push_back(place);
  StateGroup& group = groups_.emplace_back(
      StateGroup{.base = &state,
                 .number = number,
                 .special = state.specialNumber,
                 .chain = mayAnswerChains(number) ? CHECK_STATE_EFFECT(state.id) : std::nullopt,
                 .state_t = reuse(spareStacks_)});
  Entry& entry = index_[slot];
  if (!entry.base) ++indexed_;
  entry = {number, place + 1, &state};
  // With 128 entries the 65th number triggers it, since 130 > 128. This voids `slot` but not
  // `group`, as groups_ is untouched.
  if (2 * indexed_ > index_.size()) grow();
  return group;
}

bool StateSet::add(const Filing& filing, const StateBase& state, int number, int holder, double layers,
                   int level) {
  const auto values = std::span<const StateValue>(lines_).subspan(keptLines_, lineCount_ - keptLines_);
  const uint32_t place = index_[filing.slot].place;
  StateGroup& group = place != 0 ? groups_[place - 1] : newGroup(filing.slot, state, number, values);
  StateStack* stack = group.stack(holder);
  // The cap binds only later applications.
  const bool capped = stack && state.count > 0;
  if (!stack) {
    stack = &group.state_t.emplace_back(
        StateStack{.holder = holder, .lv = level, .lv_count_info = reuse(spareLevels_)});
  }
  // Stands before the test for full layers, so even an application that returns false refills the
  // charge.
  if (isElementCharge(group.special)) stack->specialcount = kChargeUses;

  const bool layersFull = capped && stack->count == state.count;
  if (layersFull && state.last >= 0 && stack->last == state.last) return false;
  stack->last = state.last;
  if (layersFull) return true;

  // With a cap of 5 and 4 layers held, an application of 3 adds 1.
  if (capped) layers = std::min(layers, state.count - stack->count);
  stack->count += layers;
  const auto filed = std::ranges::find(stack->lv_count_info, level, &StateStack::Level::lv);
  if (filed != stack->lv_count_info.end()) {
    // The level keeps the lines it was made with. Those just given stay beyond keptLines_, where
    // the next startLines lets them be overwritten.
    filed->layer += layers;
  } else {
    stack->lv_count_info.emplace_back(level, layers, values);
    keptLines_ = lineCount_;
    stack->drawn |= std::ranges::any_of(values, [](const StateValue& line) { return line.rate.has_value(); });
  }
  changed(values);
  return true;
}

void StateSet::keepAnswers(Attr attr, WholeSideAnswers& kept) const {
  if (keptAnswers_.size() > kMostKeptAnswers) {
    // Answers are found by position, so an attribute left fresh here would read those of another.
    for (WholeSideAnswers& each : wholeSide_) each.fresh = false;
    keptAnswers_.clear();
  }
  kept.first = static_cast<uint32_t>(keptAnswers_.size());
  kept.scaled = kept.summed = false;
  kept.holders = 0;
  for (const uint32_t place : affecting_[static_cast<size_t>(attr)]) {
    // The same sums as StateGroup::get, whose second reading of the whole-side stack repeats the first here.
    const StateGroup& group = groups_[place];
    const bool once = group.special == special::kRegeneration && attr == Attr::resume_up;
    KeptAnswer& answer = keptAnswers_.emplace_back(KeptAnswer{.special = group.special});
    for (const StateStack& stack : group.state_t) {
      if (stack.holder == kWholeSide) {
        // An empty query and no random source suffice, since sumAnswers comes here only when no
        // line of the attribute draws or depends on a skill.
        answer.shared = stack.get(attr, {}, nullptr);
      } else if (!once) {
        answer.holders |= holderBit(stack.holder);
      }
    }
    // A shared answer of 5 gives the whole side 10, or 5 where it counts once.
    answer.wholeSide = once ? answer.shared : answer.shared + answer.shared;
    kept.scaled |= group.special == special::kPerOpposingLayer;
    kept.holders |= answer.holders;
  }
  kept.count = static_cast<uint32_t>(keptAnswers_.size()) - kept.first;
  kept.fresh = true;
}

void StateSet::changed(std::span<const StateValue> values) {
  for (const StateValue& line : values) wholeSide_[static_cast<size_t>(line.statename)].fresh = false;
}

void StateSet::removeAt(size_t slot) {
  const uint32_t gone = index_[slot].place - 1;
  // The number and definition stay, because a free entry here would end the probing in slotOf
  // early and hide numbers filed beyond it.
  index_[slot].place = 0;
  recycle(groups_[gone]);
  groups_.erase(groups_.begin() + gone);
  for (uint32_t place = gone; place < groups_.size(); ++place)
    index_[slotOf(groups_[place].number)].place = place + 1;
  for (const Attr touched : touchedInOrder_) {
    const auto attr = static_cast<size_t>(touched);
    std::vector<uint32_t>& places = affecting_[attr];
    // Erasing must precede the shift: with place 2 gone, {1, 2, 3} becomes {1, 3}, then {1, 2}.
    // The other way round, the old 3 would be erased too.
    if (std::erase(places, gone) > 0) wholeSide_[attr].fresh = false;
    for (uint32_t& place : places) place -= place > gone;
  }
  std::erase(timed_, gone);
  for (uint32_t& place : timed_) place -= place > gone;
}

void StateSet::clear() {
  for (StateGroup& group : groups_) {
    index_[slotOf(group.number)].place = 0;
    recycle(group);
  }
  groups_.clear();
  lineCount_ = 0;
  keptLines_ = 0;
  keptAnswers_.clear();
  // Only the attributes that some line named have answers or places.
  for (const Attr touched : touchedInOrder_) {
    wholeSide_[static_cast<size_t>(touched)] = {};
    affecting_[static_cast<size_t>(touched)].clear();
  }
  touched_.reset();
  touchedInOrder_.clear();
  timed_.clear();
}

template <class T>
std::vector<T> StateSet::reuse(std::vector<std::vector<T>>& spares) {
  if (spares.empty()) return {};
  std::vector<T> kept = std::move(spares.back());
  spares.pop_back();
  return kept;
}

void StateSet::repack(size_t more) {
  size_t live = 0;
  for (const StateGroup& group : groups_) {
    for (const StateStack& stack : group.state_t) {
      for (const StateStack::Level& level : stack.lv_count_info) live += level.values.size();
    }
  }
  const size_t pending = lineCount_ - keptLines_;
  // For 300 live lines, 4 pending and 1 more, the room is 610, or the present size if larger. It
  // is fixed now because growing later would invalidate the spans taken below.
  std::vector<StateValue> packed(std::max({lines_.size(), 2 * (live + pending + more), kFirstLines}));
  size_t count = 0;
  for (StateGroup& group : groups_) {
    for (StateStack& stack : group.state_t) {
      for (StateStack::Level& level : stack.lv_count_info) {
        const size_t first = count;
        for (const StateValue& line : level.values) packed[count++] = line;
        level.values = std::span(packed).subspan(first, level.values.size());
      }
    }
  }
  const size_t kept = count;
  // Pending lines follow those of all levels, so keptLines_ still separates the two.
  for (size_t line = keptLines_; line < lineCount_; ++line) packed[count++] = lines_[line];
  // The old buffer is read up to here. Moving the vector keeps its storage, so the new spans stay
  // valid.
  lines_ = std::move(packed);
  keptLines_ = kept;
  lineCount_ = count;
}

void StateSet::recycle(StateStack& stack) {
  stack.lv_count_info.clear();
  spareLevels_.push_back(std::move(stack.lv_count_info));
}

void StateSet::recycle(StateGroup& group) {
  for (StateStack& stack : group.state_t) recycle(stack);
  group.state_t.clear();
  spareStacks_.push_back(std::move(group.state_t));
}

// A duration of 6 goes to 3, then to 0, and the stack leaves at the third call. Groups stay even
// when empty, so no place shifts during the walk.
void StateSet::age() {
  for (const uint32_t place : timed_) {
    StateGroup& group = groups_[place];
    // In one pass: a stack that reaches 0 now stays for one more turn, one that had reached it goes.
    std::erase_if(group.state_t, [this](StateStack& stack) {
      if (stack.last > 0) {
        stack.last = std::max(0, stack.last - kDurationPerTurn);
        return false;
      }
      // Must precede recycle, which clears the levels that name the attributes.
      for (const StateStack::Level& level : stack.lv_count_info) changed(level.values);
      recycle(stack);
      return true;
    });
  }
}

}  // namespace dw
