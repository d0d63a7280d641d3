"""The rank and file: seven units of six, one unit for each combat class."""

from .hero import FIRST_REGULAR, hero
from .looks import GUNNER, MODELS, PISTOL, RIFLE, ROCKET, SMG, SNIPER, SPECIAL
from .parts import *
from .states import *

QUALITIES = (3, 3, 2, 2, 1, 1)

# fmt: off
UNITS = {
    RIFLE: (  # City Guard
        ("梅森|Mason", "城防队的班长，砌墙和守墙一样在行。|City Guard corporal. Builds walls as well as he holds them.",
         active("齐射|Volley", "ak47", hit(230, flat=70), gain(COVER), knock(4)),
         passive("沙袋|Sandbags", "barricade", squad(armor=5))),
        ("榛子|Hazel", "全队只有她读完了步枪说明书。|The only one in the Guard who read the rifle's manual.",
         active("标准动作|By the Book", "open-book", hit(235, flat=70), inflict(CRACKED, 2), knock(3)),
         chain(WEAKER, "第七条|Paragraph Seven", "bullets", hit(130))),
        ("奥托|Otto", "通讯兵，收到最多的信号是自己的回音。|Radio man. Mostly picks up himself.",
         active("报告方位|Call It In", "walkie-talkie", hit(205, flat=60), gain(FOCUS), knock(3))),
        ("苔丝|Tess", "体育老师，逃命也要先热身。|Gym teacher. Warms up before running for her life.",
         active("再来一组|One More Set", "whistle", hit(205, flat=60), gain(MOMENTUM), knock(3))),
        ("本尼|Benny", "头盔发完了，他觉得锅也不错。|They ran out of helmets. He likes the pot.",
         active("闭眼扫射|Eyes Shut", "rolling-dices", gamble(100, 380), knock(3))),
        ("露露|Lulu", "来送饭的，不知怎么就入了伍。|Came to bring lunch and somehow enlisted.",
         active("加个鸡腿|Second Helpings", "hot-meal", hit(180, flat=50), gain(MENDING))),
    ),
    PISTOL: (  # Night Watch
        ("摩根|Morgan", "老侦探。这回的案子，死者就是凶手。|Old detective. In this case the victims did it.",
         active("破绽在此|One More Thing", "magnifying-glass", hit(230, flat=70), inflict(EXPOSED), knock(3)),
         chain(AILING, "结案|Case Closed", "revolver", hit(130))),
        ("赛迪|Sadie", "上了十年夜班，脸色常被认错阵营。|Ten years of night shifts. Often mistaken for the other side.",
         active("手电晃眼|Flashlight", "flashlight", hit(225, flat=70), inflict(BLINDED, 2), knock(3)),
         passive("黑咖啡|Black Coffee", "coffee-cup", after_turn(4), squad(1, crit=4))),
        ("格斯|Gus", "离退休还有三天，已经三天了两年。|Three days from retirement, for two years now.",
         active("警告射击|Warning Shot", "pistol-gun", hit(200, flat=60), inflict(FRIGHTENED), knock(3))),
        ("妮娜|Nina", "接线员，现在亲自出警。|Used to take the calls. Now she answers them.",
         active("请别挂断|Please Hold", "walkie-talkie", hit(200, flat=60), inflict(SLOWED), knock(4))),
        ("皮普|Pip", "警校第一周就赶上了实习。|One week at the academy, then straight to fieldwork.",
         quick("走火|Oops", "pistol-gun", hit(105, flat=25), knock(2))),
        ("点点|Dot", "档案员，给每只丧尸都编了号。|Records clerk. Gives every zombie a file number.",
         active("归档|Filed", "open-book", hit(180, flat=50), inflict(WEAKENED, 3), knock(2))),
    ),
    SMG: (  # Couriers
        ("里约|Rio", "他的摩托没有刹车，他说那是多余的重量。|His bike has no brakes. Dead weight, he says.",
         quick("甩尾|Drive-By", "scooter", hit(130, flat=35), inflict(BLEED), knock(2)),
         passive("油门到底|Full Throttle", "sprint", own(multi=8))),
        ("琪琪|Kiki", "认得全城每一条小巷和每一只猫。|Knows every alley in town, and every cat.",
         quick("钻小巷|Back Alley", "footprint", hit(125, flat=35), gain(NIMBLE), knock(2)),
         chain(AILING, "顺路|On My Way", "mp5", hit(125))),
        ("拉链|Zip", "说话太快，遗言估计没人听得懂。|Talks so fast that nobody will catch his last words.",
         quick("突突突|Rat-a-Tat", "mp5", hit(115, flat=30), gain(AMMO), knock(2))),
        ("米米|Mimi", "专送易碎品，至今零破损。|Carries the fragile parcels. Nothing broken yet.",
         quick("轻拿轻放|This Side Up", "cardboard-box", hit(110, flat=30), gain(COVER))),
        ("托比|Toby", "总是送错地址，子弹也一样。|Always gets the address wrong. So do his bullets.",
         quick("查无此人|Wrong Address", "envelope", gamble(40, 220), knock(2))),
        ("小碧|Bea", "报童。今天的头条和昨天一样。|Paper girl. Today's headline is the same as yesterday's.",
         quick("号外|Extra! Extra!", "newspaper", hit(95, flat=25), inflict(EXPOSED))),
    ),
    GUNNER: (  # Dockers
        ("汉克|Hank", "码头工头，机枪是从没人认领的货柜里找到的。|Dock foreman. The gun came from an unclaimed container.",
         active("卸货|Unload", "minigun", hit(220, flat=70), knock(9)),
         passive("工会力量|Solidarity", "muscle-up", squad(hp=4))),
        ("奥尔加|Olga", "吊车坏了以后，她就是吊车。|When the crane broke down, she became the crane.",
         active("起锚|Anchors Aweigh", "anchor", hit(220, flat=70), inflict(DAZED), knock(6)),
         chain(HELD, "落钩|Drop the Hook", "hook", hit(125), knock(4))),
        ("驼鹿|Moose", "一天说不到十个字，其中八个是“饿了”。|Says ten words a day, eight of them \"hungry\".",
         active("顶过去|Shove", "boot-stomp", hit(190, flat=60), knock(10))),
        ("罗莎|Rosa", "焊工。她补过的船和人都没再漏。|Welder. Nothing she has patched, ship or sailor, leaks.",
         active("焊花|Weld Spatter", "small-fire", hit(195, FIRE, 60), inflict(BURN, 2), knock(3))),
        ("小不点|Tiny", "两米一，怕蜘蛛。|Seven feet tall. Afraid of spiders.",
         active("别过来|Get It Off Me", "screaming", hit(175, flat=50), inflict(RATTLED), knock(5))),
        ("汤圆|Dumpling", "食堂帮厨，子弹和饺子都按斤算。|Canteen hand. Counts bullets as he does dumplings, by the pound.",
         active("管饱|All You Can Eat", "dumpling", hit(175, flat=50), gain(COVER), knock(4))),
    ),
    SNIPER: (  # Birdwatchers
        ("苍鹭|Heron", "观鸟协会会长，一动不动是他的专长。|President of the bird club. Standing still is his gift.",
         active("久候一击|Worth the Wait", "crosshair", hit(260, flat=70), knock(2)),
         passive("耐心|Patience", "stopwatch", after_turn(5), own(1, damage=25))),
        ("知更|Robin", "起得最早，打得最准。|First up, best shot.",
         active("早起的鸟|Early Bird", "sunrise", hit(240, flat=70), inflict(BLEED, 2), knock(2)),
         passive("晨光|First Light", "sunbeams", before_turn(4), own(1, crit=25))),
        ("燕雀|Finch", "他的图鉴里新添了四十种丧尸。|Has added forty kinds of zombie to his field guide.",
         active("辨认特征|Field Marks", "binoculars", hit(215, flat=60), inflict(SUNDERED), knock(2))),
        ("云雀|Lark", "瞄准时会哼歌，停下来就是要开枪了。|Hums while she aims. Duck when she stops.",
         active("休止符|Rest Note", "musical-notes", hit(205, flat=60), gain(CHARGED, chance=40))),
        ("夜枭|Owl", "夜里百发百中，可惜仗都在白天打。|Never misses at night. The fighting is mostly by day.",
         active("打个盹|Forty Winks", "sleepy", hit(190, flat=50), inflict(SEDATED), knock(2))),
        ("麻雀|Sparrow", "枪比人高，志气比枪高。|Her rifle is taller than she is, and her hopes taller still.",
         active("后坐力|Big Kick", "winchester-rifle", hit(195, flat=50), knock(5))),
    ),
    ROCKET: (  # Wreckers
        ("引信|Fuse", "爆破队长，眉毛是画上去的。|Chief of the wrecking crew. The eyebrows are drawn on.",
         active("定向爆破|Controlled Blast", "dynamite", hit(235, BLAST, 70), inflict(SHRAPNEL, 2), knock(6)),
         passive("短引线|Short Fuse", "unlit-bomb", own(extra=14))),
        ("蒂莉|Tilly", "看一眼就知道该炸哪根柱子。|One look, and she knows which pillar.",
         active("承重墙|Load-Bearing", "falling-rocks", hit(225, BLAST, 70), inflict(SUNDERED), knock(7)),
         chain(WEAKER, "清场|Site Clearance", "mushroom-cloud", hit(130, BLAST), knock(3))),
        ("瓦砾|Rubble", "耳朵不太好。你说什么？|A little hard of hearing. What?",
         active("震耳欲聋|Earsplitter", "sound-waves", hit(200, BLAST, 60), inflict(DAZED), knock(5))),
        ("黛娜|Dynah", "给每一发火箭弹都起了名字，然后含泪送走。|Names every rocket, then tearfully sees it off.",
         active("一路顺风|Bon Voyage", "firework-rocket", hit(200, FIRE, 60), inflict(BURN, 2), knock(4))),
        ("哑弹|Dud", "他的炮弹不一定炸，但砸到也挺疼。|His shells may not go off, but they are heavy.",
         active("实心弹|Dead Weight", "unlit-bomb", hit(170, flat=50), knock(9))),
        ("爆米花|Popcorn", "原来在电影院上班，就爱听个响。|Worked at the movies. Just loves the sound.",
         active("噼里啪啦|Pop Pop Pop", "popcorn", hit(180, BLAST, 50), inflict(SHRAPNEL), knock(4))),
    ),
    SPECIAL: (  # Lab Interns
        ("牛顿|Newton", "博士读到第九年，导师变成了丧尸，意见还是一样多。|Ninth year of his doctorate. His advisor is undead and still has notes.",
         active("自由落体|Free Fall", "shiny-apple", zap(235, flat=70), inflict(DAZED), knock(5)),
         passive("反作用力|Equal and Opposite", "return-arrow", squad(thorns=12))),
        ("艾达|Ada", "她算过了，胜率是百分之五十一。够用。|She ran the numbers: fifty-one percent. That will do.",
         active("短路|Short Circuit", "processor", zap(230, SHOCK, 70), inflict(SHOCKED, 2)),
         passive("调参|Fine Tuning", "cog", squad(elements=5))),
        ("烧杯|Beaker", "每次实验都成功地炸了。|Every experiment has blown up perfectly.",
         active("别混在一起|Do Not Mix", "round-bottom-flask", zap(205, FIRE, 60), inflict(ACID, 2), knock(2))),
        ("佩特丽|Petri", "养了很多小东西，都得用显微镜看。|Keeps a great many pets, all microscopic.",
         active("培养皿|Live Culture", "biohazard", zap(200, TOXIC, 60), inflict(POISON, 2))),
        ("青苔|Moss", "负责看管冰箱，已经和它有了感情。|In charge of the lab freezer. They have grown close.",
         active("除霜|Defrost", "snowflake-1", zap(180, ICE, 50), inflict(FROSTBITE, 2))),
        ("新人|Newbie", "今天第一天上班，还没人教他任何东西。|It's his first day, and nobody has shown him anything yet."),
    ),
}
# fmt: on


def _enlist():
    members = [(position, seat, member) for position, unit in UNITS.items() for seat, member in enumerate(unit)]
    for id, (position, seat, (name, line, *skills)) in enumerate(members, FIRST_REGULAR):
        look = f"{MODELS[position]}-{both(name).en.lower()}"
        yield hero(id, name, QUALITIES[seat], position, seat % 3 + 1, look, line, *skills)


REGULARS = list(_enlist())
