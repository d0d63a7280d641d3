/*
 * Opens the detail box that suits what it is given: a single piece of equipment, a kind of item,
 * or goods described by the caller. A piece is shown from a copy, with its wearer if it has one. A
 * kind gets a header and then whatever blocks its definition calls for, added line by line to one
 * list. The box is fitted around its content, which must therefore be complete by then. Boxes that
 * depend on something the player owns close when a read shows that it is gone.
 */
#include "kit/gear/ItemDetail.h"

#include <fmt/format.h>

#include "common/Constants.h"
#include "core/TextHelpers.h"
#include "kit/dialogs/SkillTips.h"
#include "kit/gear/EquipText.h"
#include "kit/gear/ItemSources.h"
#include "kit/gear/PieceCard.h"
#include "kit/icons/Icons.h"
#include "kit/text/Markup.h"
#include "properties/GameData.h"
#include "session/Session.h"
#include "session/models/ItemBag.h"
#include "session/models/PlayerData.h"
#include "session/models/TalentModel.h"
#include "session/rules/EquipDefinition.h"
#include "shell/routes/HeroRoutes.h"

namespace dw {
namespace {

constexpr float kTallestText = 600;
constexpr float kTallestSources = 320;

/// Shrinks the box of an item around what its ItemDetailBody.layout shows.
void fitBox(const Node& dialog) {
  Node& box = dialog.child("Layout_Detail");
  ListView& body = box.child<ListView>("List_Body");
  ListView& text = body.child<ListView>("ListView_Des");
  // Must be measured before a list changes. A box of 500 around a body of 400 has a frame of 100;
  // if the body shrinks to 250, the box becomes 350.
  const float frame = box.height() - body.height();
  // A list without a visible line is hidden.
  text.setVisible(std::ranges::any_of(text.items(), &Node::visible));
  // The inner lists are fitted before the body that contains them, and the body before the box, as
  // each height builds on the one before.
  fitHeight(text, kTallestText);
  fitHeight(body.child<ListView>("ListView"), kTallestSources);
  fitHeight(body, GAME_HEIGHT());
  box.setSize(box.width(), frame + body.height());
}

/// One piece of equipment, the player's or another's.
class EquipDetailDialog : public DialogView {
 public:
  EquipDetailDialog(UserEquipment piece, bool own) : piece_(std::move(piece)), own_(own) {}

 private:
  void onCreate() override {
    // What it shows is a copy: a piece of the player's that a read took away is no longer there to show.
    if (own_) {
      session().events.playerRead.connect(*this, [this] {
        if (!session().myData.findEquipment(piece_.infoId)) close();
      });
    }
    Node& box = loadLayout("Msg_Equipdetail.layout").child("Layout_Detail");
    showPiece(app(), box, piece_, piece_.level);

    ListView& attributes = box.child<ListView>("List_att");
    Node& plate = box.child("equip_bg");
    float frame = box.height() - attributes.height();
    if (auto wearer = wearerOf(app(), piece_)) {
      plate.child<Text>("Text_UserName").setTextKey("gearWornBy", wearer->name);
      plate.child("Portrait").add(std::move(wearer->portrait));
    } else {
      // Without a wearer the plate is hidden, and its height and the gap leave the frame: 200 with
      // a plate of 60 becomes 130.
      frame -= plate.hide().height() + kGap;
    }
    fitHeight(attributes, kTallestText);
    box.setSize(box.width(), frame + attributes.height());
  }

  static constexpr float kGap = 10;

  UserEquipment piece_;
  bool own_;
};

/// A kind of item, with the blocks that its kind calls for.
class ItemDetailDialog : public DialogView {
 public:
  explicit ItemDetailDialog(route::ItemDetail item)
      : item_(std::move(item)), order_(std::max(1, item_.order.value_or(1))) {}

 private:
  void onCreate() override {
    // An offer to sell a stack that a read took away has nothing left to sell.
    if (item_.sell) {
      session().events.playerRead.connect(*this, [this] {
        if (session().myItem.getCountById(item_.itemid) == 0) close();
      });
    }
    const EquipDefinition definition = getEquipByid(session(), item_.itemid, order_);
    // The caller's title goes before the one from the definition. Whether there is one decides the
    // layout, so this has to be settled before any child is looked up.
    const std::string& title = item_.title.empty() ? definition.title : item_.title;
    loadLayout(title.empty() ? "MsgBox_ItemDetailNew.layout" : "MsgBox_ItemDetailPokedex.layout");
    if (!title.empty()) {
      child<Text>("Text_Title").setText(title);
      child("Button_Return").onClick(closeThen());
    }

    showHeader(getInfoByItem(data(), item_.itemid, order_, item_.piece ? &*item_.piece : nullptr));
    if (definition.equipment) showEquipment(*definition.equipment);
    if (definition.engine) showEngine(*definition.engine);
    showSources();
    // Both use the same button, so an item on offer for sale does not get the link to a hero card.
    item_.sell ? offerSale() : offerHeroCard();
    if (item_.newget) greet();
    // Has to come last, because it measures the lines and rows that the steps above add.
    fitBox(*this);
  }

