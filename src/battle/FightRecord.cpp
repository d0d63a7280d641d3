/*
 * Turns the sides and the entries of a battle into two JSON texts and reads them back. For
 * writing, `Writer` makes room for the longest form of a value, the free functions put characters
 * there through a bare pointer, and the place they return becomes the new length. For reading,
 * each text is parsed into a document whose parts pass through small helpers that check type,
 * length and range. A failed check throws, and `readFightRecord` turns that into a warning and no
 * record. Both directions take the names and arguments of the sides from `kBuilders`.
 */
#include "battle/FightRecord.h"

#include <fmt/compile.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <nlohmann/json.hpp>
#include <span>
#include <stdexcept>
#include <utility>

#include "core/Log.h"
#include "properties/GameData.h"
#include "properties/LineUpText.h"

namespace dw {
namespace {

using nlohmann::json;

// 2,097,152 bytes, checked before the text is scanned.
constexpr size_t kMaxTextBytes = 2 << 20;
// A record needs five levels at most: the object, a side, its arguments, the list of heroes and a
// talent pair.
constexpr int kMaxDepth = 8;
constexpr size_t kMaxNameBytes = 256;
// Also the most entries that a record may have. It lies well within an int, so `readWhole` can
// convert after its check.
constexpr int kMaxWhole = 1'000'000;
/// Far above any battle, and low enough for a whole number to be exact.
constexpr double kMaxAmount = 1e15;

/// A number that follows the id in the arguments of a monster builder.
struct Argument {
  // A pointer to a member lets one table serve both ways: the writer reads the field through it
  // and the reader assigns it.
  int SideRecord::*member;
  // Both bounds are inclusive, and they are checked on reading only.
  int low;
  int high;
};
constexpr Argument kLevel{&SideRecord::level, -kMaxWhole, kMaxWhole};
constexpr Argument kHpShare{&SideRecord::hp_per, 0, kMaxWhole};
constexpr Argument kTurns{&SideRecord::turns, 1, 1000};
constexpr Argument kBars{&SideRecord::bars, 1, kMaxWhole};

// `arguments` gives the order in the text after the id. It is empty for line-ups, which have a
// form of their own. Renaming a builder or reordering its arguments makes records already stored
// unreadable or changes their meaning.
struct Builder {
  SideKind kind;
  std::string_view name;
  std::vector<Argument> arguments{};
};
// `Writer` uses the row it finds here without checking that there is one, so a new kind of side
// needs its row before it can be written.
const std::array<Builder, 8> kBuilders{{
    {SideKind::PlayerTeam, "_playerTeam"},
    {SideKind::EnemyTeam, "_enemyTeam"},
    {SideKind::EventEnemy, "EventEnemy", {kLevel}},
    {SideKind::PVPEnemy, "PVPEnemy", {kLevel}},
    {SideKind::RaidEnemy, "RaidEnemy", {kLevel}},
    {SideKind::RewardBoss, "RewardBoss", {kLevel, kHpShare}},
    {SideKind::UnionBoss, "UnionBoss", {kHpShare}},
    {SideKind::UnionEnemy, "UnionEnemy", {kLevel, kTurns, kBars}},
}};

// The pieces of the text are written at a place in room reserved for them, and return the place after them.
// Passed along in a register, the place need not be read again after each character: a store of a char may
// change any member of an object, so a writer that kept it there would reload it at every step.

/// Escaping takes at most six characters for a byte.
constexpr size_t longestText(std::string_view text) {
  return 6 * text.size() + 2;
}
// The lowest 64-bit number has 19 digits and a sign.
constexpr size_t kLongestWhole = 20;
/// The shortest form of a double is at most 24 characters.
constexpr size_t kLongestAmount = 32;
/// Of an entry beside its event: the brackets, the hit points and the bars, and the comma before it.
constexpr size_t kLongestFrame = 96;

/// A copy of known length, which the compiler turns into a few moves.
template <size_t Size>
char* writeLiteral(char* at, const char (&text)[Size]) {
  // `Size` counts the zero that ends a literal, which must not get into the text.
  return std::copy_n(text, Size - 1, at);
}

/// One of the record's own words, which need no escaping.
char* writeWord(char* at, std::string_view word) {
  *at++ = '"';
  at = std::copy(word.begin(), word.end(), at);
  *at++ = '"';
  return at;
}

// Kept out of line so that the loop in `writeText` stays small. The library adds the quotes
// itself, leaves valid UTF-8 as it is and replaces invalid bytes where it would otherwise throw.
[[gnu::noinline]] char* writeEscaped(char* at, std::string_view text) {
  const std::string escaped = json(text).dump(-1, ' ', false, json::error_handler_t::replace);
  return std::copy(escaped.begin(), escaped.end(), at);
}

/// What only the library writes: control characters, quotes, backslashes and all beyond ASCII.
constexpr std::array<bool, 256> kEscaped = [] {
  std::array<bool, 256> escaped{};
  for (size_t c = 0; c < escaped.size(); ++c) escaped[c] = c < ' ' || c > '~' || c == '"' || c == '\\';
  return escaped;
}();

char* writeText(char* at, std::string_view text) {
  // Ids are short: copied as they are checked, they need no call.
  char* const start = at;
  *at++ = '"';
  for (const char c : text) {
    // The cast matters where char is signed: a byte beyond ASCII would give a negative index. The
    // library's text is written from `start`, over the characters copied so far.
    if (kEscaped[static_cast<unsigned char>(c)]) [[unlikely]]
      return writeEscaped(start, text);
    *at++ = c;
  }
  *at++ = '"';
  return at;
}

char* writeFlag(char* at, bool flag) {
  return flag ? writeLiteral(at, "true") : writeLiteral(at, "false");
}

/// Straight into the text: kMaxAmount has 16 digits.
char* writeWhole(char* at, int64_t number) {
  // Bars, slots and hits have one digit.
  if (number >= 0 && number <= 9) {
    *at = static_cast<char>('0' + number);
    return at + 1;
  }
  return fmt::format_to(at, FMT_COMPILE("{}"), number);
}

/// Written as the whole double that it is.
char* writeAmount(char* at, double number) {
  // An infinite amount becomes 1e15 or -1e15, which the reader still accepts.
  number = std::clamp(number, -kMaxAmount, kMaxAmount);
  // Within kMaxAmount a whole number converts exactly and back; NaN must not be converted.
  if (!std::isnan(number)) {
    const auto whole = static_cast<int64_t>(number);
    // 1250.0 survives the round trip and is written as 1250. 12.5 becomes 12, differs, and is left
    // to the formatter below.
    if (static_cast<double>(whole) == number) return writeWhole(at, whole);
  }
  return fmt::format_to(at, FMT_COMPILE("{}"), number);
}

/// The most characters that an event takes.
size_t longestEvent(const RecordEntry::TeamSkillStart& start) {
  // Each slot may take a whole number and its comma; the 32 covers the brackets, the tag and the
  // side's name.
  return 32 + start.slots.size() * (kLongestWhole + 1) + longestText(start.name);
}
size_t longestEvent(const RecordEntry::Action& action) {
  // Beside the skill's id there are a side's name, two ints, an amount and four flags, which
  // together stay below 100 characters.
  return 128 + longestText(action.skill.str());
}
size_t longestEvent(const RecordEntry::CharacterChange& change) {
  return 64 + longestText(change.heroId.str());
}
size_t longestEvent(const RecordEntry::UnknownEvent& event) {
  return longestText(event.text);
}
size_t longestEvent(const auto&) {
  // Enough for the fixed words, of which "create_att" is the longest with 12 characters, quotes
  // included. An event with text of variable length needs an overload of its own, or it would be
  // written past its room.
  return 16;
}

char* writeEvent(char* at, RecordEntry::NextTurn) {
  return writeLiteral(at, "\"next_turn\"");
}
char* writeEvent(char* at, RecordEntry::CreateAtt) {
  return writeLiteral(at, "\"create_att\"");
}
char* writeEvent(char* at, RecordEntry::TeamSkillEnd) {
  return writeLiteral(at, "\"TSE\"");
}
char* writeEvent(char* at, const RecordEntry::UnknownEvent& event) {
  return writeText(at, event.text);
}
// For slots 1 and 3 this gives ["TS","player",[1,3],"name"].
char* writeEvent(char* at, const RecordEntry::TeamSkillStart& start) {
  at = writeLiteral(at, "[\"TS\",");
  at = writeWord(at, sideName(start.side));
  at = writeLiteral(at, ",[");
  for (bool first = true; const int slot : start.slots) {
    if (!std::exchange(first, false)) *at++ = ',';
    at = writeWhole(at, slot);
  }
  at = writeLiteral(at, "],");
  at = writeText(at, start.name);
  *at++ = ']';
  return at;
}
// For example ["player",["id",2],350,false,true,false,false,1]: eight parts, which `readEvent`
// finds by their position alone.
char* writeEvent(char* at, const RecordEntry::Action& action) {
  *at++ = '[';
  at = writeWord(at, sideName(action.side));
  at = writeLiteral(at, ",[");
  at = writeText(at, action.skill.str());
  *at++ = ',';
  at = writeWhole(at, action.slot);
  at = writeLiteral(at, "],");
  at = writeAmount(at, action.damage);
  // The order is part of the format and must match the one in `readEvent`.
  for (const bool flag : {action.stun, action.rating, action.isHeal, action.no_hurt}) {
    *at++ = ',';
    at = writeFlag(at, flag);
  }
  *at++ = ',';
  at = writeWhole(at, action.duochong);
  *at++ = ']';
  return at;
}

// The change is the whole entry, without hit points or bars. It still has four parts like any
// other, and the reader knows it by its first. The unused parameter lets `Writer` call both
// overloads alike.
char* writeEntry(char* at, const RecordEntry::CharacterChange& change, const RecordEntry&) {
  at = writeLiteral(at, "[\"CCA\",");
  at = writeWhole(at, change.side);
  *at++ = ',';
  at = writeWhole(at, change.slot);
  *at++ = ',';
  at = writeText(at, change.heroId.str());
  *at++ = ']';
  return at;
}
char* writeEntry(char* at, const auto& event, const RecordEntry& entry) {
  *at++ = '[';
  at = writeEvent(at, event);
  *at++ = ',';
  at = writeAmount(at, entry.playerHp);
  *at++ = ',';
  at = writeAmount(at, entry.enemyHp);
  *at++ = ',';
  at = writeWhole(at, entry.enemyBars);
  *at++ = ']';
  return at;
}

/// Appends JSON as it goes: building a document first would take longer than the battle did.
class Writer {
 public:
  // The size is only a guess, as `room` grows the text when needed. It is resized and not
  // reserved, since the writers store through a pointer, which is allowed only within the string's
  // size.
  explicit Writer(size_t expectedBytes = 0) { out_.resize(expectedBytes); }

