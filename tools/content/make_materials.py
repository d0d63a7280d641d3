"""Materials. A picture is named after the glyph that shows it."""

from content import text, write_table


def source(kind, value):
    return [{"lootid": kind, "lootvalue": value}]


def field(number):
    return source("3", number)


def package(itemid):
    return source("5", itemid)


STAGE, LADDER_SHOP, RAID, NOWHERE = source("1", 1), source("2", 0), source("4", 1), []
SALVAGE_BAG, LAB_CASE = package(35202), package(35304)

# id, rarity, diamonds for a missing one, where it is found, glyph, name, description
MATERIALS = [
    (24001, 1, 0, field(1), "metal_bar", "废铁", "Scrap Iron", "满街都是，用于英雄进阶和装备升阶。", "The streets are full of it. Ranks up heroes and advances gear."),
    (24002, 2, 0, field(2), "wire_coil", "铜线", "Copper Wire", "反正也没电了。用于英雄进阶和装备升阶。", "The power is out anyway. Ranks up heroes and advances gear."),
    (24003, 3, 0, field(3), "i_beam", "精钢", "Tempered Steel", "大桥不会介意的。用于英雄进阶和装备升阶。", "The bridge will not miss it. Ranks up heroes and advances gear."),
    (24004, 4, 0, field(4), "metal_plate", "钛板", "Titanium Plate", "又轻又硬，用于高级装备的打造和升阶。", "Light and tough. Builds and advances fine gear."),
    (24005, 5, 0, field(5), "asteroid", "陨铁", "Meteoric Iron", "天上掉下来的好东西，用于顶级装备升阶。", "The one good thing to fall from the sky. Advances the finest gear."),
    (24007, 4, 0, LAB_CASE, "soap", "抛光膏", "Metal Polish", "让旧军牌重新发亮。", "Brings the shine back to old dog tags."),
    (24010, 6, 0, LAB_CASE, "nuclear", "微型反应堆", "Micro Reactor", "每件传说武器都需要几颗心脏。", "Every legendary weapon needs a few hearts."),
    (24013, 6, 500, NOWHERE, "sunrise", "黎明勋记", "Mark of Dawn", "英雄最后一次进阶的凭证。", "Grants a hero the final rank."),
    (24014, 4, 0, LAB_CASE, "spring-red", "电热丝", "Heating Coil", "从一百台烤面包机里拆的。", "Taken from a hundred toasters."),
    (24015, 4, 0, LAB_CASE, "stone_block", "耐热陶瓷", "Heatproof Ceramic", "曾是一套很贵的餐具。", "Once a very expensive dinner set."),
    (24016, 5, 0, LAB_CASE, "test_tubes", "红色血清", "Red Serum", "解药的三分之一。", "One third of a cure."),
    (24017, 5, 0, LAB_CASE, "round_bottom_flask", "蓝色血清", "Blue Serum", "解药的另外三分之一。", "Another third of a cure."),
    (24018, 5, 0, LAB_CASE, "erlenmeyer", "绿色血清", "Green Serum", "最后三分之一，青苹果味。", "The last third. Apple flavor."),
    (24020, 5, 0, LAB_CASE, "sword_hilt", "神秘刀柄", "Odd Hilt", "上面有个开关。", "It has a switch on it."),
    (24021, 5, 0, LAB_CASE, "crystal_shine", "聚焦水晶", "Focusing Crystal", "别对着队友。", "Point it away from the squad."),
    (24027, 6, 0, LAB_CASE, "bomber", "未爆弹头", "Unexploded Warhead", "轻拿，轻放，轻声说话。", "Lift gently. Lower gently. Speak softly."),
    (24028, 5, 0, LAB_CASE, "jerrycan", "火箭燃料", "Rocket Fuel", "不是咖啡，虽然效果类似。", "Not coffee, though the effect is similar."),
    (24029, 5, 0, LAB_CASE, "telescope", "天文镜片", "Observatory Lens", "看过星星，现在看丧尸。", "It used to look at stars."),
    (24030, 5, 0, LAB_CASE, "batteries", "超级电容", "Supercapacitor", "存着一整场雷雨。", "Holds one whole thunderstorm."),
    (24031, 3, 0, LAB_CASE, "spiked_collar", "旧项圈", "Old Collar", "它的主人还在附近转悠。", "Its owner is still sniffing around."),
    (24032, 4, 0, LAB_CASE, "whistle", "银哨子", "Silver Whistle", "你听不见，但有谁听见了。", "You cannot hear it. Something can."),
    (24033, 4, 0, LAB_CASE, "ringing_bell", "小铃铛", "Little Bell", "叮当一响，就是开饭。", "One jingle means dinner."),
    (24034, 3, 0, LAB_CASE, "dog_bowl", "宠物饼干", "Pet Biscuits", "队里有人偷吃过。", "Someone in the squad has been at them."),
    (24035, 4, 0, LAB_CASE, "sesame", "混合坚果", "Trail Mix", "葡萄干都被挑走了。", "The raisins have been picked out."),
    (24036, 4, 0, LAB_CASE, "canned_fish", "鱼罐头", "Canned Fish", "开罐声能传三条街。", "Can be heard opening three streets away."),
    (24101, 4, 5, NOWHERE, "microchip", "技能核心", "Skill Core", "存着前辈们的绝活，用于升级技能。", "The tricks of old hands, on a chip. Upgrades skills."),
    (28001, 3, 5, STAGE, "key", "洞穴钥匙", "Cave Key", "能打开洞口的屏障。进入副本时消耗。", "Opens the barrier at the cave mouth. Spent to enter a raid."),
    (28002, 3, 2, NOWHERE, "fast_forward_button", "跳过券", "Skip Ticket", "直接看结果。跳过战斗并获胜时消耗一张。", "Straight to the result. One is spent when you skip a battle and win."),
    (28201, 4, 2, package(30021), "gear_hammer", "精密零件", "Precision Parts", "装完总会多出一颗螺丝。用于高级装备升阶。", "There is always one screw left over. Advances fine gear."),
    (28203, 4, 10, NOWHERE, "ticket", "军械券", "Armory Ticket", "凭券抽取装备，概不退换。", "Good for gear draws. No refunds."),
    (28204, 3, 1, RAID, "rank_2", "晋升令", "Promotion Papers", "末日也得走流程。用于英雄进阶。", "Even now there is paperwork. Ranks up heroes."),
    (28205, 3, 1, NOWHERE, "anvil_impact", "强化合金", "Upgrade Alloy", "分解装备得来，用于强化装备栏位。", "Comes from scrapped gear. Upgrades gear slots."),
    (28206, 4, 50, NOWHERE, "backward_time", "后悔药", "Do-Over Pill", "原来真的有。用于重置一名英雄。", "Second chances come in bottles. Resets one hero."),
    (29011, 1, 0, NOWHERE, "post_stamp", "入场手章", "Hand Stamp", "盖在手背上，放不进背包。", "It goes on your hand, not in your bag."),
    (29100, 2, 0, NOWHERE, "powder", "金属粉末", "Metal Dust", "装备最后都会变成这样。", "What all gear comes to in the end."),
    (29101, 4, 0, NOWHERE, "crystal_cluster", "合金结晶", "Alloy Crystal", "好装备才留得下这个。", "Only good gear leaves this behind."),
    (29102, 6, 0, NOWHERE, "mineral_heart", "武器之心", "Weapon Heart", "还是温的。", "Still warm."),
]

