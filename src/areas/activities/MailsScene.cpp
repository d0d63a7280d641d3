#include "areas/activities/MailsScene.h"

#include <algorithm>

#include "areas/activities/MailActions.h"
#include "kit/icons/HeadIcon.h"
#include "kit/icons/Icons.h"
#include "kit/players/UserDetailDialog.h"
#include "kit/rewards/AdButton.h"
#include "kit/rewards/Rewards.h"
#include "kit/text/Titles.h"
#include "protocol/envelope.proto.h"
#include "protocol/mail.proto.h"
#include "session/Session.h"
#include "session/models/NoticeState.h"
#include "shell/PageTabs.h"
#include "shell/Sound.h"

namespace dw {
namespace {

constexpr float kRowWidth = 550;
constexpr float kMinRowHeight = 142;
constexpr float kSlotGap = 3;
/// Rows further than this beyond the visible part are given up.
constexpr float kKeepBeyond = 250;
/// Frames that the update goes on for after the list has stopped.
constexpr int kSettleFrames = 20;

bool onTab(const Mail& mail, MailsScene::Tab tab) {
  switch (mail.type) {
    case 0:
    case 100:
    case 7: return tab == MailsScene::Tab::System;
    case 1:
    case 4:
    case 5:
    case 6:
    case 8:
    case 9: return tab == MailsScene::Tab::Friends;
    default: return false;
  }
}

/// A mail's content is a key of the texts, a table's text, or a player's own words.
std::string mailText(const std::string& content) {
  return hasString(content) ? MY_STRING(content) : getString(content);
}

/// "01-04 10:00:00" of a date text.
std::string shortDate(const std::string& date) {
  return date.size() > 5 ? date.substr(5) : "";
}

}  // namespace

void MailsScene::onCreate() {
  loadLayout("MailsScene.layout");
  list_ = &child<ListView>("ListView");
  list_->removeAllItems();
  child("Button_SystemMails").onClick([this] { showTab(Tab::System); });
  child("Button_FriendMails").onClick([this] { showTab(Tab::Friends); });
  child("Button_Ask").onClick([this] {
    auto request = netcmd().reset();
    request->mutable_readmailcommand()->set_type(0);
    request->mutable_readmailcommand()->set_isall(true);
    netcmd().postRequest(std::move(request), *this, {.need_loading = true},
                         onReply([this](const auto& reply) { onRead(reply); }));
  });
  const NoticeState& notices = session().notices;
  setRedTips(child("Button_SystemMails"), notices.has(NoticeType::SystemMail));
  setRedTips(child("Button_FriendMails"), notices.has(NoticeType::FriendMail));
}

void MailsScene::onEnter() {
  DialogView::onEnter();
  if (built_) return;
  showTab(session().notices.has(NoticeType::FriendMail) ? Tab::Friends : Tab::System);
}

void MailsScene::markTabs(Tab tab) {
  markTab(child("Button_SystemMails"), tab == Tab::System);
  markTab(child("Button_FriendMails"), tab == Tab::Friends);
  child("Button_Ask").setVisible(tab == Tab::System);
}

void MailsScene::showTab(Tab tab) {
  markTabs(tab);
  list_->removeAllItems();
  auto request = netcmd().reset();
  request->mutable_getusermaillistcommand()->set_type(tab == Tab::System ? 0 : 1);
  netcmd().postRequest(std::move(request), *this, {.onFailure = [this, tab] { build(tab); }},
                       onReply([this, tab](const auto&) { build(tab); }));
}

void MailsScene::build(Tab tab) {
  if (!built_) setUpdate([this](float) { myUpdate(); });
  markTabs(tab);

  mails_.clear();
  for (const Mail& mail : session().myMail.data) {
    if (onTab(mail, tab)) mails_.push_back(mail);
  }
  const size_t count = mails_.size();
  const bool lit = tab == Tab::Friends
                       ? count > 0
                       : std::ranges::any_of(mails_, [](const Mail& mail) { return mail.isRead == false; });

  std::vector<Node*> slots = list_->items();
  std::optional<size_t> firstFilled;
  for (size_t i = 0; i < std::min(count, slots.size()); ++i) {
    if (slots[i]->childCount() > 0) {
      firstFilled = i;
      break;
    }
  }
  const bool removed = slots.size() > count;
  for (size_t i = slots.size(); i-- > 0;) {
    if (i >= count) {
      list_->removeItem(i);
    } else {
      slots[i]->removeAllChildren();
    }
  }

  size_t first = 0;
  if (built_ == tab) {
    first = firstFilled.value_or(removed && count > 0 ? count - 1 : 0);
    if (count >= kWindow && first > count - kWindow) first = count - kWindow;
    if (count < kWindow) first = 0;
  } else {
    list_->jumpToTop();
  }

  float lastHeight = kMinRowHeight + kSlotGap;
  for (size_t i = 0; i < count; ++i) {
    if (i >= list_->itemCount()) {
      list_->insertItem(i, std::make_unique<Node>()).setSize(kRowWidth, lastHeight);
    }
    if (i >= first && i < first + kWindow) {
      fill(i);
      lastHeight = list_->item(i)->height();
    } else if (i >= first + kWindow) {
      list_->item(i)->setSize(kRowWidth, lastHeight);
    }
  }
  list_->relayout();
  dir_ = 0;
  offset_ = list_->scrollOffset().y;
  built_ = tab;

  child("Text_Empty").setVisible(count == 0);
  const NoticeType flag = tab == Tab::System ? NoticeType::SystemMail : NoticeType::FriendMail;
  setRedTips(child(tab == Tab::System ? "Button_SystemMails" : "Button_FriendMails"), lit);
  if (session().notices.received) {
    session().notices.set(flag, lit);
    session().events.noticesChanged.emit();
  }
}

std::vector<size_t> MailsScene::builtRows() const {
  std::vector<size_t> built;
  const std::vector<Node*> slots = list_->items();
  for (size_t i = 0; i < slots.size(); ++i) {
    if (slots[i]->childCount() > 0) built.push_back(i);
  }
  return built;
}

void MailsScene::fill(size_t index) {
  Node* slot = list_->item(index);
  if (!slot || index >= mails_.size()) return;
  slot->removeAllChildren();
  Node& row = slot->add(createRow(mails_[index]));
  row.setPosition(0, 0);
  const float height = row.height() + kSlotGap;
  if (slot->height() != height) {
    slot->setSize(kRowWidth, height);
    list_->relayout();
  }
}

void MailsScene::myUpdate() {
  const float y = list_->scrollOffset().y;
  if (y > offset_) dir_ = kSettleFrames;
  if (y < offset_) dir_ = -kSettleFrames;
  offset_ = y;
  if (dir_ == 0) return;

  const std::vector<Node*> slots = list_->items();
  std::vector<float> tops(slots.size());
  float top = 0;
  for (size_t i = 0; i < slots.size(); ++i) {
    tops[i] = top;
    top += slots[i]->height() + list_->itemMargin();
  }
  const float visibleTop = y, visibleBottom = y + list_->height();
  const auto filled = [&](size_t i) { return slots[i]->childCount() > 0; };

  // At most the window and the row on its way in are built.
  const auto roomForOne = [&] {
    return std::ranges::count_if(slots, [](const Node* slot) { return slot->childCount() > 0; }) <=
           static_cast<std::ptrdiff_t>(kWindow);
  };
  if (dir_ > 0) {
    --dir_;
    for (size_t i = 0; i < slots.size(); ++i) {
      if (!filled(i) || tops[i] + slots[i]->height() >= visibleTop - kKeepBeyond) continue;
      slots[i]->removeAllChildren();
      break;
    }
    for (size_t i = 0; roomForOne() && i + 1 < slots.size(); ++i) {
      if (filled(i) && !filled(i + 1) && tops[i + 1] < visibleBottom + kKeepBeyond) {
        fill(i + 1);
        break;
      }
    }
  } else {
    ++dir_;
    for (size_t i = slots.size(); i-- > 0;) {
      if (!filled(i) || tops[i] <= visibleBottom + kKeepBeyond) continue;
      slots[i]->removeAllChildren();
      break;
    }
    for (size_t i = slots.size(); roomForOne() && i-- > 1;) {
      if (filled(i) && !filled(i - 1) && tops[i - 1] + slots[i - 1]->height() > visibleTop - kKeepBeyond) {
        fill(i - 1);
        break;
      }
    }
  }
}

std::unique_ptr<Node> MailsScene::createRow(const Mail& mail) {
  return mail.type == 0 || mail.type == 100 ? systemRow(mail) : playerRow(mail);
}

std::unique_ptr<Node> MailsScene::systemRow(const Mail& mail) {
  auto layout = std::make_unique<Layout>("MissionListItem.layout");
  Node& row = layout->child("Layout_MissionListItem");
  const bool hasReward = !mail.reward.empty();
  const bool claimable = hasReward && mail.isRead != true;

  auto& label = row.add<Text>(mailText(mail.content), 24);
  label.setWrapWidth(425).setAlign(Align::Left).setAnchor(0, 1);
  label.setColor(row.child("Text").color());
  const float height = std::max(kMinRowHeight, label.height() + 120);

  auto& go = row.child<Button>("Button_Go");
  go.setVisible(claimable && !mail.isAd);
  row.child("Image_btntext").setVisible(claimable && !mail.isAd);
  go.onClick([this, mail] { readMail(mail); });

  auto& ad = row.child<AdButton>("Button_Ad");
  if (mail.isAd && claimable) {
    ad.setParam(std::to_string(mail.id));
    ad.addPlayedEventListener(guard([this](const pb::ResponseCommand& reply) { onRead(reply); }));
  } else {
    ad.setParam(std::nullopt);
  }
  ad.updateView();

  for (size_t j = 0; j < mail.reward.size(); ++j) {
    const RewardInfo& reward = mail.reward[j];
    auto icon = createImageViewById(app(), ItemId(reward.itemid), {.label = countLabel(reward.count)});
    icon->setScale(.8f).setPosition(55 + 90 * static_cast<float>(j), 50);
    keepLabelsReadable(*icon, icon->scale());
    if (!claimable) icon->setGrey(true);
    row.add(std::move(icon));
  }

  layout->setSize(kRowWidth, height);
  row.setSize(kRowWidth, height);
  row.child("Image_bg").setSize(kRowWidth, height);
  label.setPosition(24, height - 8);
  layout->setName(fmt::format("Mail{}", mail.id));
  return layout;
}

std::unique_ptr<Node> MailsScene::playerRow(const Mail& mail) {
  auto layout = std::make_unique<Layout>("MailListItem.layout");
  Node& row = layout->child("Layout_MailListItem");
  auto& content = row.child<Text>("Text_Content");
  content.setText(mailText(mail.content)).setWrapWidth(425);
  if (mail.type == 6) content.setColor(getTitleTextColor(session(), mail.fromUserId()));
  const float height = std::max(kMinRowHeight, content.height() + 90);

  layout->setSize(kRowWidth, height);
  row.setSize(kRowWidth, height);
  row.child("Image_bg").setSize(kRowWidth, height);
  row.child<Text>("Text_Name").setText(mail.fromUserName()).setPosition(98, height - 11);
  row.child<Text>("Text_Time").setText(shortDate(mail.startDate)).setPosition(520, height - 27);
  content.setPosition(99, height - 40);

  const HeadInfo head = mail.user ? headOf(*mail.user) : HeadInfo{};
  const int64_t sender = mail.fromUserId();
  const bool isReport = mail.type == 7;
  auto icon = getHeadIcon(app(), head,
                          isReport ? std::function<void()>([this, sender] {
                            if (sender != 0) showQueryUser(app(), sender);
                          })
                                   : std::function<void()>());
  if (!isReport) icon->setTouchEnabled(false);
  row.add(std::move(icon)).setPosition(54, height - 50).setScale(.85f);

  bindMailActions(*this, row, mail);
  layout->setName(fmt::format("Mail{}", mail.id));
  return layout;
}

void MailsScene::readMail(const Mail& mail, bool withLoading) {
  auto request = netcmd().reset();
  request->mutable_readmailcommand()->add_id(mail.id);
  request->mutable_readmailcommand()->set_type(mail.type);
  netcmd().postRequest(std::move(request), *this, {.need_loading = withLoading},
                       onReply([this](const auto& reply) { onRead(reply); }));
}

void MailsScene::onRead(const pb::ResponseCommand& reply) {
  build(Tab::System);
  if (reply.has_rewardcommand()) {
    showReward(app(), reply);
    app().sound().playSoundBouns();
  }
}

}  // namespace dw
