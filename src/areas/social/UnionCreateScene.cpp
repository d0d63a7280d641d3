/*
 * Lets the player pick an emblem and a name and founds a union with them. onCreate sets up a
 * preview emblem and two grids; a tap in a grid moves that grid's marker, swaps one layer of the
 * preview and stores the 1-based choice. btnCreateCallback joins the two stored choices into a
 * single icon number, sends it with the name, and hands control to onFounded_ on success.
 */
#include "areas/social/UnionCreateScene.h"

#include <fmt/format.h>

#include "core/Strings.h"
#include "kit/dialogs/TextEntry.h"
#include "kit/icons/IconGrid.h"
#include "kit/icons/UnionEmblem.h"
#include "platform/Ui.h"
#include "protocol/envelope.proto.h"
#include "protocol/unions.proto.h"
#include "session/Session.h"
#include "shell/MsgScene.h"

namespace dw {
namespace {

constexpr float kPreviewSize = 140;
constexpr float kCellSize = 60;
constexpr int kBackgroundColumns = 6;
// Six columns starting at 55 put the last centre at 55 + 5 * 90 = 505, inside the width of 560.
constexpr float kBackgroundStep = 90;
constexpr Size kBackgroundGrid{560, 380};
constexpr int kSymbolColumns = 10;
// Smaller than the 60 of a cell, so neighbouring symbols overlap by 8; ten columns from 40 end at
// 508.
constexpr float kSymbolStep = 52;
constexpr Size kSymbolGrid{560, 128};

Vec2 backgroundCell(int k) {
  return gridPlace(static_cast<size_t>(k), kBackgroundColumns, {kBackgroundStep, kBackgroundStep},
                   {55, kBackgroundGrid.height - 30 - 20});
}

Vec2 symbolCell(int k) {
  return gridPlace(static_cast<size_t>(k), kSymbolColumns, {kSymbolStep, kSymbolStep}, {40, 121 - 20});
}

}  // namespace

void UnionCreateScene::onCreate() {
  loadLayout("UnionCreateScene.layout");
  setName("UnionCreateScene");
  child("Button_Create").onClick([this] { btnCreateCallback(); });
  child("Button_Back").onClick([this] { remove(); });
  child<Text>("Text_Num").setText("500");
  child<TextField>("TextField").setPlaceholder(MY_STRING("unionsearch"));

  // 101 stands for background 1 with symbol 1, the same pair choosebg and chooseicon start with.
  // The preview must change together with those defaults.
  Node& preview = child("Node_Preview").add(createUnionEmblem(101, kPreviewSize));
  previewBg_ = &preview.child<Image>("Image_Background");
  previewIcon_ = &preview.child<Image>("Image_Symbol");
  BuildScrollviewbg();
  BuildScrollviewicon();
}

void UnionCreateScene::BuildScrollviewbg() {
  auto& grid = child<ScrollView>("ScrollView_1");
  grid.content().removeAllChildren();
  grid.setInnerSize(kBackgroundGrid);
  // Added before the cells, so it needs the higher z-order to be drawn over them. At 76 it frames
  // a cell of 60 with 8 on each side.
  Node& marker = grid.content()
                     .add<Image>("hero_kuang2a_quvex.png")
                     .setSize(kCellSize + 16, kCellSize + 16)
                     .setZOrder(1);
  for (int k = 0; k < kUnionBackgrounds; ++k) {
    // Places count from 0, but images and stored choices count from 1.
    const int number = k + 1;
    Node& cell = grid.content().add<Node>().setName(fmt::format("Background{}", number));
    cell.setSize(kCellSize, kCellSize).setAnchor(.5f, .5f).setPosition(backgroundCell(k));
    cell.add<Image>(unionBackgroundImage(number))
        .setSize(kCellSize, kCellSize)
        .setPosition(kCellSize / 2, kCellSize / 2);
    cell.add<Image>("unionicon_bg.png")
        .setSize(kCellSize, kCellSize)
        .setPosition(kCellSize / 2, kCellSize / 2);
    // Marker and cell are captured by reference. That holds because the grid's content owns both
    // along with the click, and clears them together.
    cell.onClick([this, &marker, &cell, number] {
      marker.setPosition(cell.position());
      imgbgCallBack(number);
    });
  }
  marker.setPosition(backgroundCell(0));
}

void UnionCreateScene::BuildScrollviewicon() {
  auto& grid = child<ScrollView>("ScrollView_2");
  grid.content().removeAllChildren();
  grid.setInnerSize(kSymbolGrid);
  // Comes to 53.2, close to the column step of 52, so the frame hardly reaches into the
  // neighbouring symbols.
  constexpr float kMarker = 0.7f * (kCellSize + 16);
  Node& marker = grid.content().add<Image>("hero_kuang2a_quvex.png").setSize(kMarker, kMarker).setZOrder(1);
  for (int k = 0; k < kUnionSymbols; ++k) {
    const int number = k + 1;
    Node& cell = grid.content().add<Image>(unionSymbolImage(number)).setName(fmt::format("Symbol{}", number));
    cell.setSize(kCellSize, kCellSize).setPosition(symbolCell(k));
    cell.onClick([this, &marker, &cell, number] {
      marker.setPosition(cell.position());
      imgCallBack(number);
    });
  }
  // Rests on the first symbol, in line with chooseicon starting at 1.
  marker.setPosition(symbolCell(0));
}

// Preview and choosebg change together, since the create button reads only the stored number and
// never the preview.
void UnionCreateScene::imgbgCallBack(int index) {
  previewBg_->setImage(unionBackgroundImage(index));
  choosebg = index;
}

void UnionCreateScene::imgCallBack(int index) {
  previewIcon_->setImage(unionSymbolImage(index));
  chooseicon = index;
}

void UnionCreateScene::btnCreateCallback() {
  // Background 7 with symbol 12 gives 712. The two parts stay separable as long as there are fewer
  // than 100 symbols.
  const std::string icon = std::to_string(choosebg * 100 + chooseicon);
  const std::string name = child<TextField>("TextField").text();
  // The word filter comes first and ends the attempt by itself; an empty name then gets its own
  // message. Neither case sends a request.
  if (refuseFilteredWords(app(), name)) return;
  if (name.empty()) return showMsg(MY_STRING("InputUnionName"));
  auto request = netcmd().reset();
  request->mutable_createunioncommand()->set_name(name);
  request->mutable_createunioncommand()->set_icon(icon);
  // The command layer has toasted a refusal already.
  netcmd().postRequest(std::move(request), *this, {.need_loading = true},
                       onSuccess([this] { onFounded_(); }));
}

}  // namespace dw
