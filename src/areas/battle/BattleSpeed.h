#pragma once

#include "common/Settings.h"

namespace dw {

/// 0.5, 1 or 2. Any other value in the settings file counts as 1.
inline double battleSpeed(Settings& settings) {
  const double speed = settings.loadSetting(setting::GAME_SPEED);
  return speed == 2 || speed == .5 ? speed : 1;
}

}  // namespace dw
