#pragma once

#include <functional>

#include "areas/campaign/idle/IdleRecord.h"
#include "core/Signal.h"
#include "protocol/Pb.h"

namespace dw {

class AppBase;
class FightBase;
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
  void parselevelLootCommand(const pb::ResponseCommand& reply);
  void parseEventCommand(const pb::ResponseCommand& reply);
  void takeProgress();
  void followResult(const EventRecord& event, bool won, int failedBefore, const pb::ResponseCommand& reply);
  void takeFromBag(int order);

  AppBase& app_;
  Session& session_;
  IdleRecord record_;
  int resultsUnderWay_ = 0;
  /// A result's reply was lost: the server may have taken its event from the bag.
  bool bagInDoubt_ = false;
  int lastTurns_ = 0;
};

/// `SHOW_GUIDE`; see `route::Tour`.
void showTour(AppBase& app, int stage, int order);

}  // namespace dw
