// The real program, over real HTTP and on disk.
#include <httplib.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>

#include "core/Files.h"
#include "core/Format.h"
#include "properties/world/Summon.h"
#include "protocol/activities.proto.h"
#include "sandbox/Context.h"
#include "tests/sandbox/Client.h"
#include "tests/support/Loopback.h"

namespace dw::sandbox {
namespace {

// Runs the sandbox binary as a child process, talks to it over loopback HTTP, kills it, and starts
// another on the same data directory to see what survived. Program owns the child and the read end
// of its output, and takes the port from the child's first line, so that line is read before a
// request can go out. listeningAddresses asks the kernel's tables, CommitWatch times a kill to a
// write of the database log, and replyIn tells a whole answer from one that was cut short.
class Program {
 public:
  Program(const Path& dataDir, int port) {
    // The sandbox is looked for beside the running test binary, so the working directory does not
    // matter.
    const std::string program =
        std::filesystem::read_symlink("/proc/self/exe").replace_filename("dawnward-sandbox");
    // Built before the fork, so the child has no strings to allocate between fork and exec.
    const std::string portText = std::to_string(port);
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    pid_ = fork();
    if (pid_ == 0) {
      // The kernel kills the child when its parent dies, so a crashed test leaves no sandbox that
      // holds the port or the data.
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      dup2(ends[1], STDOUT_FILENO);
      dup2(ends[1], STDERR_FILENO);
      execl(program.c_str(), program.c_str(), "--port", portText.c_str(), "--data-dir", dataDir.c_str(),
            nullptr);
      // Reached only when execl fails. _exit skips the exit handlers and the buffered output that
      // the child copied from the test.
      _exit(127);
    }
    // While the parent kept its own write end open, reading would never see the end of the output
    // after the child exits.
    close(ends[1]);
    output_ = fdopen(ends[0], "r");
    // Blocks until the child has printed a line or closed its output, which makes the constructor
    // wait for the start.
    firstLine = nextLine();
  }
  ~Program() {
    // After stop, pid_ is 0, and a kill of process 0 would hit the test's whole process group.
    if (pid_ != 0) stop(SIGKILL);
    std::fclose(output_);
  }

  std::string nextLine() {
    char line[500] = "\n";
    // The end of the output yields "" just as a blank line does.
    const std::string text = std::fgets(line, sizeof line, output_) ? line : "\n";
    return text.substr(0, text.size() - 1);
  }
  int port() const { return std::stoi(split(firstLine, ':').back()); }

  /// Signal 0 only waits. Returns the exit code.
  int stop(int signal) {
    int status = 0;
    kill(pid_, signal);
    // Clearing pid_ while waiting makes sure that the child is reaped once and that the destructor
    // leaves it alone.
    waitpid(std::exchange(pid_, 0), &status, 0);
    // A child that a signal ended has no exit code and gives -1, so a 0 after SIGTERM shows that
    // it shut down by itself.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string post(const char* path, const std::string& body) const {
    const auto result =
        httplib::Client("127.0.0.1", port()).Post(path, body, "application/x-www-form-urlencoded");
    EXPECT_TRUE(result && result->status == 200) << path;
    // A failed exchange marks the test as failed but goes on with an empty body instead of reading
    // a missing result.
    return result ? result->body : "";
  }
  pb::ResponseCommand send(const pb::RequestCommand& request) const {
    pb::ResponseCommand reply;
    EXPECT_TRUE(reply.ParseFromString(post("/game", request.SerializeAsString())));
    return reply;
  }

  std::string firstLine;

