#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "properties/ItemCount.h"
#include "session/models/RewardList.h"
#include "session/rules/Gains.h"
#include "shell/GuideRegistry.h"
#include "shell/Host.h"
#include "shell/TabLayer.h"
#include "shell/ViewBase.h"

namespace dw {

/// The summon screen: hero draws for summon stones, gear draws for tickets and one hero draw for gold, each
/// on its page. Made once, then only shown and hidden by the scene manager.
class GachaScene : public ViewBase, public PagedScreen {
 public:
  /// 1 is the gear page, 2 the summon stones; without a page the screen keeps the one it has.
  void showPage(std::optional<int> page) override;

  void btnGoldLayoutCallback();
  void btnStoneLayoutCallback();
  void btnEquipLayoutCallback();
  /// The level bar of the stone box (1002) or of the gear box (1003).
  void ShowExp(int64_t kind);
  /// One draw of that kind; `callback` runs once its rewards have been seen. `ending` hears whether the
  /// server answered.
  void lottery(int64_t type, int count, std::function<void()> callback = {},
               GuideRegistry::Ending ending = {});

  /// "stone", "equip" or "gold"; "" before the first page.
  const std::string& page() const { return type_; }

 private:
  void onCreate() override;
  void setUpPage(Node& page, const char* chest);
  void setUpAd(Node& page, int64_t type, int count);
  void showPanel(const char* key, Node& page, int tab);
  void showCounter();
  void writeGoldPrice();
  /// The names and prices of the first draws, each as the tutorial's free draw while that is on offer.
  void writeDraws();
  /// The price of a page's first draw; none is free.
  void writeCost(Node& page, const char* icon, std::optional<int64_t> price);
  /// Says so and answers false when the bag of the page shown is full.
  bool hasRoom();
  void send(int64_t type, int count, std::function<void()> callback, GuideRegistry::Ending ending);
  /// The tour's free draw of that kind; one that the server has given already is not drawn again.
  void drawFree(int64_t type, GuideRegistry::Ending ending);
  bool offersFree(int64_t type) const;
  void openChest(int64_t type, RewardList rewards, std::function<void()> callback);

  /// A draw whose reply was lost, until a read of the player after it tells whether it was given.
  struct Unsettled {
    int64_t type = 0;
    std::function<void()> callback;
    GuideRegistry::Ending ending;
    Holdings held;
    /// A tap on the draw waits for the read, and draws if the server did not give it.
    bool drawAfterRead = false;
  };
  Unsettled holdings(int64_t type, std::function<void()> callback, GuideRegistry::Ending ending) const;
  /// Once a read has told: what the draw gave shows as after its reply, and the tour goes on.
  void settle();
  void openLevels(int box);

  std::optional<TabLayer> tab_;
  std::string type_;
  Node* layoutGold_ = nullptr;
  Node* layoutStone_ = nullptr;
  Node* layoutEquip_ = nullptr;
  Button* btnStone1_ = nullptr;
  Button* btnEquip1_ = nullptr;
  /// Where the first price stands beside its icon.
  std::optional<float> costBesideIcon_;
  Text* goldprice_ = nullptr;
  Image* iconAdd_ = nullptr;
  Text* textAdd_ = nullptr;
  std::optional<Unsettled> unsettled_;
};

/// The price of a draw as the screen asks for it.
ItemCount drawPrice(const GameData& data, int64_t type, int count, int64_t goldDraws);

/// Defines the summon screen's kind of sub-screen.
void defineGachaScene(AppBase& app);

}  // namespace dw
