"""The named weapons and armour. A picture is named after the glyph that shows it."""

from typing import NamedTuple

(PISTOL, RIFLE, SMG, MACHINE_GUN, SNIPER, ROCKET, SPECIAL, FIRE_BOMB, BOMB, DAGGER,
 HEAD, CHEST, LEGS, BOOTS, SHOULDERS, HANDS, AMULET, TRINKET, BADGE) = range(1, 20)


class Gear(NamedTuple):
    id: int
    type: int
    glyph: str
    skill: int | None  # the members of a suit have only the suit's
    chinese: str
    english: str
    about_chinese: str
    about_english: str
    hero: str = ""  # the only one who may carry it

    @property
    def img(self):
        return picture(self.type, self.glyph)


def picture(equip_type, glyph):
    return ("weapon_" if equip_type <= DAGGER else "armor_") + glyph


def gear(*rows):
    return [Gear(*row) for row in rows]


PURPLE_WEAPONS = gear(
    (10001, DAGGER, "bowie_knife", 30006, "开罐器", "Can Opener", "开罐头，也开别的。", "Opens cans, among other things."),
    (10002, PISTOL, "revolver", 30001, "老伙计", "Old Faithful", "六发子弹，从不多嘴。", "Six shots and no small talk."),
    (10003, RIFLE, "ak47", 30001, "泥腿子", "Mudlark", "掉进河里捞出来照样响。", "Fish it out of the river and it still fires."),
    (10005, SMG, "uzi", 30005, "话痨", "Chatterbox", "一开口就停不下来。", "Once it starts, it will not shut up."),
    (10006, MACHINE_GUN, "machine_gun", 30007, "缝纫机", "Sewing Machine", "针脚又密又整齐。", "Neat, close stitches every time."),
    (10007, SNIPER, "winchester_rifle", 30004, "赶鸦枪", "Crow Scarer", "在谷仓墙上挂了四十年。", "Hung on a barn wall for forty years."),
    (10008, PISTOL, "pistol_gun", 30001, "水管手枪", "Pipe Pistol", "上周它还是洗手池的一部分。", "Last week it was part of a sink."),
    (10009, ROCKET, "panzerfaust", 30002, "敲门砖", "Door Knocker", "敲一次就够了。", "You only need to knock once."),
    (10010, SPECIAL, "flamethrower", 30008, "除草器", "Weed Burner", "说明书上没说不能这么用。", "The manual never said you couldn't."),
    (10011, FIRE_BOMB, "molotov", 30008, "今日特调", "House Special", "这杯我请。", "This round is on the house."),
    (10012, BOMB, "grenade", 30004, "铁菠萝", "Iron Pineapple", "不建议放在披萨上。", "Not recommended on pizza."),
    (10013, PISTOL, "glock", 30003, "夜班巡警", "Night Shift", "枪套里还有甜甜圈渣。", "There are doughnut crumbs in the holster."),
    (10014, RIFLE, "fn_fal", 30010, "百家枪", "Patchwork", "七把枪的零件，一把枪的脾气。", "Parts of seven rifles, temper of one."),
    (10015, SMG, "tec_9", 30007, "订书机", "Stapler", "把问题一页页钉好。", "Keeps your problems neatly pinned."),
    (10016, MACHINE_GUN, "minigun", 30005, "爆米花机", "Popcorn Maker", "噼里啪啦，满地都是。", "Loud, and it gets everywhere."),
    (10017, SNIPER, "lee_enfield", 30003, "老花镜", "Reading Glasses", "越远看得越清楚。", "The farther away, the clearer it gets."),
    (10018, ROCKET, "missile_launcher", 30010, "加急快递", "Express Delivery", "无需签收。", "No signature required."),
    (10019, SPECIAL, "chainsaw", 30006, "园丁之友", "Gardener's Friend", "专治各种枝枝杈杈。", "For anything that sticks out."),
    (10020, DAGGER, "machete", 30007, "开路刀", "Pathfinder", "此路不通？现在通了。", "No way through? There is now."),
    (10021, SNIPER, "crossbow", 30003, "悄悄话", "Whisper", "只说给一个人听。", "Meant for one listener only."),
    (10022, RIFLE, "famas", 30010, "军号", "Bugle", "每天早上叫醒整条街。", "Wakes the whole street every morning."),
    (10023, SMG, "mp5", 30009, "啄木鸟", "Woodpecker", "笃笃笃，有人在家吗？", "Tap tap tap. Anybody home?"),
    (10024, MACHINE_GUN, "machine_gun_magazine", 30005, "洒水车", "Sprinkler", "雨露均沾。", "Everybody gets some."),
    (10025, ROCKET, "firework_rocket", 30005, "二踢脚", "Double Banger", "过年剩下的，正好用上。", "Left over from New Year."),
    (10026, SPECIAL, "lightning_arc", 30002, "电蚊拍", "Bug Zapper", "加大号的。", "The extra-large model."),
    (10027, FIRE_BOMB, "fire_bottle", 30008, "魔鬼辣酱", "Ghost Pepper Sauce", "外用。", "For external use only."),
    (10028, BOMB, "time_bomb", 30002, "闹钟", "Alarm Clock", "没有“再睡五分钟”按钮。", "It has no snooze button."),
    (10029, DAGGER, "meat_cleaver", 30004, "主厨推荐", "Chef's Choice", "切片还是切块？", "Sliced or diced?"),
)

