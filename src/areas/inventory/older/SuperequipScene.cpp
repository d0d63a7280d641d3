/*
 * Lays identical framed buttons on a grid and answers a click on one with an item detail box whose
 * unused parts are taken out. btnCallBack receives no index, so the box can't depend on the
 * button. close_ is read when the return button is pressed, so setCallback may also be called
 * after onCreate.
 */
#include "areas/inventory/older/SuperequipScene.h"

#include "kit/dialogs/Dialog.h"
#include "kit/icons/IconGrid.h"
#include "shell/Sound.h"

namespace dw {
namespace {

constexpr size_t kButtons = 56;
constexpr int kColumns = 5;
constexpr float kPitch = 108;
// About 1.41, shared by the frames in the grid and the one in the detail box.
constexpr float kFrameScale = 24.f / 17;
constexpr Size kButton{78, 78};
/// The page's own title, the same in every language.
constexpr const char* kTitle = "神器图鉴";

}  // namespace

void SuperequipScene::onCreate() {
  setSize(loadLayout("PokedexScene.layout").size());
  child<Text>("Text_title").setText(kTitle);
  child<Text>("Text_Complete").setText("");
  child("Button_Return").onClick([this] {
    app().sound().playSoundClick();
    close_ ? close_() : remove();
  });

  ScrollView& grid = child<ScrollView>("ScrollView");
  const std::vector<Vec2> places = iconGridPlaces(grid, kButtons, kColumns, kPitch);
  for (size_t k = 0; k < kButtons; ++k) {
    Button& button = grid.add<Button>("user_head_1.png");
    button.setSize(kButton).setAnchor(.5f, .5f).setName("Button_Artefact");
    button.setPosition(places[k]);
    // Half of 78 each way puts the frame at (39, 39), the middle of the button.
    button.add<Image>("item_bg_1.png")
        .setPosition(kButton.width / 2, kButton.height / 2)
        .setScale(kFrameScale);
    button.onClick([this] {
      app().sound().playSoundClick();
      btnCallBack();
    });
  }
}

void SuperequipScene::btnCallBack() {
  Dialog& box = showLayoutDialog(app(), "MsgBox_ItemDetailNew.layout");
  Node& place = box.child("Image_Item");
  place.add<Image>("item_bg_1.png").setScale(kFrameScale);
  // These nodes are looked up with find and tested, so a layout that lacks one of them is
  // accepted.
  for (const char* gone : {"Button_Sell", "Text_Sell", "Image_19"}) {
    if (Node* node = box.find(gone)) node->remove();
  }
  if (Node* detail = box.find("Text_Detail")) detail->hide();
}

}  // namespace dw
