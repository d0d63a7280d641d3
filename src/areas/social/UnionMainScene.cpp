/*
 * Keeps one copy of the union record and draws from it the card, the member rows and, through two
 * helper objects, the channel, invitation and boss tabs. The record comes in by setInfo, which the
 * opening route calls before it puts the scene on the main screen, since onEnter draws from it at
 * once. A tap on a tab goes to switchTab, which sizes the shared list area and then hands over to
 * the part that fills it. Replies that carry a union replace the held record before the card or
 * the rows are drawn again.
 */
#include "areas/social/UnionMainScene.h"
#include "areas/social/UnionRows.h"

#include <fmt/format.h>

#include "areas/social/UnionBossTab.h"
#include "areas/social/UnionChannel.h"
#include "core/Strings.h"
#include "kit/dialogs/MsgBox.h"
#include "kit/dialogs/RuleDialog.h"
#include "kit/dialogs/TextEntry.h"
#include "kit/icons/HeadIcon.h"
#include "kit/icons/UnionEmblem.h"
#include "kit/players/UnionMemberDialog.h"
#include "platform/Ui.h"
#include "properties/GameData.h"
#include "properties/world/UnionJobs.h"
#include "protocol/envelope.proto.h"
#include "protocol/header.proto.h"
#include "session/Session.h"
#include "session/net/Requests.h"
#include "shell/PageTabs.h"
#include "shell/routes/MainScreenRoutes.h"