ORANGE_WEAPONS = gear(
    (10004, DAGGER, "knife_thrust", 30011, "第一桶金", "First Paycheck", "每个佣兵都记得自己的第一把好刀。", "Every mercenary remembers their first good knife."),
    (10030, PISTOL, "desert_eagle", 30019, "最终解释权", "The Last Word", "争论到此为止。", "That settles the argument."),
    (10031, RIFLE, "steyr_aug", 30018, "晨星", "Morning Star", "天亮前最亮的那一个。", "The brightest thing before dawn."),
    (10032, SMG, "p90", 30013, "马蜂窝", "Hornet's Nest", "是谁先捅的？", "Who poked it?"),
    (10033, MACHINE_GUN, "minigun", 30026, "倾盆大雨", "Cloudburst", "带伞也没用。", "An umbrella will not help."),
    (10034, SNIPER, "rifle", 30028, "句号", "Full Stop", "远远地结束一句话。", "Ends a sentence from a long way off."),
    (10035, ROCKET, "missile_pod", 30015, "拆迁通知", "Eviction Notice", "即刻生效。", "Effective immediately."),
    (10036, SPECIAL, "ray_gun", 30014, "毕业设计", "Science Project", "导师只给了及格，丧尸给了满分。", "The teacher gave it a C. The zombies were blown away."),
    (10037, FIRE_BOMB, "fire_bomb", 30012, "瓶中日出", "Bottled Sunrise", "等不到天亮，就自己扔一个。", "If dawn is late, throw your own."),
    (10038, BOMB, "cluster_bomb", 30020, "全家桶", "Family Pack", "人人有份。", "Plenty for everyone."),
    (10039, DAGGER, "butterfly_knife", 30011, "花蝴蝶", "Butterfly", "练会之前先备好创可贴。", "Buy bandages before you practice."),
    (10040, PISTOL, "luger", 20156, "外交官", "Diplomat", "很有说服力。", "Very persuasive."),
    (10041, RIFLE, "m3_grease_gun", 30017, "劳动模范", "Workhorse", "全年无休，从不卡壳。", "Never takes a day off, never jams."),
    (10042, SMG, "thompson_m1928", 20158, "打字机", "Typewriter", "每分钟八百字。", "Eight hundred words a minute."),
    (10043, MACHINE_GUN, "autogun", 30015, "压路机", "Steamroller", "前方施工，请绕行。", "Road work ahead. Please go around."),
    (10044, SNIPER, "laser_precision", 30022, "长途电话", "Long Distance Call", "对方无法拒接。", "They cannot decline it."),
    (10045, ROCKET, "missile_swarm", 30025, "流星雨", "Meteor Shower", "快许愿。", "Make a wish."),
    (10046, SPECIAL, "ice_bolt", 30016, "速冻模式", "Deep Freeze", "锁住新鲜，虽然已经不新鲜了。", "Locks in freshness, a little late."),
    (10047, FIRE_BOMB, "flaming_arrow", 30012, "龙息", "Dragon's Breath", "薄荷糖也压不住。", "No mint is strong enough."),
    (10048, BOMB, "dynamite", 30017, "惊喜派对", "Surprise Party", "大家都跳了起来。", "Everybody jumped."),
    (10049, DAGGER, "scalpel", 30013, "第二诊疗意见", "Second Opinion", "结论还是一样。", "Same diagnosis."),
    (10050, PISTOL, "colt_m1911", 30029, "打火石", "Firestarter", "枪柄上缠满了创可贴。", "The grip is mostly sticking plaster.", "1"),
    (10051, SPECIAL, "katana", 30027, "紫电", "Violet Flash", "收刀之后才听得见声音。", "You hear it after it is sheathed.", "3"),
    (10052, SNIPER, "frozen_arrow", 30016, "初雪", "First Snow", "轻轻落下，万籁俱寂。", "It falls softly, and all goes quiet.", "5"),
    (10053, SPECIAL, "flamer", 30012, "小暖炉", "Hand Warmer", "温度只有一档。", "It has one setting.", "6"),
    (10054, MACHINE_GUN, "chaingun", 30023, "下午茶", "High Tea", "要几块糖？六千块？", "One lump, or six thousand?", "12"),
    (10055, ROCKET, "sparky_bomb", 30019, "压轴烟花", "Grand Finale", "好戏总在最后。", "The best is saved for last.", "13"),
)

