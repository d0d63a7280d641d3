#pragma once

#include <array>
#include <bit>
#include <bitset>
#include <span>
#include <utility>
#include <vector>

#include "battle/AttrQuery.h"
#include "battle/Codes.h"
#include "core/Random.h"
#include "properties/units/SkillTables.h"

namespace dw {

/// One attribute line of a state, with its value per layer as it was computed when the state was applied.
struct StateValue {
  Attr statename{};
  /// The number of the skill that profits; 0 is every reading.
  int skillbenefit = 0;
  std::optional<double> rate{};
  double value = 0;

  bool accepts(const AttrQuery& query) const {
    return skillbenefit == 0 || skillbenefit == query.skill ||
           (skillbenefit == kEveryAttack && query.isAttackSkill);
  }
};

/// The layers of one state on one holder.
struct StateStack {
  struct Level {
    int lv = 0;
    double layer = 0;
    /// In the lines of the set.
    std::span<const StateValue> values{};
  };

  int holder = kWholeSide;
  double count = 0;
  int last = 0;
  /// The level of the application that made the stack.
  int lv = 0;
  /// Uses left of an element charge.
  int specialcount = 0;
  std::vector<Level> lv_count_info{};
  /// Some line counts only by chance, so that each reading draws.
  bool drawn = false;

  /// A line with a chance draws from `random` at each reading; without one only a sure line counts.
  double get(Attr attr, const AttrQuery& query, Random* random) const;
};

/// One state on a side. It stays when its last stack has expired.
struct StateGroup {
  const StateBase* base = nullptr;
  int number = 0;
  int special = 0;
  /// The type of the chain skills that answer it.
  std::optional<SkillType> chain{};
  std::vector<StateStack> state_t{};

  const StateStack* stack(int holder = kWholeSide) const;
  StateStack* stack(int holder = kWholeSide);
  double get(Attr attr, const AttrQuery& query, Random* random) const;
};

/// The states of a side, in the order in which they first came. Any change invalidates pointers into it. It
/// keeps answers of its states, so only its own members change their layers and lines.
class StateSet {
 public:
  StateSet() = default;
  // The levels view the set's own lines.
  StateSet(const StateSet&) = delete;
  StateSet& operator=(const StateSet&) = delete;
  StateSet(StateSet&&) = default;
  StateSet& operator=(StateSet&&) = default;

  auto begin() const { return groups_.begin(); }
  auto end() const { return groups_.end(); }

  const StateGroup* find(int state) const;
  /// Where an application of a state files it. It holds until the next `add`: the lines of the application
  /// are computed in between, and one search serves both.
  struct Filing {
    size_t slot = 0;
    /// That of a state that the side holds or has held; null for one that it never had.
    const StateBase* definition = nullptr;
  };
  Filing filing(int state) const {
    const size_t slot = slotOf(state);
    return {slot, index_[slot].base};
  }
  const StateStack* stack(int state, int holder = kWholeSide) const;
  StateStack* stack(int state, int holder = kWholeSide);
  /// 0 without such a stack.
  double layers(int state, int holder = kWholeSide) const;
  /// Whether some state has a line for the attribute.
  bool affects(Attr attr) const { return !affecting_[static_cast<size_t>(attr)].empty(); }
  /// Visits, in order, the states that have a line for the attribute.
  void forEachAffecting(Attr attr, auto visit) const {
    for (const uint32_t place : affecting_[static_cast<size_t>(attr)]) visit(groups_[place]);
  }
  /// `from` plus each such state's answer for the attribute, added in the same order. The answer of a state
  /// of special kPerOpposingLayer is multiplied by `factor()` first.
  double sum(Attr attr, const AttrQuery& query, Random* random, double from, auto factor) const;

  /// Starts the lines of an application, which `addLine` gives in order. They are written where a new level
  /// keeps them, so that they are not copied.
  void startLines() { lineCount_ = keptLines_; }
  void addLine(const StateValue& line) {
    if (lineCount_ == lines_.size()) repack(1);
    lines_[lineCount_++] = line;
  }
  /// Applies the lines given since `startLines`. False when the holder's layers and duration are both full
  /// already. `number` is that of its id, `filing` what `filing(number)` gave.
  bool add(const Filing& filing, const StateBase& state, int number, int holder, double layers, int level);
  void remove(int state) {
    // Inline: a use of a skill removes four states, which are seldom held.
    if (const size_t slot = slotOf(state); index_[slot].place != 0) removeAt(slot);
  }
  void clear();
  /// The end of a turn: stacks at duration 0 go, and the other timed ones come closer to it.
  void age();

 private:
  /// Removes the state held at that place of the index.
  void removeAt(size_t slot);
  StateGroup& newGroup(size_t slot, const StateBase& state, int number, std::span<const StateValue> values);

