#include "areas/guide/GuideScript.h"

#include "kit/gear/SlotRules.h"
#include "session/Session.h"
#include "session/models/PlayerData.h"
#include "session/models/TalentModel.h"
#include "session/rules/LineUpEditor.h"
#include "session/rules/LineUps.h"

namespace dw {
namespace {

bool hasCompany(Session& session) {
  return getUsingTeam(session).size() >= 2;
}

bool isAlone(Session& session) {
  return getUsingTeam(session).size() <= 1;
}

/// A filled first cell would open on its slots, where the tour's fourth step takes the engine out.
bool hasAnEngineForTheFirstCell(Session& session) {
  return !session.myData.getEngine().own.empty() && !LineUpEditor::inUse(session).skills()[0].hasEngine();
}

bool isUnarmed(Session& session) {
  return stateOf(session, TalentSlot{session.myTalent.getmytalent(), 0}).infoId == 0;
}

bool isShortHanded(Session& session) {
  return getUsingTeam(session).size() <= 2;
}

std::vector<GuideEntry> writeScript() {
  const GuideStep talk;
  /// Has no line in the table: the first battle goes on, and asks for the next step by its number.
  const GuideStep fightOn;
  const GuideStep levelUp{"lineUp.levelup2", {"lineUp.levelup2"}, hasCompany};
  const GuideStep inject{"walker", {"injectHormone"}};

  return {
      {kFirstBattleTour,
       {
           {.callback = {"firstFight.toggleAuto"}},
           fightOn,
           talk,  // 3
           {.mask = "firstFight.Layout_Info",
            .callback = {"firstFight.knockDown20"},
            .point = "firstFight.resourceBar"},
           talk,
           {"firstFight.Button_SkillAuto",
            {"firstFight.autoSkill", "firstFight.toggleAuto", "firstFight.knockDown20"}},
           fightOn,
           {.mask = "firstFight.Layout_Enemy",
            .callback = {"firstFight.knockDown100"},
            .point = "firstFight.knockDownBar"},  // 8
           {.mask = "firstFight.mainFightLayer", .point = "firstFight.boss"},
           talk,
           talk,
           talk,
           {.callback = {"firstFight.raisePower", "firstFight.toggleAuto"}},
           fightOn,
           {.callback = {"firstFight.createHero"}},  // 15
       }},
      // Recruiting with the free summon
      {2,
       {{"btnGacha", {"btnGachaCallback2", "gacha.offerFreeRecruit"}, isAlone},
        {"btnStone1", {"gacha.lottery2"}},
        // Long enough for the draw, its chest and the card's flash.
        {.mask = "layoutNode",
         .callback = {"closeHeroDetailScene"},
         .duration = 2,
         .point = "heroCard.figure"},
        {.mask = "layoutNode", .callback = {"closeLotteryHeroScene"}, .point = "lotteryHeroScene.continue"},
        {"btnGacha", {"btnGachaCallback"}},
        {"lineUp.row2", {"lineUp.addHero"}},
        {"heroList.first", {"heroList.pickFirst"}}}},
      // Leveling up a member
      {3, {levelUp, levelUp, levelUp, levelUp}},
      // Engines
      {4,
       {{"btnHero", {"lineUp.openEditor"}, hasAnEngineForTheFirstCell},
        {"lineUp.engine1", {"lineUp.openEngine1"}},
        {"engine.first", {"engine.pickFirst"}},
        {"engine.remove", {"engine.remove"}},
        {"engine.slots", {"engine.firstSlot"}}}},
      // The event book
      {5, {{"btnBook", {"showguajiEvent"}}}},
      // Conquest: the field list, the first field, then what happens there.
      {6,
       {{"btnMain", {"btnMainCallback"}},
        {"pvp.fields", {"pvp.openFields"}},
        {"pvp.map1", {"pvp.enterMap1"}},
        talk,
        talk,
        talk,
        talk,
        talk}},
      // The first and the second defeat
      {7, {{"lineUp.row3", {"lineUp.addHero"}, isShortHanded}}},
      {8, {levelUp, levelUp, levelUp}},
      // The third: its first step points at nothing, so the tour is only logged.
      {9, {talk, {"lineUp.row1", {"lineUp.leader"}}}},
      // Hormones
      {10, {inject, inject, inject}},
      // The free gear: the comparison that the draw opens is there within the line's two seconds.
      {11,
       {{"btnGacha", {"btnGachaCallback1", "gacha.offerFreeGear"}, isUnarmed},
        {"btnEquip1", {"gacha.lottery3"}},
        {.duration = 2},
        {"Button_Replace", {"equip"}},
        talk}},
      // The raid
      {12, {{"btnPVENavi", {"btnPVECallback"}}, {"raid.cave", {"raid.showLayer"}}, talk, talk}},
  };
}

}  // namespace

const std::vector<GuideEntry>& guideScript() {
  static const std::vector<GuideEntry> script = writeScript();
  return script;
}

}  // namespace dw
