#include "core/Calendar.h"
#include "core/Strings.h"
#include "session/models/ActivityProgress.h"
#include "session/models/BoardCache.h"
#include "session/models/FriendList.h"
#include "session/models/HeroRoster.h"
#include "session/models/ItemBag.h"
#include "session/models/Mailbox.h"
#include "session/models/NoticeState.h"
#include "session/models/PlayerData.h"
#include "session/models/PropBag.h"
#include "session/models/RaidState.h"
#include "session/models/ShopCache.h"
#include "session/models/TalentModel.h"
#include "session/models/TeamModel.h"
#include "session/models/TitleHolders.h"
#include "session/models/UnlockState.h"
#include "tests/session/SessionTest.h"

namespace dw::test {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Key;
using testing::Optional;
using testing::Pair;

using RepliesTest = SessionTest;

TEST_F(RepliesTest, APlayerRecordChangesOnlyWhatItCarries) {
  receive(R"(userInfoCommand { user { coin: 1 jewel: 2 vip: 3 icon: "61003" frame: "65002" composeSkill: "2|x"
                                      growJewelCount { recharged: 1 } growJewelCount {}
                                      unionBossRecord { bossId: "200001" count: 2 } } }
             userTeamListCommand { userTeam { id: 20 } userTeam { id: 10 } })");
  receive(R"(userInfoCommand { user { coin: 9 vip: 0 frame: "" growJewelCount { recharged: 4 } } })");

  const PlayerProfile& profile = session.myCommon;
  EXPECT_EQ(profile._coin, 9);
  EXPECT_EQ(profile._jewel, 2);
  EXPECT_EQ(profile._vip, 0);
  EXPECT_EQ(profile._icon, "61003");
  EXPECT_EQ(profile._frame, "65001");
  EXPECT_THAT(profile._growJewelCount, ElementsAre(Field(&JewelPool::recharged, 4)));
  EXPECT_THAT(profile._unionBossRecord, ElementsAre(Pair("200001", 2)));
  EXPECT_EQ(session.myTeam.usingTeamId, 20);

  receive(R"(userInfoCommand { user { composeSkill: "" } })");
  EXPECT_EQ(session.myTeam.usingTeamId, 10);
}

TEST_F(RepliesTest, NoticesAndTitlesAreReplacedWhole) {
  std::vector<std::vector<std::string>> broadcasts;
  session.events.broadcast.connect(screen, [&](const auto& lines) { broadcasts.push_back(lines); });

  receive(
      R"(noticeCommand { notice { type: 1 noticeId: 3 } notice { type: 7 noticeId: [11, 12] } message: "hi" }
             title { title { titleId: 5 userId: 100 } title { titleId: 5 userId: 200 } })");
  receive("head {}");
  EXPECT_THAT(session.notices.lit, ElementsAre(NoticeType::SystemMail, NoticeType::BoardPost));
  EXPECT_THAT(session.notices.noticeIds, ElementsAre(11, 12));
  EXPECT_THAT(session.titles._title, ElementsAre(Pair(5, ElementsAre(100, 200))));

  receive("noticeCommand {} title {}");
  EXPECT_THAT(session.notices.lit, IsEmpty());
  EXPECT_THAT(session.notices.noticeIds, IsEmpty());
  EXPECT_THAT(session.titles._title, IsEmpty());
  EXPECT_THAT(broadcasts, ElementsAre(ElementsAre("hi")));
}

TEST_F(RepliesTest, OnlyAClassUnlockedAfterTheLoginIsNew) {
  receive(R"(userTalentCommand { userTalent { id: "1" level: 75 } userTalent { id: "99" } })");
  EXPECT_THAT(session.myTalent._newTalent, Optional(IsEmpty()));
  EXPECT_EQ(session.myTalent.inUse()->level, 60);
  EXPECT_EQ(session.myTalent.find(TalentId("99")), nullptr);

  receive(R"(userTalentCommand { userTalent { id: "1" exp: 5 } userTalent { id: "3" } })");
  EXPECT_THAT(session.myTalent._newTalent, Optional(ElementsAre(TalentId("3"))));
  EXPECT_EQ(session.myTalent.inUse()->level, 60);
  receive(R"(userTalentCommand { userTalent { id: "3" } })");
  EXPECT_THAT(session.myTalent._newTalent, Optional(IsEmpty()));
}