 private:
  pid_t pid_ = 0;
  FILE* output_ = nullptr;
};

/// The local addresses of every socket that listens on `port`, as the kernel lists them.
std::vector<std::string> listeningAddresses(int port) {
  std::vector<std::string> addresses;
  // The tables print a port as four upper-case hex digits, so 8080 is sought as ":1F90".
  const std::string wanted = fmt::format(":{:04X}", port);
  for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
    std::ifstream lines(table);  // Its size reads as 0, so not readFile.
    std::string line;
    // Skips the row of column headings.
    std::getline(lines, line);
    while (std::getline(lines, line)) {
      std::istringstream fields(line);
      std::string slot, local, remote, state;
      fields >> slot >> local >> remote >> state;
      // State 0A is a listening socket; connections on the same port have other states.
      if (state == "0A" && local.ends_with(wanted)) addresses.push_back(local.substr(0, local.find(':')));
    }
  }
  return addresses;
}

TEST(SandboxProgram, KeepsWhatItAcknowledgedThroughAKillAndStoresNoSecret) {
  const TemporaryDir dir;
  Program first(dir.path(), 0);
  ASSERT_THAT(first.firstLine, testing::StartsWith("listening on http://127.0.0.1:"));
  EXPECT_THAT(listeningAddresses(first.port()), testing::ElementsAre("0100007F")) << "loopback only";
  first.post("/account/user/vacode/register", "mobile=13800000000");
  // Blank lines set the code apart from the game's log in the terminal that both share.
  EXPECT_EQ(first.nextLine(), "");
  const std::vector<std::string> announcement = split(first.nextLine(), ' ');
  ASSERT_THAT(announcement, testing::ElementsAre("***", "verification", "code", "for",
                                                 "13800000000:", testing::MatchesRegex("[0-9]{6}"), "***"));
  EXPECT_EQ(first.nextLine(), "");
  const std::string code = announcement.at(5);
  const std::string account =
      first.post("/account/user/register", "mobile=13800000000&username=ann&password=hunter2&vacode=" + code);
  // The searched text is 9 characters long, so the cut starts at the token's first character.
  const std::string token = account.substr(account.find("\"token\":\"") + 9, 48);

  pb::RequestCommand request;
  request.mutable_head()->set_token(token);
  request.mutable_registercommand()->set_username("Ann");
  request.mutable_registercommand()->set_heroid("1");
  const pb::UserInfo user = first.send(request).userinfocommand().user();
  request.clear_registercommand();
  request.mutable_head()->set_session(user.session());
  request.mutable_head()->set_userid(user.id());
  request.mutable_eventresultcommand()->set_order(1);
  request.mutable_eventresultcommand()->set_ret(true);
  request.mutable_eventresultcommand()->set_fightinfo(std::string(100'000, 'x'));
  ASSERT_TRUE(first.send(request).has_rewardcommand());
  // SIGKILL leaves no chance to flush or close, so only what was stored by the time of the reply
  // can come back.
  first.stop(SIGKILL);

  // Searches the files beside the database too, since a kill can leave data in its write-ahead
  // log.
  for (const auto& file : std::filesystem::directory_iterator(dir.path())) {
    const std::string bytes = readFile(file).value();
    for (const std::string& secret : {std::string("hunter2"), token, user.session()}) {
      EXPECT_EQ(bytes.find(secret), std::string::npos) << file;
    }
  }

  // The request still carries the first run's session, which the second must accept although no
  // file holds it in plain form.
  Program second(dir.path(), first.port());
  request.clear_eventresultcommand();
  request.mutable_levelstartcommand();
  EXPECT_EQ(second.send(request).levellootcommand().userlevel().unlockorder(), 1);
  EXPECT_EQ(second.stop(SIGTERM), 0);
}

/// Wakes when the sandbox writes its log of changes, which it does as it commits one.
class CommitWatch {
 public:
  explicit CommitWatch(const Path& dataDir) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    // Watching the directory makes events carry a file name and works before the log file exists.
    inotify_add_watch(fd_, dataDir.c_str(), IN_MODIFY);
  }
  ~CommitWatch() { close(fd_); }

  /// Forgets what was written so far.
  void drain() const {
    char events[4096];
    // The descriptor does not block, so read fails once the queue is empty and ends the loop.
    while (read(fd_, events, sizeof events) > 0) {
    }
  }
  /// False when nothing wrote the log within a minute.
  bool waitForWrite() const {
    for (pollfd watched{.fd = fd_, .events = POLLIN}; poll(&watched, 1, 60'000) == 1;) {
      alignas(inotify_event) char events[4096];
      const ssize_t got = read(fd_, events, sizeof events);
      for (ssize_t at = 0; at < got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(events + at);
        if (event->len > 0 && std::string_view(event->name) == "sandbox.db-wal") return true;
        // Records vary in size: a fixed header, then len bytes of name with its padding.
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return false;
  }

 private:
  int fd_;
};

/// The game reply in what a connection received, when it came whole.
std::optional<pb::ResponseCommand> replyIn(const std::string& received) {
  const size_t bodyAt = received.find("\r\n\r\n");
  const size_t length = received.find("Content-Length: ");
  if (!received.starts_with("HTTP/1.1 200") || bodyAt == std::string::npos || length == std::string::npos)
    return std::nullopt;
  const std::string body = received.substr(bodyAt + 4);
  // The header's name, colon and space take 16 characters. With the header at 50 and its line end
  // at 69, the number has 69 - 50 - 16 = 3 digits.
  if (std::to_string(body.size()) != received.substr(length + 16, received.find('\r', length) - length - 16))
    return std::nullopt;
  pb::ResponseCommand reply;
  if (!reply.ParseFromString(body)) return std::nullopt;
  return reply;
}

// Past its tenth, a gold summon costs 10,240,000 gold, which a player without gold pays with 10,240 diamonds.
// Killed while it commits, the sandbox comes back with the summon done or not done, never half of it: the
// wallet that it last acknowledged, or that less the summon and its draw counted, whether or not the answer
// left in time.
TEST(SandboxProgram, AKillWhileASummonCommitsKeepsTheWalletWhole) {
  constexpr int64_t kPrice = 10'240;
  constexpr int kRounds = 3;
  const TemporaryDir dir;
  {
    // This block must close its server before a Program opens the same directory, which one
    // sandbox at a time may use.
    const SystemClock clock;
    Server prepared(test::shippedData(), clock, {.dataDir = dir.path()});
    prepared.addPlayer("kim", Preset::New);
    prepared.edit("kim", [&](Context& context) {
      context.user.set_coin(0);
      context.user.set_lotterycoincount(10);
      // Enough for a paid summon in each of the three rounds: 3 * 10,240 + 110 = 30,830.
      context.user.set_jewel(kRounds * kPrice + 110);
    });
  }
  pb::RequestCommand request;
  // Leaves the session and user id in the shared request, ready for the next command.
  const auto signIn = [&](const Program& program) {
    request.Clear();
    request.mutable_head()->set_account("kim");
    request.mutable_logincommand();
    const pb::UserInfo user = program.send(request).userinfocommand().user();
    request.clear_logincommand();
    request.mutable_head()->set_session(user.session());
    request.mutable_head()->set_userid(user.id());
    return user;
  };

  const CommitWatch watch(dir.path());
  int port = 0;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(round);
    Program program(dir.path(), port);
    port = program.port();
    const pb::UserInfo acknowledged = signIn(program);
    ASSERT_GE(acknowledged.jewel(), kPrice);
    request.mutable_lotterycommand()->set_type(lottery::kGold);
    request.mutable_lotterycommand()->set_count(1);
    // Drops the writes up to the sign-in, so that the next wake belongs to the summon.
    watch.drain();
    // A bare socket returns right after sending, where the HTTP client would wait for the answer
    // and miss the moment to kill.
    const test::Socket summon = test::connectFrom(port, "127.0.0.1");
    test::sendAll(summon, test::post(kGamePath, request.SerializeAsString()));
    ASSERT_TRUE(watch.waitForWrite());
    program.stop(SIGKILL);
    const std::optional<pb::ResponseCommand> answered = replyIn(test::readAll(summon));

    Program again(dir.path(), port);
    const pb::UserInfo after = signIn(again);
    // The draw counter decides which outcome took place, and the diamonds must then agree with it.
    const bool summoned = after.lotterycoincount() == acknowledged.lotterycoincount() + 1;
    EXPECT_TRUE(summoned || after.lotterycoincount() == acknowledged.lotterycoincount());
    EXPECT_EQ(after.jewel(), acknowledged.jewel() - (summoned ? kPrice : 0));
    // An answer that came whole is a promise, so the restarted sandbox must show the same
    // diamonds.
    if (answered) {
      EXPECT_EQ(after.jewel(), answered->userinfocommand().user().jewel());
    }
    EXPECT_EQ(again.stop(SIGTERM), 0);
  }
}

TEST(SandboxProgram, ASecondOneOnTheSameDataOrPortSaysSoAndExits) {
  const TemporaryDir dir;
  const Program first(dir.path() / "a", 0);
  // Port 0 leaves the data directory as the only thing to clash over; below, a fresh directory
  // leaves only the port.
  Program sameData(dir.path() / "a", 0);
  ASSERT_THAT(sameData.firstLine, testing::HasSubstr("another sandbox is using"));
  EXPECT_EQ(sameData.stop(0), 1);
  Program samePort(dir.path() / "b", first.port());
  ASSERT_THAT(samePort.firstLine, testing::HasSubstr("is in use"));
  EXPECT_EQ(samePort.stop(0), 1);
}

}  // namespace
}  // namespace dw::sandbox
