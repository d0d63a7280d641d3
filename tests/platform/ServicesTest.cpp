/*
 * Runs the HTTP client against servers on the loopback address, and the credential file and device
 * id in temporary folders. Each HTTP test binds a server, listens on a second thread, sends, polls
 * the client through finish until it is idle, then stops the server and joins the thread.
 * Transfers without a usable reply are expected as status 0, while a status that the server did
 * send is passed on. The storage tests build a new object for each step, so values have to travel
 * through the folder.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <cstdlib>
#include <future>
#include <thread>

#include "core/Format.h"
#include "platform/services/Credentials.h"
#include "platform/services/CurlHttpClient.h"
#include "platform/services/Device.h"
#include "platform/services/FileKeyValueStore.h"

namespace dw {

using namespace std::chrono_literals;

namespace {

/// Polls until every transfer has ended. The cap only keeps a client that never ends one from hanging the
/// run.
[[nodiscard]] bool finish(CurlHttpClient& client) {
  // The 60 seconds exceed the longest deadline given here, 30 seconds, so a transfer that runs
  // into its own timeout still counts as ended. A client that is already idle returns true without
  // a poll.
  const auto cap = std::chrono::steady_clock::now() + 60s;
  for (; !client.idle(); std::this_thread::sleep_for(1ms)) {
    if (std::chrono::steady_clock::now() > cap) return false;
    client.poll();
  }
  return true;
}

}  // namespace

TEST(CurlHttpClient, EveryRequestEndsOnceAndIsNeverSentAgain) {
  httplib::Server server;
  std::atomic<int> cutRequests = 0;
  server.Post("/echo", [](const auto& request, auto& reply) {
    reply.set_content(request.get_header_value("Key") + request.body, "text/plain");
  });
  server.Post("/broken", [](const auto&, auto& reply) { reply.status = 500; });
  server.Post("/huge",
              [](const auto&, auto& reply) { reply.set_content(std::string(5000, 'x'), "text/plain"); });
  // Answers only once the test is over, so that no machine is slow enough for it to beat the deadline.
  std::promise<void> over;
  // Handlers are kept in a std::function, which needs them copyable, so this one holds a
  // shared_future; a plain future can only be moved.
  server.Post("/hang", [ended = over.get_future().share()](const auto&, auto&) { ended.wait(); });
  server.Post("/cut", [&](const auto&, auto& reply) {
    ++cutRequests;
    // Promises 100 bytes, sends 4 and gives up, so the reply breaks off. The counter then shows
    // whether the client posted a second time.
    reply.set_content_provider(100, "text/plain", [](size_t, size_t, httplib::DataSink& sink) {
      sink.write("half", 4);
      return false;
    });
  });
  const std::string url = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
  std::thread listener([&] { server.listen_after_bind(); });

  // The length is given because the constructor from a bare literal would stop at the zero byte
  // and keep just the a.
  const std::string binary("a\0b", 3);
  // Only the hanging server meets a short deadline; the others have time to spare on a busy machine.
  const std::tuple<std::string, int, std::string, std::chrono::milliseconds> cases[] = {
      {url + "/echo", 200, "key" + binary, 30s},
      {url + "/cut", 0, "", 30s},
      {url + "/broken", 500, "", 30s},
      {url + "/huge", 0, "", 30s},
      {url + "/hang", 0, "", 200ms},
      {"http://127.0.0.1:1/down", 0, "", 30s},
      {"file:///etc/passwd", 0, "", 30s},
  };
  for (const auto& [address, status, body, deadline] : cases) {
    CurlHttpClient client({.timeout = deadline, .replyBytes = 1000});
    std::vector<HttpResponse> responses;
    client.send({.url = address, .headers = {{"Key", "key"}}, .body = binary},
                [&](const HttpResponse& response) { responses.push_back(response); });
    // The callback has to wait for a poll, even for an address that fails at once.
    EXPECT_TRUE(responses.empty());
    if (!finish(client)) {
      ADD_FAILURE() << address << " never ended";
      // Leaves the loop rather than the test: returning here would destroy a thread that is still
      // joinable, which ends the process.
      break;
    }
    EXPECT_EQ(responses.size(), 1u) << address;
    EXPECT_EQ(responses.at(0).status, status) << address;
    EXPECT_EQ(responses.at(0).body, body) << address;
  }
  EXPECT_EQ(cutRequests, 1);
  // Frees the hanging handler first; the listener can't finish while a worker is still inside it,
  // so the join would block.
  over.set_value();
  server.stop();
  listener.join();
}

TEST(CurlHttpClient, SendsNothingToAServerWhoseCertificateItCannotTrust) {
  const TemporaryDir temp;
  const Path key = temp.path() / "key.pem";
  const Path certificate = temp.path() / "certificate.pem";
  const std::string makeCertificate = fmt::format(
      "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 "
      "-addext subjectAltName=IP:127.0.0.1 -keyout {} -out {} >/dev/null 2>&1",
      key.string(), certificate.string());
  ASSERT_EQ(std::system(makeCertificate.c_str()), 0) << "openssl could not make a certificate";

  httplib::SSLServer server(certificate.c_str(), key.c_str());
  std::atomic<int> served = 0;
  server.Post("/echo", [&](const auto&, auto& reply) {
    ++served;
    reply.set_content("hello", "text/plain");
  });
  const int port = server.bind_to_any_port("127.0.0.1");
  std::thread listener([&] { server.listen_after_bind(); });

  CurlHttpClient client({.timeout = 30s});
  std::optional<HttpResponse> response;
  client.send({.url = fmt::format("https://127.0.0.1:{}/echo", port), .body = "session"},
              [&](const HttpResponse& r) { response = r; });
  EXPECT_TRUE(finish(client));
  server.stop();
  listener.join();
  // A fatal assertion returns from the test, so it waits until the thread is joined.
  ASSERT_TRUE(response);
  EXPECT_EQ(response->status, 0);
  EXPECT_THAT(response->error, testing::HasSubstr("certificate"));
  EXPECT_EQ(served, 0);
}

TEST(FileCredentials, KeepsTheTokenToItsOwnerAndNoPassword) {
  const TemporaryDir temp;
  const WritableDir dir(temp.path());
  FileCredentials(dir).set(CredentialStore::Secret::Token, "token");
  FileCredentials(dir).set(CredentialStore::Secret::Password, "password");
  EXPECT_EQ(FileCredentials(dir).get(CredentialStore::Secret::Token), "token");
  EXPECT_EQ(FileCredentials(dir).get(CredentialStore::Secret::Password), "");
  using std::filesystem::perms;
  // Looks at whatever files the store made, under any name: a password kept beside the token would
  // show as other content.
  for (const auto& file : std::filesystem::directory_iterator(temp.path())) {
    EXPECT_EQ(file.status().permissions(), perms::owner_read | perms::owner_write);
    EXPECT_EQ(readFile(file.path()), "token");
  }
}

TEST(Device, KeepsItsIdFromOneStartToTheNext) {
  const TemporaryDir temp;
  const WritableDir dir(temp.path());
  const auto idAtStart = [&] {
    FileKeyValueStore store(dir);
    return describeDevice(store, "1").deviceId;
  };
  const std::string first = idAtStart();
  EXPECT_EQ(idAtStart(), first);
  // The id signs a guest in.
  EXPECT_EQ(std::filesystem::status(temp.path() / "user_values").permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  // A file that can't be read as a store yields a new id instead of an error.
  dir.writeContent("user_values", "damaged");
  EXPECT_NE(idAtStart(), first);
}

}  // namespace dw