TEST_F(RepliesTest, EquipmentKnowsItsWearer) {
  const std::string pieces = R"(equipmentCommand { userEquipment { infoId: 1 equipId: "10000" }
                                                   userEquipment { infoId: 2 equipId: "10000" } })";
  receive(pieces + R"(
      userTalentCommand { userTalent { id: "1" equip { infoId: 2 itemId: "10000" } equip { infoId: 8 itemId: "15001" } } }
      getUserHeroCommand { userHero { heroId: "1" infoId: 5 equipId: 1 } userHero { heroId: "2" infoId: 6 equipId: 9 } })");
  receive(pieces);

  const auto& store = session.myData.equipment;
  EXPECT_EQ(store.at(1).heroIndex, 5);
  EXPECT_EQ(store.at(2).talentId, "1");
  EXPECT_EQ(session.myHero.data.at(1).equipId, 0);
  EXPECT_EQ(session.myTalent.inUse()->equip[1].itemId, "");

  receive(R"(heroResultCommand { heroId: "2" heroInfo { infoId: 6 equipId: 1 } }
             deleteHeroCommand { heroInfo { heroId: "1" infoId: 5 } }
             userTalentCommand { userTalent { id: "1" equip {} } })");
  EXPECT_EQ(store.at(1).heroId, "2");
  EXPECT_FALSE(store.at(2).isWorn());
}

TEST_F(RepliesTest, HeroesAreMergedByKindAndInstance) {
  receive(R"(getUserHeroCommand { userHero { heroId: "1" infoId: 1 } userHero { heroId: "1" infoId: 2 }
                                  userHero { heroId: "9999" infoId: 3 } }
             heroResultCommand { heroId: "9999" heroInfo { infoId: 4 } })");
  receive(
      R"(heroResultCommand { heroId: "1" heroInfo { infoId: 1 level: 8 skill { skillId: "2" skillLevel: 3 }
                                                        skill { skillId: "4101" skillLevel: 1 } } })");

  ASSERT_THAT(session.myHero.data, ElementsAre(Field(&MyHero::heroLv, 8), Field(&MyHero::heroLv, 1)));
  EXPECT_THAT(
      session.myHero.data[0].skills,
      ElementsAre(Field(&HeroSkillLevel::realSkillId, data.QX_M_HERO.at(HeroId("1")).SKILL(2)->skillid),
                  Field(&HeroSkillLevel::realSkillId, SkillId("4101"))));
}

TEST_F(RepliesTest, ALineUpNamedEarlyIsTakenWhenTheListArrives) {
  receive(R"(userInfoCommand { user { composeSkill: "2" } })");
  EXPECT_EQ(session.myTeam.usingTeamId, -1);

  receive(
      R"(userTeamListCommand { userTeam { id: 2 teaminfo: ",0|5,2|" teamEngine { composeSkill: "_18003_A" } }
                                   userTeam { id: 1 teaminfo: "7,1|" } })");
  const TeamModel& teams = session.myTeam;
  EXPECT_EQ(teams.getHeroPos(HeroId("5"), 2), 2);
  EXPECT_EQ(teams.getHeroPos(HeroId("7"), 1), 0);
  EXPECT_TRUE(teams.checkInTeam(HeroId("7"), 1));
  EXPECT_EQ(teams.usingSkill[0].icon, "18003");
  EXPECT_EQ(teams.usingSkill[2].icon, "0");
}

TEST_F(RepliesTest, StackCountsAreTotalsAndZeroRemoves) {
  receive(
      R"(userEquipCommand { userEquip { equipId: "24001" equipCount: 5 } userEquip { equipId: "24002" equipCount: 5 }
                                userEquip { equipId: "29011" equipCount: 3 } })");
  receive(
      R"(equipResultCommand { userEquip { equipId: "24001" } userEquip { equipId: "24002" equipCount: 7 } })");
  EXPECT_THAT(session.myItem.data, ElementsAre(Pair(ItemId("24002"), 7)));
}

TEST_F(RepliesTest, APropExpiresOnTheServersClock) {
  PackageRow row = data.QX_PACKAGE.at(ItemId("30021"));
  const int64_t end = clock.seconds() + 100;
  row.endtime = dateText(end);
  data.QX_PACKAGE.put(row);

  for (const auto& [time, kept] : {std::pair(end, 2), std::pair(end + 1, 0)}) {
    receive(fmt::format(
        R"(head {{ datetime: {} }} usePropCommand {{ userProp {{ propId: "30021" propCount: 2 }} }})", time));
    EXPECT_EQ(session.getCount(ItemId("30021")), kept);
  }
}