RED_WEAPONS = gear(
    (10057, SNIPER, "laser_blast", 30022, "地平线", "Horizon", "看得见的地方都在射程之内。", "If you can see it, it is in range."),
    (10058, MACHINE_GUN, "bolter_gun", 30023, "雷暴", "Thunderhead", "天气预报说：快跑。", "The forecast says run."),
    (10099, SPECIAL, "plasma_bolt", 20155, "解药", "The Cure", "见效快，无复发。", "Fast acting. No relapses."),
    (10100, ROCKET, "rocket_flight", 30030, "第二个太阳", "Second Sun", "这一个从西边升起。", "This one rises in the west."),
)

# Made from a recipe only.
CRAFTED_PURPLE = gear(
    (10101, RIFLE, "sawed_off_shotgun", 30001, "传家宝", "Heirloom", "爷爷的图纸，你的手艺。", "Grandpa's drawings, your handiwork."),
)
CRAFTED_ORANGE = gear(
    (13002, DAGGER, "energy_sword", 30024, "热餐刀", "Butter Knife", "切什么都像切黄油。", "Everything is butter to it."),
)

# The prize of the ladder: one variant, and not in the collection book.
DAYBREAK = Gear(10056, DAGGER, "sunbeams", 30021, "破晓", "Daybreak", "再长的夜也有尽头。", "Even the longest night has an edge.")

PURPLE_ARMOR = gear(
    (15001, HEAD, "cooking_pot", 30031, "汤锅头盔", "Stockpot Helmet", "开饭时请归还。", "Please return it by dinnertime."),
    (15002, CHEST, "kevlar_vest", 30031, "保安背心", "Guard's Vest", "商场没了，背心还在。", "The mall is gone. The vest remains."),
    (15003, LEGS, "trousers", 30035, "工装裤", "Cargo Pants", "十四个口袋，钥匙永远在最后一个。", "Fourteen pockets. The keys are in the last."),
    (15004, BOOTS, "rubber_boot", 30037, "雨靴", "Rain Boots", "地上那些不是雨水。", "That is not rain on the ground."),
    (15005, SHOULDERS, "shoulder_armor", 30031, "轮胎护肩", "Tire Pads", "还剩两万公里的寿命。", "Good for another ten thousand miles."),
    (15006, HANDS, "gloves", 30032, "烤箱手套", "Oven Mitts", "防烫，也防咬。", "Heatproof and fairly biteproof."),
    (15007, AMULET, "rabbit", 30038, "幸运兔脚", "Lucky Rabbit", "毛绒的，兔子没事。", "It is plush. The rabbit is fine."),
    (15008, TRINKET, "pocket_watch", 30040, "停摆的怀表", "Stopped Watch", "每天准两次。", "Right twice a day."),
    (15009, BADGE, "police_badge", 30041, "玩具警徽", "Toy Sheriff's Star", "意外地管用。", "Works better than it should."),
    (15010, HEAD, "full_motorcycle_helmet", 30032, "骑手头盔", "Courier's Helmet", "您的订单正在突围。", "Your order is fighting its way to you."),
    (15011, CHEST, "life_jacket", 30039, "救生衣", "Life Jacket", "名字起得很吉利。", "The name is encouraging."),
    (15012, LEGS, "knee_pad", 30033, "滑板护膝", "Skate Pads", "摔得多了，就有经验。", "Experienced in falling over."),
    (15013, BOOTS, "running_shoe", 30034, "跑鞋", "Running Shoes", "只要比队友快就行。", "You need only outrun one teammate."),
    (15014, SHOULDERS, "spiked_shoulder_armor", 30036, "钉刺护肩", "Spiked Pads", "再没人拍你肩膀了。", "Nobody taps you on the shoulder now."),
    (15015, HANDS, "boxing_glove", 30033, "拳击手套", "Boxing Gloves", "扣扳机有点费劲。", "Triggers take some practice."),
    (15016, AMULET, "garlic", 30037, "大蒜项链", "Garlic Necklace", "防错了怪物，但聊胜于无。", "Wrong monster, but worth a try."),
)

