/*
 * Opens the gallery's sample views in each language, then again with the language changed while
 * the view is up, and compares the labels with those of a run that started in that language. The
 * two Gallery tests get the language as their parameter, and the set of names between them spares
 * views the comparison but not the change itself. The last test checks the label rules alone, on
 * labels built by hand.
 */
#include "tools/drive/Gallery.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <set>

#include "core/Strings.h"
#include "platform/scene/Director.h"
#include "platform/text/Text.h"
#include "shell/NodeHelpers.h"

namespace dw {

class Gallery : public testing::TestWithParam<std::string_view> {};

TEST_P(Gallery, EveryViewOpensWithNothingMissingOrCutOff) {
  for (const auto& [name, sample] : gallerySamples()) {
    // EXPECT_NO_THROW and not ASSERT, so that one broken view does not hide those after it.
    EXPECT_NO_THROW(showSample(sample, {.language = std::string(GetParam())}, std::nullopt)) << name;
  }
}

// Views that still show some texts in the language that they opened in, until they are opened again.
// A view leaves the list once it follows a change as a fresh run shows it.
const std::set<std::string_view> kKeepTheirOpeningLanguage = {
    "AdvanceDialog",
    "BattleBounty",
    "BattleCampaign",
    "BattleDetails",
    "BattleDuel",
    "BattleField",
    "BattleRaid",
    "BattleTwentyASide",
    "BattleUnionBoss",
    "BattleUnionMonster",
    "BountyRoom",
    "BountyRoomDetails",
    "BountyRoomMenu",
    "BountyRooms",
    "CallForHelp",
    "ChangeEquipAtTop",
    "EquipAdvance",
    "EquipAdvanceSummary",
    "EquipCompared",
    "EquipComparedEmptySlot",
    "EventBook",
    "EventDialogue",
    "EventExchange",
    "EventFromTheBook",
    "FightRecords",
    "FightRecordsShare",
    "FirstFightScene",
    "FriendAdd",
    "FriendMessage",
    "Friends",
    "GachaInfo",
    "GachaReveal55",
    "GachaSceneGear",
    "GachaSceneGold",
    "GuideGear",
    "GuideGearDraw",
    "GuideMask",
    "GuideRecruit",
    "HeadPickerFrames",
    "HeroAttributes",
    "HeroDetailOtherPlayer",
    "HeroDetailScene",
    "HeroListPage",
    "HeroPicker",
    "ItemDetailCurrency",
    "ItemDetailCustom",
    "ItemDetailMaterial",
    "ItemDetailNewEngine",
    "ItemDetailShard",
    "ItemDetailSparePiece",
    "ItemDetailSuit",
    "ItemDetailWeapon",
    "ItemDetailWornPiece",
    "LeadPageClasses",
    "LeadPopupOther",
    "LineUpEditorNewPlayer",
    "LineUpEngineList",
    "LineUpEngineSlots",
    "LineUpSetName",
    "LineUpSheet",
    "LineUpSheetOfAnother",
    "Mails",
    "MailsFriends",
    "MailsMineOccupier",
    "MainFightSceneNewPlayer",
    "MercenaryTips",
    "MineInfo",
    "MsgBox",
    "MsgBoxOk",
    "MsgBoxUntitled",
    "MsgScene",
    "MulPayPopup",
    "OlderHeroTrainingDialog",
    "OlderHeroTrainingFavourites",
    "OlderHonourShop",
    "PayPopup",
    "PayPopupBagRoom",
    "PaySheet",
    "PokedexArmour",
    "PokedexEngines",
    "PokedexWeapons",
    "ProgressToasts",
    "PvpArena",
    "PvpArenaRanking",
    "PvpFieldMap1",
    "PvpFieldMap2",
    "PvpFieldMap3",
    "PvpFieldMap4",
    "PvpFieldMap5",
    "PvpFieldsUnloaded",
    "PvpLadder",
    "PvpLadderBuy",
    "PvpLadderRules",
    "PvpMine",
    "PvpMonster",
    "PvpRobList",
    "PvpRobListSpent",
    "RaidBountyPicker",
    "RaidListOpen",
    "RaidListRanking",
    "RaidPicker",
    "RankList",
    "RankUpSummary",
    "Rankings",
    "RankingsUnions",
    "ResetHeroes",
    "RuleDialog",
    "RuleDialogMarkup",
    "SellHeroes",
    "ShopCommon",
    "ShopConquest",
    "ShopHonour",
    "ShopRules",
    "ShopShortfall",
    "SignIn",
    "SignInMilestones",
    "SkillDetail",
    "SkillTooltip",
    "SkillUp",
    "StarUp",
    "Storehouse",
    "StorehouseCompose",
    "StorehouseDetail",
    "StorehouseEmpty",
    "StorehousePetRecipe",
    "StorehouseRecipe",
    "StorehouseSell",
    "StorehouseShardChoice",
    "StorehouseSort",
    "StorehouseSoulStone",
    "StorehouseUse",
    "TalentSkillUp",
    "TalentSkills",
    "UnionBossDetail",
    "UnionBossRanking",
    "UnionBossRewards",
    "UnionChannel",
    "UnionChat",
    "UnionCreate",
    "UnionCreateLastEmblem",
    "UnionHome",
    "UnionHomeLastEmblem",
    "UnionLineUp",
    "UnionList",
    "UnionListSearch",
    "UnionManageMenu",
    "UnionMember",
    "UnionMemberJobs",
    "UnionNotice",
    "UnionRules",
    "UnionSearch",
    "UnlockDialog",
    "UserDetail",
    "UserDetailFriend",
    "VipPack",
    "VipPerks",
};

TEST_P(Gallery, EveryViewReadsAsWellAfterTheLanguageChanges) {
  const std::string language(GetParam());
  // Picks the first language unless that is the one under test, and then the second: of A, B and
  // C, A is paired with B, while B and C are paired with A. The list needs at least two entries.
  const std::string other(language == LOCALIZATION_LANGUAGES[0] ? LOCALIZATION_LANGUAGES[1]
                                                                : LOCALIZATION_LANGUAGES[0]);
  for (const auto& [name, sample] : gallerySamples()) {
    std::vector<std::string> switched;
    EXPECT_NO_THROW(
        switched = showSample(sample, {.language = other, .serverLanguage = other}, std::nullopt, language))
        << name;
    // Comes after the run above, so a view on the list must still get through the change without
    // throwing.
    if (kKeepTheirOpeningLanguage.contains(name)) continue;
    std::vector<std::string> fresh;
    // The server's language is `other` in both runs, so texts that the server worded are equal on
    // both sides and drop out of the comparison.
    EXPECT_NO_THROW(fresh = showSample(sample, {.language = language, .serverLanguage = other}, std::nullopt))
        << name;
    // Every label reads, and is as large, as in a run that started in the language. What the server
    // worded stays as it came.
    std::vector<std::string> stale;
    std::vector<std::string> missing;
    // Both lists must come sorted, as set_difference requires. Repeats count: a, b, b after the
    // change against a, b, c in a fresh run leaves b as stale and c as missing.
    std::ranges::set_difference(switched, fresh, std::back_inserter(stale));
    std::ranges::set_difference(fresh, switched, std::back_inserter(missing));
    const auto lines = [](const std::vector<std::string>& words) {
      return fmt::format("\n  {}", fmt::join(words, "\n  "));
    };
    EXPECT_TRUE(stale.empty() && missing.empty())
        << name << " after the change:" << lines(stale) << "\nin a fresh run:" << lines(missing);
  }
  // The samples switch the language of the shared string store, so it is set once more, whichever
  // run came last.
  stringStore().setLanguage(language);
}

// The language becomes the end of the test's name, so it must be unique and made of letters,
// digits and underscores only.
INSTANTIATE_TEST_SUITE_P(, Gallery, testing::ValuesIn(LOCALIZATION_LANGUAGES),
                         [](const auto& info) { return std::string(info.param); });

TEST(LabelFaults, NameTheLabelsTooSmallToReadAndThoseCutByAccident) {
  Harness game({.player = Player::None});
  Node& root = director().scene().add<Node>();
  root.setName("Fixture");
  root.add<Text>("small", 16).setName("Small");
  root.add<Text>("shrunk", 24).setMaxWidth(20).setName("Shrunk");
  // The parent's scale counts too: 24 at half scale is drawn at 12.
  root.add<Node>().setScale(.5f).add<Text>("scaled", 24).setName("Scaled");
  // Exactly at the limit is still readable, so this label must not be named.
  root.add<Text>("just readable", kReadableFontSize).setName("Readable");
  root.add<Text>("cut...", 24).setName("CutByHand");
  // Ends up cut like the label above, but through limitStringWidth, which marks the cut as meant.
  limitStringWidth(root.add<Text>("", 24).setName("CutOnPurpose"), "a name far too long", 60);
  game.step();

  std::set<std::string> named;
  for (const std::string& fault : labelFaults()) {
    // Takes the label's name from between "Fixture/", which is 8 characters long, and the first
    // colon: in "Fixture/Small: ..." the colon is at 13, and 13 - 0 - 8 leaves the 5 letters of
    // "Small". Faults of labels outside the fixture are passed over.
    if (const auto at = fault.find("Fixture/"); at != std::string::npos)
      named.insert(fault.substr(at + 8, fault.find(':') - at - 8));
  }
  // The set keeps its names in alphabetical order, which ElementsAre depends on.
  EXPECT_THAT(named, testing::ElementsAre("CutByHand", "Scaled", "Shrunk", "Small"));
}

}  // namespace dw
