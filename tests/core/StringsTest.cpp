/*
 * Checks the shipped texts as much as the code that reads them. The first tests walk all entries
 * of the string store, and one also walks the property tables, to hold both languages and the
 * English wording to common rules. Others list the keys whose placeholders or punctuation the
 * screens rely on. The last ones cover switching languages and missing or broken texts. The store
 * is shared, so a language set in one place holds for the reads that follow.
 */
#include "core/Strings.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include <functional>
#include <regex>

#include "core/Files.h"
#include "core/Log.h"

namespace dw {

TEST(Strings, BothLanguagesTakeTheSameValues) {
  ASSERT_TRUE(hasString("network_error"));
  for (const auto& [key, texts] : stringStore().entries()) {
    // Index 0 is the Chinese text and index 1 the English one. A placeholder found in just one of
    // them would lose a value or show up raw in that language.
    EXPECT_EQ(placeholdersOf(texts[0]), placeholdersOf(texts[1])) << key;
    EXPECT_FALSE(texts[0].empty()) << key;
  }
}

// English is spelt one way throughout, as "Armor" and "Honor" are.
TEST(Strings, EnglishKeepsToOneSpelling) {
  const std::regex british(R"(\b(armour|behaviour|catalogue|centre|colour|defence|favour|honour|labour)\w*)",
                           std::regex::icase);
  for (const auto& [key, texts] : stringStore().entries())
    EXPECT_FALSE(std::regex_search(texts[1], british)) << key << ": " << texts[1];
}

// One thing has one name, in one case, wherever English names it: in the texts and in the tables' English
// halves, so that a badge that lists an attribute from both reads it alike.
TEST(Strings, EnglishCallsEachThingByOneName) {
  const auto any = [](const char* ways) { return std::regex(ways, std::regex::icase); };
  // Each pattern finds the variants of a name in any case, and each match must then equal the name
  // exactly: "fire resist" is found and fails against "Fire Resistance". A bare "crit" counts only
  // before a colon or " +", where it stands as a label.
  const std::pair<std::string_view, std::regex> names[] = {
      {"KO Damage", any(R"(\b(knock-?down|KO) damage\b)")},
      {"Fire Resistance", any(R"(\bfire resist(ance)?\b)")},
      {"Ice Resistance", any(R"(\bice resist(ance)?\b)")},
      {"Shock Resistance", any(R"(\bshock resist(ance)?\b)")},
      {"Toxic Resistance", any(R"(\btoxic resist(ance)?\b)")},
      {"Elemental Resistance", any(R"(\belement(al)? resist(ance)?\b)")},
      {"Team Attack", any(R"(\bteam attack\b)")},
      {"Team Ether", any(R"(\bteam ether\b)")},
      {"Multistrike", any(R"(\bmultistrike\b)")},
      {"Crit Chance", any(R"(\bcrit (chance|rate)\b|\bcrit(?=:| \+))")},
      {"Elemental Damage", any(R"(\belement(al)? damage\b)")},
  };
  std::vector<std::pair<std::string, std::string>> english;  // where, and what it says
  for (const auto& [key, texts] : stringStore().entries()) english.emplace_back(key, texts[1]);
  // A std::function because the lambda calls itself. An array of exactly two strings is taken as a
  // Chinese and English pair, and the second is collected; other arrays and objects are searched
  // further down.
  const std::function<void(const std::string&, const nlohmann::json&)> halves =
      [&](const std::string& file, const nlohmann::json& cell) {
        if (cell.is_array() && cell.size() == 2 && cell[0].is_string() && cell[1].is_string())
          return english.emplace_back(file, cell[1].get<std::string>()), void();
        if (cell.is_structured())
          for (const auto& inner : cell) halves(file, inner);
      };
  // The attributes' own table names each in full; elsewhere only a sentence's first letter may differ.
  std::vector<std::pair<std::string, std::regex>> attributes;
  const SearchPaths shipped = SearchPaths::shipped();
  for (const Path& file : shipped.list("properties", ".json")) {
    // An unreadable file is parsed as null, which adds no texts; the counts checked after the loop
    // catch tables that went missing.
    const nlohmann::json table = nlohmann::json::parse(readFile(file).value_or("null"));
    halves(file.filename().string(), table);
    if (file.filename() != "qx_common_state.json") continue;
    // Takes the words before a plus or minus sign, so "Team Attack +5" would give "Team Attack".
    // Labels of a single word do not match, which keeps common words from being treated as names.
    const std::regex label(R"(^([A-Za-z]+( [A-Za-z]+)+) [+-])");
    for (const auto& row : table) {
      std::smatch words;
      // Needs a variable of its own: words holds iterators into this string and is read after the
      // search.
      const std::string des = row.at("des").at(1).get<std::string>();
      if (std::regex_search(des, words, label))
        attributes.emplace_back(words[1], any(("\\b" + words[1].str() + "\\b").c_str()));
    }
  }
  // Without these two checks, an empty list would let the loops below pass without comparing
  // anything.
  ASSERT_GT(english.size(), stringStore().entries().size());
  ASSERT_GT(attributes.size(), 20u);

  for (const auto& [where, text] : english) {
    for (const auto& [name, ways] : names) {
      for (auto match = std::sregex_iterator(text.begin(), text.end(), ways); match != std::sregex_iterator();
           ++match)
        EXPECT_EQ(match->str(), name) << where << ": " << text;
    }
    for (const auto& [name, ways] : attributes) {
      for (auto match = std::sregex_iterator(text.begin(), text.end(), ways); match != std::sregex_iterator();
           ++match) {
        std::string said = match->str();
        // Overwriting the first letter excuses its case alone: "Skill damage" passes for "skill
        // damage", but "skill Damage" does not.
        said[0] = name[0];  // a sentence may start with it
        EXPECT_EQ(said, name) << where << ": " << text;
      }
    }
  }
}

// What a screen passes to a format must find a place in both languages.
TEST(Strings, FormatsHoldAsManyValuesAsTheirReadersPass) {
  const std::pair<std::string_view, size_t> several[] = {
      {"adLimit", 2},   {"bank_des", 3},    {"confirmBuyMaterial", 2},   {"contestTips", 4},
      {"date", 2},      {"defendLevel", 2}, {"equipLimit", 2},           {"equiplimit", 2},
      {"heroLimit", 2}, {"hormoneDes", 3},  {"hormoneUpgradeDes", 2},    {"merTips", 2},
      {"output", 2},    {"showtime", 2},    {"unlockNextCondition2", 2}, {"unlockTips", 2}};
  // Reading one language is enough, because BothLanguagesTakeTheSameValues holds the other to the
  // same placeholders.
  for (const auto& [key, count] : several) EXPECT_EQ(placeholdersOf(MY_STRING(key)).size(), count) << key;
  const std::string_view single =
      "ad ap arm_effect baohan_vip cd ci confirmBuyAdvance confirmBuyEquipLimit confirmBuyHeroLimit "
      "current_yield day def_effect defendbuf dijiceng dijiguan dijiqu dijitian expLoot expired "
      "freshBlackShop friend_number getLeftTimes hour inteGrow jifen jijinTips lack lackTicketTips leftDay "
      "lefttime leiji_vip lessMin level_record min mr_effect needLevel openRaidTips pokedexComplete pveGuan "
      "pvpbattleall_condition recharge refreshCount reset_hero_confirm rewardcost sell_confirm "
      "sell_equip_confirm skill_arr spiGrow startcd strGrow strengthenLv strengthenSuccessRate "
      "strengthenTips suit suitname title_vip unionShopJudge unlock_skill vipPackage vitGrow yield zhanli";
  for (const std::string& key : split(single, ' '))
    EXPECT_EQ(placeholdersOf(MY_STRING(key)).size(), 1u) << key;
}

// Attribute sheets split these at the ASCII colon, and drop the ASCII plus before a negative value.
TEST(Strings, AttributeLabelsKeepTheMarksThatSheetsSplitAt) {
  const std::string_view colons =
      "zhanli ad ap team_ad team_ap def vit power arm mr adi api rating ratingdamage fallenup speed steal "
      "rating_per ratingdamage_per fallenup_per atkspeed resourcespeed steal_per heal_per jianshang_per "
      "pvpjs_per adtext aptext armtext mrtext team_adtext team_aptext";
  const std::string_view pluses =
      "zhanliplus strplus inteplus adplus applus team_adplus team_applus armplus mrplus adiplus apiplus "
      "speedplus stealplus reelementplus elementupplus fireupplus iceupplus lightupplus darkupplus defplus "
      "vitplus ratingplus ratingdamageplus steal_perplus heal_perplus hit_perplus eva_perplus rating_perplus "
      "ratingdamage_perplus";
  for (const std::string_view language : LOCALIZATION_LANGUAGES) {
    stringStore().setLanguage(language);
    // Two parts mean exactly one ASCII colon. A full-width colon, easily typed in Chinese, would
    // leave the text in one piece.
    for (const std::string& key : split(colons, ' ')) EXPECT_EQ(split(MY_STRING(key), ':').size(), 2u) << key;
    for (const std::string& key : split(pluses, ' ')) {
      // The plus must stand directly before the placeholder, with a blank in front of it.
      EXPECT_NE(MY_STRING(key).find(" +%"), std::string::npos) << key;
    }
  }
}

// Begins in Chinese; with two languages, the second step leads back to "ch".
TEST(Strings, EveryReadFollowsTheLanguage) {
  EXPECT_EQ(MY_STRING("dijiceng", 3), "第3层");
  stringStore().nextLanguage();
  EXPECT_EQ(MY_STRING("dijiceng", 3), "Floor 3");
  stringStore().nextLanguage();
  EXPECT_EQ(stringStore().getLanguage(), "ch");
}

TEST(Strings, AServersTextIsNeverTakenForAUserKey) {
  // getString() hands the text back as it is, without looking it up as MY_STRING() does.
  EXPECT_EQ(getString("confirm"), "confirm");
}

TEST(Strings, AMissingUserTextIsAnError) {
  const log::Capture console;
  // The key itself is shown in place of the missing text, and the gap is logged once.
  EXPECT_EQ(MY_STRING("noSuchKey"), "noSuchKey");
  EXPECT_EQ(console.errors().size(), 1u);
}

TEST(Strings, ABadFileNamesItselfAndTheKey) {
  const TemporaryDir temp;
  const WritableDir dir(temp.path());
  dir.makeFolder("strings");
  // The entry has a Chinese text but no English one. Loading must throw, and the message must name
  // file, key and language so that the gap can be found.
  dir.writeContent("strings/shop.json", R"({"buy": {"ch": "购买"}})");
  EXPECT_THAT(
      [&] { StringStore().load(SearchPaths({temp.path()})); },
      testing::ThrowsMessage<std::runtime_error>(testing::EndsWith(R"(shop.json: "buy" has no "en" text)")));
}

}  // namespace dw
