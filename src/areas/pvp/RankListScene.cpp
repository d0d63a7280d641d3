/*
 * Shows several leaderboards in one list, one tab at a time. Choosing a tab empties the list and
 * asks the server, and the reply builds the rows. The union board goes its own way: its entries
 * are read from the session after the reply, not from the reply itself. Both kinds of row start
 * from createRow, which dresses the first three places differently.
 */
#include "areas/pvp/RankListScene.h"

#include "kit/icons/HeadIcon.h"
#include "kit/icons/UnionEmblem.h"
#include "kit/players/PlayerCard.h"
#include "kit/players/UserDetailDialog.h"
#include "kit/text/Titles.h"
#include "protocol/activities.proto.h"
#include "protocol/envelope.proto.h"
#include "session/Session.h"
#include "session/models/UnionList.h"
#include "session/net/Requests.h"
#include "shell/PageTabs.h"

namespace dw {
namespace {

constexpr int kTopRows = 3;
constexpr float kShine = 750;
constexpr float kValueShift = 26;
constexpr Color kSecondName{198, 211, 238};

constexpr float kEmblemScale = 0.7f;
// 120 * 0.7 gives 84, the size passed for the emblem of a union row.
constexpr float kEmblemSize = 120 * kEmblemScale;

// Ties a tab's button to its title, its board and the way its values are written. select compares
// the addresses of these entries, so it must be given an element of this array and not a copy.
const RankListScene::Tab kTabs[] = {
    {"Button_ZhanLi", "Text_Titlezhanli", RankKind::Power, RankListScene::RowStyle::Plain},
    {"Button_JingJi", "Text_Titlejingji", RankKind::Arena, RankListScene::RowStyle::Plain},
    {"Button_Help", "Text_TitleHelp", std::nullopt, RankListScene::RowStyle::Union},
    {"Button_Tower", "Text_TitleTower", RankKind::Tower, RankListScene::RowStyle::Tower},
    {"Button_Pay", "Text_TitlePay", RankKind::TopUp, RankListScene::RowStyle::TopUp},
};

void openProfile(AppBase& app, int64_t userId) {
  lookUpTeam(app.session(), userId, [&app](const pb::Team& team) { showUserDetail(app, team); });
}

// One round slides the light by 750 to the right in 0.5, rests for 1, jumps back in no time and
// rests for 1 again, 2.5 in all. The two moves cancel out, so the light doesn't drift over the
// rounds.
void CreateRankMove(Node& light) {
  light.run(act::repeatForever(act::sequence(act::moveBy(0.5, {kShine, 0}), act::delay(1),
                                             act::moveBy(0, {-kShine, 0}), act::delay(1))));
}

}  // namespace

// The remainder is made positive so that a negative amount gets a single minus sign: -125 gives
// "-12.5".
std::string topUpText(int64_t tenths) {
  return tenths % 10 == 0 ? std::to_string(tenths / 10)
                          : fmt::format("{}.{}", tenths / 10, std::abs(tenths % 10));
}

void RankListScene::onCreate() {
  loadLayout("RankListScene.layout");
  child("Button_Return").onClick([this] {
    if (Dialog* frame = Dialog::around(*this)) frame->remove();
  });
  child<Text>("Text_Titlejingji").setTextKey("title_tianti");
  child<Text>("Text_TitleHelp").setTextKey("title_union");
  // The top-up board is offered only to players who have a top-up on record themselves.
  const bool paid = session().myCommon._rechargeRecord > 0;
  child("Button_Pay").setVisible(paid);
  // The tabs that show stand side by side from the left.
  float x = child("Button_ZhanLi").x();
  // Taken from the designed places of the first two buttons, before the loop moves them. With the
  // first at 100 and a step of 120, the visible tabs stand at 100, 220, 340 and so on, and a
  // hidden one leaves no gap.
  const float step = child("Button_JingJi").x() - x;
  for (const char* button : {"Button_ZhanLi", "Button_JingJi", "Button_Help", "Button_Tower", "Button_Pay"}) {
    if (!child(button).visible()) continue;
    child(button).setPosition(x, child(button).y());
    x += step;
  }
  // Capturing the entry by reference is sound because kTabs lives as long as the program.
  for (const Tab& tab : kTabs) child(tab.button).onClick([this, &tab] { select(tab); });
  select(kTabs[0]);
}

void RankListScene::select(const Tab& chosen) {
  // Cleared before the request, so the rows of the previous board don't stand under the new title
  // while the reply is on its way.
  child<ListView>("ListView").removeAllItems();
  for (const Tab& tab : kTabs) {
    const bool selected = &tab == &chosen;
    markTab(child(tab.button), selected, &child(tab.title));
  }
  if (!chosen.kind) {
    auto request = netcmd().reset();
    request->mutable_unionlistcommand();
    // On an error the rows are those of the list last fetched.
    netcmd().postRequest(std::move(request), *this, {.kind = PostKind::Question},
                         onReply([this](const pb::ResponseCommand&) {
                           // The places are counted from the order of the entries, so the sort
                           // must come before the rows.
                           session().unions.sort();
                           buildUnionRows();
                         }));
    return;
  }
  requestRankList(session(), *chosen.kind, *this, {.kind = PostKind::Question},
                  onSuccess([this, style = chosen.style](const pb::ResponseCommand& reply) {
                    buildRows(reply.rankcommand(), style);
                  }));
}

// `place` counts from 1. Places 1 to 3 share a layout with a medal picture: the first also gets
// the moving light, the second and third a background of their own. Later places show their number
// as text.
std::unique_ptr<Layout> RankListScene::createRow(int place) {
  auto row = std::make_unique<Layout>(place <= kTopRows ? "RankListItemTop3.layout" : "RankListItem.layout");
  row->setName(fmt::format("Place_{}", place));
  if (place <= kTopRows) {
    row->child<Image>("Image_4").setImage(fmt::format("icon_rank_{}.png", place));
    if (place == 1) {
      row->child("Layout_light").setVisible(true);
      CreateRankMove(row->child("Image_light"));
    }
    if (place == 2) row->child<Image>("Image_bg").setImage("main_kuang5d_quvex.png");
    if (place == 3) row->child<Image>("Image_bg").setImage("main_kuang5e_quvex.png");
  } else {
    row->child<Text>("Text_Num").setText(std::to_string(place));
  }
  // The extra 3 leave a little space between the rows.
  row->setSize(row->width(), row->height() + 3);
  return row;
}

void RankListScene::buildUnionRows() {
  auto& list = child<ListView>("ListView");
  list.removeAllItems();
  int place = 0;
  for (const pb::Union& entry : session().unions.data) {
    auto row = createRow(++place);
    row->child("Layout_MissionListItem")
        .add(createUnionEmblem(entry.icon(), kEmblemSize))
        .setPosition(row->child("Image_Icon").position());
    auto& name =
        row->child("Text_Name")
            .add<Text>(fmt::format("{}    {}:{}", entry.name(), MY_STRING("sortheroLv"), entry.level()));
    name.setStyle("heading left").setMaxWidth(300);
    if (place == 2) name.setColor(kSecondName);
    row->child<Text>("Text_Zhanli").setText(std::to_string(entry.zhanli()));
    list.add(std::move(row));
  }
  list.jumpToTop();
}

// Places follow the order of the reply. The field zhanli holds the value of whichever board was
// asked for, so `style` decides how it reads: 125 is "125" on a plain board and "12.5" after its
// label on the top-up board.
void RankListScene::buildRows(const pb::ResponseRankCommand& ranking, RowStyle style) {
  auto& list = child<ListView>("ListView");
  list.removeAllItems();
  int place = 0;
  for (const pb::UserRank& entry : ranking.userrank()) {
    const pb::UserInfo& user = entry.user();
    auto row = createRow(++place);
    // Copies the id, since the entry belongs to the reply and the row outlives it.
    const auto profile = [this, id = user.id()] { openProfile(app(), id); };
    row->child("Layout_MissionListItem")
        .add(getHeadIcon(app(), headOf(user), profile))
        .setPosition(row->child("Image_Icon").position());
    row->child("Text_Name").add(CreateNameTitle(data(), user.name(), ItemId(user.title()))).setMaxWidth(300);
    auto& value = row->child<Text>("Text_Zhanli");
    if (style == RowStyle::Plain) {
      value.setText(std::to_string(entry.zhanli()));
    } else {
      // Tower and top-up values aren't power, so the power picture goes and the text moves left by
      // 26.
      row->child("Image_zhanli").setVisible(false);
      value.setPosition(value.position() - Vec2{kValueShift, 0});
      value.setTextBy(inEveryLanguage([&] {
        return style == RowStyle::Tower ? MY_STRING("txt_tower") + std::to_string(entry.zhanli())
                                        : MY_STRING("txt_pay") + topUpText(entry.zhanli());
      }));
    }
    // The light layer of the first row gets the handler as well, so a tap on it also opens the
    // profile.
    if (place == 1) row->child("Layout_light").onClick(profile);
    row->onClick(profile);
    list.add(std::move(row));
  }
  list.jumpToTop();
}

}  // namespace dw
