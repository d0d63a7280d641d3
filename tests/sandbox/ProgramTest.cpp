// The real program, over real HTTP and on disk.
#include <httplib.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>

#include "core/Files.h"
#include "core/Format.h"
#include "tests/sandbox/Client.h"

namespace dw::sandbox {
namespace {

class Program {
 public:
  Program(const Path& dataDir, int port) {
    const std::string program =
        std::filesystem::read_symlink("/proc/self/exe").replace_filename("dawnward-sandbox");
    const std::string portText = std::to_string(port);
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    pid_ = fork();
    if (pid_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      dup2(ends[1], STDOUT_FILENO);
      dup2(ends[1], STDERR_FILENO);
      execl(program.c_str(), program.c_str(), "--port", portText.c_str(), "--data-dir", dataDir.c_str(),
            nullptr);
      _exit(127);
    }
    close(ends[1]);
    output_ = fdopen(ends[0], "r");
    firstLine = nextLine();
  }
  ~Program() {
    if (pid_ != 0) stop(SIGKILL);
    std::fclose(output_);
  }

  std::string nextLine() {
    char line[500] = "\n";
    const std::string text = std::fgets(line, sizeof line, output_) ? line : "\n";
    return text.substr(0, text.size() - 1);
  }
  int port() const { return std::stoi(split(firstLine, ':').back()); }

  /// Signal 0 only waits. Returns the exit code.
  int stop(int signal) {
    int status = 0;
    kill(pid_, signal);
    waitpid(std::exchange(pid_, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string post(const char* path, const std::string& body) const {
    const auto result =
        httplib::Client("127.0.0.1", port()).Post(path, body, "application/x-www-form-urlencoded");
    EXPECT_TRUE(result && result->status == 200) << path;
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
  const std::string wanted = fmt::format(":{:04X}", port);
  for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
    std::ifstream lines(table);  // Its size reads as 0, so not readFile.
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line)) {
      std::istringstream fields(line);
      std::string slot, local, remote, state;
      fields >> slot >> local >> remote >> state;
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
  first.stop(SIGKILL);

  for (const auto& file : std::filesystem::directory_iterator(dir.path())) {
    const std::string bytes = readFile(file).value();
    for (const std::string& secret : {std::string("hunter2"), token, user.session()}) {
      EXPECT_EQ(bytes.find(secret), std::string::npos) << file;
    }
  }

  Program second(dir.path(), first.port());
  request.clear_eventresultcommand();
  request.mutable_levelstartcommand();
  EXPECT_EQ(second.send(request).levellootcommand().userlevel().unlockorder(), 1);
  EXPECT_EQ(second.stop(SIGTERM), 0);
}

TEST(SandboxProgram, ASecondOneOnTheSameDataOrPortSaysSoAndExits) {
  const TemporaryDir dir;
  const Program first(dir.path() / "a", 0);
  Program sameData(dir.path() / "a", 0);
  ASSERT_THAT(sameData.firstLine, testing::HasSubstr("another sandbox is using"));
  EXPECT_EQ(sameData.stop(0), 1);
  Program samePort(dir.path() / "b", first.port());
  ASSERT_THAT(samePort.firstLine, testing::HasSubstr("is in use"));
  EXPECT_EQ(samePort.stop(0), 1);
}

}  // namespace
}  // namespace dw::sandbox