  /// One place of the index by number.
  struct Entry {
    int number = 0;
    /// Counts from 1, so that 0 is a state not held now.
    uint32_t place = 0;
    /// Null for a free place. It stays when the state goes, since a state mostly comes back: the battle
    /// clears a side's states as it starts, and some states go after each use of a skill.
    const StateBase* base = nullptr;
  };

  /// Keeps the storage of what goes for what comes: a battle clears a side's states twice as it starts,
  /// and the same states come back each time.
  void recycle(StateGroup& group);
  void recycle(StateStack& stack);
  template <class T>
  static std::vector<T> reuse(std::vector<std::vector<T>>& spares);
  /// Moves the lines that levels still view, and those of the application under way, to a buffer with room
  /// for `more`: what went is dropped only here.
  void repack(size_t more);

  /// The answers of the states for the readings of an attribute, kept while its lines stay as they are. A
  /// reading that no line tells apart from another, by its skill or by chance, is the commonest, and most of
  /// the states that it meets change seldom.
  struct WholeSideAnswers {
    /// In `keptAnswers_`.
    uint32_t first = 0;
    uint32_t count = 0;
    bool fresh = false;
    /// Some line of the attribute counts only by chance or for some skills.
    bool varies = false;
    /// Some state's answer is multiplied by the opposing side's layers, which change apart from this side.
    bool scaled = false;
    /// The sums below are those of the answers from `from`, while the answers are fresh.
    bool summed = false;
    /// The single heroes that hold stacks of these states, by `holderBit`.
    uint64_t holders = 0;
    double from = 0;
    double wholeSideSum = 0;
    /// For a hero who holds none of these states himself.
    double sharedSum = 0;
  };
  /// One state's answer. A hero's reading adds the hero's own stack to the whole side's, and most states
  /// have no stack of a single hero, so a hero's reading mostly needs nothing more than is kept.
  struct KeptAnswer {
    double wholeSide = 0;
    /// Its whole-side stack's, counted once.
    double shared = 0;
    int special = 0;
    /// The single heroes that hold a stack of it and count it, by `holderBit`.
    uint64_t holders = 0;
  };
  /// What `sum` does unless its sums are kept.
  template <class Factor>
  double sumAnswers(Attr attr, const AttrQuery& query, Random* random, double from, Factor factor) const;
  /// Heroes stand in slots from 1; the other holders share the lowest bit.
  static uint64_t holderBit(int slot) { return slot >= 1 && slot < 64 ? uint64_t{1} << slot : 1; }
  void changed(std::span<const StateValue> values);
  void keepAnswers(Attr attr, WholeSideAnswers& kept) const;

  /// The place in the index where the number is or would go.
  size_t slotOf(int number) const;
  void grow();

