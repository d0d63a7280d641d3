#pragma once

#include <map>
#include <optional>

#include "core/Ids.h"
#include "kit/dialogs/Dialog.h"
#include "platform/scene/Node.h"

namespace dw {

class StoreHouseScene;
class Text;

/// Rank-and-file heroes' shards, a thousand of any kinds, exchanged for one soul stone.
class SoulStoneDialog : public DialogView {
 public:
  explicit SoulStoneDialog(StoreHouseScene& store) : store_(&store) {}

 private:
  void onCreate() override;
  /// Moves shards of the chosen kind: `most` takes all that may go.
  void move(int64_t change, bool most = false);
  void show();
  void btnConfirm();

  NodeRef<StoreHouseScene> store_;
  std::map<ItemId, int64_t> owned_;
  std::map<ItemId, int64_t> taken_;
  std::map<ItemId, Text*> labels_;
  std::optional<ItemId> chosen_;
  int64_t total_ = 0;
};

}  // namespace dw
