/*
 * Plays the server for a session under test: text-form replies become the bytes that the fake HTTP
 * answers with, and the oldest posted body is parsed back into a request to compare.
 */
#include "tests/session/SessionTest.h"

#include <google/protobuf/text_format.h>

#include "core/Calendar.h"
#include "tests/support/ShippedData.h"

namespace dw::test {

SessionTest::SessionTest() : data(shippedData()) {
  transport.setServerURL("http://game.test/");
}

std::string SessionTest::replyBytes(const std::string& text) {
  pb::ResponseCommand reply;
  EXPECT_TRUE(google::protobuf::TextFormat::ParseFromString(text, &reply)) << text;
  // As the server's: a reply always begins with its header.
  reply.mutable_head();
  return reply.SerializeAsString();
}

void SessionTest::receive(const std::string& text) {
  // An answer needs a waiting request, so a freshly reset one is posted first.
  session.netcmd.postRequest(session.netcmd.reset());
  answer(text);
}

pb::RequestCommand SessionTest::sent() const {
  pb::RequestCommand request;
  EXPECT_TRUE(request.ParseFromString(http.oldest().body));
  return request;
}

std::string SessionTest::sentCommands() const {
  pb::RequestCommand request = sent();
  request.clear_head();
  request.clear_submitzhanlicommand();
  return request.ShortDebugString();
}

void SessionTest::setTimeOfDay(const std::string& time) {
  const std::string date = dateText(clock.seconds());
  // Keeps the date up to and including its first space: "2024-01-02 03:04:05" with "12:00:00"
  // gives "2024-01-02 12:00:00".
  clock.set(static_cast<double>(convertTimeStringToTimestamp(date.substr(0, date.find(' ') + 1) + time)));
}

}  // namespace dw::test
