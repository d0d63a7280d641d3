#include <filesystem>

#include "core/Calendar.h"
#include "core/Strings.h"
#include "properties/SensitiveWords.h"
#include "session/models/MyHero.h"
#include "session/net/AddressLookup.h"
#include "session/net/ServerChoice.h"
#include "session/rules/Possessions.h"
#include "session/rules/Reminders.h"
#include "session/rules/Schedules.h"
#include "tests/session/SessionTest.h"

namespace dw::test {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

class RulesTest : public SessionTest {
 protected:
  int64_t today(const char* time) {
    setTimeOfDay(time);
    return clock.seconds();
  }
};

TEST_F(RulesTest, OwnedCountsGoByKind) {
  receive(
      R"(userInfoCommand { user { exp: 1 coin: 2 jewel: 3 pointPVP: 4 pointLadder: 5 pointUnion: 6 zhaohuanshi: 7 } }
             userEquipCommand { userEquip { equipId: "21001" equipCount: 8 } userEquip { equipId: "15001" equipCount: 9 } })");
  const std::pair<const char*, int> cases[] = {{"1000", 1}, {"1010", 1},  {"1001", 2},  {"1002", 3},
                                               {"1003", 4}, {"1004", 0},  {"1005", 5},  {"1006", 6},
                                               {"1009", 7}, {"21001", 8}, {"15001", 0}, {"", 0}};
  for (const auto& [id, count] : cases) EXPECT_EQ(session.getCount(ItemId(id)), count) << id;
}

TEST_F(RulesTest, ARankNeedsItsCostsAndItsLevel) {
  // Rank 1 takes level 20, ten of 28204 and 3000 gold.
  MyHero hero{.heroId = HeroId("1"), .heroLv = 20};
  receive(
      R"(userInfoCommand { user { coin: 2850 } } userEquipCommand { userEquip { equipId: "28204" equipCount: 10 } })");
  EXPECT_THAT(canAdvance(session, hero), FieldsAre(false, 2));
  session.myCommon._coin = 3000;
  EXPECT_THAT(canAdvance(session, hero), FieldsAre(true, 0));
  hero.heroLv = 19;
  EXPECT_THAT(canAdvance(session, hero), FieldsAre(false, 0));
  hero.rank = 20;
  EXPECT_THAT(canAdvance(session, hero), FieldsAre(false, 0));
}

TEST_F(RulesTest, ATypeLabelPrefersThePiecesOwnType) {
  EXPECT_EQ(getStrType(data, ItemId("10000"), 3), MY_STRING("equipType3"));
  EXPECT_EQ(getStrType(data, ItemId("15001")),
            MY_STRING(fmt::format("armorType{}", data.QX_ARMOR.at(ItemId("15001")).type)));
  EXPECT_EQ(getStrType(data, ItemId("10000")), "");
}

TEST_F(RulesTest, AShopHasNewsUntilItIsVisitedAfterItsRefresh) {
  const RefreshHours hours = {12, 18, 21};
  session.netcmd.setServerId(3);
  const struct {
    const char* visit;
    int daysLater;
    const char* now;
    bool news;
  } cases[] = {
      {"12:00:00", 0, "12:00:00", true}, {"12:00:01", 0, "17:59:59", false},
      {"12:00:01", 0, "18:00:00", true}, {"21:00:01", 1, "11:59:59", false},
      {"20:59:59", 1, "11:00:00", true},
  };
  for (const auto& [visit, daysLater, now, news] : cases) {
    today(visit);
    setShopEnterTimestampEx(session, "dailyShop");
    clock.advance(daysLater * kSecondsPerDay);
    today(now);
    EXPECT_EQ(loadShopEnterTimestampEx(session, "dailyShop", hours), news) << visit << " " << now;
  }

  files.writeContent("3dailyShop", "damaged");
  EXPECT_TRUE(loadShopEnterTimestamp(session, 21, "dailyShop"));
  EXPECT_FALSE(loadShopEnterTimestampEx(session, "dailyShop", {}));
}

TEST_F(RulesTest, ARefreshFiresOnlyAsTheClockPassesIt) {
  const std::tuple<std::optional<int>, int, bool> cases[] = {{11, 12, true},  {11, 13, false},
                                                             {21, 0, true},   {23, 0, true},
                                                             {12, 12, false}, {std::nullopt, 12, false}};
  for (auto [lastHour, hour, fires] : cases) {
    EXPECT_EQ(updateRedTipsShop(getHourTimeStamp(clock.seconds(), hour), {0, 12, 18, 21}, lastHour), fires);
    EXPECT_EQ(lastHour, hour);
  }
}

TEST_F(RulesTest, DaysTurnAtTheServersMidnight) {
  const int64_t now = convertTimeStringToTimestamp("2027-01-04 00:00:00");
  EXPECT_EQ(getHasPassDay(now, "2027-01-04 23:00:00"), 1);
  EXPECT_EQ(getHasPassDay(now, "2027-01-03 23:59:59"), 2);
  EXPECT_EQ(getHasPassDay(now, "2027-01-05 00:00:00"), 0);
  EXPECT_EQ(getHasPassDay(now, ""), 0);
}

TEST_F(RulesTest, ThereAreTwoSignInsADay) {
  EXPECT_EQ(updateSignRedtips(today("05:00:00"), 0), SignStatus(false, 3600));
  EXPECT_EQ(updateSignRedtips(today("06:00:00"), 0), SignStatus(true, 0));
  EXPECT_EQ(updateSignRedtips(today("15:30:00"), today("07:00:00")), SignStatus(true, 14 * 3600 + 1800));
  EXPECT_EQ(updateSignRedtips(today("16:00:00"), today("15:10:00")), SignStatus(false, 14 * 3600));
}

TEST_F(RulesTest, RemindersAimAtThePvpHoursAndTheFullBag) {
  EXPECT_THAT(checkGameNotification(session), IsEmpty());
  session.myCommon._id = 1;

  const std::pair<DateTime, int64_t> cases[] = {{{2027, 1, 31, 10, 59, 30}, 30},
                                                {{2027, 1, 31, 11, 0, 0}, 6 * 3600},
                                                {{2027, 1, 31, 17, 0, 0}, 18 * 3600}};
  for (const auto& [date, delay] : cases) {
    clock.set(static_cast<double>(deviceTime(date)));
    EXPECT_THAT(checkGameNotification(session), ElementsAre(FieldsAre(delay, MY_STRING("notification_pvp"))));
  }

  receive(fmt::format("levelLootCommand {{ userLevel {{ eventTime: {} }} }} eventCommand {{ event {{}} }}",
                      clock.seconds() + 100));
  EXPECT_THAT(checkGameNotification(session).at(1), FieldsAre(100 + 48 * 480, MY_STRING("notification_bag")));
}

TEST_F(RulesTest, FilteredWordsMatchLiterally) {
  data.SENSITIVE_WORDS.assign({"ass", "a$$"});
  EXPECT_EQ(replaceSensitiveWords(data, "class ASS a$$ a$"), "cl*** ASS *** a$");
}

TEST_F(RulesTest, TheServerChoiceFollowsStatusAndDate) {
  ServerList& list = config.SERVERLIST;
  list = {1, {{5, 100, 0, "", "a", "ip"}, {6, 0, -1, "", "b", "ip"}, {7, 1, -1, "", "c", ""}}, "closed"};
  EXPECT_EQ(defaultServer(list), 1u);
  EXPECT_EQ(addressOf(list.server[0]) + addressOf(list.server[1]) + addressOf(list.server[2]), "aipc");
  EXPECT_TRUE(isOpen(list, list.server[0]));
  EXPECT_FALSE(isOpen(list, list.server[1]));

  saveLastServer(session, list.server[0]);
  EXPECT_EQ(files.readContent("serverId"), "5");
  session.netcmd.setAccount("../../outside");
  EXPECT_EQ(lastServer(session), std::nullopt);
  saveLastServer(session, list.server[2]);
  EXPECT_EQ(lastServer(session), 2u);
  list.server.pop_back();
  EXPECT_EQ(lastServer(session), std::nullopt);
}

TEST_F(RulesTest, AnAccountsFolderGivesItsNameAwayToNobodyAndKeepsWhatAnOldOneHeld) {
  namespace fs = std::filesystem;
  ServerList& list = config.SERVERLIST;
  list = {0, {{5, 100, 0, "", "a", ""}, {6, 100, 0, "", "b", ""}}, ""};
  // A guest signs in with its device id alone; an earlier version named the folder after it.
  const std::string device = "0f3c-device";
  files.makeFolder(device);
  files.writeContent(device + "/serverId", "6");
  session.netcmd.setAccount(device);
  EXPECT_EQ(lastServer(session), 1u) << "nothing is lost";
  saveLastServer(session, list.server[0]);
  EXPECT_EQ(lastServer(session), 0u);

  ASSERT_EQ(std::distance(fs::directory_iterator(files.path()), {}), 1);
  const fs::directory_entry folder = *fs::directory_iterator(files.path());
  EXPECT_EQ(folder.path().filename().string().find("device"), std::string::npos);
  EXPECT_EQ(folder.status().permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
  files.makeFolder("fresh/inner");
  EXPECT_EQ(fs::status(files.path() / "fresh").permissions(), fs::perms::owner_all);
  EXPECT_EQ(fs::status(files.path() / "fresh/inner").permissions(), fs::perms::owner_all);
}

TEST_F(RulesTest, TheAddressLookupFallsBackOnce) {
  std::string address;
  const auto lookUp = [&] {
    lookUpPublicAddress(http, {"http://one.test", "http://two.test"},
                        [&](const std::string& found) { address = found; });
  };
  lookUp();
  http.answer("noise");
  lookUp();
  http.answer("", 500);
  http.answer("", 500);
  EXPECT_THAT(http.calls, IsEmpty());
  EXPECT_EQ(address, "");

  lookUp();
  http.answer("", 500);
  EXPECT_EQ(http.oldest().url, "http://two.test");
  http.answer(R"({"ip":"203.0.113.9"})");
  EXPECT_EQ(address, "203.0.113.9");
}

}  // namespace
}  // namespace dw::test
