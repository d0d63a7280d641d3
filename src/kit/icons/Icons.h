#pragma once

#include <optional>
#include <span>

#include "core/Ids.h"
#include "properties/ItemCount.h"
#include "shell/ViewBase.h"

// Every icon is `kIconSize` square, anchored at its middle and not attached yet:
//
//   child("Slot").add(createImageViewById(app(), id, {.label = countLabel(5)})).center().setScale(.8f);
namespace dw {

struct EngineRow;
struct Equipment;
struct RewardInfo;
struct TalentBase;

inline constexpr float kIconSize = 85;

/// What a cost asks for, and what the player has.
struct NeedOwn {
  int64_t need = 0;
  int64_t own = 0;
};

struct IconOptions {
  /// In place of the item's own rarity.
  std::optional<int> rare{};
  /// At the lower edge; see `countLabel`.
  std::string label{};
  /// "(own/need)" at the lower edge.
  std::optional<NeedOwn> tcount{};
  /// Hangs the name below the icon.
  bool showName = false;
  /// The variant of a piece of equipment, and the player's piece.
  std::optional<int> order{};
  int64_t infoId = 0;
};

/// Exact for as long as it fits an icon.
std::string amountText(int64_t amount);
/// "x5", "x9999", "x12.3K", "x200K": one form for every count of a grid, as short as fits a tile.
std::string countLabel(int64_t count);
/// "item_color_3.png"
std::string rarityFrame(int rare);

/// The icon of any item, named "item".
std::unique_ptr<Image> createImageViewById(AppBase& app, const ItemId& itemid,
                                           const IconOptions& options = {});
/// The same with the count as its label; a tap opens the item's detail.
std::unique_ptr<Image> createTouchImageViewById(AppBase& app, const ItemId& itemid,
                                                std::optional<int64_t> count = {}, IconOptions options = {});
/// Makes a tap on any node open the item's detail.
void enableShowDetail(AppBase& app, Node& node, const ItemId& itemid, std::optional<int64_t> count = {},
                      std::function<void()> onClose = {});
/// A reward as the server sent it: a piece of equipment may bring its own look. A tap opens its detail.
std::unique_ptr<Image> createRewardIcon(AppBase& app, const RewardInfo& reward);

/// A rarity frame around any picture.
std::unique_ptr<Image> createImageViewCustom(std::string_view imgName, int rare = 1);
/// Null for a hero that no table has.
std::unique_ptr<Image> createImageHero(AppBase& app, const HeroId& heroId, int star = 0,
                                       std::optional<int> level = {});
std::unique_ptr<Button> createImageleaderHero(const TalentBase& talent, std::optional<int> level = {});
/// Null for a class that no table has.
std::unique_ptr<Button> createImageleaderHeroById(AppBase& app, const TalentId& id,
                                                  std::optional<int> level = {});
std::unique_ptr<Image> createEngineIcon(const EngineRow& engine);
/// A skill's picture on the plate of its tag. See `enableSkillTooltip` and `showSkillDetail`.
std::unique_ptr<Image> createSkillIcon(AppBase& app, const SkillId& skillId);

enum class EquipLabel { None, ItemPower, Zhanli };

/// A piece of equipment, named "equipIcon". For a kind without a piece, pass `variantObject(kind, order)`.
class EquipIcon : public Fluent<EquipIcon, Button> {
 public:
  explicit EquipIcon(const Equipment& piece, EquipLabel show = EquipLabel::None);

  /// Changes frame and picture; the label stays.
  void updateEquipIcon(const Equipment& piece);

 private:
  Image* picture_;
};

inline std::unique_ptr<EquipIcon> createEquipIcon(const Equipment& piece,
                                                  EquipLabel show = EquipLabel::None) {
  return std::make_unique<EquipIcon>(piece, show);
}

/// The button of a shop row: a `HeroButton` for a card or shard, else the bare picture, 44 square.
/// Null for a card whose hero no table has.
std::unique_ptr<Button> createBtnByItem(AppBase& app, const ItemCount& item, bool showCount = false);

struct RewardRowOptions {
  float scale = 1;
  float gap = 12;
  /// A longer row is scaled down to it; 0 is no limit.
  float maxWidth = 0;
  bool showName = false;
};

/// Icons side by side, each with its count and its detail on a tap. The row is as large as its icons and
/// anchored at its middle.
std::unique_ptr<Node> createRewardRow(AppBase& app, std::span<const ItemCount> rewards,
                                      const RewardRowOptions& options = {});
std::unique_ptr<Node> createRewardRow(AppBase& app, std::span<const RewardInfo> rewards,
                                      const RewardRowOptions& options = {});
/// The same row for icons that the caller has made.
std::unique_ptr<Node> createIconRow(std::vector<std::unique_ptr<Node>> icons,
                                    const RewardRowOptions& options = {});

/// `count` stars of that size that overlap as far as it takes to stay within `maxWidth`; anchored at the
/// middle.
std::unique_ptr<Node> createStarRow(int count, float starSize = 20, float maxWidth = kIconSize);
/// Gives the labels in an icon drawn at `scale` (its own scale times its parents') at least a readable size.
void keepLabelsReadable(Node& icon, float scale);
/// An outlined label, "Text_Label", along the lower edge of an icon.
Text& addIconLabel(Node& icon, std::string_view text);
/// The same for combat power, behind its sign.
Text& addPowerLabel(Node& icon, int64_t zhanli);
/// "(own/need)", with `own` in red while it is short.
std::unique_ptr<RichText> createHasCount(int64_t count, int64_t owncount);
/// Hangs that label below an icon, at full size whatever the icon's scale.
void createCount(Node& img, NeedOwn tcount);

/// Gives a picture the largest size of its proportions that fits the box.
void setSize(Node& img, float width, float height);

/// The pulsing red dot, named "RedTips". It sits at the top-right corner of its parent unless it is moved.
std::unique_ptr<Image> createRedTips();
/// Makes an image of a layout pulse like one.
Image& createRedTips(Image& image);
/// Shows or hides the red dot of a node, making it when it is first needed.
void setRedTips(Node& owner, bool shown);

}  // namespace dw
