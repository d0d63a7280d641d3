/*
 * Plays a veteran who deals with other players: union ranks, help mails, friends, referrals and
 * names. The fixture starts the player in its constructor and keeps the id, so every test begins
 * with the same union and friends. Most helpers send one command and return the text of its
 * refusal, where an empty text means that the server accepted it. State carries over from one step
 * to the next within a test, so the order of the checks matters.
 */
#include "properties/world/UnionJobs.h"
#include "protocol/mail.proto.h"
#include "protocol/pvp_map.proto.h"
#include "protocol/unions.proto.h"
#include "tests/sandbox/Client.h"

namespace dw::sandbox {
namespace {

class SocietyTest : public SandboxTest {
 protected:
  // These are ids of players, not ranks: kDeputy is player 45, while job::kDeputy is the rank that
  // is sent or stored.
  static constexpr int kDeputy = 45, kElite = 60, kMember = 70, kOutsider = 1;

  SocietyTest() { ownId = start(Preset::Veteran).userinfocommand().user().id(); }

  std::string assign(int64_t id, int64_t unionJob) {
    return refusalOf(client.send([&](auto& request) {
      request.mutable_handleunionmembercommand()->set_id(id);
      request.mutable_handleunionmembercommand()->set_job(unionJob);
    }));
  }

  // The command for leaving a union also removes somebody else when it carries that member's id.
  std::string expel(int64_t id) {
    return refusalOf(client.send([&](auto& request) { request.mutable_quitunioncommand()->set_id(id); }));
  }

  std::string askForHelp(int64_t id) {
    return refusalOf(client.send([&](auto& request) {
      request.mutable_sendmailcommand()->set_touserid(id);
      request.mutable_sendmailcommand()->set_type(9);
    }));
  }

  // Takes the sender because the one who names a referrer is a second client, not the fixture's
  // own.
  std::string bind(Client& sender, int64_t id) {
    return refusalOf(
        sender.send([&](auto& request) { request.mutable_bindrecommandcommand()->set_userid(id); }));
  }

  int64_t ownId = 0;
};

TEST_F(SocietyTest, UnionPowersFollowTheJob) {
  EXPECT_EQ(assign(kOutsider, job::kElite), "sandboxNotAMember");
  EXPECT_EQ(assign(kMember, 250), "sandboxBadRequest");
  EXPECT_EQ(assign(ownId, job::kMember), "sandboxNotYourself");
  EXPECT_EQ(expel(ownId), "sandboxNotYourself");
  EXPECT_EQ(expel(kOutsider), "sandboxNotAMember");

  // Naming another leader hands the post over: the player drops to a plain member at once and can
  // no longer expel anybody. The checks that need a leader's powers therefore come before this
  // line.
  EXPECT_EQ(assign(kDeputy, job::kLeader), "");
  EXPECT_EQ(player().user().unionjob(), job::kMember);
  EXPECT_EQ(expel(kMember), "sandboxNotYourRank");

  // The rank is written straight into the state. A deputy may expel a plain member, but may
  // neither promote one nor expel an elite.
  edit([](Context& context) { context.user.set_unionjob(job::kDeputy); });
  EXPECT_EQ(assign(kMember, job::kElite), "sandboxNotYourRank");
  EXPECT_EQ(expel(kElite), "sandboxNotYourRank");
  EXPECT_EQ(expel(kMember), "");
  EXPECT_EQ(expel(kMember), "sandboxNotAMember");
}

TEST_F(SocietyTest, OnlyAFriendCanBeAskedAndOnlyOnceAnHour) {
  EXPECT_EQ(askForHelp(kOutsider), "sandboxNotAFriend");
  EXPECT_EQ(askForHelp(kDeputy), "");
  // The wait is kept for each friend apart, so asking one does not block asking another a moment
  // later.
  EXPECT_EQ(askForHelp(kElite), "");
  // After 3599 seconds the friend is still refused, and at 3600 the request passes. The refused
  // attempt in between does not start the hour again.
  clock.advance(kSecondsPerHour - 1);
  EXPECT_EQ(askForHelp(kDeputy), "sandboxHelpCoolingDown");
  clock.advance(1);
  EXPECT_EQ(askForHelp(kDeputy), "");
}

TEST_F(SocietyTest, AFriendIsAddedOnceByNameAndOnlyARemovalSaysSo) {
  constexpr int64_t kRemoved = 1107;
  const auto add = [&](const std::string& name) {
    return client.send([&](auto& request) { request.mutable_addfriendcommand()->set_username(name); });
  };
  const auto remove = [&](int64_t id) {
    return client.send([&](auto& request) { request.mutable_delfriendcommand()->set_userid(id); });
  };
  // Kept in a variable because the name below is a reference into this reply.
  const auto team = client.send([](auto& request) { request.mutable_teamcommand()->set_userid(kOutsider); });
  const std::string& outsider = team.teamcommand().team().user().name();

  EXPECT_EQ(refusalOf(add("Nobody By This Name")), "sandboxNoSuchPlayer");
  EXPECT_EQ(refusalOf(add(player().user().name())), "sandboxNotYourself");
  const auto added = add(outsider);
  EXPECT_EQ(errorOf(added), 0);
  EXPECT_NE(added.messagecommand().code(), kRemoved) << "the client would drop the new friend";
  EXPECT_EQ(refusalOf(add(outsider)), "sandboxAlreadyFriends");
  // Adding and removing both answer with a message, and its code tells the client which of the two
  // happened. Only the removal may carry kRemoved.
  EXPECT_EQ(remove(kOutsider).messagecommand().code(), kRemoved);
  EXPECT_EQ(refusalOf(remove(kOutsider)), "sandboxNotAFriend");
}

TEST_F(SocietyTest, AReferrerIsNamedOnceAndCountsIt) {
  Client newcomer{server, "newcomer"};
  const int64_t newId = newcomer.registerAs("Newcomer").userinfocommand().user().id();
  // The two refused attempts do not use up the newcomer's single choice, so the third still
  // succeeds. After that even another valid player is refused, and the count on the referrer's
  // side stays at 1.
  EXPECT_EQ(bind(newcomer, newId), "sandboxNotYourself");
  EXPECT_EQ(bind(newcomer, 5000), "sandboxNoSuchPlayer");
  EXPECT_EQ(bind(newcomer, ownId), "");
  EXPECT_EQ(bind(newcomer, kOutsider), "sandboxHasReferrer");
  EXPECT_EQ(client.send([](auto& request) { request.mutable_recommandcommand(); }).recommandcommand().count(),
            1);
}

TEST_F(SocietyTest, ARenameFreesTheOldNameAndTakesTheNew) {
  client.send([](auto& request) { request.mutable_changeusernamecommand()->set_newname("Rook"); });
  Client newcomer{server, "newcomer"};
  // A refused registration leaves the device without a player, so the same client can try again
  // with the name that the rename gave up.
  EXPECT_EQ(refusalOf(newcomer.registerAs("Rook")), "sandboxNameTaken");
  EXPECT_EQ(errorOf(newcomer.registerAs("guest")), 0);
}

}  // namespace
}  // namespace dw::sandbox