  void showHeader(const ItemInfo& info) {
    const Color color = RARE_COLOR(info.rare);
    child<Image>("Image_item_rare").setImage(rarityWash(info.rare));
    child("Image_Item")
        .add(item_.piece ? createImageViewCustom(info.imgName, info.rare)
                         : createImageViewById(app(), item_.itemid, {.order = order_}));
    child<Text>("Text_Name").setText(info.name).setColor(color);
    child<Text>("Text_Rare").setText(rarityAndType(data(), item_.itemid, info.rare)).setColor(color);
    // A count of 0 is shown as well; only an absent one skips the line.
    if (item_.count)
      child<Text>("Text_Num")
          .setTextBy(inEveryLanguage([&] { return MY_STRING("count") + std::to_string(*item_.count); }))
          .show();
    child<Text>("Text_Sell").setText(item_.sale).setVisible(!item_.sale.empty());
    child<Text>("Text_Des").setText(info.des).setVisible(!info.des.empty());
  }

  void showEquipment(const Equipment& piece) {
    const EquipBase& kind = *piece.kind;
    const std::string wearers = wearersText(data(), kind.id, kind.type);
    child<Text>("Text_ItemLevel")
        .setTextBy(inEveryLanguage([&] { return MY_STRING("itemlevel") + std::to_string(kind.level); }))
        .show();
    child<Text>("Text_LimitLevel")
        .setTextBy(inEveryLanguage([&] {
          // `wearersText` gives nothing for armour, and the general wording then fills the place.
          return MY_STRING("equiplimit", kind.level, wearers.empty() ? MY_STRING("gearLeader") : wearers);
        }))
        .show();

    showTimeLeft();
    // Slot level 0, because a kind is shown here outside any slot.
    if (const std::string text = getEquipDes(data(), piece, 0); !text.empty())
      addLine(text, "detail_heading");
    if (piece.variant) showSkill(piece.variant->skill, piece.variant->skilllevel);
    if (const Suit* suit = data().MY_QX_SUIT.find(kind.suitId)) showSuit(*suit);
  }

  void showTimeLeft() {
    const PlayerData& possessions = session().myData;
    // Tested first, because `at` needs the entry to exist.
    if (!possessions.equipCanUse(item_.itemid)) return;
    if (const auto end = possessions.userEquipPokedeDataList.at(item_.itemid).endtime) {
      // Taken once when the dialog opens; the line does not count down.
      const auto seconds = static_cast<double>(*end - session().getCurrentServerTime());
      addLine(getRemainTimeStr(seconds), "detail_line bad");
    }
  }

  void showEngine(const EngineRow& engine) {
    // The table counts in turns, so a cooldown of 4 reads as 12 seconds.
    constexpr int kTurnSeconds = 3;
    addDivider();
    addLine(MY_STRING("startcd", engine.startcd * kTurnSeconds));
    addLine(MY_STRING("cd", engine.cd * kTurnSeconds));
    showSkill(engine.skill, 1);
  }

  void showSkill(const SkillId& skillId, int level) {
    const SkillBase* skill = data().QX_M_SKILL.find(skillId);
    // Returns before the divider, so a skill without a row leaves no empty block.
    if (!skill) return;
    addDivider();
    addLine(MY_STRING("bracketed", skill->name.str()), "detail_skill_name");
    addLine(plainText(skillDescription(data(), skillId, level)), "detail_skill");
  }

