/*
 * Holds the tutorial as a table of tours, each a number with its ordered steps. A step may carry a
 * target, the callbacks tied to it and a condition on the session. The conditions are plain
 * functions that take the session when called, so the table keeps no player state and can be
 * shared.
 */
#include "app/views/guide/GuideScript.h"

#include "app/logic/session/Session.h"
#include "app/logic/session/models/PlayerData.h"
#include "app/logic/session/rules/LineUps.h"

namespace dw {
namespace {

// Exactly two members satisfy both this and isShortHanded; one member satisfies only the latter.
bool hasCompany(Session& session) {
  return getUsingTeam(session).size() >= 2;
}

bool ownsAnEngine(Session& session) {
  return !session.myData.getEngine().own.empty();
}

bool isShortHanded(Session& session) {
  return getUsingTeam(session).size() <= 2;
}

std::vector<GuideEntry> writeScript() {
  // Equal in content to fightOn; the two names only tell the reader which steps have a line to
  // show.
  const GuideStep talk;
  /// Has no line in the table: the first battle goes on, and asks for the next step by its number.
  const GuideStep fightOn;
  const GuideStep levelUp{"lineUp.levelup2", {"lineUp.levelup2"}, hasCompany};
  const GuideStep inject{"walker", {"injectHormone"}};

  // Steps count from 1 within a tour, as the marks 3, 8 and 15 show. The first battle asks for
  // steps by number, so inserting or removing one there shifts all that follow.
  return {
      {kFirstBattleTour,
       {
           {.callback = {"firstFight.toggleAuto"}},
           fightOn,
           talk,  // 3
           {"firstFight.Layout_Info", {"firstFight.knockDown20"}},
           talk,
           {"firstFight.Button_SkillAuto",
            {"firstFight.autoSkill", "firstFight.toggleAuto", "firstFight.knockDown20"}},
           fightOn,
           {"firstFight.Layout_Enemy", {"firstFight.knockDown100"}},  // 8
           {"firstFight.mainFightLayer"},
           talk,
           talk,
           talk,
           {.callback = {"firstFight.raisePower", "firstFight.toggleAuto"}},
           fightOn,
           {.callback = {"firstFight.createHero"}},  // 15
       }},
      // Leveling up a member
      {3, {levelUp, levelUp, levelUp, levelUp}},
      // Engines
      {4,
       {{"btnHero", {"lineUp.openEditor"}, ownsAnEngine},
        {"lineUp.engine1", {"lineUp.openEngine1"}},
        {"engine.first", {"engine.pickFirst"}},
        {"engine.remove", {"engine.remove"}},
        {"engine.slots", {"engine.firstSlot"}}}},
      // The event book
      {5, {{"btnBook", {"showguajiEvent"}}}},
      // The first and the second defeat
      {7, {{"lineUp.row3", {"lineUp.addHero"}, isShortHanded}}},
      {8, {levelUp, levelUp, levelUp}},
      // Hormones
      {10, {inject, inject, inject}},
      // The raid
      {12, {{"btnPVENavi", {"btnPVECallback"}}, {"raid.cave", {"raid.showLayer"}}, talk, talk}},
  };
}

}  // namespace

const std::vector<GuideEntry>& guideScript() {
  // Built on the first call and kept until the program ends, so callers may hold references into
  // it.
  static const std::vector<GuideEntry> script = writeScript();
  return script;
}

}  // namespace dw