  template <class... Values>
  void list(const Values&... values) {
    open();
    (add(values), ...);
    close();
  }

  std::string take() {
    // Cuts off the room that was never filled.
    out_.resize(used_);
    used_ = 0;
    first_ = true;
    return std::move(out_);
  }

  /// The members of an object follow, each after its `key`.
  void openObject() {
    separate();
    put('{');
    first_ = true;
  }
  // `first_` is set again after the colon, so that the member's value puts no comma before itself.
  void key(std::string_view name) {
    separate();
    end(writeWord(room(name.size() + 2), name));
    put(':');
    first_ = true;
  }
  void closeObject() {
    put('}');
    first_ = false;
  }

  void add(std::string_view text) {
    separate();
    end(writeText(room(longestText(text)), text));
  }
  void add(int number) {
    separate();
    end(writeWhole(room(kLongestWhole), number));
  }
  void add(double number) {
    separate();
    end(writeAmount(room(kLongestAmount), number));
  }
  template <class T>
  void add(const std::vector<T>& values) {
    open();
    for (const T& value : values) add(value);
    close();
  }

  void add(const SideRecord::Member& member) {
    if (const auto* hero = std::get_if<HeroId>(&member)) return add(hero->str());
    // A talent is written as [0,"id"] and a hero as a bare text, which is how `readMember` tells
    // them apart.
    list(0, std::get<TalentId>(member).str());
  }
  void add(const SideRecord& side) {
    const Builder& builder = *std::ranges::find(kBuilders, side.kind, &Builder::kind);
    open();
    add(builder.name);
    if (side.isLineUp()) {
      // The reader takes these four by position.
      list(side.heroes, side.hp, side.cur_hp, side.userName);
    } else {
      open();
      add(side.id);
      // A union enemy at level 3 with 20 turns and 1 bar becomes ["UnionEnemy",["id",3,20,1]].
      for (const Argument& argument : builder.arguments) add(side.*argument.member);
      close();
    }
    close();
  }

