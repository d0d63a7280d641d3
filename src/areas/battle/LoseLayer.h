#pragma once

#include <memory>

#include "shell/ViewBase.h"

namespace dw {

class FightBase;

/// Whether a lost battle comes with advice. The first campaign defeats have the tutorial's instead.
bool offersAdvice(const FightBase& fight, int campaignDefeats);

/// The defeat banner, with a way to grow stronger and the battle's replay. A tap closes it.
class LoseLayer : public ViewBase {
 public:
  explicit LoseLayer(std::shared_ptr<FightBase> fight) : fight_(std::move(fight)) {}

 private:
  void onCreate() override;
  void showAdvice();

  std::shared_ptr<FightBase> fight_;
};

}  // namespace dw
