/*
 * Checks what protocol messages keep when they are sent, merged and printed. The wire tests
 * serialize a message, parse it back and ask which fields are present, beside what they hold. The
 * merge test updates one record from another, and the printer test compares the whole text of a
 * reply.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "protocol/Merge.h"
#include "protocol/Printer.h"
#include "protocol/account.proto.h"
#include "protocol/boards.proto.h"
#include "protocol/campaign.proto.h"
#include "protocol/envelope.proto.h"
#include "protocol/header.proto.h"
#include "protocol/records.proto.h"

namespace dw {
namespace {

template <class Message>
Message overTheWire(const Message& sent) {
  Message received;
  // Writing the partial form skips the check for required fields, but ParseFromString makes it, so
  // a message that lacks one fails here.
  EXPECT_TRUE(received.ParseFromString(sent.SerializePartialAsString()));
  return received;
}

TEST(Wire, AnEmptyCommandIsPresentOnArrival) {
  pb::RequestCommand request;
  request.mutable_levelstartcommand();
  const auto received = overTheWire(request);
  EXPECT_TRUE(received.has_levelstartcommand());
  EXPECT_FALSE(received.levelstartcommand().has_id());
  EXPECT_FALSE(received.has_logincommand());
}

TEST(Wire, AZeroThatWasSetDiffersFromNone) {
  pb::UserInfo user;
  // mergeRecord replaces whatever is present, so a zero lost on the way would leave an old value
  // standing.
  user.set_vip(0);
  user.set_unionid("");
  const auto received = overTheWire(user);
  EXPECT_TRUE(received.has_vip());
  EXPECT_TRUE(received.has_unionid());
  EXPECT_FALSE(received.has_coin());
}

TEST(Wire, ReplyFieldsAreNumberedInTheOrderThatTheirHandlersNeed) {
  using Reply = pb::ResponseCommand;
  // Apart from head only the order is compared, so the numbers may change as long as each pair
  // keeps its order.
  EXPECT_EQ(Reply::kHeadFieldNumber, 1);
  EXPECT_LT(Reply::kEquipmentCommandFieldNumber, Reply::kUserTalentCommandFieldNumber);
  EXPECT_LT(Reply::kEquipmentCommandFieldNumber, Reply::kGetUserHeroCommandFieldNumber);
  EXPECT_LT(Reply::kUserInfoCommandFieldNumber, Reply::kUserTalentCommandFieldNumber);
  EXPECT_LT(Reply::kUserInfoCommandFieldNumber, Reply::kUserTeamListCommandFieldNumber);
  EXPECT_LT(Reply::kUserInfoCommandFieldNumber, Reply::kNoticeCommandFieldNumber);
  EXPECT_LT(Reply::kLevelLootCommandFieldNumber, Reply::kEventCommandFieldNumber);
}

TEST(Merge, PresentFieldsAndListsReplaceAndAbsentOnesStay) {
  pb::UserInfo kept;
  kept.set_vip(3);
  kept.set_coin(500);
  kept.add_growjewelcount()->set_rewarded(1);
  kept.add_growjewelcount()->set_rewarded(1);
  kept.add_growexpcount()->set_recharged(2);
  pb::UserInfo update;
  update.set_vip(0);
  // The two kept entries give way to this one, where protobuf's own MergeFrom would append and
  // give 3. growexpcount is empty here, so the kept entry stays.
  update.add_growjewelcount()->set_rewarded(4);

  mergeRecord(kept, update);

  EXPECT_EQ(kept.vip(), 0);
  EXPECT_EQ(kept.coin(), 500);
  ASSERT_EQ(kept.growjewelcount_size(), 1);
  EXPECT_EQ(kept.growjewelcount(0).rewarded(), 4);
  EXPECT_EQ(kept.growexpcount_size(), 1);
}

TEST(Printer, WritesEveryKindOfFieldAndMasksSecretsAtAnyDepth) {
  pb::ResponseCommand reply;
  auto* notices = reply.mutable_noticecommand();
  notices->add_notice()->add_noticeid(4);
  notices->mutable_notice(0)->add_noticeid(5);
  notices->add_message("破晓");
  reply.mutable_otheruserinfocommand()->add_user()->set_session("secret");
  reply.mutable_needregistercommand();
  reply.mutable_head()->set_token("secret");
  reply.mutable_head()->set_userid(7);
  reply.mutable_head()->set_account("device-1");

  // The head was filled last and is printed first. Token, account and session are masked, in the
  // head as in a nested list, while userId stays readable.
  EXPECT_THAT(parse_pb_print(reply),
              testing::ElementsAre(R"(head={token="***", account="***", userId=7})", "needRegisterCommand={}",
                                   R"(noticeCommand={notice={{noticeId={4, 5}}}, message={message="破晓"}})",
                                   R"(otherUserInfoCommand={user={{session="***"}}})"));
}

}  // namespace
}  // namespace dw
