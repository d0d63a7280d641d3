#pragma once

#include "areas/campaign/idle/EventRecord.h"
#include "kit/dialogs/Dialog.h"

namespace dw {

class IdleCampaign;

/// Tells an event, and then offers its answers, or its battle or exchange with what that costs and gives.
class EventDialog : public DialogView {
 public:
  EventDialog(IdleCampaign& campaign, EventVisit visit) : campaign_(campaign), visit_(std::move(visit)) {}

 protected:
  void onCreate() override;

 private:
  void showStory();
  void showEventDialog();
  void showEventBattle();
  void showItems(std::string_view section, std::span<const ItemCount> items);
  void fitToContent();
  /// A handler that ends the dialog for good, without going back to the question that led to it.
  Callback decide(Callback action);

  IdleCampaign& campaign_;
  EventVisit visit_;
  bool decided_ = false;
};

void showEvent(AppBase& app, IdleCampaign& campaign, const EventVisit& visit);
/// Swords, a trade or a speech bubble.
std::string_view eventTypeImage(const EventRecord& event);

}  // namespace dw
