/*
 * Shows a scrolling grid of identical artefact buttons under a fixed title. onCreate lays out the
 * grid by arithmetic, and a tap on any button leads to btnCallBack, which opens the same stripped
 * item box whichever button was tapped.
 */
#include "app/views/inventory/older/SuperequipScene.h"

#include "app/views/kit/dialogs/Dialog.h"
#include "app/views/shell/Sound.h"

namespace dw {
namespace {

constexpr int kButtons = 56;
constexpr int kColumns = 5;
constexpr float kPitch = 108;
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
    // Without a close handler the page removes itself; with one, removal is left to the handler.
    close_ ? close_() : remove();
  });

  ScrollView& grid = child<ScrollView>("ScrollView");
  // The cast keeps the fraction for ceil: 56 / 5 gives 11.2, hence 12 rows and a height of 1296.
  // Integer division would lose the last row.
  const float top = std::ceil(static_cast<float>(kButtons) / kColumns) * kPitch;
  grid.setInnerSize({grid.width(), top + 10});
  // Centred: the first column's middle as far from the left as the last one's from the right.
  const float left = (grid.width() - (kColumns - 1) * kPitch) / 2 - 65;
  for (int k = 0; k < kButtons; ++k) {
    Button& button = grid.add<Button>("user_head_1.png");
    button.setSize(kButton).setAnchor(.5f, .5f).setName("Button_Artefact");
    // Rows fill downwards from the top, as y grows upwards. Button 7 is in column 2 of row 1, so
    // it sits 216 right of the first column at y = 1306 - 108 - 53 = 1145.
    button.setPosition(left + 65 + static_cast<float>(k % kColumns) * kPitch,
                       top + 10 - static_cast<float>(k / kColumns) * kPitch - 53);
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
  for (const char* gone : {"Button_Sell", "Text_Sell", "Image_19"}) {
    // A name that the layout lacks is skipped.
    if (Node* node = box.find(gone)) node->remove();
  }
  if (Node* detail = box.find("Text_Detail")) detail->hide();
}

}  // namespace dw
