#include "areas/inventory/GachaScene.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "areas/inventory/GachaLevelScene.h"
#include "core/TextHelpers.h"
#include "kit/dialogs/CostBoxes.h"
#include "kit/rewards/AdButton.h"
#include "kit/rewards/Celebrations.h"
#include "kit/rewards/Rewards.h"
#include "kit/stage/Figures.h"
#include "properties/GameData.h"
#include "properties/items/ItemInfo.h"
#include "properties/world/Summon.h"
#include "protocol/activities.proto.h"
#include "protocol/envelope.proto.h"
#include "session/Session.h"
#include "session/models/FreeDraws.h"
#include "session/models/HeroRoster.h"
#include "session/models/PlayerData.h"
#include "session/net/Requests.h"
#include "session/rules/Gains.h"
#include "shell/GuideRegistry.h"
#include "shell/SceneManager.h"
#include "shell/Sound.h"

namespace dw {
namespace {

constexpr const char* kKind = "GachaScene";
constexpr int kFewStones = 5;
constexpr int kManyStones = 55;
constexpr int kStonesForVideo = 15;
const ItemId kTickets{"28203"};
/// Above the pages.
constexpr float kTabsHeight = 70;

FreeDraws::Kind freeKindOf(int64_t type) {
  return type == lottery::kFreeHero ? FreeDraws::Kind::Hero : FreeDraws::Kind::Weapon;
}

bool isFree(int64_t type) {
  return type == lottery::kFreeHero || type == lottery::kFreeWeapon;
}

bool drawsGear(int64_t type) {
  return type == lottery::kFreeWeapon || type == lottery::kGear;
}

/// What a draw gives: gear, or heroes and the stacks of its pool, as shards.
Gained drawnBy(const GameData& data, int64_t type) {
  Gained what{.stacks = false, .heroes = !drawsGear(type), .pieces = drawsGear(type)};
  const auto stack = [&](const ItemId& item) {
    const ItemKind kind = itemKind(data, item);
    if (kind == ItemKind::Hero || kind == ItemKind::Equip || kind == ItemKind::Armor) return;
    what.stacks = true;
    if (std::ranges::find(what.only, item) == what.only.end()) what.only.push_back(item);
  };
  if (type == lottery::kStones) {
    for (const RarityPoolRow& pool : data.SUMMON_BOX_1000)
      for (const WeightedItem& item : pool.rewards) stack(item.itemid);
  } else if (type == lottery::kGold) {
    for (const LotteryRow& row : data.QX_LOTTERY_1001) stack(row.itemid);
  }
  return what;
}

std::string chestOf(int64_t type) {
  switch (type) {
    case lottery::kStones: return std::string(kStoneChest);
    case lottery::kGear: return std::string(kGearChest);
    default: return std::string(kGoldChest);
  }
}

/// A paid draw as the device keeps it for a restart: what is new beside the ids held now, and for gold one
/// draw more on its count. Nothing where there are more ids than a note keeps.
std::optional<SpendNote> drawNote(const Session& session, int64_t type) {
  std::optional<HeldIds> held = heldIdsOf(session, drawsGear(type));
  if (!held) return std::nullopt;
  SpendNote note{.held = std::move(held), .chest = chestOf(type)};
  // The shards and other stacks of its pool tell by what the read holds more of them.
  const GameData& data = session.context.data;
  for (const ItemId& item : drawnBy(data, type).only) {
    if (itemKind(data, item) != ItemKind::None) note.stacks.push_back({item, session.getCount(item)});
  }
  if (type == lottery::kGold)
    note.mark = SpendMark{.figure = "lotteryCoinCount", .bound = session.myCommon._lotteryCoinCount + 1};
  return note;
}

}  // namespace

ItemCount drawPrice(const GameData& data, int64_t type, int count, int64_t goldDraws) {
  switch (type) {
    case lottery::kGold: return goldDrawPrice(goldDraws);
    case lottery::kStones: return {ItemId("1009"), stoneDrawPrice(data, count).count};
    case lottery::kGear: return {kTickets, equipmentDrawPrice(data, count).count};
    default: return {ItemId("1001"), 0};
  }
}

void GachaScene::onCreate() {
  const Host& host = *app().mainScene();
  Layout& layout = loadLayout("GachaScene.layout");
  setSize(layout.setSize(host.team_size()).size());
  setPosition(host.team_position());
  // The pages keep their look below the tabs: centred in a taller area, shrunk into a shorter one.
  const float room = height() - kTabsHeight;
  for (const char* name : {"Layout_Gold", "Layout_Stone", "Layout_Equip"}) {
    Node& page = child(name);
    const float scale = std::min(1.f, room / page.height());
    page.setScale(scale).setPosition((width() - page.width() * scale) / 2,
                                     (room - page.height() * scale) / 2);
  }

  Node& root = child("Layout_Gacha");
  tab_.emplace(root);
  tab_->bindView("stone", "", [this] { btnStoneLayoutCallback(); });
  tab_->bindView("equip", "", [this] { btnEquipLayoutCallback(); });
  tab_->bindView("gold", "", [this] { btnGoldLayoutCallback(); });

  layoutGold_ = &child("Layout_Gold");
  layoutStone_ = &child("Layout_Stone");
  layoutEquip_ = &child("Layout_Equip");
  setUpPage(*layoutStone_, "gacha/chest4.png");
  setUpPage(*layoutEquip_, "gacha/chest1.png");
  setUpPage(*layoutGold_, "gacha/chest3.png");

  goldprice_ = &layoutGold_->child<Text>("Text_Des_1");
  layoutGold_->child("Button_Gacha").onClick([this] { lottery(lottery::kGold, 1); });
  setUpAd(*layoutGold_, lottery::kGold, 1);
  layoutGold_->child<Text>("Button_Ad/ADInnerButton/Times_Text").setTextKey("gacha1");

  btnStone1_ = &layoutStone_->child<Button>("Button_Gacha_1");
  btnStone1_->onClick([this] {
    offersFree(lottery::kFreeHero) ? lottery(lottery::kFreeHero, 1) : lottery(lottery::kStones, kFewStones);
  });
  layoutStone_->child<Button>("Button_Gacha_2").onClick([this] { lottery(lottery::kStones, kManyStones); });
  stringStore().languageChanged.connect(*this, [this] { writeDraws(); });
  layoutStone_->child<Image>("Cost_2/Image_cost").setImage("icon_gachastone.png");
  layoutStone_->child<Text>("Cost_2/Text_cost")
      .setText(fmt::format("x{}", drawPrice(data(), lottery::kStones, kManyStones, 0).count));
  setUpAd(*layoutStone_, lottery::kStones, kStonesForVideo);
  layoutStone_->child<Text>("Button_Ad/ADInnerButton/Times_Text").setTextKey("gacha15");
  layoutStone_->child("Button_Info").onClick([this] { openLevels(GachaLevelScene::kStoneBox); });

  btnEquip1_ = &layoutEquip_->child<Button>("Button_Gacha_1");
  btnEquip1_->onClick([this] {
    offersFree(lottery::kFreeWeapon) ? lottery(lottery::kFreeWeapon, 1) : lottery(lottery::kGear, 1);
  });
  writeDraws();
  setUpAd(*layoutEquip_, lottery::kGear, 1);
  layoutEquip_->child<Text>("Button_Ad/ADInnerButton/Times_Text").setTextKey("gacha1");
  layoutEquip_->child("Button_Info").onClick([this] { openLevels(GachaLevelScene::kEquipmentBox); });

  iconAdd_ = &child<Image>("Layout_GachaStone/Image_icon");
  textAdd_ = &child<Text>("Layout_GachaStone/Text_num");
  child("Layout_GachaStone/Button_Add").onClick([this] {
    if (Host* host = app().mainScene()) host->btnShopCallback();
  });

  GuideRegistry& guide = app().guide();
  guide.publishTarget("btnStone1", *btnStone1_);
  guide.publishTarget("btnEquip1", *btnEquip1_);
  // The tutorial's recruit is one hero for nothing, and the button says so until it is drawn. The offer is
  // the session's, so that a screen built anew shows it too.
  guide.publishAction("gacha.offerFreeRecruit", *this, [this] {
    session().freeDraws.offer(FreeDraws::Kind::Hero);
    writeDraws();
  });
  guide.publishAction("gacha.offerFreeGear", *this, [this] {
    session().freeDraws.offer(FreeDraws::Kind::Weapon);
    writeDraws();
  });
  guide.publishAction("gacha.lottery2", *this, [this](GuideRegistry::Ending ending) {
    drawFree(lottery::kFreeHero, std::move(ending));
  });
  guide.publishAction("gacha.lottery3", *this, [this](GuideRegistry::Ending ending) {
    drawFree(lottery::kFreeWeapon, std::move(ending));
  });

  // Every page starts from the summon stones.
  btnStoneLayoutCallback();
  writeGoldPrice();
  // A draw whose reply was lost is known only from this, a free one too.
  session().events.playerRead.connect(*this, [this] {
    writeDraws();
    showCounter();
    writeGoldPrice();
    ShowExp(lottery::kStones);
    ShowExp(lottery::kGear);
  });
  setUpdate([this](float) {
    if (unsettled_) settle();
  });
}

bool GachaScene::offersFree(int64_t type) const {
  return session().freeDraws.offered(freeKindOf(type));
}

void GachaScene::writeDraws() {
  const bool freeRecruit = offersFree(lottery::kFreeHero);
  const bool freeGear = offersFree(lottery::kFreeWeapon);
  btnStone1_->setTextBy(inEveryLanguage(
      [&] { return freeRecruit ? MY_STRING("gachaFreeRecruit") : data().LOTTERY_SUMMON.at(1).name.str(); }));
  layoutStone_->child<Button>("Button_Gacha_2").setTextBy(inEveryLanguage([&] {
    return data().LOTTERY_SUMMON.at(2).name.str();
  }));
  writeCost(
      *layoutStone_, "icon_gachastone.png",
      freeRecruit ? std::nullopt : std::optional(drawPrice(data(), lottery::kStones, kFewStones, 0).count));
  btnEquip1_->setTextBy(inEveryLanguage([&] { return MY_STRING(freeGear ? "gachaFreeDraw" : "gachaDraw"); }));
  writeCost(*layoutEquip_, "icon_gachaequip.png",
            freeGear ? std::nullopt : std::optional(drawPrice(data(), lottery::kGear, 1, 0).count));
}

void GachaScene::writeCost(Node& page, const char* icon, std::optional<int64_t> price) {
  page.child<Image>("Cost_1/Image_cost").setImage(icon).setVisible(price.has_value());
  Text& cost = page.child<Text>("Cost_1/Text_cost");
  cost.setTextBy(
      inEveryLanguage([&] { return price ? fmt::format("x{}", *price) : MY_STRING("gachaFree"); }));
  // Without its icon, the word stands in the middle of the pill.
  if (!costBesideIcon_) costBesideIcon_ = cost.x();
  cost.setX(price ? *costBesideIcon_ : cost.parent()->width() / 2);
}

void GachaScene::setUpPage(Node& page, const char* chest) {
  page.child<Image>("Image_Box").setImage(chest);
  page.child("Image_bg_light").run(act::repeatForever(act::rotateBy(3, 360)));
}

void GachaScene::setUpAd(Node& page, int64_t type, int count) {
  auto& ad = page.child<AdButton>("Button_Ad");
  ad.setPreCheck([this] { return hasRoom(); });
  ad.addPlayedEventListener([this, type, count](const auto&) { lottery(type, count); });
}

void GachaScene::showPage(std::optional<int> page) {
  if (page == 1) btnEquipLayoutCallback();
  if (page == 2) btnStoneLayoutCallback();
}

void GachaScene::btnGoldLayoutCallback() {
  showPanel("gold", *layoutGold_, 3);
  writeGoldPrice();
}

void GachaScene::btnStoneLayoutCallback() {
  showPanel("stone", *layoutStone_, 1);
  ShowExp(lottery::kStones);
}

void GachaScene::btnEquipLayoutCallback() {
  showPanel("equip", *layoutEquip_, 2);
  ShowExp(lottery::kGear);
}

void GachaScene::showPanel(const char* key, Node& page, int tab) {
  for (Node* each : {layoutGold_, layoutStone_, layoutEquip_}) each->setVisible(each == &page);
  type_ = key;
  tab_->switchTab(tab);
  showCounter();
}

void GachaScene::showCounter() {
  const PlayerProfile& profile = session().myCommon;
  if (type_ == "gold") {
    iconAdd_->setImage("icon_gold.png");
    textAdd_->setText(std::to_string(profile._coin));
  } else if (type_ == "stone") {
    iconAdd_->setImage("icon_gachastone.png");
    textAdd_->setText(std::to_string(profile._zhaohuanshi));
  } else if (type_ == "equip") {
    iconAdd_->setImage("icon_gachaequip.png");
    textAdd_->setText(std::to_string(session().getCount(kTickets)));
  }
}

void GachaScene::ShowExp(int64_t kind) {
  const bool stones = kind == lottery::kStones;
  const PlayerProfile& profile = session().myCommon;
  const SummonLevel level = summonLevel(stones ? data().SUMMON_BOX_1000_EXP : data().SUMMON_BOX_EQUIP_EXP,
                                        stones ? profile._lotteryexp : profile._lotteryequipexp);
  Node& page = stones ? *layoutStone_ : *layoutEquip_;
  const double percent = level.needed > 0 ? 100.0 * level.progress / level.needed : 100;
  page.child<LoadingBar>("Bar_level").setPercent(std::min(percent, 100.0));
  page.child<Text>("Text_bar_title").setText(fmt::format("{}/{}", level.progress, level.needed));
  page.child<Text>("Text_level").setText(fmt::format("Lv.{}", level.level));
}

void GachaScene::writeGoldPrice() {
  goldprice_->setText(
      formatGachaNum(static_cast<double>(goldDrawPrice(session().myCommon._lotteryCoinCount).count)));
}

bool GachaScene::hasRoom() {
  const PlayerProfile& profile = session().myCommon;
  if (type_ == "equip") {
    if (profile._equipLimit <= 0 || session().myData.getEquipmentCount() < profile._equipLimit) return true;
    ShowHeroLimit(app(), Capacity::Equipment);
    return false;
  }
  if (profile._heroLimit <= 0 || static_cast<int>(session().myHero.data.size()) < profile._heroLimit)
    return true;
  ShowHeroLimit(app(), Capacity::Heroes);
  return false;
}

void GachaScene::drawFree(int64_t type, GuideRegistry::Ending ending) {
  // Given already, as the read after a lost reply showed: the tour goes on to what the draw brought.
  if (!offersFree(type)) return ending.done();
  // Whether the server gave the draw whose reply was lost, the read tells: it shows the card, or this tap
  // draws then. Told to tap again, the player would see the chest open by itself.
  if (unsettled_ && unsettled_->type == type && session().netcmd.awaitRead()) {
    unsettled_->ending = std::move(ending);
    unsettled_->drawAfterRead = true;
    return;
  }
  lottery(type, 1, {}, std::move(ending));
}

void GachaScene::lottery(int64_t type, int count, std::function<void()> callback,
                         GuideRegistry::Ending ending) {
  // A full bag is no reason to offer the tour's step again: its popup would lie under the tour.
  if (!hasRoom()) return ending.done();
  const ItemCount price = drawPrice(data(), type, count, session().myCommon._lotteryCoinCount);
  Callback draw = guard(
      [this, type, count, callback = std::move(callback), ending] { send(type, count, callback, ending); });
  if (price.count <= 0) return draw();
  showLack(app(), price.count, price.itemid, std::move(draw));
}

void GachaScene::send(int64_t type, int count, std::function<void()> callback, GuideRegistry::Ending ending) {
  auto request = netcmd().reset();
  request->mutable_lotterycommand()->set_type(type);
  request->mutable_lotterycommand()->set_count(count);
  std::optional<Unsettled> free;
  if (isFree(type)) {
    session().freeDraws.sent(freeKindOf(type),
                             freeKindOf(type) == FreeDraws::Kind::Hero
                                 ? session().myHero.data.size()
                                 : static_cast<size_t>(session().myData.getEquipmentCount()));
    free = holdings(type, callback, ending);
  }
  // A paid draw gives what the read shows new: the chest opens on it wherever the player is by then.
  Spend spend;
  if (!isFree(type)) {
    spend = {.settle = [type, held = holdingsOf(session()), draws = session().myCommon._lotteryCoinCount,
                        what = drawnBy(data(), type)](
                           const Session& now, const pb::ResponseCommand&) -> std::optional<RewardList> {
               // Much else gives heroes too, and the squad earns gold: a draw of gold tells by its count.
               if (type == lottery::kGold && now.myCommon._lotteryCoinCount <= draws) return std::nullopt;
               return gainedSince(now, held, what);
             },
             .chest = chestOf(type)};
    spend.note = drawNote(session(), type);
  }
  // The server may have given a free draw all the same. The read of the player that follows a failure tells;
  // meanwhile the tour's step is offered again, and a tap on it is one more failure, which the command layer
  // drops while it reads. What the player held before the first is what the read is compared with.
  const auto failed = [this, ending, free] {
    if (free) {
      if (!unsettled_ || unsettled_->type != free->type) unsettled_ = free;
      unsettled_->ending = ending;
    }
    ending.failed();
  };
  netcmd().postRequest(
      std::move(request), *this, {.need_loading = true, .onFailure = failed, .spend = std::move(spend)},
      onReply([this, type, callback = std::move(callback), ending](const pb::ResponseCommand& reply) {
        showCounter();
        const bool refused = reply.has_errorcommand();
        if (isFree(type)) {
          FreeDraws& free = session().freeDraws;
          refused ? free.refused(freeKindOf(type)) : free.given(freeKindOf(type));
          writeDraws();
        }
        // A tour goes on after a refusal too: the same tap would be refused again.
        ending.done();
        if (refused || !reply.has_rewardcommand()) return;
        if (type == lottery::kGold) writeGoldPrice();
        if (type == lottery::kStones || type == lottery::kGear) ShowExp(type);
        openChest(type, MultiReward(reply), callback);
      }));
}

GachaScene::Unsettled GachaScene::holdings(int64_t type, std::function<void()> callback,
                                           GuideRegistry::Ending ending) const {
  return {.type = type,
          .callback = std::move(callback),
          .ending = std::move(ending),
          .held = holdingsOf(session())};
}

void GachaScene::settle() {
  const FreeDraws& free = session().freeDraws;
  // Still in doubt when the player could not be read: a later read tells.
  const FreeDraws::Kind kind = freeKindOf(unsettled_->type);
  if (session().netcmd.reading()) return;
  if (free.inDoubt(kind)) {
    // The tap that waited for a read that failed: its step is offered again.
    if (std::exchange(unsettled_->drawAfterRead, false)) unsettled_->ending.failed();
    return;
  }
  const Unsettled draw = *std::exchange(unsettled_, std::nullopt);
  // Still offered when the server did not give it: its step waits for a tap that draws.
  if (free.offered(kind)) {
    if (draw.drawAfterRead) lottery(draw.type, 1, draw.callback, draw.ending);
    return;
  }
  draw.ending.done();
  RewardList gained = gainedSince(session(), draw.held, drawnBy(data(), draw.type));
  if (!gained.loot.empty()) openChest(draw.type, std::move(gained), draw.callback);
}

void GachaScene::openChest(int64_t type, RewardList rewards, std::function<void()> callback) {
  // Its chest and the reward after it call back into this page.
  showRewardInChest(app(), chestOf(type), std::move(rewards), std::move(callback), this);
}

void GachaScene::openLevels(int box) {
  openDialog<GachaLevelScene>(app(), box);
}

void defineGachaScene(AppBase& app) {
  auto kept = std::make_shared<NodeRef<GachaScene>>();
  app.sceneManager().define(kKind, {.open = [&app, kept](Node*) -> Node& {
                                      if (!*kept) {
                                        *kept = app.mainScene()->SCENE().add(app.createView<GachaScene>());
                                        dropWhenHiddenOnNewLanguage(**kept);
                                      }
                                      return (*kept)->show();
                                    },
                                    .close = [](Node& view, Node*) { view.hide(); }});
}

}  // namespace dw
