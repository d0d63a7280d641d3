#pragma once

#include <functional>
#include <optional>
#include <string>

#include "areas/campaign/idle/IdleRecord.h"
#include "core/Signal.h"
#include "protocol/Pb.h"
#include "session/models/RewardList.h"
#include "session/rules/Gains.h"

namespace dw {

class AppBase;
class FightBase;
struct GameData;
class Session;

/// Keeps the idle record in step with the server: fetches it, moves between stages, and plays and reports
/// events. It lives as long as the main screen, and so outlasts every dialog that refers to it.
class IdleCampaign : public Lifetime {
 public:
  explicit IdleCampaign(AppBase& app);

  const IdleRecord& guajiResult() const { return record_; }
  CampaignStep step() const;
  /// Null before the first fetch, and while a result that may clear it is on its way.
  const EventRecord* nextMainEvent() const;
  /// Whether a result is on its way: as long as a lost reply's deadline.
  bool resultUnderWay() const { return resultsUnderWay_ > 0; }

  /// Asks for the campaign state and the bag.
  void getEvent();
  /// Once a frame outside battles: fetches when an event is due, and ends the pause after a win.
  void update();
  /// Idles on that stage, which may be the next one to open.
  void hungUp(int stage);

  void EventBattle(const EventVisit& visit);
  /// `fight` is the battle that decided it; an exchange has none.
  void sendEventBattleResult(const EventVisit& visit, bool won, FightBase* fight = nullptr);
  /// Gives up a bag event. `done` runs after the reply.
  void btnCancelEvent(int order, std::function<void()> done);

  /// The record, or what it leads to, may be different.
  Signal<> changed;
  Signal<> battleStarted;

 private:
  /// A result that was posted: its event, and what its reply follows it with.
  struct Result {
    int stage = 0;
    int order = 0;
    bool won = false;
    int failedBefore = 0;
    /// The event played, and what the player held as it was posted, to tell from a read what it gave; a
    /// result noted on the device keeps neither.
    EventRecord played{};
    std::optional<Holdings> held{};
  };

  /// Whether its reply asks for a tour, which a lost reply would take with it.
  static bool asksForTour(const GameData& data, const Result& result);
  void parselevelLootCommand(const pb::ResponseCommand& reply);
  void parseEventCommand(const pb::ResponseCommand& reply);
  void takeProgress();
  /// As its reply, or a read, tells: `gave` shows before the tour.
  void followResult(const Result& result, const RewardList& gave);
  /// What a won result gave, as the models read since tell.
  RewardList gainedBy(const Result& result) const;
  void takeFromBag(int order);
  /// Whether the models, read whole since, show that the server applied the result.
  bool applied(const Result& result) const;
  /// Whether the models, read whole since, still show the squad where an unsent result was played.
  bool stillApplies(const Result& result) const;
  /// A result whose reply was lost, once a read tells: one that the server applied is followed as its reply
  /// would have been, after the bag that its tour may point at is fetched again.
  void settleLost(const Result& result);
  /// A result that this player's note on the device holds, with a digest of the login that sent it.
  struct Note {
    std::string login;
    Result result;
  };
  /// std::nullopt unless the note is this player's, every field is in its range and the result asks for a
  /// tour.
  std::optional<Note> readNote() const;
  /// The result that a restart before a read would forget, noted on the device; `std::nullopt` clears it.
  void note(const std::optional<Result>& result);
  /// One that an earlier login of this player noted is settled; any other but this login's own is dropped.
  void settleNoted();

  AppBase& app_;
  Session& session_;
  IdleRecord record_;
  int resultsUnderWay_ = 0;
  /// A result's reply was lost: the server may have taken its event from the bag.
  bool bagInDoubt_ = false;
  /// Sent, and its reply lost; until a read of the player tells.
  std::optional<Result> lost_;
  /// Applied, as a read told: followed after the next fetch of the bag.
  std::optional<Result> owed_;
  /// Noted by an earlier login: followed if the first fetch shows it applied.
  std::optional<Result> noted_;
  int lastTurns_ = 0;
};

/// `SHOW_GUIDE`; see `route::Tour`.
void showTour(AppBase& app, int stage, int order);

}  // namespace dw
