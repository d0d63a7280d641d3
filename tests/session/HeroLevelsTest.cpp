/*
 * Checks what a hero's next level costs, what the button offers, and that shards are paid once for
 * each level gained. The fixture looks up the first level that costs shards and puts a nine-star
 * hero just below it, so the next level gained is a paid one. The tests press, feed replies in
 * protobuf text form and compare the item bag with the level table.
 */
#include "session/rules/HeroLevels.h"

#include <fmt/format.h>

#include <functional>

#include "session/models/HeroRoster.h"
#include "session/models/ItemBag.h"
#include "tests/session/SessionTest.h"

namespace dw::test {
namespace {

using Mode = LevelUpOffer::Mode;

class HeroLevels : public SessionTest {
 protected:
  HeroLevels() {
    while (data.QX_UPGRADE.at(paidLevel).chip == 0) ++paidLevel;
    // One level short of the paid one: were level 101 the first to cost shards, the hero would
    // stand at 100.
    session.myHero.data = {hero(paidLevel - 1, 9)};
  }

  static MyHero hero(int level, int star) {
    return {.heroId = HeroId("1"), .heroIndex = 3, .heroLv = level, .star = star};
  }
  static std::string result(int level) {
    // The doubled braces are fmt's escape for single ones. The infoId of 3 equals the heroIndex
    // that hero gives, so the reply concerns the same hero.
    return fmt::format(R"(heroResultCommand {{ heroId: "1" heroInfo {{ infoId: 3 level: {} star: 9 }} }})",
                       level);
  }
  void press() {
    leveler.levelup(session.myHero.data[0], screen, [](HeroLeveler::Result) {});
  }

  /// The first level that costs shards.
  int paidLevel = 2;
  const ItemId shard = data.QX_M_HERO.at(HeroId("1")).chip;
  HeroLeveler leveler{session};
};

TEST_F(HeroLevels, TheButtonFollowsTheCapOfTheStar) {
  // The star sets the cap: level 100 is the end for one star but not for two. At 600, eight stars
  // can still gain a ninth, while nine stars have nothing left to offer.
  for (const auto& [level, star, mode] : {std::tuple{99, 1, Mode::LevelUp},
                                          {100, 1, Mode::StarUp},
                                          {100, 2, Mode::LevelUp},
                                          {600, 8, Mode::StarUp},
                                          {600, 9, Mode::Maximum}}) {
    const LevelUpOffer offer = levelUpOffer(session, hero(level, star));
    EXPECT_EQ(offer.mode, mode) << level << " " << star;
    EXPECT_EQ(offer.gain > 0, mode != Mode::Maximum) << level << " " << star;
  }
}

TEST_F(HeroLevels, TheShardsNeededAreThoseOfTheNextLevelItself) {
  // The cost stands in the row of the level to be reached, so a hero at paidLevel - 1 needs the
  // chip of row paidLevel. The last level has no next row and needs 0.
  for (const auto& [level, need] : {std::pair{1, int64_t{0}},
                                    {paidLevel - 1, data.QX_UPGRADE.at(paidLevel).chip},
                                    {paidLevel, data.QX_UPGRADE.at(paidLevel + 1).chip},
                                    {data.QX_UPGRADE.count(), int64_t{0}}}) {
    EXPECT_EQ(levelUpOffer(session, hero(level, 9)).chipNeed, need) << level;
  }
}

TEST(LevelUpCostText, ChangesUnitOnlyAboveEachThousand) {
  // The limits are exclusive: 1000 stays plain and 1001 becomes 1.00K, just as a million is still
  // 1000.00K.
  for (const auto& [exp, text] : {std::pair<int64_t, const char*>{1000, "1000"},
                                  {1001, "1.00K"},
                                  {1'000'000, "1000.00K"},
                                  {2'500'000, "2.50M"},
                                  {3'000'000'000, "3.00B"}})
    EXPECT_EQ(formatLevelUpCost(exp), text);
}

// A hold stops when a level is not sent: the leveler must not say that it sent one that it held back.
TEST_F(HeroLevels, SaysTrulyWhetherItSentTheLevel) {
  session.myCommon._id = 7;
  const auto failAnExchange = [this] {
    // Posts a request and answers it with status 0, which stands for a lost reply.
    session.netcmd.postRequest(session.netcmd.reset());
    http.answer("", 0);
  };
  const struct {
    const char* when;
    std::function<void()> before;
    bool sends;
  } cases[] = {
      {"the player is read", [] {}, true},
      {"a reply was lost and the player is being read", failAnExchange, false},
      {"the reads after a lost reply failed",
       [&] {
         failAnExchange();
         // Fails each of the allowed read attempts, so none is left under way when the level is
         // pressed.
         for (int attempt = 1; attempt <= NetCmd::kFullReadAttempts; ++attempt) http.answer("", 0);
       },
       false},
  };
  for (const auto& [when, before, sends] : cases) {
    SCOPED_TRACE(when);
    before();
    // A copy, because the replies below may change the roster; it is put back for the next case.
    const MyHero hero = session.myHero.data[0];
    EXPECT_EQ(leveler.levelup(hero, screen, [](HeroLeveler::Result) {}), sends);
    int levels = 0;
    // Drains the queue and counts level commands, since reads of the player may be waiting beside
    // them or instead of them.
    for (; !http.calls.empty(); answer("")) levels += sent().has_herolevelupcommand();
    EXPECT_EQ(levels, sends ? 1 : 0);
    session.myHero.data = {hero};
  }
}

TEST_F(HeroLevels, OverlappingRequestsPayOnceForEachLevelGained) {
  session.myItem.setCount(shard, 1000);
  for (int i = 0; i < 3; ++i) press();
  // The screen goes away before a reply arrives, and the levels gained must be paid all the same.
  screen.endLifetime();
  answer(result(paidLevel));
  answer(result(paidLevel + 1));
  // This reply repeats the level already reached, so it gains nothing: three presses cost two rows
  // of the table.
  answer(result(paidLevel + 1) + " errorCommand { code: 1006 }");
  EXPECT_EQ(session.myItem.getCountById(shard),
            1000 - data.QX_UPGRADE.at(paidLevel).chip - data.QX_UPGRADE.at(paidLevel + 1).chip);
}

TEST_F(HeroLevels, ALevelGainedElsewhereIsNotPaidAgain) {
  press();
  answer(result(paidLevel - 1) + " errorCommand { code: 1006 }");
  // Raises the hero outside a press. The next reply then gains one level from paidLevel, so only
  // row paidLevel + 1 may be charged.
  receive(result(paidLevel));
  session.myItem.setCount(shard, 1000);
  press();
  answer(result(paidLevel + 1));
  EXPECT_EQ(session.myItem.getCountById(shard), 1000 - data.QX_UPGRADE.at(paidLevel + 1).chip);
}

}  // namespace
}  // namespace dw::test