# Numbered from 25101, 25201, ...: the salvage that recipes and advancing take, by rarity.
SALVAGE = {
    1: [("rolled_cloth", "破布", "Rags"), ("car_wheel", "旧轮胎", "Old Tire"), ("screw", "螺丝", "Screws"),
        ("sewing_string", "棉线", "Thread"), ("straight_pipe", "水管", "Pipe")],
    2: [("bandage_roll", "胶带", "Duct Tape"), ("rope_coil", "尼龙绳", "Nylon Rope"), ("animal_hide", "皮革", "Leather"),
        ("nails", "钢钉", "Nails"), ("wood_beam", "硬木", "Hardwood")],
    3: [("spring-silver", "弹簧", "Springs"), ("gun_stock", "枪托", "Gunstock"), ("magnifying_glass", "镜片", "Lens"),
        ("stone_wheel", "磨刀石", "Whetstone"), ("powder_bag", "火药", "Gunpowder"), ("crossed_chains", "钢索", "Steel Cable"),
        ("gears", "齿轮组", "Gear Train"), ("oil_can", "枪油", "Gun Oil")],
    4: [("kevlar", "防弹纤维", "Ballistic Fiber"), ("radar_dish", "制导模块", "Guidance Unit"),
        ("circular_sawblade", "金刚锯片", "Diamond Blade"), ("circuitry", "电路板", "Circuit Board"),
        ("electrical_resistance", "伺服电机", "Servo"), ("magnet", "强磁铁", "Strong Magnet"),
        ("spikes", "钨钢刺", "Tungsten Spikes"), ("chemical_tank", "推进剂", "Propellant"),
        ("honeycomb", "碳纤维", "Carbon Fiber"), ("solar_power", "太阳能板", "Solar Cell")],
}
SALVAGE_ABOUT = {
    1: text("随处可见的杂物，照着图纸能派上用场。", "Everyday junk, until a blueprint calls for it."),
    2: text("修修补补总用得着，留着吧。", "Bound to come in handy. Better keep it."),
    3: text("像样的零件，用于打造和升阶装备。", "Decent parts for building and advancing gear."),
    4: text("如今再也造不出来了，用于高级装备。", "Nobody makes these any more. For fine gear."),
}

