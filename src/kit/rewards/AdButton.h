#pragma once

#include "platform/scene/Node.h"
#include "session/net/NetCmd.h"

namespace dw {

class AppBase;
struct AdRow;

/// Offers a rewarded video. In a layout, with its id in QX_AD as the property:
///
///   <AdButton name="Button_Ad" style="ad" property="ad_raid" pos="50% 60"/>
///
/// Without that style it needs an "ADInnerButton", and fills those of "ADCDText", "ADCDGroup", "AdTimesText",
/// "AdTitleText" and "AdDesText" that it has. It shows and hides itself.
class AdButton : public Node {
 public:
  explicit AdButton(AppBase& app) : app_(app) {}

  /// Gets the reply to a view that the server accepted. Replaces the earlier listener.
  void addPlayedEventListener(ReplyCallback listener) { played_ = std::move(listener); }
  /// What a view gives, told though its reply is lost.
  void setSpend(Spend spend) { spend_ = std::move(spend); }
  /// A check that answers false ends the tap.
  void setPreCheck(std::function<bool()> check) { preCheck_ = std::move(check); }
  /// `param` is reported with the view. Both decide, from the next refresh on, whether the button shows.
  void setParam(std::optional<std::string> param, std::optional<int64_t> count = {});

  /// Also runs by itself, on entering and every ten seconds.
  void updateView();
  void playAd();

 protected:
  void onEnter() override;

 private:
  const AdRow* config() const;
  void fill(Node& view, const AdRow& ad) const;
  void tapped();

  AppBase& app_;
  ReplyCallback played_;
  std::function<bool()> preCheck_;
  Spend spend_;
  std::optional<std::string> param_;
  std::optional<int64_t> count_;
};

}  // namespace dw