  void add(const RecordEntry& entry) {
    separate();
    const size_t longest =
        kLongestFrame + std::visit([](const auto& event) { return longestEvent(event); }, entry.event);
    // Room for the whole entry is made once, so its pieces are written without further checks. It
    // must come after `separate`, whose comma may make the buffer grow and move.
    char* const at = room(longest);
    end(std::visit([&](const auto& event) { return writeEntry(at, event, entry); }, entry.event));
  }

 private:
  void open() {
    separate();
    put('[');
    first_ = true;
  }
  void close() {
    put(']');
    first_ = false;
  }
  void separate() {
    // In [1,2] the bracket sets `first_`, the 1 clears it and goes without a comma, and the 2
    // finds it cleared and puts one.
    if (!std::exchange(first_, false)) put(',');
  }
  /// Where a piece of at most `count` characters goes; `end` takes the place after it.
  char* room(size_t count) {
    // The pointer holds only until the buffer next grows, so a piece is finished with `end` before
    // more room is asked for.
    if (used_ + count > out_.size()) [[unlikely]]
      grow(count);
    return out_.data() + used_;
  }
  // Doubling keeps the copying in proportion to the length. The second operand serves a buffer
  // that is empty, where doubling gives 0, or a piece larger than the doubled size.
  [[gnu::noinline]] void grow(size_t count) { out_.resize(std::max(2 * out_.size(), used_ + count)); }
  void end(const char* at) { used_ = static_cast<size_t>(at - out_.data()); }
  void put(char c) {
    *room(1) = c;
    ++used_;
  }

