/*
 * Compares the commands that the client sends with those that the rulebook answers. The client's
 * sources are read as plain text, and the request envelope's fields are walked by reflection: a
 * command counts as sent when its mutable accessor occurs in that text. Those sent without a
 * handler must equal the listed exceptions exactly, so an entry that gains a rule, or is no longer
 * sent, fails the test too.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "core/Files.h"
#include "protocol/Pb.h"
#include "protocol/envelope.proto.h"
#include "sandbox/Rulebook.h"

namespace dw::sandbox {
namespace {

namespace fs = std::filesystem;

/// Sent by a screen, answered by no rule; docs/sandbox.md says why.
const std::set<std::string> kWithoutRule = {
    "battletowerShopCommand",  "battletowerShopPurchaseCommand",
    "changePositionCommand",   "createRewardTaskRoomCommand",
    "expeditionShopCommand",   "expeditionShopPurchaseCommand",
    "ladderInfoCommand",       "ladderSeasonRewardCommand",
    "ladderTaskRewardCommand", "quitRewardTaskRoomCommand",
    "rechargeCommand",         "rewardTaskRewardCommand",
    "unionShopCommand",        "unionShopPurchaseCommand",
    "userRewardTaskCommand",   "userRewardTaskRoomCommand",
};
/// The client's own code, all of it in one text.
std::string clientSources(const fs::path& root) {
  std::string sources;
  for (const auto& entry : fs::recursive_directory_iterator(root / "src")) {
    const fs::path& path = entry.path();
    // An accessor named in there would make its command look sent. Only the immediate parent
    // directory is compared.
    if (path.parent_path().filename() == "protocol") continue;
    if (path.extension() == ".cpp" || path.extension() == ".h") sources += readFile(path).value_or("");
  }
  return sources;
}

// The envelope itself answers the head, telemetry, registering and logging in.
TEST(Commands, EveryCommandThatTheClientSendsHasARuleOrAReasonWhyNot) {
  const fs::path root = fs::canonical(SearchPaths::shipped().roots().front()).parent_path();
  const std::string client = clientSources(root);
  const std::string docs = readFile(root / "docs" / "sandbox.md").value_or("");
  // Without sources no command would count as sent, and the comparison below would fail
  // misleadingly.
  ASSERT_NE(client.find("mutable_lotterycommand()"), std::string::npos) << "found no client in " << root;
  Rulebook rules;
  addAllRules(rules);

  std::set<std::string> unanswered;
  const auto* envelope = pb::RequestCommand::descriptor();
  for (int i = 0; i < envelope->field_count(); ++i) {
    const auto* command = envelope->field(i);
    // The null check comes first, since scalar fields have no message type to look up.
    if (command->message_type() == nullptr ||
        command->number() <= pb::RequestCommand::kLoginCommandFieldNumber ||
        command->number() == pb::RequestCommand::kLogCommandFieldNumber ||
        rules.handlerOf(command->message_type()))
      continue;
    // Generated accessors are in lower case: "lotteryCommand" is sought as
    // "mutable_lotterycommand()".
    if (client.find("mutable_" + command->lowercase_name() + "()") == std::string::npos) continue;
    unanswered.insert(command->name());
  }
  EXPECT_EQ(unanswered, kWithoutRule);
  for (const std::string& command : kWithoutRule)
    EXPECT_NE(docs.find("`" + command + "`"), std::string::npos) << command << " has no reason in the docs";
}

}  // namespace
}  // namespace dw::sandbox