ORANGE_ARMOR = gear(
    (15017, HEAD, "custodian_helmet", 30049, "防暴头盔", "Riot Helmet", "把脑子留给自己。", "Keeps your brain to yourself."),
    (15018, CHEST, "armor_vest", 30041, "陶瓷防弹衣", "Ceramic Vest", "可用洗碗机清洗。", "Dishwasher safe."),
    (15019, LEGS, "armored_pants", 30049, "防咬护腿", "Biteproof Pants", "已崩掉三百颗牙。", "Three hundred teeth broken so far."),
    (15020, BOOTS, "steeltoe_boots", 30048, "钢头靴", "Steel-Toe Boots", "万能钥匙。", "A key to every door."),
    (15021, SHOULDERS, "pauldrons", 30050, "四分卫护肩", "Quarterback's Pads", "人再多也冲得过去。", "There is always a gap in the line."),
    (15022, HANDS, "mailed_fist", 30048, "液压手套", "Hydraulic Gloves", "握手请轻一点。", "Shake hands gently."),
    (15023, AMULET, "gem_pendant", 30045, "全家福吊坠", "Family Locket", "总得有个回去的理由。", "Everyone needs a reason to get home."),
    (15024, TRINKET, "compass", 30043, "指北针", "True Compass", "总指着天亮的方向。", "It always points toward morning."),
    (15025, BADGE, "star_medal", 30050, "英勇勋章", "Medal of Valor", "其实当时是跑错了方向。", "Earned by running the wrong way."),
    (15026, HEAD, "night_vision", 30043, "夜视仪", "Night Goggles", "看清之后更害怕了。", "Seeing them does not make it better."),
    (15027, CHEST, "hazmat_suit", 30037, "防化服", "Hazmat Suit", "穿之前先上厕所。", "Visit the bathroom first."),
    (15028, LEGS, "leg_armor", 30049, "外骨骼腿甲", "Exo Legs", "它走它的，你歇你的。", "They do the walking."),
    (15029, BOOTS, "wingfoot", 30048, "弹簧靴", "Spring Boots", "室内慎用。", "Mind the ceiling."),
    (15030, SHOULDERS, "shoulder_scales", 30042, "太阳能护肩", "Solar Pads", "顺便给全队的手机充电。", "They charge the squad's phones too."),
    (15031, HANDS, "gauntlet", 30047, "绝缘手套", "Lineman's Gloves", "红线蓝线随便剪。", "Red wire, blue wire, cut them all."),
    (15032, AMULET, "vial", 30040, "抗体样本", "Antibody Vial", "小小一瓶，全是希望。", "A very small bottle of hope."),
    (15033, TRINKET, "audio_cassette", 30046, "公路金曲", "Road Trip Mixtape", "B面更好听。", "Side B is better."),
    (15034, BADGE, "rank_3", 30044, "队长臂章", "Captain's Armband", "出了事都找你。", "Everything is your problem now."),
)