# Six grades for each hero class, numbered from 26001.
CLASSES = [("pistol_gun", "手枪手", "Pistoleer"), ("ak47", "步枪手", "Rifleman"), ("uzi", "冲锋手", "Assaulter"),
           ("minigun", "机枪手", "Gunner"), ("crosshair", "狙击手", "Sniper"), ("rocket", "火箭手", "Rocketeer"),
           ("atom", "特种兵", "Specialist")]
GRADES = [("", ""), ("青铜", "Bronze "), ("白银", "Silver "), ("黄金", "Gold "), ("白金", "Platinum "), ("钻石", "Diamond ")]

# Three sizes of each, numbered from 24301.
SUPPLY_DROPS = [("cut_diamond", "钻石", "Diamond"), ("rune_stone", "召唤石", "Summoning"), ("open_book", "教材", "Training"),
                ("pistol_gun", "军械", "Armory"), ("erlenmeyer", "实验品", "Lab")]
SIZES = [("小型", "Small"), ("中型", "Medium"), ("大型", "Large")]

# Numbered from 29030.
SAMPLES = [("红", "Red"), ("橙", "Orange"), ("黄", "Yellow"), ("绿", "Green"), ("青", "Teal"), ("蓝", "Blue"), ("紫", "Violet")]


def material(itemid, rare, glyph, name, des, loot=(), fordiamond=0):
    return {"itemid": str(itemid), "name": name, "img": f"material_{glyph}", "rare": rare, "cost": 10 * rare * rare,
            "fordiamond": fordiamond, "des": des, "loot": list(loot)}


def materials():
    for itemid, rare, fordiamond, loot, glyph, *words in MATERIALS:
        yield material(itemid, rare, glyph, text(*words[:2]), text(*words[2:]), loot, fordiamond)
    for rare, kinds in SALVAGE.items():
        for number, (glyph, *name) in enumerate(kinds, 1):
            yield material(25000 + 100 * rare + number, rare, glyph, text(*name), SALVAGE_ABOUT[rare], SALVAGE_BAG)
    for position, (glyph, chinese, english) in enumerate(CLASSES):
        for grade, metal in enumerate(GRADES):
            about = (text(f"{chinese}升星所需的资历证明。", f"{english} heroes need these to gain a star.") if grade == 0
                     else text(f"顶尖{chinese}才配得上的收藏品。", f"A keepsake for the best {english} heroes."))
            yield material(26001 + 6 * position + grade, max(3, grade + 1),
                           f"{glyph}-star_{metal[1].strip().lower() or 'iron'}",
                           text(f"{metal[0]}{chinese}星章", f"{metal[1]}{english} Star"), about,
                           package(32901) if grade == 0 else (), 20 * 4 ** grade)
    for kind, (cargo, chinese, english) in enumerate(SUPPLY_DROPS):
        for size, word in enumerate(SIZES):
            yield material(24301 + 3 * kind + size, 3 + size, f"parachute-{cargo}",
                           text(f"{word[0]}{chinese}空投", f"{word[1]} {english} Drop"),
                           text("从天而降，注意头顶。", "Delivered by air. Mind your head."))
    for number, (chinese, english) in enumerate(SAMPLES):
        yield material(29030 + number, 4, f"bubbling_flask-{english.lower()}", text(f"{chinese}色毒株", f"{english} Strain"),
                       text("封得很严实，大概吧。", "Tightly sealed. Probably."))


if __name__ == "__main__":
    write_table("qx_material", sorted(materials(), key=lambda row: row["itemid"]))
