/*
 * Lists the heroes whose shards a choice package can give, lets the player mark one and sends the
 * use of the packages with that choice. A tap on an icon stores the shard's id in `choice_`, and
 * the confirm button refuses to send without one. The reply shows the reward, has the storehouse
 * list itself anew if it is still there, and closes the box.
 */
#include "areas/inventory/storehouse/ShardPickerDialog.h"

#include <algorithm>

#include "areas/inventory/storehouse/StoreHouseScene.h"
#include "kit/icons/IconGrid.h"
#include "kit/icons/Icons.h"
#include "kit/rewards/Rewards.h"
#include "properties/GameData.h"
#include "protocol/envelope.proto.h"
#include "protocol/items.proto.h"
#include "session/Session.h"
#include "shell/MsgScene.h"
#include "shell/Sound.h"

namespace dw {
namespace {

constexpr int kColumns = 5;
constexpr float kPitch = 98;
// Only for show, on the icons and in the hint: 5 packages announce 10 shards, while the request
// carries the 5.
constexpr int64_t kShardsEach = 2;

}  // namespace

void ShardPickerDialog::onCreate() {
  loadLayout("MsgBox_ChooseShard.layout");
  const int quality = data().QX_PACKAGE.at(package_).rare;
  std::vector<const HeroBase*> heroes;
  for (const HeroBase& hero : data().QX_M_HERO) {
    if (hero.handbook == 1 && hero.quality == quality) heroes.push_back(&hero);
  }
  std::ranges::sort(heroes, {}, &HeroBase::id);

  ScrollView& grid = child<ScrollView>("ScrollView");
  const std::vector<Vec2> places = iconGridPlaces(grid, heroes.size(), kColumns, kPitch);
  Node& frame = grid.add<Image>("hero_kuang2a_quvex.png").setName("Image_Choose").setZOrder(1);
  frame.hide();
  for (size_t i = 0; i < heroes.size(); ++i) {
    const ItemId shard = heroes[i]->chip;
    const Vec2 place = places[i];
    auto icon = createImageViewById(app(), shard, {.label = "x" + std::to_string(kShardsEach)});
    grid.add(std::move(icon)).setPosition(place).onClick([this, shard, place, &frame] {
      // A tap is ignored while the request runs, so the frame stays on the shard that was sent.
      if (netcmd().inFlight(*this)) return;
      app().sound().playSoundClick();
      choice_ = std::stoll(shard.str());
      frame.setPosition(place).show();
    });
  }
  child<Text>("Text_Hint").setTextKey("chooseShardHint", count_ * kShardsEach);
  child("Button_Confirm").onClick([this] { btnConfirm(); });
}

const Lifetime& ShardPickerDialog::owner() const {
  if (const StoreHouseScene* store = store_.get()) return *store;
  return *this;
}

void ShardPickerDialog::btnConfirm() {
  // Until the reply, so that the packages are not spent twice.
  if (netcmd().inFlight(*this)) return;
  app().sound().playSoundClick();
  if (!choice_) return showMsg(MY_STRING("chooseone"));
  auto request = netcmd().reset();
  auto& use = *request->mutable_usepropcommand();
  use.set_propid(package_.str());
  use.set_propcount(count_);
  use.set_chipid(*choice_);
  keepOnOutsideTap();
  // The storehouse may own the reply and so outlive this box, which is why both are held weakly
  // and tested before use. The box is the gate that `inFlight` asks about.
  netcmd().postRequest(std::move(request), owner(), {.gate = this},
                       onReply([&app = app(), store = store_, self = NodeRef<ShardPickerDialog>(this),
                                package = package_](const pb::ResponseCommand& reply) {
                         showReward(app, reply);
                         if (store) store->refreshAfter(package);
                         if (self) self->close();
                       }));
}

}  // namespace dw