namespace dw {
namespace {

// From this level on the card shows the text for the highest level and a full bar, even if the
// table has a further row.
constexpr int kMaxLevel = 20;
// Either reply code counts as having left: btnquitCallback closes the home on these two and stays
// open on any other.
constexpr int64_t kLeftCode = 1022, kRemovedCode = 1023;
constexpr int kLongestNotice = 50;
constexpr float kEmblemSize = 120;
/// Below the list, on the channel tab.
constexpr float kTalkRoom = 90;

// Builds the text key from the number, so job 2 is looked up as "job2".
std::string jobText(int64_t unionJob) {
  return MY_STRING(fmt::format("job{}", unionJob));
}

}  // namespace

// The helpers keep company with a scene that has no nodes yet: list_ is null until onCreate, so
// their constructors must not call list().
UnionMainScene::UnionMainScene(std::function<void()> onLeft)
    : callback_(std::move(onLeft)),
      channel_(std::make_unique<UnionChannel>(*this)),
      bosses_(std::make_unique<UnionBossTab>(*this)) {}

// Defined here and not in the header, where the two helper classes are only declared: unique_ptr
// needs their full types to delete them.
UnionMainScene::~UnionMainScene() = default;

// A union without one of the flat texts leaves that map as it was. For the applications, no value
// keeps the held ones, while an empty vector clears them.
void UnionMainScene::setInfo(const pb::Union& record, std::optional<std::vector<pb::UnionApply>> applies) {
  union_ = record;
  if (record.has_costrecord()) unions::readFlatRecord(record.costrecord(), costrecord_);
  if (record.has_bossrecord()) unions::readFlatRecord(record.bossrecord(), bossrecord_);
  if (record.has_killmonsterrecord()) unions::readFlatRecord(record.killmonsterrecord(), killmonsterrecord_);
  if (applies) apply_ = std::move(*applies);
}

// Stores nothing itself. ShowDetail, for one, copies the union out of the reply in its own
// callback before it draws.
void UnionMainScene::refreshUnion(std::function<void(const pb::ResponseCommand&)> then, bool loading) {
  requestUnionInfo(session(), *this, {.need_loading = loading, .kind = PostKind::Question},
                   onReply(std::move(then)));
}

// Binds the buttons and marks the hall, which matches the starting value of type_. No row is built
// here; that waits for onEnter.
void UnionMainScene::onCreate() {
  loadLayout("UnionMainScene.layout");
  setName("UnionMainScene");
  list_ = &child<ListView>("ListView");
  // The area as the layout has it, taken before switchTab first moves that node. Each switch works
  // from this copy, so the changes of one tab do not add up with those of the next.
  listArea_ = Rect(child("Image_listviewbg").position(), child("Image_listviewbg").size());
  child("Button_Back").onClick([this] { remove(); });
  child("Button_Info").onClick([this] { btnInfoCallback(); });
  child("Button_Manage").onClick([this] { btnManageCallback(); });
  child("Button_Talk").onClick([this] { channel_->openComposer(); });
  const std::pair<const char*, Tab> tabs[] = {{"Button_Hall", Tab::Hall},
                                              {"Button_Channel", Tab::Channel},
                                              {"Button_Invite", Tab::Invite},
                                              {"Button_Boss", Tab::Boss}};
  for (const auto& [name, tab] : tabs) child(name).onClick([this, tab] { switchTab(tab); });
  for (const auto& [name, tab] : tabs) markTab(child(name), tab == Tab::Hall);
  setUpdate([this](float) { myUpdate(); });
}

// The exchange reads and clears a flag in one step, so the jump to its tab happens once. With both
// flags set, the channel goes first and `fight` stays set for the next entry. With neither, the
// list of the held tab is built again, without a change of marks or sizes.
void UnionMainScene::onEnter() {
  fillInfo(true);
  if (std::exchange(video, false)) return switchTab(Tab::Channel);
  if (std::exchange(fight, false)) return switchTab(Tab::Boss);
  BuildScrollview(type_);
}

// Pulling works on the channel tab alone, though the invitations share its helper. The countdowns
// are updated whatever the tab, so that call has to cope with there being no boss rows.
void UnionMainScene::myUpdate() {
  if (type_ == Tab::Channel) channel_->pullToRefresh();
  bosses_->updateCountdowns();
}

// Draws the card from union_. The name and emblem are redone only on request, as onEnter does; the
// other calls in this scene leave them standing.
void UnionMainScene::fillInfo(bool withName) {
  Node& panel = child("Layout_UnionInfo");
  if (withName) {
    panel.child<Text>("Text_Name").setText(union_.name());
    // The emblem is added as a child, so without this a second one would lie over the first at the
    // next entry.
    panel.child("Node_Emblem").removeAllChildren();
    panel.child("Node_Emblem").add(createUnionEmblem(union_.icon(), kEmblemSize));
  }
  panel.child<Text>("Text_Num").setTextBy(inEveryLanguage([&] {
    return fmt::format("{}{}/{}", MY_STRING("unionnum"), union_.members_size(), union_.maxcount());
  }));
  panel.child<Text>("Text_Level").setText(fmt::format("Lv.{}", union_.level()));
  auto& bar = panel.child<LoadingBar>("LoadingBar");
  auto& exp = panel.child<Text>("Text_UnionExp");
  // The goal stands in the row of the next level: at level 5 the bar runs towards the exp of row
  // 6. A missing row is shown like the highest level.
  const UnionLevelRow* next = data().QX_UNIONEXP.find(static_cast<int>(union_.level()) + 1);
  if (union_.level() >= kMaxLevel || !next) {
    exp.setTextKey("max_level");
    bar.setPercent(100);
  } else {
    exp.setText(fmt::format("{}/{}", union_.exp(), next->exp));
    // With 300 of 1200 the bar stands at 25 percent. With 1500 of 1200 the clamp holds it at 100,
    // while the text still reads 1500/1200. A goal of 0 is caught before the division.
    bar.setPercent(
        next->exp > 0 ? std::clamp(100.0 * static_cast<double>(union_.exp()) / next->exp, 0.0, 100.0) : 0);
  }
  panel.child<Text>("Text_Zhanli").setText(std::to_string(union_.zhanli()));
  if (union_.has_announce())
    panel.child<Text>("Text_Unionannouncement").setTextBy(inEveryLanguage([&] {
      return MY_STRING("unionannouncementtitle") + union_.announce();
    }));
}

// type_ is what late replies check, so it has to name the new tab before anything is asked for or
// drawn. The marks, the card, the talk button and the list area then follow from `tab` alone,
// whichever tab was open before.
void UnionMainScene::switchTab(Tab tab) {
  type_ = tab;
  bosses_->clear();
  child("Text_Empty").hide();
  const std::pair<const char*, Tab> tabs[] = {{"Button_Hall", Tab::Hall},
                                              {"Button_Channel", Tab::Channel},
                                              {"Button_Invite", Tab::Invite},
                                              {"Button_Boss", Tab::Boss}};
  for (const auto& [name, each] : tabs) markTab(child(name), each == tab);
  const bool hall = tab == Tab::Hall;
  child("Layout_UnionInfo").setVisible(hall);
  child("Button_Talk").setVisible(tab == Tab::Channel);

  // Without the card, the list reaches up to the tabs; the channel keeps room for its button.
  Node& area = child("Image_listviewbg");
  const Node& card = child("Layout_UnionInfo");
  // Heights count upwards. Say the list area starts at 100 and is 500 high, and the card starts at
  // 600 and is 200 high: the hall's top is 600, that of the other tabs 800. The channel's bottom
  // rises by 90 to 190, which leaves it 610 high.
  const float top = hall ? listArea_.y + listArea_.height : card.position().y + card.size().height;
  const float bottom = tab == Tab::Channel ? listArea_.y + kTalkRoom : listArea_.y;
  area.setPosition(listArea_.x, bottom).setSize(listArea_.width, top - bottom);
  list_->setSize(listArea_.width - 16, top - bottom - 16);

  // The hall needs no request here: both calls draw from the held record, and BuildScrollview
  // empties the list itself.
  if (hall) {
    BuildScrollview(Tab::Hall);
    return fillInfo();
  }
  // The rows of the former tab go at once, whatever the helper does next. Channel and Invite both
  // end in open(), which takes no argument; tab() already tells the two apart.
  list_->removeAllItems();
  if (tab == Tab::Boss) return bosses_->updateUnioniBossInfo();
  channel_->open();
}

// Fills the list for `tab` without changing type_, the marks or the sizes; those are the work of
// switchTab. Hall rows are made here, the rest by the helpers.
void UnionMainScene::BuildScrollview(Tab tab) {
  if (tab == Tab::Channel || tab == Tab::Invite) return channel_->BuildScrollview();
  if (tab == Tab::Boss) return bosses_->BuildScrollview();
  list_->removeAllItems();
  // Sorted as a copy, so that union_ keeps the order of the record, in which ShowDetail counts its
  // index.
  std::vector<pb::UserInfo> members(union_.members().begin(), union_.members().end());
  unions::sortMembers(members);
  for (const pb::UserInfo& member : members) {
    auto row = std::make_unique<Layout>("UnionMemberListItem.layout");
    Node& item = row->child("Layout_MissionListItem");
    // Holds the id and not a place or a reference: the rows are in sorted order, `members` ends
    // with this method, and union_ may have been replaced by the time of the tap.
    const auto open = [this, id = member.id()] { ShowDetail(id); };
    addHead(app(), item, {ItemId(member.icon()), ItemId(member.frame()), member.id()}, open);
    auto& name = item.child<Text>("Text_Name").setText(member.name());
    // Placed after the name is set, since the name's width decides where the job goes: a name at
    // 100 that is 80 wide puts it at 190.
    item.child<Text>("Text_Job")
        .setText(jobText(member.unionjob()))
        .setX(name.position().x + name.size().width + 10);
    // A member without a merlevel gets the picture for 1.
    item.child<Image>("Image_Fightlevel")
        .setImage(fmt::format("zhandoudengji_{}_quvex.png", member.has_merlevel() ? member.merlevel() : 1));
    item.child<Text>("Text_Zhanli").setText(std::to_string(member.zhanli()));
    item.child<Text>("Text_Time").setText(unions::withoutYear(member.lastlogintime()));
    item.onClick(open);
    // The player's own row is named "Self", that of member 42 "Member42", so a row can be found by
    // name whatever its place.
    list_->insertItem(list_->itemCount(),
                      spacedRow(std::move(row), member.id() == session().myCommon._id
                                                    ? std::string("Self")
                                                    : fmt::format("Member{}", member.id())));
  }
}

// Looks the member up at the time of the tap. An id that a refresh has dropped from the union ends
// here without a dialog.
void UnionMainScene::ShowDetail(int64_t memberId) {
  const auto& members = union_.members();
  const auto found = std::ranges::find(members, memberId, &pb::UserInfo::id);
  if (found == members.end()) return;
  // The dialog takes the place in union_.members(), not in the sorted rows. Its callback asks for
  // the union again, so the hall shows what the dialog changed.
  queryUnionMemberInfo(app(), union_, static_cast<int>(found - members.begin()), guard([this] {
                         refreshUnion(guard([this](const pb::ResponseCommand& reply) {
                           // Taken in on whatever tab is open, so the next visit to the hall draws
                           // the new record. Only the drawing is skipped elsewhere, where it would
                           // put member rows into another tab's list.
                           if (reply.has_unioninfocommand()) union_ = reply.unioninfocommand().union_();
                           if (type_ != Tab::Hall) return;
                           BuildScrollview(Tab::Hall);
                           fillInfo();
                         }));
                       }));
}

// Three buttons whose meaning depends on the player's job as the menu opens. A leader gets notice,
// search and quit; anyone else gets search and quit, and the third button, which would quit as
// well, is hidden.
void UnionMainScene::btnManageCallback() {
  Dialog& menu = showLayoutDialog(app(), "UnionManageMenu.layout");
  const bool leads = session().myCommon._unionJob == job::kLeader;
  const std::pair<const char*, std::pair<const char*, std::function<void()>>> entries[] = {
      {"Button_Friend",
       leads
           ? std::pair{"modifyunionannoncement", std::function<void()>([this] { btnAnnouncementCallback(); })}
           : std::pair{"searchunion", std::function<void()>([this] { btnSearchCallback(); })}},
      {"Button_Union", leads
                           ? std::pair{"searchunion", std::function<void()>([this] { btnSearchCallback(); })}
                           : std::pair{"quitunion", std::function<void()>([this] { btnquitCallback(); })}},
      {"Button_Chat", {"quitunion", std::function<void()>([this] { btnquitCallback(); })}}};
  for (const auto& [name, entry] : entries) {
    auto& button = menu.child<Button>(name);
    button.setTextKey(entry.first);
    button.onClick(menu.closeThen(guard(entry.second)));
  }
  menu.child("Button_Chat").setVisible(leads);
}

// The box starts from the present notice, so a small change needs no retyping.
void UnionMainScene::btnAnnouncementCallback() {
  showTextEntry(app(), {.layout = std::string(kMessageEntry),
                        .title = MY_STRING("modifyunionannoncement"),
                        .placeholder = MY_STRING("unionannouncement"),
                        .text = union_.announce(),
                        .maxLength = kLongestNotice,
                        .refuseFiltered = true,
                        .onText = guard([this](TextEntryDialog& box, const std::string& text) {
                          // Closes before the request goes out and does not wait for the answer;
                          // the card keeps the old notice until the reply comes.
                          box.close();
                          auto request = netcmd().reset();
                          request->mutable_unionannouncecommand()->set_announce(text);
                          netcmd().postRequest(std::move(request), *this, {},
                                               onReply([this](const auto& reply) {
                                                 if (reply.has_unioninfocommand())
                                                   union_ = reply.unioninfocommand().union_();
                                                 // Runs for a reply without a union too, and then
                                                 // simply draws the held record again.
                                                 fillInfo();
                                               }));
                        })});
}

// Nothing is sent until the player confirms, and nothing closes until the server answers with one
// of the two codes for having left.
void UnionMainScene::btnquitCallback() {
  showMsgBox(app(), {.content = MY_STRING("quittips"),
                     .callback = guard([this] {
                       requestQuitUnion(session(), {}, *this, {.need_loading = true},
                                        onReply([this](const pb::ResponseCommand& reply) {
                                          const int64_t code = reply.messagecommand().code();
                                          if (code != kLeftCode && code != kRemovedCode) return;
                                          // The search was added to the main scene and not to this
                                          // one, so it would stay on screen after the home is
                                          // gone.
                                          search_.remove();
                                          remove();
                                          if (callback_) callback_();
                                        }));
                     })});
}

// Keeps hold of the opened search so that btnquitCallback can close it. The route gives null when
// there is no main scene, and search_ then refers to nothing.
void UnionMainScene::btnSearchCallback() {
  search_.remove();
  Node* opened = app().open(route::UnionSearch{});
  search_ = opened;
}

// The rules are the row with key "1"; without it the tap does nothing.
void UnionMainScene::btnInfoCallback() {
  if (const auto* rules = data().QX_DESGONGHUI.find("1")) showRuleDialog(app(), rules->des.str());
}

}  // namespace dw
