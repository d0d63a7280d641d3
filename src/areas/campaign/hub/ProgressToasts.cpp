/*
 * Builds two kinds of toast on the director's next scene and leaves them to their actions, which
 * end by removing them. addToast() gives both the same start: centred, above the dialogs and fully
 * transparent, so each sequence has to begin with a fade-in. The two stand at different heights,
 * and only the power toast replaces its predecessor.
 */
#include "areas/campaign/hub/ProgressToasts.h"

#include <fmt/format.h>

#include "core/Strings.h"
#include "platform/Ui.h"
#include "platform/scene/Director.h"

namespace dw {
namespace {

Layout& addToast(const char* layout, float y) {
  constexpr int kAboveDialogs = 40;
  Node& scene = director().nextScene();
  return scene.add<Layout>(layout)
      .setAnchor(.5f, 0)
      .setPosition(scene.width() / 2, y)
      .setZOrder(kAboveDialogs)
      .setOpacity(0);
}

}  // namespace

void ZhanliScene::createMsg(int64_t power, int64_t increase) {
  constexpr int kTag = 10;
  // The tag finds a toast that is still up, so that two counts do not lie on top of each other.
  if (Node* previous = director().nextScene().childByTag(kTag)) previous->remove();
  Layout& toast = addToast("ZhanliUp.layout", 780).setName("ZhanliUp").setTag(kTag);
  toast.run(act::sequence(act::fadeIn(.1), act::delay(1.5), act::fadeOut(.5), act::removeSelf()));
  toast.child<Text>("Text_up")
      .setText(fmt::format("+{}", increase))
      .run(act::sequence(act::delay(.5), act::fadeIn(.1)));

  auto& value = toast.child<Text>("Text_PowerValue");
  // `share` runs from 0 to 1. For a power of 1350 and an increase of 150 it writes 1200 at 0, 1275
  // at .5 and 1350 at 1. The label is held by reference, and the action that calls this runs on
  // that same label.
  const auto countTo = [&value, power, increase](double share) {
    value.setText(
        std::to_string(power - increase + static_cast<int64_t>(static_cast<double>(increase) * share)));
  };
  countTo(0);
  // Counts from .6 to 1.1 seconds, well before the toast starts to fade at 1.6.
  value.run(act::sequence(act::delay(.6), act::tween(.5, countTo)));
}

void ZhujueExp::createMsg(int64_t amount, int levels) {
  constexpr Color kLevelUp{99, 247, 47};
  constexpr Vec2 kRise{0, 40};
  Layout& toast = addToast("ZhujueExp.layout", 700).setName("ZhujueExp");
  auto& gain = toast.child<RichText>("Text_Gain");
  gain.addImage("icon_zhujue_EXP.png", 36).addText(fmt::format(" {} +{}", MY_STRING("zhujue"), amount));
  // Without a level gained, the arrow and the number are left out.
  if (levels > 0)
    gain.addText("   ").addImage("icon_up1_quvex.png").addText(std::to_string(levels), kLevelUp);
  // Rises 40 units while it fades in and 40 more while it fades out, so from 700 it ends at 780
  // after 1.5 seconds.
  toast.run(act::sequence(act::spawn(act::fadeIn(.2), act::moveBy(.2, kRise)), act::delay(1),
                          act::spawn(act::fadeOut(.3), act::moveBy(.3, kRise)), act::removeSelf()));
}

}  // namespace dw
