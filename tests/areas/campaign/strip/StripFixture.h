/*
 * Puts a new player into a harness and stands between the client and the sandbox server, so that
 * tests can count requests, keep event results and replace replies. The constructor installs the
 * hooks before a test body runs; they write to the members at the bottom, which tests read or
 * reset. A request goes on to the sandbox unless answerWith has set a reply.
 */
#pragma once

#include <gmock/gmock.h>

#include "core/Strings.h"
#include "platform/Ui.h"
#include "properties/GameData.h"
#include "protocol/boards.proto.h"
#include "protocol/campaign.proto.h"
#include "protocol/envelope.proto.h"
#include "protocol/header.proto.h"
#include "sandbox/Context.h"
#include "sandbox/Server.h"
#include "session/Session.h"
#include "shell/Host.h"
#include "shell/routes/BattleRoutes.h"
#include "shell/routes/GuideRoutes.h"
#include "tools/drive/Harness.h"
#include "tools/drive/Loopback.h"
#include "tools/drive/Screen.h"

namespace dw {

/// The cells of the reward that shows, each its pictures and its texts, in order.
inline std::vector<std::string> rewardCells() {
  std::vector<std::string> cells;
  for (const Node* cell : screen::findAll("Layout_Lottery/item")) {
    std::string shown;
    for (const Node* node : screen::shownNodes()) {
      bool inside = false;
      // The climb starts at the node itself, so a cell also counts as inside itself. A cell
      // showing a picture "a.png" and the text "x3" becomes "a.png x3 ", with the trailing space.
      for (const Node* above = node; above && !inside; above = above->parent()) inside = above == cell;
      if (!inside) continue;
      if (const auto* image = dynamic_cast<const Image*>(node)) shown += image->image() + " ";
      if (const auto text = node->shownText()) shown += *text + " ";
    }
    cells.push_back(shown);
  }
  return cells;
}

/// A new player on the main screen, with what the strip sends and the tours that it asks for written down.
class StripFixture : public testing::Test {
 protected:
  using Tour = std::pair<int, int>;

  StripFixture() {
    game.app().routes().add<route::Tour>(
        [this](route::Tour tour) { tours.emplace_back(tour.stage, tour.order); });
    game.network().intercept = [this](const HttpRequest& http) {
      pb::RequestCommand request;
      // An unreadable body passes on uncounted. The empty optional is spelled out because the
      // lambda's return type is deduced, and both returns must agree on it.
      if (!request.ParseFromString(http.body)) return std::optional<HttpResponse>();
      if (request.has_eventresultcommand()) results.push_back(request);
      fetches += request.has_levelstartcommand();
      hormoneRequests += request.has_levellootresultcommand();
      // The read of the player that follows a failure gets through.
      return request.has_logincommand() ? std::nullopt : answer;
    };
  }

  // The server's progress changes behind the client's back, so the login is needed to show it.
  // goTo(4, 2) leaves the player at event 4-3.
  void goTo(int stage, int eventsCleared) {
    game.server().setProgress(Harness::kGuest, stage, eventsCleared);
    game.relogin();
  }

  /// Battles end at once with this outcome.
  void decideBattles(bool won) { game.decideBattles({.won = won, .turns = 7, .fight = nullptr}); }
  // std::get throws if a decided foe is of another kind than an event's.
  std::vector<foe::Event> foes() const {
    std::vector<foe::Event> events;
    for (const Foe& foe : game.decidedFoes()) events.push_back(std::get<foe::Event>(foe));
    return events;
  }

  // Touching the head makes it present in the reply, even if empty. The answer then serves all
  // later requests except logins, until it is changed.
  void answerWith(pb::ResponseCommand reply) {
    reply.mutable_head();
    answer = {.status = 200, .body = reply.SerializeAsString(), .error = {}};
  }

  // Taps at least once, and again until the dialog layer is empty, since one tap need not close
  // everything.
  void closeReward() {
    game.waitUntil(
        [this] {
          game.tap(Vec2{20, 200});
          return game.app().mainScene()->DIALOG().childCount() == 0;
        },
        20, "the reward to close");
  }

  Harness game{{.player = Player::New, .language = "en"}};
  std::optional<HttpResponse> answer;
  std::vector<Tour> tours;
  std::vector<pb::RequestCommand> results;
  int fetches = 0;
  int hormoneRequests = 0;
};

}  // namespace dw
