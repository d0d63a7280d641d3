#pragma once

#include <functional>
#include <initializer_list>
#include <list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/Clock.h"
#include "core/Files.h"
#include "core/Ids.h"
#include "properties/ItemCount.h"
#include "protocol/Pb.h"
#include "shell/AppBase.h"
#include "shell/routes/BattleRoutes.h"
#include "tools/drive/DriveError.h"

namespace dw {

class FightBase;
class Loopback;
namespace sandbox {
class Context;
class Server;
}  // namespace sandbox

/// Where play begins: at the login screen, or on the main screen as a player just created or one far on.
enum class Player { None, New, Veteran };

struct HarnessOptions {
  Player player = Player::None;
  std::string language = "ch";
  Size size = {640, 1280};
  uint64_t seed = 1;
  /// Real HTTP to the servers of this configuration, in place of a sandbox in the process.
  std::optional<Path> config{};
  /// Without one, the run has a temporary folder.
  std::optional<Path> dataDir{};
  /// Without one, images are rasterised anew in each run.
  std::optional<Path> rasterCache{};
  /// Given one, the sandbox words its replies in it whatever the client's language: a run that changes
  /// language then compares with one that starts in the new one.
  std::optional<std::string> serverLanguage{};
};

/// The whole client, headless, on a manual clock. Paths are those of `screen::findAll`; input goes through
/// the real hit test; a step that a player could not take throws `DriveError`.
class Harness {
 public:
  /// The account of the `New` and `Veteran` players, and the name that their pictures show.
  static constexpr const char* kGuest = "Marlowe";

  explicit Harness(HarnessOptions options = {});
  ~Harness();

  AppBase& app();
  Session& session() { return app().session(); }
  const GameData& data() { return app().data(); }
  ManualClock& clock() { return clock_; }
  const Path& dataDir() const { return dataDir_; }
  /// The sandbox in the process, and the wire to it.
  sandbox::Server& server();
  Loopback& network();
  /// The last verification code that the sandbox would have sent by text message.
  const std::string& lastCode() const { return lastCode_; }

  /// Changes the player on the sandbox and lets the client know.
  void give(const ItemId& item, int64_t count);
  void give(std::span<const ItemCount> items);
  /// Logs the guest in again and enters a new main screen, which shows whatever was changed on the sandbox.
  void relogin();
  /// Changes the guest's record on the sandbox, and logs in again to show it.
  void edit(const std::function<void(sandbox::Context&)>& change);

  /// The requests from now on that carry the command, as they reach the sandbox:
  ///   const auto& adds = game.requestsWith(&pb::RequestCommand::has_addfriendcommand);
  const std::vector<pb::RequestCommand>& requestsWith(bool (pb::RequestCommand::*has)() const);
  /// From now on, a battle ends at once as `outcome` says, with no screen, also after `restart`.
  void decideBattles(BattleOutcome outcome);
  /// The foes of the battles so decided, in order. A player's team is a copy, kept here.
  const std::vector<Foe>& decidedFoes() const { return decidedFoes_; }
  /// Plays the player's team to the end against the enemy that `buildEnemy` sets up, and posts the record.
  void recordFight(const std::function<void(FightBase&)>& buildEnemy);

  /// Scrolls the node into view, taps it, and settles. Of several matches it takes the first within reach.
  void tap(std::string_view path);
  void tap(Vec2 point);
  /// Without a frame before or after, as the first half of a double tap.
  void tapAtOnce(Vec2 point);
  /// Two taps on the node with no frame between, as a quick player's; then settles.
  void doubleTap(std::string_view path);
  /// Taps each in turn while every reply is held back, then lets them in and settles: a player quicker than
  /// the network.
  void tapBeforeReplies(std::initializer_list<std::string_view> paths);
  void hold(std::string_view path, double seconds);
  void drag(Vec2 from, Vec2 to);
  /// Replaces a text field's text.
  void type(std::string_view path, std::string_view text);
  /// Switches the client to another language, as the settings do, and settles. A restart keeps it.
  void setLanguage(std::string_view language);
  /// Where `tap` would touch.
  Vec2 pointOf(std::string_view path);

  void step();
  /// Frames run so far; a jump of the clock runs none.
  long steps() const { return steps_; }
  /// Runs frames.
  void wait(double seconds);
  /// Runs frames until the replies are in and a dialog has had the time to open or close.
  void settle();
  void waitUntil(const std::function<bool()>& condition, double atMostSeconds,
                 std::string_view what = "a condition");
  void waitFor(std::string_view path, double atMostSeconds = 10);
  /// Moves the client's and the sandbox's clocks without frames.
  void skip(double seconds) { clock_.advance(seconds); }
  /// Ends client and sandbox, moves the clock, and starts both on the same data.
  void restart(double seconds = 0);

  bool has(std::string_view path) const;
  /// The last match, which is the one on top.
  Node& node(std::string_view path) const;
  std::string text(std::string_view path) const;
  /// Whether any shown label, a toast included, contains the text.
  bool sees(std::string_view text) const;
  void shot(const Path& file);

 private:
  struct Run;

  void start(bool first);
  void logIn();
  void decideNow();

  HarnessOptions options_;
  TemporaryDir temporary_;
  Path dataDir_;
  ManualClock clock_;
  long steps_ = 0;
  std::string lastCode_;
  /// By address: `requestsWith` hands out references.
  std::list<std::pair<bool (pb::RequestCommand::*)() const, std::vector<pb::RequestCommand>>> watched_;
  std::optional<BattleOutcome> decided_;
  std::vector<Foe> decidedFoes_;
  std::list<pb::Team> decidedTeams_;
  std::unique_ptr<Run> run_;
};

}  // namespace dw
