#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/Ids.h"
#include "shell/ViewBase.h"

namespace dw {

class Session;

/// The soul contract: the player names one of their heroes below the top quality and signs for it. No
/// screen opens it.
class ContractScene : public ViewBase {
 public:
  /// Runs before the VIP dialog opens from the box; without one, the box removes itself.
  void setClose(std::function<void()> close) { close_ = std::move(close); }

 private:
  void onCreate() override;
  void onEnter() override;
  void btnSelectCallback();
  void btnCallBack(const HeroId& hero);
  void btnBuyCallback();

  std::function<void()> close_;
  std::optional<HeroId> chosen_;
};

/// The heroes that a contract may name: of each kind the copy with the most stars, below quality 7, by
/// quality from the highest, then fewer stars first, then id.
struct ContractCandidate {
  HeroId heroId;
  int64_t heroIndex = 0;
  int star = 0;
  int quality = 0;
};
std::vector<ContractCandidate> contractCandidates(const Session& session);

}  // namespace dw
