/*
 * Drives the campaign strip through the whole game in a harness: a test sets up progress, gear or
 * doses, taps nodes by name, and then reads the node tree, the session and the fixture's records
 * of what was sent. Progress set on the server reaches the client through the new login that goTo
 * makes. Two tests zero a request counter after their preparation, so that what follows is counted
 * alone. Time is skipped on the harness clock, so doses that last minutes run out within a test.
 */
#include "common/Formations.h"
#include "kit/stage/Backdrop.h"
#include "properties/world/Campaign.h"
#include "sandbox/Outfit.h"
#include "session/models/CampaignState.h"
#include "session/rules/LineUps.h"
#include "shell/GuideRegistry.h"
#include "shell/Sound.h"
#include "tests/areas/campaign/strip/StripFixture.h"

namespace dw {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

class CampaignStrip : public StripFixture {
 protected:
  // The cast is to a reference, so a node of another type throws instead of passing for unlit.
  bool lit() { return dynamic_cast<Image&>(game.node("Button_Jisu")).image() == "button_jisu_normal.png"; }
  const UserLevel& level() { return game.session().campaign.userLevel; }
};

TEST_F(CampaignStrip, NextLeadsIntoTheNewStagesSceneryAndMusic) {
  const auto& stages = game.data().QX_DAGUAN;
  // The first stage in the data with this scenery; the test starts on the stage before it, so it
  // cannot be stage 1.
  const int night = std::ranges::find(stages, "layer4", &StageRow::layer)->order;
  game.server().edit(Harness::kGuest, [](sandbox::Context& context) { sandbox::outfit(context, 40); });
  // The whole chain has to be cleared: with one event fewer the strip would still offer a fight
  // instead of Button_Next.
  goTo(night - 1, chainLength(game.data(), night - 1));
  EXPECT_FALSE(game.has("Button_Battle") || game.has("bg_level"));
  game.tap("Button_Next");
  game.tap("Button_Yes");

  EXPECT_THAT(game.text("Text_levelname"), StartsWith(std::to_string(night) + "-1."));
  EXPECT_TRUE(game.has("Button_Battle"));
  EXPECT_EQ(dynamic_cast<Backdrop&>(*game.node("Layout_Road").children().front()).scenery(), "layer4");
  EXPECT_EQ(game.app().sound().playingMusic(), "music/BG_night.ogg");
}

TEST_F(CampaignStrip, ANewLanguageRewritesTheSignsAlongTheRoad) {
  // Collects the images depth first, parents before children, so that two walks over the same tree
  // can be compared index by index.
  const auto pictures = [this] {
    std::vector<const Image*> shown;
    std::function<void(const Node&)> walk = [&](const Node& node) {
      if (const auto* image = dynamic_cast<const Image*>(&node)) shown.push_back(image);
      for (const Node* child : node.children()) walk(*child);
    };
    walk(game.node("PVE_Animation_Bg_Back"));
    return shown;
  };
  std::vector<const Texture*> english;
  // The textures are kept as addresses to compare with later, not to read through.
  for (const Image* image : pictures()) english.push_back(image->frame().texture);
  stringStore().setLanguage("ch");
  game.settle();
  const std::vector<const Image*> chinese = pictures();
  // The loop indexes both lists with one counter, so unequal sizes have to end the test here.
  ASSERT_EQ(chinese.size(), english.size());
  int rewritten = 0;
  for (size_t i = 0; i < chinese.size(); ++i) {
    EXPECT_EQ(chinese[i]->frame().texture, loadImage(chinese[i]->image()).texture) << chinese[i]->image();
    rewritten += chinese[i]->frame().texture != english[i];
  }
  stringStore().setLanguage("en");
  // The loop alone would also pass if no picture differed between the languages; at least one has
  // to.
  EXPECT_GT(rewritten, 0);
}

TEST_F(CampaignStrip, AnAreaAboveTheFightLevelIsExplainedAndNotAskedFor) {
  // Finds the last stage before the first that needs fight level 2 or more. If stages 2, 3 and 4
  // needed 1, 1 and 2, gate would stop at 3. The search relies on the data having such a stage.
  int gate = 1;
  while (fightLevelNeeded(game.data(), gate + 1) < 2) ++gate;
  goTo(gate, chainLength(game.data(), gate));
  fetches = 0;
  game.tap("Button_Battle");
  EXPECT_TRUE(game.sees(getMercenaryByLevel(game.data(), 2)->des.str()));
  EXPECT_EQ(fetches, 0);
}

TEST_F(CampaignStrip, TheStageListGoesBackAndNextCatchesUpAStageAtATime) {
  // Two events cleared in stage 4 make 4-3 the current event. From stage 2 the titles run "2.",
  // "3." and then "4-3.", with one tap on Button_Next between each two.
  goTo(4, 2);
  game.node("buttonlayer").child("Button_List").click();
  game.settle();
  EXPECT_FALSE(game.node("Layout_ChooseMapItem[5]").enabled());
  game.tap("Layout_ChooseMapItem[2]");
  for (const char* title : {"2.", "3."}) {
    EXPECT_THAT(game.text("Text_levelname"), StartsWith(title));
    game.tap("Button_Next");
  }
  EXPECT_THAT(game.text("Text_levelname"), StartsWith("4-3."));
}

TEST_F(CampaignStrip, AFullSquadShootsZombiesWithoutPilingUpNodes) {
  game.edit([](sandbox::Context& context) { sandbox::outfit(context, 78); });
  const size_t members = getUsingTeam(game.session()).size();
  EXPECT_EQ(screen::findAll("playerSkeleton").size(), members);
  game.waitFor("PVE_Animation_Role/GainMark");
  game.wait(30);
  // The bound does not depend on how long the squad has been shooting, so nodes left behind by
  // shots would exceed it during the wait.
  constexpr size_t kPoolAndPassingEffects = 8 + 6;
  EXPECT_LE(game.node("PVE_Animation_Role").childCount(), members + kPoolAndPassingEffects);
}

TEST_F(CampaignStrip, ZombiesComeDownOneLaneToFallAheadOfTheSquad) {
  const std::vector<Node*> walkers = screen::findAll("playerSkeleton");
  const auto formation = HERO_MY_POSITION(static_cast<int>(walkers.size()));
  for (size_t i = 0; i < walkers.size(); ++i) {
    // Formation places are shifted and scaled to the strip: a place at (130, 167) gives x = 240 /
    // 1.2 - 10 = 190 and y = 100 + 25 = 125.
    EXPECT_EQ(walkers[i]->position(), Vec2((formation[i].x + 110) / 1.2f - 10, formation[i].y / 1.67f + 25));
  }
  game.waitFor("PVE_Animation_Role/Zombie");
  // Seen a frame or two after it set off.
  const Vec2 start = game.node("PVE_Animation_Role/Zombie").position();
  EXPECT_NEAR(start.y, 100, 5);
  EXPECT_GE(start.x, 640);
  EXPECT_LE(start.x, 940);

  game.waitFor("PVE_Animation_Role/GainMark");
  const float sign = game.node("PVE_Animation_Role/GainMark").y();
  EXPECT_GE(sign, 150);
  EXPECT_LE(sign, 195) << "a frame's rise at most";
}

TEST_F(CampaignStrip, TappingAWalkerSoonStartsABoostThatShowsUntilItRunsOut) {
  const Vec2 walker = game.pointOf("playerSkeleton");
  int taps = 0;
  // How many taps it takes is left open; the limit of 200 ends the loop if the fire does not show.
  for (; taps < 200 && !game.has("playerSkeleton/Fire"); ++taps) game.tapAtOnce(walker);
  // With the network stalled, the button has to light up from what the client knows, before a
  // reply can arrive.
  game.network().stalled = true;
  game.step();
  EXPECT_TRUE(lit());
  game.network().stalled = false;
  game.settle();
  EXPECT_EQ(hormoneRequests, 1);
  EXPECT_TRUE(lit() && game.has("playerSkeleton/Fire"));

  // Sixteen minutes outlast the single dose, as two doses last about 32 in the test of the box.
  game.skip(16 * 60);
  game.settle();
  EXPECT_EQ(level().hormoneTotalCount, 0);
  EXPECT_FALSE(lit() || game.has("playerSkeleton/Fire"));
}

TEST_F(CampaignStrip, TheHormoneBoxCountsDownAndAsksAgainAtTheUpgradeAndAtTheEnd) {
  for (int dose = 0; dose < 2; ++dose) game.app().guide().perform("injectHormone");
  game.settle();
  game.tap("Button_Jisu");
  EXPECT_EQ(game.text("Text_num"), "2/14");
  EXPECT_EQ(game.text("Layout_Buff_3/Text_name"), "+3%");
  // Injecting the two doses sent requests of this same kind, which must not count below.
  hormoneRequests = 0;
  const auto passMinutes = [&](int minutes) {
    game.skip(60 * minutes);
    game.settle();
  };

  passMinutes(20);
  // Two doses last about 32 minutes, so 20 minutes leave just under 12; the last digit of the
  // seconds is left open. The first dose is used up by then, hence 1/14.
  EXPECT_THAT(game.text("Text_Time"), StartsWith("0:11:5"));
  EXPECT_EQ(game.text("Text_num"), "1/14");
  EXPECT_EQ(hormoneRequests, 0);
  passMinutes(10);
  EXPECT_EQ(hormoneRequests, 1);
  EXPECT_EQ(game.text("Text_Total_Level"), "4");
  // Forty minutes in total are past the end of both doses, which brings the second request.
  passMinutes(10);
  EXPECT_EQ(hormoneRequests, 2);
  EXPECT_EQ(game.text("Text_tips"), MY_STRING("hormoneUpgradeDes2"));

  game.tap("Button_teach");
  EXPECT_THAT(tours, ElementsAre(Tour{0, 9}));
}

// The strip and the box read the doses from the player each frame: one whose reply was lost counts after the
// read.
TEST_F(CampaignStrip, ADoseWhoseReplyWasLostCountsAfterTheRead) {
  game.app().guide().perform("injectHormone");
  game.settle();
  // Set after the first dose has settled, so the fault hits the second one: the server counts it,
  // but the client hears nothing and learns of it from the read.
  game.network().spoil(Loopback::Fault::Drop, Loopback::carrying("levelLootResultCommand"));
  game.app().guide().perform("injectHormone");
  game.settle();
  EXPECT_FALSE(game.session().netcmd.stale());
  EXPECT_EQ(level().hormoneTotalCount, 2);
  EXPECT_TRUE(lit());
  game.tap("Button_Jisu");
  EXPECT_EQ(game.text("Text_num"), "2/14");
}

TEST_F(CampaignStrip, HormonesAtTheTopShowNothingFurther) {
  game.edit([](sandbox::Context& context) {
    for (auto& hormone : *context.player.mutable_level()->mutable_hormone()) hormone.set_level(30);
  });
  game.tap("Button_Jisu");
  // The total is a sum over the hormones: three at level 30 make 90.
  EXPECT_EQ(game.text("Text_Total_Level"), "90");
  EXPECT_FALSE(game.has("MsgBox_jisu/Bar_Fragment") || game.has("MsgBox_jisu/Button_Info"));
}

}  // namespace
}  // namespace dw