TEST_F(RepliesTest, TheEquipmentBookSaysWhatMayBeUsed) {
  receive(R"(equipmentCommand { userEquipment { infoId: 1 equipId: "10004" } }
             getUserHeroCommand { userHero { heroId: "1" infoId: 5 equipId: 1 } }
             equipPokedeCommand { userEquipPokede { itemId: "10001" order: 2 }
                                  userEquipPokede { itemId: "10004" lastTime: 3600 }
                                  userEquipPokede { itemId: "15001" lastTime: 0 }
                                  userEquipPokede { itemId: "18003" } userEquipPokede { itemId: "24001" } })");
  const PlayerData& owned = session.myData;
  const std::tuple<const char*, std::optional<int>, bool> cases[] = {
      {"10000", 9, true},  {"10001", 2, true},   {"10001", 3, false},  {"10004", 1, true},
      {"10004", 2, false}, {"15001", {}, false}, {"24001", {}, false},
  };
  for (const auto& [id, order, usable] : cases) EXPECT_EQ(owned.equipCanUse(ItemId(id), order), usable) << id;
  EXPECT_THAT(owned.getEngine().own, ElementsAre(data.QX_ENGINE.find(EngineId("18003"))));

  clock.advance(3599);
  EXPECT_EQ(session.myHero.getHerobyIdAndIndex(HeroId("1"), 5)->equipId, 1);
  clock.advance(1);
  EXPECT_EQ(session.myHero.getHerobyIdAndIndex(HeroId("1"), 5)->equipId, 0);
}

TEST_F(RepliesTest, ShopPagesAreReplacedAndMonthCardsKept) {
  receive(
      R"(dailyShopCommand { items { id: "old" } } libaoShopCommand { items { rechargeid: "18" validtime: "v" } })");
  receive(R"(dailyShopCommand { items { id: "a" } items { id: "b" limit: 0 maxlimit: 5 img: "x" } endTime: 9 }
             shopCommand { items { id: "nowhere" } }
             libaoShopCommand { items { rechargeid: "17" } items { rechargeid: "999" } })");

  const ShopCache& shops = session.shops;
  EXPECT_THAT(shops._shopData, ElementsAre(Key(Shop::dailyShop), Key(Shop::packageShop)));
  const auto& daily = shops.page(Shop::dailyShop).items;
  ASSERT_EQ(daily.size(), 2u);
  EXPECT_EQ(std::tuple(daily[0].limit, daily[0].maxlimit, daily[0].img), std::tuple(-1, 1, std::nullopt));
  EXPECT_EQ(std::tuple(daily[1].limit, daily[1].maxlimit, daily[1].img), std::tuple(0, 5, "skill/x.png"));

  EXPECT_EQ(shops.monthCardPrimary.value().cost, data.QX_RMB.at("17").cost.count);
  EXPECT_EQ(shops.monthCardSenior.value().validtime, "v");
  EXPECT_EQ(shops.page(Shop::packageShop).items.at(1).itemid, "");
}

TEST_F(RepliesTest, MailIsOrderedByWhatItAsksOfThePlayer) {
  receive(R"(getUserMailListCommand {
      mailList { mail { id: 1 type: 7 isRead: true startDate: "2027-01-03 00:00:00" }
                 mail { id: 2 type: 5 startDate: "2027-01-02 00:00:00" }
                 mail { id: 3 type: 3 reward {} startDate: "2027-01-02 00:00:00" }
                 mail { id: 4 type: 0 reward {} startDate: "2026-01-01 00:00:00" } }
      mailList { mail { id: 5 type: 7 startDate: "2027-01-01 00:00:00" }
                 mail { id: 6 type: 7 startDate: "2027-01-01 00:00:00" }
                 mail { id: 7 type: 0 isRead: true reward {} } } })");
  std::vector<int64_t> ids;
  for (const Mail& mail : session.myMail.data) ids.push_back(mail.id);
  EXPECT_THAT(ids, ElementsAre(4, 3, 6, 5, 2, 7, 1));
}

TEST_F(RepliesTest, FriendsComeStrongestFirstWithARunningCountdown) {
  receive(R"(userFriendListCommand { friend { user { id: 1 name: "Ann" zhanli: 900 } }
                                     friend { user { id: 2 name: "Bo" zhanli: 1200 } countDown: 60 } })");
  clock.advance(45);
  EXPECT_EQ(session.myFriend.data.at(0).secondsUntilHelp(session.context.clock.seconds()), 15);
  session.myFriend.deleteFriendById(1);
  EXPECT_FALSE(session.myFriend.IsMyFriend("Ann"));
  EXPECT_TRUE(session.myFriend.IsMyFriend("Bo"));
}

TEST_F(RepliesTest, AListReplacesOnlyItsOwnBoardAndAPostItself) {
  receive("messageBoardCommand { type: 2 messageBoard { id: 1 user { id: 7 } } }");
  receive("messageBoardListCommand { type: 2 messageBoard { id: 2 user { id: 7 } } }");
  receive("messageBoardListCommand { type: 1 messageBoard { id: 2 user { id: 8 } } }");
  receive(
      "messageBoardCommand { type: 2 messageBoard { id: 2 user { id: 7 } msg { id: 9 } msg { id: 4 } } }");

  const BoardCache::Board& channel = session.boards._messageData[BoardType::Union];
  ASSERT_THAT(channel, ElementsAre(Key(Pair(7, 2))));
  EXPECT_THAT(channel.begin()->second.replay,
              ElementsAre(Field(&BoardPost::Reply::id, 4), Field(&BoardPost::Reply::id, 9)));
}