  void showSuit(const Suit& suit) {
    const auto lineStyle = [](bool reached) { return reached ? "detail_line good" : "detail_line"; };
    // Null when no leader is in use; then no member counts as worn and the count stays 0.
    const UserTalent* leader = session().myTalent.inUse();
    addDivider();
    addLine(MY_STRING("suitname", suit.name), "detail_heading");

    int wornCount = 0;
    for (const ItemId& member : suit.equip) {
      const bool worn = leader && std::ranges::count(leader->equip, member, &UserTalentEquip::itemId) > 0;
      // Counted before the next check, so a worn member that gets no line still counts towards the
      // bonuses.
      wornCount += worn;
      if (!data().MY_QX_ALLEQUIP.contains(member)) continue;
      // The item on show keeps the order that the dialog was opened with; the other members use
      // the player's own.
      const int order = member == item_.itemid ? order_ : session().myData.getEquipOrder(member);
      addLine("· " + getInfoByItem(data(), member, order).name, lineStyle(worn)).setName("Text_Member");
    }
    for (const SuitBonus& bonus : suit.suit) {
      const std::string effect = plainText(skillDescription(data(), bonus.skill, 1));
      // With three members worn, a bonus for two is highlighted and one for five is not.
      addLine(MY_STRING("suit", bonus.count) + "\n" + effect, lineStyle(wornCount >= bonus.count))
          .setName("Text_Bonus");
    }
  }

  void showSources() {
    for (const ItemSource& source : sourcesOf(session(), item_.itemid)) {
      // Inside the loop, so that the heading and the list appear only if there is a source.
      child("Text_title").show();
      Node& row = child("ListView").show().add<Layout>("GetCoverListItemNew.layout");
      Text& name = row.child<Text>("Text_Name").setText(source.name);
      row.child<Text>("Text_Des").setText(source.obstacle);
      // Without an obstacle the second line is empty, and the name moves to the middle of the row.
      // The same condition enables the button.
      if (source.obstacle.empty()) name.setY(row.height() / 2);
      row.child("Button_Compose").setEnabled(source.obstacle.empty()).onClick([this, place = source.place] {
        jumpTo(app(), place);
      });
    }
  }

  void offerHeroCard() {
    const auto card = isHero(data(), item_.itemid);
    if (!card) return;
    child("Button_Sell").show().onClick([this, hero = data().QX_HEROLOOT.at(*card).heroid] {
      // The box stays open if the card could not be opened.
      if (app().open(route::HeroCard{.heroId = hero})) close();
    });
  }

  void offerSale() {
    child<Button>("Button_Sell").setTextKey("detailSell").show().onClick(closeThen(item_.sell));
  }

  void greet() {
    Node& box = child("Layout_Detail");
    // The negative order puts the turning light behind the rest of the box.
    Node& light = box.add<Sprite>("advance_up_light4.png").setStyle("detail_greeting").setZOrder(-1);
    light.setScale(2).run(act::repeatForever(act::rotateBy(3, 360)));
    Node& banner = box.add<Sprite>("open_HI.png").setStyle("detail_greeting").setName("Image_New");
    // The banner starts at double size and nearly transparent, and shrinks to its normal size
    // while it fades in over one second.
    banner.setScale(2).setOpacity(60).run(act::spawn(act::fadeIn(1), act::scaleTo(1, 1)));
  }

  Text& addLine(std::string_view text, std::string_view style = "detail_line") {
    return child("ListView_Des").add<Text>().setStyle(style).setText(text);
  }

  void addDivider() { child("ListView_Des").add().setStyle("detail_divider"); }

  // A copy, because the click handlers and the read event use it long after the opening call has
  // returned.
  route::ItemDetail item_;
  int order_;
};

}  // namespace

DialogView& ShowDetail(AppBase& app, const route::ItemDetail& item) {
  // The player's own piece is tried first, as it is the one whose loss closes the box. Next comes
  // a piece handed over with an id of its own, such as another player's. All else, including a
  // piece with id 0, is shown as a kind of item.
  if (const UserEquipment* own = app.session().myData.findEquipment(item.infoId)) {
    return openDialog<EquipDetailDialog>(app, *own, true).onClose(item.onClose);
  }
  if (item.piece && item.piece->infoId != 0) {
    const UserEquipment foreign{initEquipment(app.data(), *item.piece)};
    return openDialog<EquipDetailDialog>(app, foreign, false).onClose(item.onClose);
  }
  return openDialog<ItemDetailDialog>(app, item).onClose(item.onClose);
}

Dialog& showDetailCustom(AppBase& app, const CustomDetail& goods) {
  Dialog& box = showLayoutDialog(app, "MsgBox_ItemDetailNew.layout");
  // There is no rarity line to share the space with, so the name is levelled with the icon.
  box.child<Text>("Text_Name").setText(goods.name).setY(box.child("Image_Item").y());
  box.child<Text>("Text_Des").setText(goods.des).setVisible(!goods.des.empty());
  if (!goods.img.empty()) box.child("Image_Item").add(createImageViewCustom(goods.img));
  fitBox(box);
  return box;
}

}  // namespace dw