# Three to a suit, in the order of the suits.
SUIT_ARMOR = gear(
    (16001, HEAD, "brodie_helmet", None, "突击头盔", "Assault Helmet", "只有正面有划痕。", "All the scratches are on the front."),
    (16002, CHEST, "kevlar", None, "突击背心", "Assault Rig", "弹匣比布料多。", "More magazine than fabric."),
    (16003, BOOTS, "boot_kick", None, "突击靴", "Assault Boots", "没有倒挡。", "No reverse gear."),
    (16004, CHEST, "breastplate", None, "堡垒胸甲", "Fortress Plate", "前身是金库大门。", "It used to be a vault door."),
    (16005, LEGS, "greaves", None, "堡垒腿甲", "Fortress Greaves", "站定了就别想挪。", "Once planted, they stay planted."),
    (16006, SHOULDERS, "dorsal_scales", None, "堡垒肩甲", "Fortress Pauldrons", "进门请侧身。", "Go through doors sideways."),
    (16007, HEAD, "burning_skull", None, "烈焰面罩", "Wildfire Mask", "眉毛会长回来的。", "Eyebrows grow back."),
    (16008, HANDS, "fire_punch", None, "烈焰手套", "Wildfire Gloves", "打个响指就能烧烤。", "Snap your fingers for a barbecue."),
    (16009, AMULET, "lighter", None, "烈焰火种", "Wildfire Lighter", "从没灭过。", "It has never gone out."),
    (16010, CHEST, "fur_shirt", None, "寒霜大衣", "Frostbite Parka", "冷气朝外吹。", "The cold is on the outside."),
    (16011, BOOTS, "fur_boot", None, "寒霜雪靴", "Frostbite Boots", "走到哪儿，冰场就到哪儿。", "A skating rink wherever you go."),
    (16012, TRINKET, "snowflake_2", None, "寒霜冰晶", "Frostbite Crystal", "夏天全队都想借。", "Everyone borrows it in summer."),
    (16013, SHOULDERS, "lightning_shield", None, "雷霆肩甲", "Thunder Pads", "自带避雷针，方向装反了。", "Lightning rods, fitted backwards."),
    (16014, HANDS, "thor_fist", None, "雷霆手套", "Thunder Gloves", "击掌需签免责声明。", "High fives require a waiver."),
    (16015, BADGE, "lightning_frequency", None, "雷霆徽章", "Thunder Badge", "高压危险，说的是你。", "Danger, high voltage. That means you."),
    (16016, HEAD, "gas_mask", None, "剧毒面具", "Venom Mask", "里面是薄荷味的。", "Minty on the inside."),
    (16017, LEGS, "trousers", None, "剧毒胶裤", "Venom Waders", "请单独洗涤。", "Wash separately."),
    (16018, AMULET, "poison_bottle", None, "剧毒药瓶", "Venom Flask", "千万别和水壶搞混。", "Never keep it next to your canteen."),
    (16019, CHEST, "lab_coat", None, "军医白褂", "Medic's Coat", "曾经是白的。", "It was white once."),
    (16020, HANDS, "healing", None, "军医手套", "Medic's Gloves", "啪的一声，全队立正。", "One snap and the squad feels better."),
    (16021, TRINKET, "stethoscope", None, "军医听诊器", "Medic's Stethoscope", "没心跳的就是敌人。", "No heartbeat? That one's an enemy."),
    (16022, HEAD, "captain_hat_profile", None, "统帅军帽", "Commander's Cap", "戴上就想指点地图。", "Makes you want to point at maps."),
    (16023, SHOULDERS, "cape", None, "统帅披风", "Commander's Cape", "没风也会飘。", "Billows without any wind."),
    (16024, BADGE, "ribbon_medal", None, "统帅勋章", "Commander's Ribbon", "自己颁给自己的。", "Self-awarded."),
    (16025, HEAD, "sunglasses", None, "假日墨镜", "Holiday Shades", "眼不见，心不烦。", "What apocalypse?"),
    (16026, CHEST, "polo_shirt", None, "假日花衬衫", "Holiday Shirt", "比枪声还响亮。", "Louder than gunfire."),
    (16027, BOOTS, "flip_flops", None, "假日拖鞋", "Holiday Flip-Flops", "啪嗒，啪嗒，啪嗒。", "Flip. Flop. Flip. Flop."),
)

# The prizes of the ladder's seasons.
SEASON_ARMOR = gear(
    (15163, BADGE, "laurels", 30044, "开拓者桂冠", "Pioneer's Laurel", "第一个爬上去的人没有梯子。", "The first one up had no ladder."),
    (15164, AMULET, "fangs", 30042, "挑战者之牙", "Challenger's Fang", "从上一任冠军那儿掰来的。", "Borrowed from the last champion."),
    (15165, TRINKET, "ring", 30045, "冠军戒指", "Champion's Ring", "打招呼时记得用这只手。", "Be sure to wave with this hand."),
    (15166, HEAD, "crested_helmet", 30043, "角斗士头盔", "Gladiator's Helm", "观众只剩丧尸，也要帅。", "Look good, even for a dead crowd."),
    (15167, CHEST, "chest_armor", 30049, "卫冕者胸甲", "Defender's Plate", "每道凹痕都有名字。", "Every dent has a name."),
    (15168, HANDS, "fist", 30041, "登顶者手套", "Climber's Grips", "抓住了就不松手。", "They never let go."),
    (15169, BOOTS, "metal_boot", 30048, "领跑者战靴", "Front-Runner's Boots", "别人只见过鞋底。", "Rivals know only their soles."),
)

KEEPSAKE = Gear(16342, AMULET, "id_card", 30050, "无名者的军牌", "Nameless Dog Tags", "越擦越亮，名字却始终看不清。",
                "They shine up nicely, but the name never comes back.")