TEST_F(RepliesTest, ThePublicBoardKeepsPostsThatALaterListLeavesOut) {
  receive("messageBoardListCommand { type: 1 messageBoard { id: 1 user { id: 7 } } }");
  receive("messageBoardListCommand { type: 1 messageBoard { id: 3 user { id: 8 } content: \"new\" } }");
  const BoardCache::Board& board = session.boards._messageData[BoardType::Public];
  EXPECT_THAT(board, ElementsAre(Key(Pair(7, 1)), Key(Pair(8, 3))));
}

TEST_F(RepliesTest, AMailsReadStateMayBeAbsent) {
  receive(
      R"(getUserMailListCommand { mailList { mail { id: 1 type: 7 } mail { id: 2 type: 7 isRead: false } } })");
  ASSERT_EQ(session.myMail.data.size(), 2u);
  for (const Mail& mail : session.myMail.data) {
    EXPECT_EQ(mail.isRead.has_value(), mail.id == 2) << mail.id;
  }
}

TEST_F(RepliesTest, CampaignProgressOpensFeaturesForGood) {
  const auto event = [](int order, int target) { return ChainEvent{.order = order, .targetid = target}; };
  data.QX_EVENT1.assign({{.id = 1, .event = {event(1, 2), event(2, 105), event(3, 203)}},
                         {.id = 2, .event = {event(1, 301), event(2, 4), event(3, 108)}}});
  const UnlockState& unlocks = session.unlocks;
  EXPECT_TRUE(unlocks.getUnlockMode(4)) << "nothing is locked before the first header";
  EXPECT_EQ(unlocks.getNextRenshu(), std::nullopt) << "no size is known to come before the campaign is";

  receive("head {} levelLootCommand { userLevel { unlockDaguan: 2 unlockOrder: 1 } }");
  receive("levelLootCommand { userLevel { unlockDaguan: 1 } }");
  EXPECT_TRUE(unlocks.getUnlockMode(2) && unlocks.getUnlockPVP(1) && unlocks.getUnlockPVP(4) &&
              unlocks.getUnlockRaid());
  EXPECT_FALSE(unlocks.getUnlockMode(4) || unlocks.getUnlockPVP(3) || unlocks.getUnlockRaid(2));
  EXPECT_EQ(unlocks.getUnlockRenshu(), 5);
  EXPECT_EQ(unlocks.getNextRenshu(), 8);
  EXPECT_EQ(unlocks.getUnlockTips(4), MY_STRING("unlockTips", 2, 2));
  EXPECT_EQ(unlocks.getUnlockTips(507), MY_STRING("unlock507"));
  EXPECT_EQ(unlocks.getUnlockTips(999), "");

  receive("head { onlineStatus: 2 }");
  EXPECT_TRUE(unlocks.getUnlockMode(4) && unlocks.getUnlockPVP(3) && unlocks.getUnlockRaid(2));
  EXPECT_FALSE(unlocks.unlockTarget(4));
  EXPECT_EQ(unlocks.getUnlockRenshu(), 5);
}

TEST_F(RepliesTest, TheLastRaidWithALevelIsTheOpenOne) {
  receive(R"(raidCommand { raid { id: "1" level: 2 } raid { id: "3" level: 4 index: 99 event {} }
                           raid { id: "4" maxlevel: 6 } })");
  EXPECT_EQ(session.raids.openRaid.value().id, "3");
  EXPECT_EQ(session.raids.openRaid.value().index, 1);
  EXPECT_EQ(session.raids.RaidMaxLevel.at("4"), 6);
  receive(R"(raidCommand { raid { id: "1" } })");
  EXPECT_FALSE(session.raids.openRaid);
}

TEST_F(RepliesTest, ActivityProgressIsKeyedById) {
  pb::ResponseCommand reply;
  reply.ParseFromString(replyBytes(R"(kaifuListCommand {
      userRichang { id: "403" completeCount: 1 }
      userRichang { id: "403" completeCount: 7 rewardOrder: [2, 1] reward { order: 3 count: 5 } } })"));
  const KaifuServerData progress(reply);
  EXPECT_THAT(progress.userKaifuDataList, IsEmpty());
  EXPECT_THAT(progress.richangDataList.at("403"),
              testing::FieldsAre(7, ElementsAre(1, 2), ElementsAre(Pair(3, 5))));
}

}  // namespace
}  // namespace dw::test
