#pragma once

#include <string>
#include <string_view>
#include <vector>

// Tables in the order in which the player is shown them.
namespace dw {

struct AvatarFrameRow;
struct AvatarRow;
struct FundRow;
struct FundStep;
struct GameData;

/// Both by id.
std::vector<const AvatarRow*> TouxiangList(const GameData& data);
std::vector<const AvatarFrameRow*> TouxiangkuangList(const GameData& data);

/// Whether every player may wear that avatar or frame; the others have to be won.
bool isFreeHead(std::string_view id);

/// A growth fund. It never ends, and is bought as the product whose reward is the row's id.
struct Jijin {
  const FundRow* row = nullptr;
  /// By `order`.
  std::vector<const FundStep*> order;
  std::string img;
};

/// The diamond fund and the experience fund.
Jijin Zuanshijijin(const GameData& data);
Jijin Jingyanjijin(const GameData& data);

}  // namespace dw
