#pragma once

#include "kit/dialogs/Dialog.h"

namespace dw {

class IdleCampaign;
struct EventRecord;

/// The bag of random events. It follows the bag while open, and closes when a battle starts.
class EventBook : public DialogView {
 public:
  /// What the book counts up to; the bag itself holds more.
  static constexpr int kShownCapacity = 20;

  explicit EventBook(IdleCampaign& campaign) : campaign_(campaign) {}

 protected:
  void onCreate() override;

 private:
  void refresh();
  void fillRow(Node& row, const EventRecord& event);

  IdleCampaign& campaign_;
};

}  // namespace dw
