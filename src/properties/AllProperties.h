#pragma once

#include <array>
#include <string_view>

namespace dw {

/// Every table, by the name of its file, in the order of loading.
// clang-format off
inline constexpr auto kAllProperties = std::to_array<std::string_view>({
    "equipment_decompose", "equipslot_upgrade", "eventbox", "hero_rank", "hero_skill_upgrade", "hero_star",
    "hormones", "hormones_total_level", "qx_ad", "qx_affix", "qx_area", "qx_armor",
    "qx_characteristic_ipower", "qx_characteristic_skill", "qx_chip", "qx_choose", "qx_cipher",
    "qx_common_state", "qx_currency", "qx_daguan", "qx_daguandes", "qx_daily_mail", "qx_dailylibao",
    "qx_desarena", "qx_desbase", "qx_descore", "qx_descore1", "qx_desengine", "qx_desevent",
    "qx_desgonghui", "qx_desgonghuizhan", "qx_deslead", "qx_deslineup", "qx_despvp", "qx_desshop",
    "qx_destanxiandui", "qx_destianti", "qx_desxingzuo", "qx_desxunbao", "qx_dingding", "qx_enchanting",
    "qx_enemy", "qx_engine", "qx_equip", "qx_equip_disenchant", "qx_equipcompose", "qx_equiptn",
    "qx_equiptype", "qx_equiptypeaffix", "qx_equipup", "qx_event", "qx_event1", "qx_event2", "qx_event3",
    "qx_fenjietochip", "qx_fenjietodogfood", "qx_fuben", "qx_gonghuizhan", "qx_guildboss",
    "qx_guildbosswin", "qx_hero", "qx_heroloot", "qx_increase", "qx_increasecost", "qx_ipower_coreaffix",
    "qx_ladderchongzhi", "qx_ladderdaily", "qx_ladderequip", "qx_ladderqxmode", "qx_laddermode",
    "qx_ladderranking", "qx_ladderseason", "qx_laddershilian", "qx_ladderwin", "qx_libao", "qx_liyi",
    "qx_lottery_1000", "qx_lottery_100001", "qx_lottery_1001", "qx_lottery_1002", "qx_lvattribute",
    "qx_lvexp", "qx_maplevel_ipower", "qx_material", "qx_mercenary", "qx_name1", "qx_name2", "qx_package",
    "qx_pet", "qx_pool", "qx_position_coreaffix", "qx_positiontodogfood", "qx_pvpboss", "qx_pvpfield",
    "qx_pvphuodong", "qx_pvplevel", "qx_pvpposition", "qx_random_equip_affix", "qx_rankvalue",
    "qx_rare_coreaffix", "qx_rmb", "qx_rmb1", "qx_savingbox", "qx_shenyuan", "qx_shoplibao",
    "qx_shopmojing", "qx_shopputong", "qx_shopputong2", "qx_shopshenmi", "qx_shoptianti", "qx_skill",
    "qx_specialpackage", "qx_specialskill", "qx_specialstate", "qx_starmaterial", "qx_state", "qx_suit",
    "qx_talent", "qx_talentupgrade", "qx_task1", "qx_task2", "qx_task3", "qx_taskchengjiu", "qx_taskkaifu1",
    "qx_taskkaifu2", "qx_taskleiji", "qx_taskrichang", "qx_tasksanqian1", "qx_tasksanqian2", "qx_taskseven",
    "qx_taskshouchong", "qx_tasktarget", "qx_team", "qx_teamraid", "qx_teamreward", "qx_tips", "qx_title",
    "qx_touxiang", "qx_touxiangkuang", "qx_unionexp", "qx_upgrade", "qx_vip", "qx_xinshou",
    "zub_clearattribute", "zub_clearfood", "zub_clearhero", "zub_clearlevel", "zub_goldcost",
    "zub_goldreward", "zub_ladderchongzhi", "zub_qianghuaskill", "zub_region2", "zub_regionenemy",
    "zub_regiongve", "zub_regionloot", "zub_regionposition", "zub_regionrankingreward",
    "zub_regionskilltime", "zub_regiontrash", "zub_soulreward", "zub_strengthen", "lottery_summon",
    "lottery_summon_equip", "main_process_level_offset", "notice", "raid", "random_event_1000_exp",
    "reward_task", "sensitive_words", "summon_box_1000", "summon_box_1000_exp", "summon_box_equip_exp",
    "summon_box_unique_equip", "talent_skill_upgrade",
});
// clang-format on

}  // namespace dw