  std::vector<StateGroup> groups_;
  std::vector<std::vector<StateStack>> spareStacks_;
  std::vector<std::vector<StateStack::Level>> spareLevels_;
  /// The lines of every level, each level's together: a level's lines are written once, as it is made. Its
  /// size is the room: a line is written in place, with no test of capacity beyond that of `addLine`.
  std::vector<StateValue> lines_;
  /// Those of `lines_` in use.
  size_t lineCount_ = 0;
  /// The lines before it belong to levels, those after it to the application under way.
  size_t keptLines_ = 0;
  /// Places in `groups_` by attribute: an action reads some fifty attributes, and few states touch each.
  std::array<std::vector<uint32_t>, kAttrCount> affecting_;
  /// The attributes that some state has had a line for since the set was cleared: a change need not visit
  /// every attribute.
  std::bitset<kAttrCount> touched_;
  std::vector<Attr> touchedInOrder_;
  /// Places in `groups_` of the states with a duration, which every stack of theirs takes: most states stay
  /// until they are removed, and a turn ages only the others.
  std::vector<uint32_t> timed_;
  /// Places in `groups_` by number, open-addressed and at most half full: a step searches some thousand
  /// times, mostly for a state that never came.
  std::vector<Entry> index_ = std::vector<Entry>(kFirstIndexSize);
  size_t indexed_ = 0;
  mutable std::array<WholeSideAnswers, kAttrCount> wholeSide_;
  /// Those of every attribute, each after the last; a change only leaves the old ones behind.
  mutable std::vector<KeptAnswer> keptAnswers_;
  static constexpr size_t kFirstIndexSize = 128;
};

// Readings and look-ups run some hundred thousand times a battle, so they are inline.

inline double StateStack::get(Attr attr, const AttrQuery& query, Random* random) const {
  double sum = 0;
  for (const Level& level : lv_count_info) {
    for (const StateValue& line : level.values) {
      if (line.statename != attr) continue;
      if (line.rate && static_cast<double>(random ? random->between(1, 10000) : 10000) > *line.rate * 100)
        continue;
      if (line.accepts(query)) sum += line.value * level.layer;
    }
  }
  return sum;
}

double StateSet::sum(Attr attr, const AttrQuery& query, Random* random, double from, auto factor) const {
  if (affecting_[static_cast<size_t>(attr)].empty()) return from;
  // The commonest reading: nothing has changed since the last, and no line or hero's own stack tells the two
  // apart.
  const WholeSideAnswers& kept = wholeSide_[static_cast<size_t>(attr)];
  const bool wholeSide = query.slot == kWholeSide;
  if (kept.fresh && kept.summed && std::bit_cast<uint64_t>(kept.from) == std::bit_cast<uint64_t>(from) &&
      (wholeSide || !(kept.holders & holderBit(query.slot))))
    return wholeSide ? kept.wholeSideSum : kept.sharedSum;
  return sumAnswers(attr, query, random, from, factor);
}

template <class Factor>
[[gnu::noinline]] double StateSet::sumAnswers(Attr attr, const AttrQuery& query, Random* random, double from,
                                              Factor factor) const {
  const std::vector<uint32_t>& places = affecting_[static_cast<size_t>(attr)];
  const auto add = [&](double sum, int special, double answer) {
    return sum + (special == special::kPerOpposingLayer ? answer * factor() : answer);
  };
  WholeSideAnswers& kept = wholeSide_[static_cast<size_t>(attr)];
  if (kept.varies) {
    for (const uint32_t place : places)
      from = add(from, groups_[place].special, groups_[place].get(attr, query, random));
    return from;
  }
  if (!kept.fresh) keepAnswers(attr, kept);
  const auto answers = std::span(keptAnswers_).subspan(kept.first, kept.count);
  const bool wholeSide = query.slot == kWholeSide;
  if (!kept.scaled && (wholeSide || !(kept.holders & holderBit(query.slot)))) {
    kept.wholeSideSum = kept.sharedSum = kept.from = from;
    for (const KeptAnswer& answer : answers) {
      kept.wholeSideSum += answer.wholeSide;
      kept.sharedSum += answer.shared;
    }
    kept.summed = true;
    return wholeSide ? kept.wholeSideSum : kept.sharedSum;
  }
  if (wholeSide) {
    for (const KeptAnswer& answer : answers) from = add(from, answer.special, answer.wholeSide);
    return from;
  }
  for (size_t i = 0; i < answers.size(); ++i) {
    const KeptAnswer& answer = answers[i];
    const StateStack* own =
        answer.holders & holderBit(query.slot) ? groups_[places[i]].stack(query.slot) : nullptr;
    // As StateGroup::get adds them; a whole-side stack's answer is never -0, so adding no stack keeps it.
    from = add(from, answer.special, own ? answer.shared + own->get(attr, query, random) : answer.shared);
  }
  return from;
}

inline size_t StateSet::slotOf(int number) const {
  const size_t mask = index_.size() - 1;
  size_t slot = (static_cast<uint32_t>(number) * 2654435761U) & mask;
  while (index_[slot].base && index_[slot].number != number) slot = (slot + 1) & mask;
  return slot;
}

inline const StateGroup* StateSet::find(int state) const {
  const Entry& entry = index_[slotOf(state)];
  return entry.place != 0 ? &groups_[entry.place - 1] : nullptr;
}

inline const StateStack* StateGroup::stack(int holder) const {
  for (const StateStack& held : state_t) {
    if (held.holder == holder) return &held;
  }
  return nullptr;
}

inline const StateStack* StateSet::stack(int state, int holder) const {
  const StateGroup* group = find(state);
  return group ? group->stack(holder) : nullptr;
}

inline StateStack* StateSet::stack(int state, int holder) {
  return const_cast<StateStack*>(std::as_const(*this).stack(state, holder));
}

inline double StateSet::layers(int state, int holder) const {
  const StateStack* held = stack(state, holder);
  return held ? held->count : 0;
}

inline double StateGroup::get(Attr attr, const AttrQuery& query, Random* random) const {
  // Both stacks in one pass; each holder has one stack at most.
  const StateStack* wholeSide = nullptr;
  const StateStack* own = nullptr;
  for (const StateStack& held : state_t) {
    if (held.holder == kWholeSide) wholeSide = &held;
    if (held.holder == query.slot) own = &held;
  }
  const double shared = wholeSide ? wholeSide->get(attr, query, random) : 0;
  if (special == special::kRegeneration && attr == Attr::resume_up) return shared;
  if (query.slot == kWholeSide) {
    // The whole side's stack counts twice. Unless it draws, a second reading would repeat the first.
    return shared + (wholeSide && wholeSide->drawn ? wholeSide->get(attr, query, random) : shared);
  }
  return shared + (own ? own->get(attr, query, random) : 0);
}

}  // namespace dw
