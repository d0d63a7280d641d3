/*
 * Joins a session to the sandbox server inside one process: an exchange posts a request, hands the
 * posted HTTP request to the server and feeds its reply back to the session. The test has to log
 * in first, since the login's reply fills the models that the later checks read.
 */
#include "battle/TeamBuilder.h"
#include "protocol/account.proto.h"
#include "protocol/heroes.proto.h"
#include "protocol/records.proto.h"
#include "sandbox/Server.h"
#include "session/models/TeamModel.h"
#include "session/models/UnlockState.h"
#include "session/rules/LineUps.h"
#include "tests/session/SessionTest.h"

namespace dw::test {
namespace {

class WithSandboxTest : public SessionTest {
 protected:
  // The handler writes to a local by reference, so the answer has to reach it before this returns.
  // No other request may be waiting, as the oldest is the one served.
  pb::ResponseCommand exchange(Request request) {
    pb::ResponseCommand received;
    session.netcmd.postRequest(std::move(request), screen, {},
                               onReply([&](const auto& reply) { received = reply; }));
    const HttpRequest& posted = http.oldest();
    const sandbox::Reply reply =
        server.handle({std::string(sandbox::kGamePath), posted.headers, posted.body});
    http.answer(reply.body, reply.status);
    return received;
  }

  sandbox::Server server{data, clock, {}};
};

// The player's own line-up comes from the models and a looked-up one from a single record: two roads that
// must arrive at the same team.
TEST_F(WithSandboxTest, AVeteranIsAsStrongToOthersAsToThemselves) {
  server.addPlayer("ann", sandbox::Preset::Veteran);
  session.netcmd.setAccount("ann");
  Request login = session.netcmd.reset();
  login->mutable_logincommand();
  exchange(std::move(login));

  ASSERT_GT(session.myTeam.usingTeam.size(), 3u);
  EXPECT_EQ(getUsingTeam(session), session.myTeam.usingTeam);
  EXPECT_GE(session.unlocks.getUnlockRenshu(), std::ssize(session.myTeam.usingTeam));
  const int64_t power = session.myCommon._zhanli;

  Request lookUp = session.netcmd.reset();
  lookUp->mutable_teamcommand()->set_userid(session.myCommon._id);
  const pb::Team seen = exchange(std::move(lookUp)).teamcommand().team();
  EXPECT_EQ(seen.user().zhanli(), power);
  // The power is compared twice: as the record states it, and as computed here from the record's
  // line-up.
  EXPECT_EQ(lineUpPower(data, getUserTeamInfo(session, seen).lineUp), power);
  EXPECT_THAT(feedback.toasts, testing::IsEmpty());
}

}  // namespace
}  // namespace dw::test
