/*
 * Sends replies filled with odd values, some with a damaged byte, through the session's handlers,
 * then runs the rules and a battle on the state they leave. Scrambler fills messages by protobuf
 * reflection, so it needs no list of fields, and its fixed seed makes the same sequence of draws
 * on each run. A second test checks by CPU time that merging a long hero list grows about in line
 * with its length.
 */
#include <limits>

#include "battle/FightBase.h"
#include "bench/Measures.h"
#include "core/Random.h"
#include "protocol/heroes.proto.h"
#include "protocol/records.proto.h"
#include "session/models/HeroRoster.h"
#include "session/models/TalentModel.h"
#include "session/models/TeamModel.h"
#include "session/rules/Battles.h"
#include "session/rules/LineUps.h"
#include "session/rules/Possessions.h"
#include "session/rules/Reminders.h"
#include "session/rules/Schedules.h"
#include "tests/session/SessionTest.h"

namespace dw::test {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

/// Fills messages with a mix of values that the tables know and values that nothing expects.
class Scrambler {
 public:
  explicit Scrambler(uint64_t seed) : random_(seed) {}

  void fill(Message& message, int depth) {
    for (int i = 0; i < message.GetDescriptor()->field_count(); ++i) {
      const FieldDescriptor* field = message.GetDescriptor()->field(i);
      const int64_t count = random_.between(0, 3);
      // A repeated field gets as many entries as were drawn. A single field is set once for a draw
      // of 1 or more and left unset for 0.
      for (int n = 0; n < (field->is_repeated() ? count : std::min<int64_t>(count, 1)); ++n)
        add(message, field, depth);
    }
  }

  void damage(std::string& bytes) {
    // Needs at least one byte to choose from. The new value may equal the old one, in which case
    // nothing changes.
    bytes[random_.index(bytes.size())] = static_cast<char>(random_.between(0, 255));
  }

 private:
  using Limits = std::numeric_limits<int64_t>;
  // Repeated entries weight the draw: 1 fills three of the thirteen places, so ids that the tables
  // know turn up often enough to reach deeper code.
  static constexpr int64_t kNumbers[] = {
      0, 1, 1, 1, 2, 2, 3, 9, -1, 601, 1LL << 31, Limits::max(), Limits::min()};
  // Beside plain ids there are lists with missing parts, a number too long for an int64, an
  // impossible date and format directives that would matter if a text were used as a format
  // string.
  static constexpr const char* kTexts[] = {"",
                                           "1",
                                           "1",
                                           "2",
                                           "10000",
                                           "10001",
                                           "18003",
                                           "1010",
                                           "1,1|2,2|,0|",
                                           ",0|,0|x,",
                                           "1,1,101_18003_",
                                           "-5",
                                           "%s%n",
                                           "99999999999999999999",
                                           "9999-99-99 99:99:99"};

  void add(Message& message, const FieldDescriptor* field, int depth) {
    const auto& access = *message.GetReflection();
    const bool list = field->is_repeated();
    // The depth ends the recursion, even for message types that contain themselves. At depth 0 a
    // nested message matches no branch and stays unset, as do fields of types other than int64 and
    // string.
    if (field->cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE && depth > 0) {
      fill(list ? *access.AddMessage(&message, field) : *access.MutableMessage(&message, field), depth - 1);
    } else if (field->cpp_type() == FieldDescriptor::CPPTYPE_INT64) {
      list ? access.AddInt64(&message, field, random_.pick(kNumbers))
           : access.SetInt64(&message, field, random_.pick(kNumbers));
    } else if (field->cpp_type() == FieldDescriptor::CPPTYPE_STRING) {
      list ? access.AddString(&message, field, random_.pick(kTexts))
           : access.SetString(&message, field, random_.pick(kTexts));
    }
  }

  Random random_;
};

using HostileRepliesTest = SessionTest;

// A crash, a sanitizer's report or a logged error fails it.
TEST_F(HostileRepliesTest, NeitherTheHandlersNorTheRulesTripOverThem) {
  Scrambler scrambler(7);
  // Kept for all rounds, like the session, so each round also meets what earlier ones left behind.
  FightBase fight(data);
  for (int round = 0; round < 200; ++round) {
    pb::ResponseCommand reply;
    scrambler.fill(reply, 3);
    // Marks the head as present even if the scrambler skipped it. An empty submessage still writes
    // its tag and length, so damage has bytes to work on.
    reply.mutable_head();
    std::string bytes = reply.SerializeAsString();
    // Applies to 50 of the 200 rounds. The other replies stay well-formed, so their odd values get
    // past the parser.
    if (round % 4 == 0) scrambler.damage(bytes);
    // The fake can only answer a waiting request, so each reply needs one posted first.
    session.netcmd.postRequest(session.netcmd.reset());
    http.answer(bytes);

    // The results are ignored here: these calls only have to return without tripping over the
    // state.
    for (const MyHero& hero : session.myHero.data) {
      session.myHero.get_zhanli(hero);
      canAdvance(session, hero);
    }
    session.myTalent.getTitle();
    hasEmptyRenshu(session);
    getHasStartRegist(session);
    updateSignRedtips(session);
    checkGameNotification(session);

    pb::Team opponent;
    // The opponent is handed over as a message, so its odd values reach the battle without passing
    // through a reply.
    scrambler.fill(opponent, 3);
    preparePvpBattle(session, fight, opponent);
    fight.start();
  }
  EXPECT_FALSE(session.myHero.data.empty()) << "the replies never reached the handlers";
}

TEST_F(HostileRepliesTest, AHugeListOfHeroesMergesAtOnce) {
  const auto mergeCost = [this](int heroes) {
    pb::ResponseCommand reply;
    reply.mutable_head();
    for (int index = 1; index <= heroes; ++index) {
      pb::HeroInfo& hero = *reply.mutable_getuserherocommand()->add_userhero();
      hero.set_heroid("1");
      // All heroes share one heroid, so the index alone tells them apart in the merge.
      hero.set_infoid(index);
    }
    // Serialized once outside the timed part, so building the message does not count toward the
    // cost.
    const std::string body = reply.SerializeAsString();
    const auto merge = [&] {
      session.netcmd.postRequest(session.netcmd.reset());
      http.answer(body);
    };
    merge();  // adds them and warms up; the timed ones find every hero in place
    return leastCpuMilliseconds(merge);
  };
  // Ten times the heroes cost some twelve times the work, not a hundred: a merge looks each one up in an
  // index.
  const double some = mergeCost(10'000);
  const double many = mergeCost(100'000);
  // The factor lies between linear growth, about 10, and quadratic growth, about 100, which leaves
  // room for noise in the timing.
  EXPECT_LT(many, 30 * some);
  // The second list repeats the first 10,000 indices, so the roster ends at 100,000 heroes and not
  // 110,000.
  EXPECT_EQ(session.myHero.data.size(), 100'000u);
}

}  // namespace
}  // namespace dw::test