  std::string out_;
  /// The length of the text; `out_` beyond it is room to come.
  size_t used_ = 0;
  /// Whether the next value opens its list, or is the whole text.
  bool first_ = true;
};

void require(bool sound, const char* what) {
  if (!sound) throw std::invalid_argument(what);
}

// A quick scan bounds the nesting before the library sees the text. It does not judge the syntax:
// unbalanced brackets are left to the parser.
json parse(std::string_view text) {
  require(text.size() <= kMaxTextBytes, "too long");
  int depth = 0;
  bool inText = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      inText = !inText;
    } else if (inText) {
      // Skips the character after a backslash, so that an escaped quote does not count as the end
      // of the text.
      i += c == '\\';
    } else if (c == '[' || c == '{') {
      require(++depth <= kMaxDepth, "nested too deeply");
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  // The library is told not to throw. It returns a discarded value, which the check below turns
  // into the one exception that `readFightRecord` catches.
  json value = json::parse(text, nullptr, false);
  require(!value.is_discarded(), "not JSON");
  return value;
}

std::span<const json> readList(const json& value, size_t fewest, size_t most) {
  require(value.is_array() && value.size() >= fewest && value.size() <= most, "no list of the right length");
  // The span points at the items inside `value`, so the document must outlive it.
  return value.get_ref<const json::array_t&>();
}

std::span<const json> readTuple(const json& value, size_t size) {
  return readList(value, size, size);
}

const std::string& readText(const json& value) {
  require(value.is_string(), "no text");
  const auto& text = value.get_ref<const std::string&>();
  require(text.size() <= kMaxNameBytes, "a text is too long");
  return text;
}

double readAmount(const json& value, double low = -kMaxAmount) {
  require(value.is_number(), "no number");
  const auto number = value.get<double>();
  require(number >= low && number <= kMaxAmount, "a number is out of range");
  return number;
}

int readWhole(const json& value, int low = -kMaxWhole, int high = kMaxWhole) {
  const double number = readAmount(value, low);
  // 5 and 5.0 both pass, 5.5 does not. The lower bound has been checked by `readAmount`.
  require(number <= high && number == std::floor(number), "a whole number is out of range");
  return static_cast<int>(number);
}

bool readFlag(const json& value) {
  require(value.is_boolean() || value.is_null(), "no flag");
  // Null passes the check above and counts as false.
  return value == true;
}

BattleSide readSide(const json& value) {
  const std::string& name = readText(value);
  require(name == "player" || name == "enemy", "no side");
  return name == "player" ? BattleSide::Player : BattleSide::Enemy;
}

SideRecord::Member readMember(const json& value) {
  if (value.is_string()) return HeroId(readText(value));
  const auto pair = readTuple(value, 2);
  // Called for its check alone: the first of the pair must be 0.
  readWhole(pair[0], 0, 0);
  return TalentId(readText(pair[1]));
}

std::optional<SideRecord> readSideRecord(const GameData& data, const json& sides, BattleSide which) {
  require(sides.is_object() && sides.contains(sideName(which)), "a side is missing");
  const auto entry = readTuple(sides[sideName(which)], 2);
  const auto builder = std::ranges::find(kBuilders, readText(entry[0]), &Builder::name);
  // An unfamiliar builder is no error: the record is still read, with this side left empty.
  if (builder == kBuilders.end()) return std::nullopt;
  // The player's place takes a player's team and nothing else, and no other place takes one.
  require((builder->kind == SideKind::PlayerTeam) == (which == BattleSide::Player), "the sides are mixed up");

  SideRecord side{.kind = builder->kind};
  if (side.isLineUp()) {
    const auto arguments = readTuple(entry[1], 4);
    for (const json& hero : readList(arguments[0], 0, kMaxTeamSize)) side.heroes.push_back(readMember(hero));
    side.hp = readAmount(arguments[1], 0);
    // Unlike the total above it, the current value may be below zero.
    side.cur_hp = readAmount(arguments[2]);
    side.userName = readText(arguments[3]);
    return side;
  }
  const auto arguments = readTuple(entry[1], 1 + builder->arguments.size());
  side.id = readText(arguments[0]);
  for (size_t i = 1; const Argument& argument : builder->arguments) {
    side.*argument.member = readWhole(arguments[i++], argument.low, argument.high);
  }
  // An id that the game data lacks makes the whole record unreadable.
  require(recordedSideName(data, side).has_value(), "the enemy is unknown");
  return side;
}

RecordEntry::Event readEvent(const json& value) {
  if (value.is_string()) {
    const std::string& text = readText(value);
    if (text == "next_turn") return RecordEntry::NextTurn{};
    if (text == "create_att") return RecordEntry::CreateAtt{};
    if (text == "TSE") return RecordEntry::TeamSkillEnd{};
    // A word of another kind is kept as it is, so that writing the record again gives it back.
    return RecordEntry::UnknownEvent{text};
  }
  // The range only ensures that there is a first part to look at. The exact length is checked
  // afterwards: 4 for a team skill, 8 for an action.
  if (readList(value, 4, 8)[0] == "TS") {
    const auto parts = readTuple(value, 4);
    RecordEntry::TeamSkillStart start{.side = readSide(parts[1]), .name = readText(parts[3])};
    for (const json& slot : readList(parts[2], 0, 100)) start.slots.push_back(readWhole(slot));
    return start;
  }
  const auto parts = readTuple(value, 8);
  const auto use = readTuple(parts[1], 2);
  return RecordEntry::Action{.side = readSide(parts[0]),
                             .skill = SkillId(readText(use[0])),
                             .slot = readWhole(use[1]),
                             .damage = readAmount(parts[2], 0),
                             .stun = readFlag(parts[3]),
                             .rating = readFlag(parts[4]),
                             .isHeal = readFlag(parts[5]),
                             .no_hurt = readFlag(parts[6]),
                             .duochong = readWhole(parts[7], 1, 100)};
}

RecordEntry readEntry(const json& value) {
  const auto parts = readTuple(value, 4);
  if (parts[0] == "CCA") {
    return {
        RecordEntry::CharacterChange{readWhole(parts[1]), readWhole(parts[2]), HeroId(readText(parts[3]))}};
  }
  // Hit points may be negative here, bars may not.
  return {readEvent(parts[0]), readAmount(parts[1]), readAmount(parts[2]), readWhole(parts[3], 0)};
}

template <class Row>
std::optional<std::string> nameOf(const Row* row) {
  if (!row) return std::nullopt;
  return std::string(row->name.str());
}

}  // namespace

bool FightRecord::isVictory() const {
  // The last entry decides. No entries means no victory, and so does a last entry in which both
  // sides are down.
  return !fightResult.empty() && fightResult.back().playerHp > 0 && fightResult.back().enemyHp <= 0;
}

std::string writeFightInfo(const TeamRecordInfo& sides) {
  // Two line-ups of twenty take some 300 characters.
  Writer writer(512);
  writer.openObject();
  for (const BattleSide which : {BattleSide::Player, BattleSide::Enemy}) {
    const std::optional<SideRecord>& side = which == BattleSide::Player ? sides.player : sides.enemy;
    // A side that was never built leaves its key out; `readSideRecord` rejects a text in which
    // either key is missing.
    if (!side) continue;
    writer.key(sideName(which));
    writer.add(*side);
  }
  writer.closeObject();
  return writer.take();
}

std::string writeFightData(const std::vector<RecordEntry>& entries) {
  // An action takes some 60 characters.
  Writer writer(entries.size() * 64);
  writer.add(entries);
  return writer.take();
}

std::optional<FightRecord> readFightRecord(const GameData& data, std::string_view fightInfo,
                                           std::string_view fightData) {
  // Only the exception of `require` is caught, so a helper has to check a value's type before it
  // converts it with `get`, which throws exceptions of the library's own.
  try {
    const json sides = parse(fightInfo);
    FightRecord record{
        {readSideRecord(data, sides, BattleSide::Player), readSideRecord(data, sides, BattleSide::Enemy)}};
    const json entries = parse(fightData);
    for (const json& entry : readList(entries, 0, kMaxWhole)) record.fightResult.push_back(readEntry(entry));
    return record;
  } catch (const std::invalid_argument& fault) {
    log::warn("a fight record cannot be read: {}", fault.what());
    return std::nullopt;
  }
}

// Serves as the test of existence too: `createMonsterSide` builds nothing, and `readSideRecord`
// rejects the record, when this gives no name.
std::optional<std::string> recordedSideName(const GameData& data, const SideRecord& side) {
  switch (side.kind) {
    case SideKind::PlayerTeam:
    case SideKind::EnemyTeam: return side.userName;
    case SideKind::UnionBoss: return nameOf(data.QX_GUILDBOSS.find(side.id));
    case SideKind::UnionEnemy:
      // A union enemy needs a row for its level as well as one for its id.
      if (!data.ZUB_REGIONENEMY.contains(side.level)) return std::nullopt;
      return nameOf(data.ZUB_REGIONTRASH.find(side.id));
    // The event, PvP and raid enemies and the reward boss share one table. Their level is not
    // checked here.
    default: return nameOf(data.QX_EVENT.find(EventId(side.id)));
  }
}

}  // namespace dw
