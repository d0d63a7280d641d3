#include <gmock/gmock.h>

#include <map>
#include <set>

#include "platform/scene/Director.h"
#include "platform/scene/Sprite.h"
#include "properties/items/ItemInfo.h"
#include "properties/propertiesLoader.h"
#include "properties/table/Reader.h"
#include "tests/support/ShippedData.h"

namespace dw {
namespace {

class TablePicturesTest : public ::testing::Test {
 protected:
  void want(const std::string& file) {
    if (!imageExists(file)) missing_.insert(file);
  }

  /// An empty `img` means that the row has no picture.
  void wantAll(const auto& rows, const std::string& folder, const char* ending = ".png") {
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) {
      if (!row.img.empty()) want(folder + row.img + ending);
    }
  }

  const GameData& data_ = test::shippedData();
  Director director_{{.resources = SearchPaths::shipped(), .headless = true}};
  std::set<std::string> missing_;
};

TEST_F(TablePicturesTest, EveryPictureThatARowNamesHasAFile) {
  const auto wantItems = [this](const auto&... tables) { (wantAll(tables, "skill/"), ...); };
  wantItems(data_.QX_MATERIAL, data_.QX_CHIP, data_.QX_PACKAGE, data_.QX_ENGINE, data_.QX_TITLE, data_.QX_PET,
            data_.QX_ENCHANTING, data_.QX_RMB, data_.QX_RMB1, data_.QX_SHOPSHENMI);
  const auto wantPlain = [this](const auto&... tables) { (wantAll(tables, ""), ...); };
  wantPlain(data_.QX_TOUXIANG, data_.QX_TOUXIANGKUANG, data_.QX_TASKKAIFU1, data_.QX_TASKRICHANG,
            data_.ZUB_REGION2, data_.ZUB_REGIONTRASH);
  wantAll(data_.QX_M_STATE, "state/");
  wantAll(data_.ZUB_CLEARFOOD, "food/");
  wantAll(data_.QX_PVPFIELD, "", ".jpg");

  for (const auto& skill : data_.QX_M_SKILL) want(skill.iconPath());
  for (const auto& weapon : data_.QX_EQUIP) wantItems(weapon.list);
  for (const auto& armor : data_.QX_ARMOR) wantItems(armor.list);
  for (const auto& type : data_.QX_EQUIPTYPEAFFIX) wantItems(type.imgs);
  for (const auto& type : data_.QX_EQUIPTN) {
    if (type.img) want(itemImagePath(*type.img));
  }
  for (const auto& currency : data_.QX_CURRENCY) {
    const std::string picture = getInfoByItem(data_, currency.itemid).imgName;
    if (!picture.empty()) want(picture);
  }
  for (const auto& field : data_.QX_PVPFIELD) {
    want(field.buffimg + ".png");
    wantAll(field.kuangdian, "Mine/", "_1.png");
  }
  for (const auto& stage : data_.QX_DAGUAN) {
    want("mapbg/" + stage.map + ".png");
    for (const char* part : {"_sky", "_earth", "_back", "_front"}) want(stage.layer + part + ".png");
  }
  EXPECT_THAT(missing_, ::testing::IsEmpty());
}

// An item that no table describes shows as an empty frame with no name, wherever it is a reward, a cost or
// a product. A row's own key is no use of it.
TEST_F(TablePicturesTest, EveryItemThatATableNamesHasANameAndAPicture) {
  std::map<std::string, std::string> used;  // id: the first place that names it
  table::Reader reader([&used](const table::Cell& cell, std::type_index type) {
    if (type != typeid(ItemId) || cell.text().empty()) return;
    const std::string place = cell.place();
    if (!place.ends_with(fmt::format("(\"{}\"), column {}", cell.text(), cell.name())))
      used.emplace(cell.text(), place);
  });
  loadGameData(SearchPaths::shipped(), reader);
  for (const auto& [id, place] : used) {
    const ItemInfo info = getInfoByItem(data_, ItemId(id));
    // A class is drawn as its protagonist, a gift pack and a random piece of gear as what they hold, and a
    // food only in the training dialog, from its own row.
    const bool drawnElsewhere = info.kind == ItemKind::Talent || info.kind == ItemKind::Libao ||
                                data_.ZUB_CLEARFOOD.contains(ItemId(id)) || id == EQUIPMENT_ID.str() ||
                                id == ARMOR_ID.str();
    if (drawnElsewhere) continue;
    EXPECT_FALSE(info.name.empty()) << place << ": no name";
    EXPECT_TRUE(!info.imgName.empty() && imageExists(info.imgName)) << place << ": no picture";
  }
}

// Earth and back scroll together, so with different widths the houses would slide off their pavement.
TEST_F(TablePicturesTest, TheRowsOfASceneryRepeatTogether) {
  for (const auto& stage : data_.QX_DAGUAN) {
    EXPECT_EQ(Image(stage.layer + "_earth.png").width(), Image(stage.layer + "_back.png").width())
        << stage.layer;
  }
}

}  // namespace
}  // namespace dw
