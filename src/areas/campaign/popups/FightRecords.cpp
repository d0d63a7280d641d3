/*
 * Fetches the player's recorded fights and lists them in a dialog, with buttons on each row to
 * replay the fight or share it with the union. showFightRecords opens the dialog once the reply
 * brings the records, then passes them one by one to addRecord, which parses a record and fills in
 * both sides of its row. An enemy with a line-up is shown as a player, any other as monsters.
 */
#include "areas/campaign/popups/FightRecords.h"

#include "battle/FightRecord.h"
#include "kit/icons/HeadIcon.h"
#include "kit/players/PlayerCard.h"
#include "kit/players/UserDetailDialog.h"
#include "platform/scene/Director.h"
#include "properties/GameData.h"
#include "properties/units/Look.h"
#include "properties/world/Campaign.h"
#include "protocol/boards.proto.h"
#include "protocol/envelope.proto.h"
#include "protocol/ladder.proto.h"
#include "protocol/records.proto.h"
#include "session/Session.h"
#include "shell/MsgScene.h"
#include "shell/routes/BattleRoutes.h"

namespace dw {
namespace {

struct Monsters {
  // A text key, which showMonsters passes to setTextKey, not the finished text.
  const char* mode;
  /// Those of the campaign and of a union's field have no portrait.
  const EnemyRow* portrait = nullptr;
};

Monsters describeMonsters(const GameData& data, const SideRecord& side) {
  const EnemyRow* ofEvent = firstEnemy(data, EventId(side.id));
  switch (side.kind) {
    case SideKind::UnionBoss:
      // Here the id is a key of QX_GUILDBOSS, whose row names the enemy group; the cases that use
      // ofEvent read the same field as an event id.
      return {"StrUnionBoss", firstEnemy(data, data.QX_GUILDBOSS.at(side.id).enemygroup)};
    case SideKind::UnionEnemy: return {"StrUnionEnemy"};
    case SideKind::PVPEnemy: return {"StrPVPEnemy", ofEvent};
    case SideKind::RaidEnemy: return {"StrRaidEnemy", ofEvent};
    case SideKind::RewardBoss: return {"StrRewardBoss", ofEvent};
    default: return {"StrEventEnemy"};
  }
}

void showResult(Text& label, bool won) {
  label.setTextBy(inEveryLanguage([&] { return won ? MY_STRING("victory") : MY_STRING("defeat"); }))
      .setStyle(won ? "good" : "bad");
}

void showUnion(Text& label, const std::string& name) {
  // Without a union the label keeps what the layout gave it.
  if (!name.empty()) label.setTextBy(inEveryLanguage([&] { return MY_STRING("unionname") + name; }));
}

}  // namespace

void FightRecordsDialog::onCreate() {
  loadLayout("MsgBox_Record.layout");
  child<Text>("Text_Title").setTextKey("hubRecords");
  // Stays visible until addRecord adds the first row, so it also shows when no record could be
  // read.
  child("Layout_MsgBox")
      .add<Text>(MY_STRING("popupNoRecords"))
      .setName("Text_Empty")
      .setStyle("body dim")
      .center();
}

void FightRecordsDialog::addRecord(const pb::FightInfo& info) {
  const std::optional<FightRecord> record = readFightRecord(data(), info.fightinfo(), info.fightdata());
  if (!record) return;
  child("Text_Empty").hide();
  Node& row = child("ListView").add<Layout>("RecordListItem.layout");
  showResult(row.child<Text>("Text_Result"), record->isVictory());
  // The enemy's result is the reverse of the player's; there is no third outcome.
  showResult(row.child<Text>("Text_Result_Enemy"), !record->isVictory());

  const auto& [player, enemy] = record->teamRecordInfo;
  if (player) showPlayer(row, *player);
  if (enemy) {
    row.child<Text>("Text_Name_Enemy").setText(recordedSideName(data(), *enemy).value_or(""));
    // A player's head, id and union come from the reply's message, while monsters are described
    // from the parsed record alone.
    enemy->isLineUp() ? showOpponent(row, info.enemy()) : showMonsters(row, *enemy);
  }

  // The handler keeps its own copy of info, because a tap comes long after the reply that info
  // refers to has been handled.
  row.child("Button_Go").onClick([this, info] { playRecord(app(), info.fightinfo(), info.fightdata()); });
  Node& share = row.child("Button_Share");
  share.onClick([this, &share, id = info.id()] {
    ShowShare(director().lastTouch().value_or(share.worldBox().center()), id);
  });
}

void FightRecordsDialog::showPlayer(Node& row, const SideRecord& side) {
  row.child<Text>("Text_Name").setText(side.userName);
  // Head and union are the player's current ones from the session; only the name is taken from the
  // record. This head takes no touches, while the opponent's opens that player's details.
  row.child("Image_headicon").add(getHeadIcon(app(), ownHead(session()))).center().setTouchEnabled(false);
  showUnion(row.child<Text>("Text_Info"), session().myCommon._unionName);
}

void FightRecordsDialog::showOpponent(Node& row, const pb::UserInfo& opponent) {
  row.child("Image_headicon_Enemy")
      .add(getHeadIcon(app(), headOf(opponent), [this, id = opponent.id()] { showQueryUser(app(), id); }))
      .center();
  showUnion(row.child<Text>("Text_Info_Enemy"), opponent.unionname());
}

void FightRecordsDialog::showMonsters(Node& row, const SideRecord& side) {
  const Monsters monsters = describeMonsters(data(), side);
  row.child<Text>("Text_Info_Enemy").setTextKey(monsters.mode);
  // The generic monster picture and the portrait are alternatives: one shows only where the other
  // is missing.
  row.child("Image_Monsters").setVisible(!monsters.portrait);
  if (monsters.portrait) row.child<Image>("Image_Portrait").setImage(getCharImgPath(*monsters.portrait));
}

void FightRecordsDialog::ShowShare(Vec2 position, int64_t recordId) {
  // Below a touch high on the screen, else above it, clear of the finger either way.
  constexpr float kLowOnScreen = 400, kBelow = -300, kAbove = 20, kLeft = 60;
  Dialog& menu = showLayoutDialog(app(), "ShareRecord.layout");
  const Vec2 at = menu.toLocal(position);
  // A touch at y 500 puts the menu at 200, one at 300 puts it at 320; exactly 400 still counts as
  // low.
  menu.child("Layout_ShareRecord")
      .setAnchor(0, 0)
      .setPosition(kLeft, at.y + (at.y > kLowOnScreen ? kBelow : kAbove));
  menu.child("Button_Union").onClick(guard([this, &menu, recordId] {
    // Without a union nothing is sent, and the menu stays open behind the message.
    if (session().myCommon._unionId.empty()) return showMsg(MY_STRING("joinunion"));
    SharetoUnion(recordId);
    menu.close();
  }));
}

void FightRecordsDialog::SharetoUnion(int64_t recordId) {
  constexpr int kUnionChannel = 2;
  Request request = netcmd().reset();
  request->mutable_createmessageboardcommand()->set_type(kUnionChannel);
  request->mutable_createmessageboardcommand()->set_fightid(recordId);
  netcmd().postRequest(std::move(request));
}

void showFightRecords(AppBase& app) {
  NetCmd& netcmd = app.session().netcmd;
  Request request = netcmd.reset();
  // Calling the mutable accessor is enough to mark the empty command as present in the request.
  request->mutable_getfightinfocommand();
  // Asked for again while the records are on the way, they would open twice.
  Node& layer = dialogLayer(app);
  netcmd.postRequest(std::move(request), layer, {.gate = &layer}, onReply([&app](const auto& reply) {
                       // A reply without the records opens no dialog, whereas an empty list opens
                       // one that shows the placeholder.
                       if (!reply.has_fightinfocommand()) return;
                       auto& dialog = openDialog<FightRecordsDialog>(app);
                       for (const pb::FightInfo& info : reply.fightinfocommand().info())
                         dialog.addRecord(info);
                     }));
}

}  // namespace dw
