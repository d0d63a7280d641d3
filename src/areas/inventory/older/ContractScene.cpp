/*
 * Lets the player pick a hero for a soul contract and sends the purchase. A tap on the slot opens
 * a picker filled by contractCandidates; btnCallBack stores the pick in chosen_ and redraws the
 * slot, and btnBuyCallback checks it before posting. onCreate also lays out the possible rewards,
 * whose icons open their details.
 */
#include "areas/inventory/older/ContractScene.h"

#include <algorithm>

#include "kit/dialogs/Dialog.h"
#include "kit/gear/ItemDetail.h"
#include "kit/icons/HeroButton.h"
#include "kit/icons/IconGrid.h"
#include "kit/icons/Icons.h"
#include "kit/rewards/Rewards.h"
#include "kit/stage/Figures.h"
#include "properties/GameData.h"
#include "protocol/envelope.proto.h"
#include "protocol/shops.proto.h"
#include "session/Session.h"
#include "session/models/HeroRoster.h"
#include "shell/MsgScene.h"
#include "shell/Sound.h"
#include "shell/routes/MainScreenRoutes.h"

namespace dw {
namespace {

// The first quality that is shut out: a hero of 6 may be named, one of 7 may not.
constexpr int kQualityLimit = 7;
constexpr int kColumns = 5;
constexpr float kPitch = 108;
/// Without VIP data of its own, the allowance is one contract.
constexpr int kAllowance = 1;

}  // namespace

std::vector<ContractCandidate> contractCandidates(const Session& session) {
  const GameData& data = session.context.data;
  std::vector<ContractCandidate> best;
  for (const MyHero& hero : session.myHero.data) {
    const HeroBase* kind = data.QX_M_HERO.find(hero.heroId);
    if (!kind || kind->quality >= kQualityLimit) continue;
    // One entry is kept for each heroId. Copies with 2, 4 and 4 stars leave the first with 4,
    // because an equal count does not replace it.
    const auto same = std::ranges::find(best, hero.heroId, &ContractCandidate::heroId);
    if (same == best.end()) {
      best.push_back({hero.heroId, hero.heroIndex, hero.star, kind->quality});
    } else if (hero.star > same->star) {
      *same = {hero.heroId, hero.heroIndex, hero.star, kind->quality};
    }
  }
  // Two heroes of quality 6 with 3 and 5 stars come in that order, both before any of quality 5.
  // No two entries share a heroId, so the order is complete.
  std::ranges::sort(best, [](const ContractCandidate& a, const ContractCandidate& b) {
    if (a.quality != b.quality) return a.quality > b.quality;
    if (a.star != b.star) return a.star < b.star;
    return a.heroId < b.heroId;
  });
  return best;
}

void ContractScene::onCreate() {
  setSize(loadLayout("MsgBox_Contract.layout").size());
  child<Text>("Text_des").setTextKey("txt_soulcontract");
  Node& slot = child("Image_Hero");
  slot.setY(slot.y() - 15);
  // The scale fits the empty frame alone; btnCallBack sets it back to 1 with the rarity frame.
  slot.add<Image>("tianjiakuang2_quvex.png").setName("Image_Frame").setPosition(45, 45).setScale(90.f / 64);
  slot.add<Image>("item_teamskill_bg_48.png").setName("Image_Empty").setPosition(45, 45);
  slot.setTouchEnabled(true);
  slot.onClick([this] { btnSelectCallback(); });
  child("Button_Buy").onClick([this] { btnBuyCallback(); });
  child("Button_Add").onClick([this] {
    app().sound().playSoundClick();
    close_ ? close_() : remove();
    app().open(route::Vip{session().myCommon._vip});
  });
  child("Button_Close").onClick([this] { close_ ? close_() : remove(); });

  // Counts the icons placed, not the rows read, so a row without a reward leaves no gap. The first
  // stands at x 232, the second at 382.
  int k = 0;
  for (const SoulRewardRow& reward : data().ZUB_SOULREWARD) {
    if (reward.rewardid.empty()) continue;
    const std::string label = ":" + std::to_string(reward.count);
    auto icon = createImageViewById(app(), reward.rewardid, {.label = label});
    icon->onClick([this, id = reward.rewardid, count = reward.count] {
      ShowDetail(app(), {.itemid = id, .count = count});
    });
    child("Layout_Contract").add(std::move(icon)).setPosition(232 + 150.f * static_cast<float>(k++), 210);
  }
}

void ContractScene::onEnter() {
  // Given as a function rather than a finished text, so that it can be worked out again for
  // another language.
  child<Text>("Text_Times").setTextBy(inEveryLanguage([&] {
    return MY_STRING("getLeftTimes", session().myCommon._purchaseContractLeft) + "/" +
           std::to_string(kAllowance);
  }));
}

void ContractScene::btnSelectCallback() {
  app().sound().playSoundClick();
  // Gathered anew at each tap, so heroes gained or lost since the last one are taken into account.
  const std::vector<ContractCandidate> candidates = contractCandidates(session());
  Dialog& picker = add(createLayoutWithBg("MsgBox_ChooseHero.layout"));
  ScrollView& grid = picker.child<ScrollView>("ScrollView");
  const std::vector<Vec2> places = iconGridPlaces(grid, candidates.size(), kColumns, kPitch);
  for (size_t k = 0; k < candidates.size(); ++k) {
    const ContractCandidate& one = candidates[k];
    auto made = HeroButton::create(app(), one.heroId, {.heroIndex = one.heroIndex, .show_count = false});
    // Skipping leaves this hero's place empty; the others keep theirs.
    if (!made) continue;
    made->showStars(one.star);
    made->setPosition(places[k]);
    // The hero is captured by value because the candidates go when this method returns. The picker
    // can be held by reference, as the button lives inside it.
    made->onClick([this, hero = one.heroId, &picker] {
      app().sound().playSoundClick();
      btnCallBack(hero);
      picker.close();
    });
    grid.add(std::move(made));
  }
}

void ContractScene::btnCallBack(const HeroId& hero) {
  const HeroBase& kind = data().QX_M_HERO.at(hero);
  chosen_ = hero;
  Node& slot = child("Image_Hero");
  slot.child<Image>("Image_Frame").setImage(rarityFrame(kind.quality)).setScale(1);
  // There on the first pick only, hence the search that may find nothing.
  if (Node* empty = slot.find("Image_Empty")) empty->remove();
  // The earlier portrait goes before the new one takes its name, or the slot would hold two
  // children called Image_Portrait.
  if (Node* old = slot.find("Image_Portrait")) old->remove();
  auto portrait = createCharImg(kind);
  portrait->setName("Image_Portrait").setPosition(45, 45);
  dw::setSize(*portrait, 80, 80);
  slot.add(std::move(portrait));
}

void ContractScene::btnBuyCallback() {
  app().sound().playSoundClick();
  if (!chosen_) return showMsg(MY_STRING("contractHero"));
  // Needs room for at least one more hero: a limit of 100 with 100 held gives 0 and is refused.
  // The signed size lets a roster above the limit come out negative instead of wrapping to a huge
  // number.
  if (session().myCommon._heroLimit - std::ssize(session().myHero.data) < 1)
    return showMsg(MY_STRING("hero_count_limit"));
  auto request = netcmd().reset();
  // The request names the kind of hero and not a copy, so the heroIndex of the candidate serves
  // for its button alone.
  request->mutable_purchasecontractcommand()->set_heroid(chosen_->str());
  netcmd().postRequest(
      std::move(request), *this, {.gate = this}, onReply([this](const pb::ResponseCommand& reply) {
        showReward(app(), reply);
        child<Text>("Text_Times").setTextKey("getLeftTimes", session().myCommon._purchaseContractLeft);
      }));
}

}  // namespace dw
