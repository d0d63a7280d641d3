/*
 * Checks the icons for items, heroes, skills and players, and the labels, tooltips and summaries
 * that go with them. Most tests create a widget from the game data and then look at its named
 * children, so they depend on those names staying as they are. The fixture holds a veteran's game
 * and a reference to the first hero of the roster, which a test may change in place. Touches go to
 * the director directly where the moment between press and release matters.
 */
#include "kit/icons/Icons.h"

#include <gmock/gmock.h>

#include "common/Settings.h"
#include "kit/dialogs/SkillTips.h"
#include "kit/icons/HeadIcon.h"
#include "kit/icons/HeroButton.h"
#include "kit/rewards/Celebrations.h"
#include "platform/scene/Director.h"
#include "properties/GameData.h"
#include "session/Session.h"
#include "session/models/HeroRoster.h"
#include "session/models/TitleHolders.h"
#include "tools/drive/Harness.h"

namespace dw {
namespace {

class Icons : public testing::Test {
 protected:
  Harness game{{.player = Player::Veteran}};
  AppBase& app = game.app();
  const GameData& data = game.data();
  MyHero& hero = game.session().myHero.data.front();
};

// A missing picture is an error in the log, which fails the test.
TEST(CountLabel, OneShortFormForEveryCountOfAGrid) {
  // Counts below 10,000 stay whole; from there on at most three digits are kept and the rest is
  // cut off, not rounded. So 12,345 gives 12.3K and 999,999 gives 999K, while 1,005,000 comes to
  // 1.00 and loses its zeros.
  const std::pair<int64_t, const char*> cases[] = {
      {5, "x5"},
      {9999, "x9999"},
      {10'000, "x10K"},
      {12'345, "x12.3K"},
      {50'000, "x50K"},
      {200'000, "x200K"},
      {999'999, "x999K"},
      {1'005'000, "x1M"},
      {1'234'567, "x1.23M"},
      {3'000'000'000, "x3B"},
  };
  for (const auto& [count, text] : cases) EXPECT_EQ(countLabel(count), text) << count;
}

TEST_F(Icons, EveryItemAndSkillHasItsPictures) {
  const auto draw = [&](const auto& table) {
    for (const auto& row : table)
      EXPECT_EQ(createImageViewById(app, ItemId(row.rowKey().str()))->name(), "item");
  };
  std::apply([&](const auto&... tables) { (draw(tables), ...); },
             std::tie(data.QX_TALENT, data.QX_CURRENCY, data.QX_EQUIP, data.QX_ARMOR, data.QX_ENGINE,
                      data.QX_CHIP, data.QX_MATERIAL, data.QX_PACKAGE, data.QX_LIBAO, data.QX_HEROLOOT,
                      data.QX_TOUXIANG, data.QX_TOUXIANGKUANG));
  for (const HeroBase& kind : data.QX_M_HERO) {
    for (const HeroSkill& skill : kind.skill) createSkillIcon(app, skill.skillid);
  }
}

TEST_F(Icons, GoldAndHeroesKeepTheirFrameWhateverRarityIsAsked) {
  const HeroCard& card = data.QX_HEROLOOT.front();
  // Rarity 1 is asked for in each case. Gold still gets frame 4 and the hero card the quality of
  // its hero, while the material 28201 does take the 1.
  const std::pair<ItemId, int> cases[] = {
      {ItemId("1001"), 4}, {card.itemid, data.QX_M_HERO.at(card.heroid).quality}, {ItemId("28201"), 1}};
  for (const auto& [item, frame] : cases) {
    EXPECT_EQ(createImageViewById(app, item, {.rare = 1})->image(), rarityFrame(frame)) << item.str();
  }
  const auto shard = createImageViewById(app, data.QX_M_HERO.at(card.heroid).chip);
  EXPECT_TRUE(shard->find("Image_Chip"));
  EXPECT_TRUE(shard->find("Stars"));
}

TEST_F(Icons, AStarRowHangsBelowAnIconUnlessALabelTakesThatEdge) {
  const HeroCard& card = data.QX_HEROLOOT.front();
  struct Case {
    std::unique_ptr<Image> icon;
    float star, y;
  };
  // Without a label the stars sit at the lower edge, at 7.75 or 4.5 by the size of the icon. A
  // label, or the last argument of the hero icon, takes that edge and moves them up to 82.
  Case cases[] = {
      {createImageViewById(app, card.itemid), 19.5f, 7.75f},
      {createImageViewById(app, card.itemid, {.label = "x3"}), 19.5f, 82},
      {createImageHero(app, card.heroid, 2), 13, 4.5f},
      {createImageHero(app, card.heroid, 2, 10), 13, 82},
  };
  for (const Case& c : cases) {
    const Node& stars = c.icon->child("Stars");
    EXPECT_FLOAT_EQ(stars.y(), c.y);
    EXPECT_FLOAT_EQ(stars.children().front()->width(), c.star);
  }
}

TEST_F(Icons, AHeroButtonShowsWhatTheListIsSortedBy) {
  // An index that is not in the roster yields no button instead of an empty one.
  EXPECT_FALSE(HeroButton::create(app, hero.heroId, {.heroIndex = 987654}));
  const auto button = HeroButton::create(app, hero.heroId, {.heroIndex = hero.heroIndex});
  // The button reads the sort key from the settings only when it is updated, so the key is stored
  // first. A missing label counts as empty text.
  const auto sortBy = [&](const char* key) {
    app.settings().set(setting::SORT_TAG, key);
    button->update_hero();
    const Text* label = button->find<Text>("Text_Label");
    return label ? label->text() : "";
  };
  hero.heroLv = 12;
  hero.star = 5;
  hero.rank = 3;
  EXPECT_EQ(sortBy("heroLv"), "Lv.12");
  // Sorting by star shows the five stars in place of a label, and the next key has to take them
  // away again.
  EXPECT_EQ(sortBy("star"), "");
  EXPECT_EQ(button->child("Stars").childCount(), 5u);
  EXPECT_EQ(sortBy("zhanli"), std::to_string(game.session().myHero.get_zhanli(hero)));
  EXPECT_FALSE(button->find("Stars"));
  EXPECT_EQ(sortBy("rank"), "+3");
}

TEST_F(Icons, AHeadIconFallsBackToTheDefaultFrameAndKeepsItsAction) {
  int taps = 0;
  HeadIcon head(app, {.icon = ItemId("61003"), .frame = ItemId("65004")}, [&] { ++taps; });
  // Empty details replace both the icon and the frame: frame 65004 gives way to 65001. The tap
  // action was given at construction and must survive the update.
  head.updateHeadIcon({});
  EXPECT_EQ(head.child<Image>("Image_Frame").image(), data.QX_TOUXIANGKUANG.at(ItemId("65001")).img + ".png");
  EXPECT_THAT(head.image(), testing::StartsWith("avatar/"));
  head.click();
  EXPECT_EQ(taps, 1);
}

TEST_F(Icons, AHeadIconShowsItsPlayersFirstTitle) {
  // User 5 holds titles 17 and 3, and the lower number is shown although 17 is listed first. Title
  // 1 belongs to user 4 alone, and user 6 holds none.
  game.session().titles._title = {{17, {5}}, {3, {4, 5}}, {1, {4}}};
  HeadIcon head(app, {.userId = 5});
  EXPECT_THAT(head.child<Image>("Image_Title").image(), testing::HasSubstr(data.QX_TITLE.at(3).img));
  head.updateHeadIcon({.userId = 6});
  EXPECT_FALSE(head.find("Image_Title"));
}

TEST_F(Icons, ATooltipStaysOnScreenWhileItsIconIsHeld) {
  const SkillId skill = data.QX_M_HERO.at(hero.heroId).skill.front().skillid;
  // The point is close to the right edge of a screen 640 wide and near its top, so the tooltip has
  // to shift left and open below the icon.
  const Vec2 corner = {600, 1240};
  Node& icon = dialogLayer(app).add(createSkillIcon(app, skill)).setPosition(corner);
  enableSkillTooltip(app, icon, skill, 1);

  director().touchDown(corner);
  const Rect box = game.node("SkillTooltip").worldBox();
  EXPECT_LE(box.right(), 640);
  EXPECT_LE(box.top(), icon.worldBox().y);
  director().touchUp(corner);
  EXPECT_FALSE(game.has("SkillTooltip"));

  director().touchDown(corner);
  // No release follows for an icon that is removed while held, so the tooltip has to notice by
  // itself that its icon is gone.
  icon.remove();
  game.step();
  EXPECT_FALSE(game.has("SkillTooltip"));
}

TEST_F(Icons, TheSkillDialogCountsBonusLevelsOnlyOnALearnedSkill) {
  const SkillId skill = data.QX_M_HERO.at(hero.heroId).skill.front().skillid;
  // A learned skill of level 3 with 2 bonus levels shows 5. At level 0 the bonus is ignored, or an
  // unlearned skill would look learned.
  for (const auto& [level, bonus, shown] : {std::tuple{3, 2, " LV5"}, {3, 0, " LV3"}, {0, 2, " LV0"}}) {
    showSkillDetail(app, skill, level, bonus);
    EXPECT_THAT(game.text("Layout_Skill/Text_Name"), testing::EndsWith(shown));
  }
}

TEST_F(Icons, TheStarUpSummaryOutlastsATapInItsFirstSecond) {
  // The second argument is the star count before the change. When it equals the present one
  // nothing was gained, and no summary appears.
  playStarupEffect(app, hero.star, {}, hero);
  EXPECT_FALSE(game.has("AdvanceSummary"));

  playStarupEffect(app, hero.star - 1, {}, hero);
  const Vec2 onTheLines = {320, 500};
  // This tap comes within the first second and must not close the summary; after the wait the same
  // tap does.
  game.tap(onTheLines);
  EXPECT_TRUE(game.has("AdvanceSummary"));
  game.wait(1);
  game.tap(onTheLines);
  EXPECT_FALSE(game.has("AdvanceSummary"));
}

// Under an icon, a name that fits at a readable size stays whole; a longer one is cut short, never made
// smaller.
TEST(IconNames, ANameIsReadableWholeOrCutShort) {
  Harness game{{.player = Player::Veteran, .language = "en"}};
  int cut = 0;
  for (const MaterialBase& row : game.data().QX_MATERIAL) {
    const std::string name = row.name.str();
    const auto icon = createImageViewById(game.app(), row.itemid, {.showName = true});
    const Text& label = icon->child<Text>("Text_Name");
    EXPECT_LE(label.width(), 101) << name;
    EXPECT_GE(label.drawnFontSize(), kReadableFontSize) << name;
    // The name is measured at the smallest readable size: up to 100 wide it must be shown whole,
    // otherwise the label must report a deliberate cut. The limit of 101 above leaves one unit of
    // slack.
    if (measureText(name, kReadableFontSize).width <= 100) {
      EXPECT_EQ(label.shownText(), name);
    } else {
      EXPECT_TRUE(label.cutOnPurpose()) << name;
      ++cut;
    }
  }
  // Without a single long name in the table the branch for cut names would never have been tried.
  EXPECT_GT(cut, 0);
}

}  // namespace
}  // namespace dw
