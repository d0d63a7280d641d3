/*
 * Builds square item, hero, skill and equipment icons, with the labels, stars, rows and red dots
 * that go with them. For an item, `bareIcon` picks frame and picture by kind, then
 * `createImageViewById` hangs label, name, cost and shard tag on the result. The touch and reward
 * variants add a tap that opens the detail, and `createIconRow` sets finished icons side by side.
 * Order matters twice: whether the lower edge is taken must be known before stars are placed, and
 * a row's scale before its labels are enlarged.
 */
#include "kit/icons/Icons.h"

#include <algorithm>

#include <fmt/format.h>

#include "common/Constants.h"
#include "core/TextHelpers.h"
#include "kit/icons/CostPill.h"
#include "kit/icons/HeroButton.h"
#include "kit/stage/Figures.h"
#include "properties/GameData.h"
#include "session/Session.h"
#include "session/models/PlayerData.h"
#include "shell/NodeHelpers.h"
#include "shell/routes/KitRoutes.h"

namespace dw {
namespace {

constexpr float kPictureSize = 68;
constexpr float kLabelY = 12;

template <class Plate = Image>
std::unique_ptr<Plate> plate(std::string_view image, float size = kIconSize) {
  auto made = std::make_unique<Plate>(image);
  made->setSize(size, size);
  return made;
}

Image& addPicture(Node& icon, std::string_view image) {
  // A picture 85 wide fills the plate; any other goes into a box of 68, which leaves a margin of
  // 8.5. Keeping the aspect stops one that is not square from being stretched there.
  Image& picture = icon.add<Image>(image);
  // A picture of the plate's own size was drawn for it, margin included.
  if (picture.width() != kIconSize) picture.setSize(kPictureSize, kPictureSize);
  return picture.setKeepAspect(true).setName("Image_Picture").center();
}

void addLevel(Node& icon, std::optional<int> level) {
  if (level) addIconLabel(icon, fmt::format("Lv.{}", *level));
}

/// The scale of a card's stars on an item icon, and on a hero's own icon, which is busier.
constexpr float kItemStarScale = .75f, kHeroStarScale = .5f;

/// Stars of the picture's own size at that scale; neighbours overlap by one unit, or more where many would
/// reach past the sides. They hang a little over the lower edge, unless a label takes it: then they take the
/// upper.
void addStars(Node& icon, int stars, float scale, bool labelled) {
  if (stars <= 0) return;
  const float size = Image("star_1.png").width() * scale;
  constexpr float kBelowEdge = 2, kBelowTop = 3;
  // The row is anchored at its middle and y runs upwards. Without a label, stars of size 20 have
  // their middle at 20 / 2 - 2 = 8 and reach from -2 to 18; with one, the middle is at 85 - 3 =
  // 82.
  icon.add(createStarRow(stars, size))
      .setPosition(kIconSize / 2, labelled ? kIconSize - kBelowTop : size / 2 - kBelowEdge);
}

void addShardTag(Node& icon) {
  icon.add<Image>("chip.png").setName("Image_Chip").setPosition(icon.width() - 8, icon.height() - 8);
}

std::unique_ptr<Image> heroView(const GameData& data, const HeroId& heroId) {
  const HeroBase* hero = data.QX_M_HERO.find(heroId);
  if (!hero) return nullptr;
  auto view = plate(rarityFrame(hero->quality));
  view->add(createCharImg(*hero)).center();
  return view;
}

/// The frame and the picture of an item; null when its hero or class has no row.
std::unique_ptr<Image> bareIcon(AppBase& app, const ItemId& itemid, const ItemInfo& info, int rare,
                                bool labelled) {
  const GameData& data = app.data();
  // Hero cards are settled before the switch on kind. The card's row gives hero and stars, and the
  // frame follows the hero's quality, so `rare` has no effect on them.
  if (const auto cardId = isHero(data, itemid)) {
    const HeroCard& card = data.QX_HEROLOOT.at(*cardId);
    auto view = heroView(data, card.heroid);
    if (view) addStars(*view, card.star, kItemStarScale, labelled);
    return view;
  }
  // The first group has frame 4 whatever `rare` says, and only the default case uses `rare`.
  switch (info.kind) {
    case ItemKind::Coin:
    case ItemKind::Jewel:
    case ItemKind::Mojin:
    case ItemKind::Ladder:
    case ItemKind::Exp:
    case ItemKind::Unionbi:
    case ItemKind::Zhandou:
    case ItemKind::Gachastone: return createImageViewCustom(info.imgName, 4);
    case ItemKind::HeadIcon: {
      auto avatar = plate(info.imgName);
      avatar->add(plate("item_bg_5_2.png")).center();
      return avatar;
    }
    case ItemKind::Talent: {
      auto leader = createImageleaderHeroById(app, TalentId(itemid.str()));
      if (leader) leader->setTouchEnabled(false);
      return leader;
    }
    case ItemKind::Libao: return plate(info.imgName);
    default: return createImageViewCustom(info.imgName, rare);
  }
}

template <class Reward, class MakeIcon>
std::unique_ptr<Node> rowOf(std::span<const Reward> rewards, const RewardRowOptions& options,
                            MakeIcon makeIcon) {
  std::vector<std::unique_ptr<Node>> icons;
  for (const Reward& reward : rewards) icons.push_back(makeIcon(reward));
  return createIconRow(std::move(icons), options);
}

void addName(Node& icon, std::function<std::string()> name, int rare) {
  constexpr float kWidest = 100;
  // The caption is already as small as reads well, so a name too long loses its end.
  Text& label = icon.add<Text>().setStyle("caption").setName("Text_Name").setColor(RARE_COLOR(rare));
  limitStringWidth(label.setPosition(kIconSize / 2, -13), std::move(name), kWidest);
}

}  // namespace

std::string amountText(int64_t amount) {
  return amount < 100'000 ? std::to_string(amount) : formatNum(static_cast<double>(amount));
}

std::string countLabel(int64_t count) {
  if (count < 10'000) return fmt::format("x{}", count);
  constexpr std::pair<int64_t, char> kUnits[] = {{1'000'000'000, 'B'}, {1'000'000, 'M'}, {1000, 'K'}};
  // The search cannot run off the end: the early return leaves only counts of 10,000 or more, and
  // the last unit is 1000.
  const auto [unit, letter] = *std::ranges::find_if(kUnits, [&](const auto& u) { return count >= u.first; });
  // Three figures, cut rather than rounded, so that a count never shows more than there is.
  const int64_t whole = count / unit;
  // The whole part decides how many of the three figures are left for decimals: 1,234,567 gives
  // x1.23M, 12,345 gives x12.3K and 200,000 gives x200K.
  const int decimals = whole >= 100 ? 0 : whole >= 10 ? 1 : 2;
  // A hundredth of the unit yields the first two decimals, and the padding keeps a leading zero:
  // 1,050,000 / 10,000 % 100 is 5, written 05, hence x1.05M and not x1.5M. Zeros at the end are
  // then dropped, so 10,050 becomes x10K.
  std::string fraction = fmt::format("{:02}", count / (unit / 100) % 100).substr(0, decimals);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  return fmt::format("x{}{}{}{}", whole, fraction.empty() ? "" : ".", fraction, letter);
}

std::string rarityFrame(int rare) {
  // A rarity out of range takes the nearest frame: 0 gives item_color_1.png and 9 gives
  // item_color_6.png.
  return fmt::format("item_color_{}.png", std::clamp(rare, 1, 6));
}

std::unique_ptr<Image> createImageViewById(AppBase& app, const ItemId& itemid, const IconOptions& options) {
  const ItemInfo info = app.session().myData.getInfoByItem(itemid, options.order, options.infoId);
  const int rare = options.rare.value_or(info.rare);
  // Label and cost both sit at the lower edge, so either one sends a card's stars to the upper.
  // `bareIcon` has to be told, because it places the stars before the label exists.
  auto icon = bareIcon(app, itemid, info, rare, !options.label.empty() || options.tcount);
  // An item without a row still yields a bare frame, so the result is never null and
  // `createTouchImageViewById` can use it untested.
  if (!icon) return plate(rarityFrame(1));

  if (!options.label.empty()) addIconLabel(*icon, options.label);
  if (options.showName) {
    addName(*icon, inEveryLanguage([&] {
      return app.session().myData.getInfoByItem(itemid, options.order, options.infoId).name;
    }),
            rare);
  }
  if (const auto& cost = options.tcount) {
    icon->add(createHasCount(cost->need, cost->own)).setPosition(kIconSize / 2, kLabelY);
  }
  if (info.kind == ItemKind::Chip) addShardTag(*icon);
  icon->setName("item");
  return icon;
}

std::unique_ptr<Image> createTouchImageViewById(AppBase& app, const ItemId& itemid,
                                                std::optional<int64_t> count, IconOptions options) {
  // A given count replaces the label that the caller put in `options`.
  if (count) options.label = countLabel(*count);
  auto icon = createImageViewById(app, itemid, options);
  const route::ItemDetail detail{
      .itemid = itemid, .count = count, .order = options.order, .infoId = options.infoId};
  // The detail is captured by value because the tap comes after the arguments are gone; `app` is
  // held by reference and must outlive the icon.
  icon->onClick([&app, detail] { app.open(detail); });
  return icon;
}

void enableShowDetail(AppBase& app, Node& node, const ItemId& itemid, std::optional<int64_t> count,
                      std::function<void()> onClose) {
  const route::ItemDetail detail{.itemid = itemid, .count = count, .onClose = std::move(onClose)};
  node.onClick([&app, detail] { app.open(detail); });
}

std::unique_ptr<Image> createRewardIcon(AppBase& app, const RewardInfo& reward) {
  const ItemKind kind = itemKind(app.data(), reward.itemid);
  const bool single = kind == ItemKind::Equip || kind == ItemKind::Armor || kind == ItemKind::Hero;
  const IconOptions options{.label = single ? "" : countLabel(reward.count), .infoId = reward.infoId};
  // A reward with an image of its own is drawn from that image and its own rarity, without a count
  // label. The same look goes into `detail.piece` below, so that the detail can match the icon.
  auto icon = reward.img.empty() ? createImageViewById(app, reward.itemid, options)
                                 : createImageViewCustom(itemImagePath(reward.img), reward.rare);
  route::ItemDetail detail{.itemid = reward.itemid, .count = reward.count, .infoId = reward.infoId};
  if (!reward.img.empty()) detail.piece = {.name = reward.name, .img = reward.img, .rare = reward.rare};
  icon->setName("item").onClick([&app, detail] { app.open(detail); });
  return icon;
}

std::unique_ptr<Image> createImageViewCustom(std::string_view imgName, int rare) {
  auto icon = plate(rarityFrame(rare));
  addPicture(*icon, imgName);
  return icon;
}

std::unique_ptr<Image> createImageHero(AppBase& app, const HeroId& heroId, int star,
                                       std::optional<int> level) {
  auto icon = heroView(app.data(), heroId);
  if (!icon) return nullptr;
  addStars(*icon, star, kHeroStarScale, level.has_value());
  addLevel(*icon, level);
  return icon;
}

std::unique_ptr<Button> createImageleaderHero(const TalentBase& talent, std::optional<int> level) {
  auto icon = plate<Button>("hero_kuang5_quv.png");
  icon->setName("ButtonHero").add(createCharImg(talent)).center();
  addLevel(*icon, level);
  return icon;
}

std::unique_ptr<Button> createImageleaderHeroById(AppBase& app, const TalentId& id,
                                                  std::optional<int> level) {
  const TalentBase* talent = app.data().QX_TALENT.find(id);
  return talent ? createImageleaderHero(*talent, level) : nullptr;
}

std::unique_ptr<Image> createEngineIcon(const EngineRow& engine) {
  return createImageViewCustom(itemImagePath(engine.img), engine.rare);
}

std::unique_ptr<Image> createSkillIcon(AppBase& app, const SkillId& skillId) {
  const SkillBase* skill = app.data().QX_M_SKILL.find(skillId);
  auto icon = plate(fmt::format("skill_color_{}.png", skill ? skillTagRarity(skill->skilltag) : 1));
  if (skill) addPicture(*icon, skill->iconPath());
  icon->setName("skillIcon");
  return icon;
}

// `picture_` points at a child that the icon owns. The size is set before the labels are added,
// because they take their place from `width()`.
EquipIcon::EquipIcon(const Equipment& piece, EquipLabel show)
    : picture_(&addPicture(*this, piece.imagePath())) {
  setName("equipIcon").setSize(kIconSize, kIconSize);
  updateEquipIcon(piece);
  if (show == EquipLabel::ItemPower) addIconLabel(*this, fmt::format("iLv.{}", piece.ipower));
  if (show == EquipLabel::Zhanli) addPowerLabel(*this, piece.zhanli());
}

void EquipIcon::updateEquipIcon(const Equipment& piece) {
  setImage(rarityFrame(piece.rarity()));
  picture_->setImage(piece.imagePath());
}

std::unique_ptr<Button> createBtnByItem(AppBase& app, const ItemCount& item, bool showCount) {
  constexpr float kSmallSize = 44;
  const ItemInfo info = app.session().myData.getInfoByItem(item.itemid);
  std::unique_ptr<Button> button;
  if (const auto cardId = isHero(app.data(), item.itemid)) {
    const HeroCard& card = app.data().QX_HEROLOOT.at(*cardId);
    // A card carries its count as the button's text in either case, so here `showCount` decides
    // only about the stars, which take the upper edge.
    button = HeroButton::create(app, card.heroid, {.customString = countLabel(item.count)});
    if (!button) return nullptr;
    if (showCount) addStars(*button, card.star, kItemStarScale, true);
  } else {
    button = plate<Button>(info.imgName, kSmallSize);
    if (showCount) addIconLabel(*button, countLabel(item.count)).setY(8);
  }
  if (info.kind == ItemKind::Chip) addShardTag(*button);
  return button;
}

std::unique_ptr<Node> createRewardRow(AppBase& app, std::span<const ItemCount> rewards,
                                      const RewardRowOptions& options) {
  return rowOf(rewards, options, [&](const ItemCount& reward) {
    return createTouchImageViewById(app, reward.itemid, reward.count, {.showName = options.showName});
  });
}

std::unique_ptr<Node> createRewardRow(AppBase& app, std::span<const RewardInfo> rewards,
                                      const RewardRowOptions& options) {
  return rowOf(rewards, options, [&](const RewardInfo& reward) {
    auto icon = createRewardIcon(app, reward);
    if (options.showName) {
      const auto info = [&] { return app.session().myData.getInfoByItem(reward.itemid, {}, reward.infoId); };
      addName(*icon, inEveryLanguage([&] { return info().name; }), info().rare);
    }
    return icon;
  });
}

std::unique_ptr<Node> createIconRow(std::vector<std::unique_ptr<Node>> icons,
                                    const RewardRowOptions& options) {
  auto row = std::make_unique<Node>();
  const float side = kIconSize * options.scale;
  float width = 0;
  for (auto& icon : icons) {
    // The first icon has no gap before it. Three icons at scale .8 are 68 wide each, so with the
    // default gap the row is 3 * 68 + 2 * 12 = 228.
    if (width > 0) width += options.gap;
    row->add(std::move(icon)).setScale(options.scale).setPosition(width + side / 2, side / 2);
    width += side;
  }
  row->setName("IconRow").setSize(width, side).setAnchor(.5f, .5f);
  // Shrinks the whole row, gaps included: 228 with a limit of 114 is drawn at half size. The label
  // pass must follow, since it needs the icon's scale times the row's. A scale that the caller
  // sets afterwards is not counted.
  if (options.maxWidth > 0 && width > options.maxWidth) row->setScale(options.maxWidth / width);
  for (Node* icon : row->children()) keepLabelsReadable(*icon, options.scale * row->scale());
  return row;
}

std::unique_ptr<Node> createStarRow(int count, float starSize, float maxWidth) {
  auto row = std::make_unique<Node>();
  // Neighbours lap by one unit until the row would pass `maxWidth`. Three stars of size 20 keep a
  // step of 19 and are 58 wide; five take (85 - 20) / 4 = 16.25 and end exactly at 85. A single
  // star skips the division by zero.
  const float step =
      count > 1 ? std::min(starSize - 1, (maxWidth - starSize) / static_cast<float>(count - 1)) : 0;
  for (int i = 0; i < count; ++i) {
    row->add(plate("star_1.png", starSize))
        .setPosition(starSize / 2 + step * static_cast<float>(i), starSize / 2);
  }
  const float width = count > 0 ? starSize + step * static_cast<float>(count - 1) : 0;
  row->setName("Stars").setSize(width, starSize).setAnchor(.5f, .5f);
  return row;
}

void keepLabelsReadable(Node& icon, float scale) {
  for (Node* child : icon.children()) {
    const float drawn = scale * child->scale();
    auto* label = dynamic_cast<Label*>(child);
    if (!label) {
      keepLabelsReadable(*child, drawn);
    } else if (label->fontSize() * drawn < kReadableFontSize) {
      TextStyle style = label->textStyle();
      // The font size is in the label's own units, so dividing by the drawn scale brings it out at
      // exactly the readable size: drawn at .5, it becomes twice `kReadableFontSize`.
      style.fontSize = kReadableFontSize / drawn;
      label->setTextStyle(style);
    }
  }
}

Text& addIconLabel(Node& icon, std::string_view text) {
  Text& label = icon.add<Text>(text).setStyle("icon_label").setName("Text_Label");
  return label.setPosition(icon.width() / 2, kLabelY);
}

Text& addPowerLabel(Node& icon, int64_t zhanli) {
  constexpr float kSignSize = 20;
  // The text may be 65 wide, which leaves 20 for the sign. It moves right by 9 to make room, and
  // the sign's middle goes to -9 in the label, so the sign spans -19 to 1 and laps one unit over
  // it.
  Text& label = addIconLabel(icon, amountText(zhanli)).setMaxWidth(kIconSize - kSignSize);
  label.setX(label.x() + kSignSize / 2 - 1);
  label.add(plate("power.png", kSignSize))
      .setName("Image_Power")
      .setPosition(1 - kSignSize / 2, label.height() / 2);
  return label;
}

// `count` is the need and `owncount` the stock, the reverse of the order shown. Exactly enough is
// enough: 5/5 stays white, while 4/5 colours the 4.
std::unique_ptr<RichText> createHasCount(int64_t count, int64_t owncount) {
  auto label = std::make_unique<RichText>();
  constexpr float kWidest = 116;
  const std::string own = amountText(owncount), need = amountText(count);
  // Two large amounts take two lines rather than a size too small to read.
  const bool broken = measureText(fmt::format("({}/{})", own, need), kReadableFontSize).width > kWidest;
  label->setStyle("icon_label").setName("Text_Count").setMaxWidth(kWidest).setAlign(Align::Center);
  label->addText("(").addText(own, owncount < count ? shortColor() : Color::white());
  label->addText(broken ? "/\n" + need + ")" : "/" + need + ")");
  return label;
}

void createCount(Node& img, NeedOwn tcount) {
  // Undoes the icon's scale: on an icon at .5 the label is scaled by 2 and hangs at -6, which is
  // drawn as 3. Set the icon's scale before this call, as a later change is not followed.
  const float scale = 1 / img.scale();
  Node& label = img.add(createHasCount(tcount.need, tcount.own)).setScale(scale);
  // The label hangs from just below the icon, however many lines it has.
  label.setAnchor(.5f, 1).setPosition(img.width() / 2, -3 * scale);
}

void setSize(Node& img, float width, float height) {
  if (img.width() <= 0 || img.height() <= 0) return;
  // The tighter side decides: 200 by 100 in a box of 50 by 50 takes min(.25, .5) and becomes 50 by
  // 25. A smaller picture is enlarged the same way.
  const float factor = std::min(width / img.width(), height / img.height());
  img.setSize(img.width() * factor, img.height() * factor);
}

std::unique_ptr<Image> createRedTips() {
  auto dot = std::make_unique<Image>();
  createRedTips(dot->setStyle("red_dot").setName("RedTips"));
  return dot;
}

Image& createRedTips(Image& image) {
  // The endless action keeps driving the scale between .8 and 1, so a scale set by the caller does
  // not last.
  return image.setSize(30, 30).run(
      act::repeatForever(act::sequence(act::scaleTo(.4, 1), act::scaleTo(.4, .8f))));
}

void setRedTips(Node& owner, bool shown) {
  // Looks at direct children only, so a dot deeper in the tree is not taken for the owner's. An
  // existing dot is reused, so repeated calls add no second one, and hiding a dot that was never
  // made does nothing.
  if (Node* dot = owner.directChild("RedTips")) {
    dot->setVisible(shown);
  } else if (shown) {
    owner.add(createRedTips());
  }
}

}  // namespace dw
