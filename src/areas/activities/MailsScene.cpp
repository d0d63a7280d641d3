/*
 * Shows the mails held by the session on two tabs and sends the requests that read them and take
 * their attachments. showTab empties the list, asks for the tab's mails and lets build filter the
 * session's copy; build also settles the tab's red dot. Rows are made through a window of slots,
 * each filled by index from the filtered mails, so those must be ready before the window is built.
 * Every kind of read reply ends in onRead, which rebuilds the system tab before showing a reward.
 */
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
    // A type not listed belongs to neither tab and so never gets a row.
    default: return false;
  }
}

/// A mail's content is a key of the texts, a table's text, or a player's own words.
std::string mailText(const std::string& content) {
  return hasString(content) ? MY_STRING(content) : getString(content);
}

/// "01-04 10:00:00" of a date text.
std::string shortDate(const std::string& date) {
  // Drops the five characters of year and dash; a text no longer than that gives an empty one.
  return date.size() > 5 ? date.substr(5) : "";
}

/// A claimed attachment: the list, asked for again, tells whether it was taken.
Spend attachmentSpend(const Mail& mail) {
  Spend spend = Spend::giving(RewardList{.loot = mail.reward},
                              [id = mail.id](const Session& session, const pb::ResponseCommand&) {
                                // The answer is read from the session, not from the reply, so the
                                // reply must have been applied there first. A mail that is no
                                // longer listed does not count as taken.
                                const auto& mails = session.myMail.data;
                                const auto found = std::ranges::find(mails, id, &Mail::id);
                                return found != mails.end() && found->isRead == true;
                              });
  // Asks for the list that holds this mail, 0 for system and 1 for friends; in the other one the
  // check above would not find it.
  spend.ask = [system = onTab(mail, MailsScene::Tab::System)](pb::RequestCommand& ask) {
    ask.mutable_getusermaillistcommand()->set_type(system ? 0 : 1);
  };
  return spend;
}

}  // namespace

void MailsScene::onCreate() {
  loadLayout("MailsScene.layout");
  list_ = &child<ListView>("ListView");
  list_->removeAllItems();
  rows_.emplace(*list_, kWindow);
  rows_->setItemUpdate([this](Node& slot, size_t index) { fill(slot, index); });
  child("Button_SystemMails").onClick([this] { showTab(Tab::System); });
  child("Button_FriendMails").onClick([this] { showTab(Tab::Friends); });
  child("Button_Ask").onClick([this] {
    // One request reads all system mails at once; its reply takes the same path as that of a
    // single mail.
    auto request = netcmd().reset();
    request->mutable_readmailcommand()->set_type(0);
    request->mutable_readmailcommand()->set_isall(true);
    netcmd().postRequest(std::move(request), *this, {.need_loading = true},
                         onReply([this](const auto& reply) { onRead(reply); }));
  });
  // Until a tab is built, its dot can only follow the stored notice; build then judges it by the
  // mails themselves.
  const NoticeState& notices = session().notices;
  setRedTips(child("Button_SystemMails"), notices.has(NoticeType::SystemMail));
  setRedTips(child("Button_FriendMails"), notices.has(NoticeType::FriendMail));
  session().events.playerRead.connect(*this, [this] {
    // Empty until the first build, so an earlier event does not open a tab before onEnter has
    // chosen one.
    if (built_) showTab(*built_);
  });
}

void MailsScene::onEnter() {
  DialogView::onEnter();
  // Entering again keeps the tab that is already built.
  if (built_) return;
  showTab(session().notices.has(NoticeType::FriendMail) ? Tab::Friends : Tab::System);
}

void MailsScene::markTabs(Tab tab) {
  markTab(child("Button_SystemMails"), tab == Tab::System);
  markTab(child("Button_FriendMails"), tab == Tab::Friends);
  child("Button_Ask").setVisible(tab == Tab::System);
}

void MailsScene::showTab(Tab tab, std::function<void()> then) {
  markTabs(tab);
  // Clears the old rows at once, so that the other tab's mails do not stand under the newly marked
  // button while the request runs.
  rows_->build({}, 0);
  auto request = netcmd().reset();
  request->mutable_getusermaillistcommand()->set_type(tab == Tab::System ? 0 : 1);
  // On failure the tab is still built, from the mails that the session already has, but `then`
  // runs only after a reply.
  netcmd().postRequest(std::move(request), *this,
                       {.onFailure = [this, tab] { build(tab); }, .kind = PostKind::Question},
                       onReply([this, tab, then = std::move(then)](const auto&) {
                         build(tab);
                         if (then) then();
                       }));
}

void MailsScene::build(Tab tab) {
  // The update is installed once, on the first build, while built_ is still empty.
  if (!built_) setUpdate([this](float) { rows_->myUpdate(); });
  markTabs(tab);

  // Copies are kept, and their position is the row index that fill receives.
  mails_.clear();
  for (const Mail& mail : session().myMail.data) {
    if (onTab(mail, tab)) mails_.push_back(mail);
  }
  const size_t count = mails_.size();
  // The friend tab is lit by any mail at all, the system tab only by an unread one. Three read
  // system mails leave it dark; three read friend mails light theirs.
  const bool lit = tab == Tab::Friends
                       ? count > 0
                       : std::ranges::any_of(mails_, [](const Mail& mail) { return mail.isRead == false; });

  // The same tab again keeps its place, so that the rows around a claimed mail are built where they were.
  if (built_ != tab) list_->jumpToTop();
  rows_->build({kRowWidth, kMinRowHeight + kSlotGap}, count);
  // One pass for each slot of the window fills the rows within this call instead of over later
  // updates.
  for (size_t i = 0; i < kWindow; ++i) rows_->myUpdate();
  // Set only after the comparison above, which needs the previous tab to tell whether to jump to
  // the top.
  built_ = tab;

  child("Text_Empty").setVisible(count == 0);
  const NoticeType flag = tab == Tab::System ? NoticeType::SystemMail : NoticeType::FriendMail;
  setRedTips(child(tab == Tab::System ? "Button_SystemMails" : "Button_FriendMails"), lit);
  // Before the session has received its notices there is nothing to correct, so only the tab's own
  // dot changes.
  if (session().notices.received) {
    session().notices.set(flag, lit);
    session().events.noticesChanged.emit();
  }
}

std::vector<size_t> MailsScene::builtRows() const {
  return rows_->filled();
}

void MailsScene::fill(Node& slot, size_t index) {
  // Guards against a slot asked for beyond the filtered mails.
  if (index >= mails_.size()) return;
  Node& row = slot.add(createRow(mails_[index]));
  row.setPosition(0, 0);
  const float height = row.height() + kSlotGap;
  // Slots start at the minimum of 142 + 3 = 145, and only a taller row costs a relayout: a system
  // mail with a label 200 high gives a row of 320 and a slot of 323.
  if (slot.height() != height) {
    slot.setSize(kRowWidth, height);
    list_->relayout();
  }
}

std::unique_ptr<Node> MailsScene::createRow(const Mail& mail) {
  // Type 7 is listed on the system tab but drawn as a player's row, because it has a sender.
  return mail.type == 0 || mail.type == 100 ? systemRow(mail) : playerRow(mail);
}

std::unique_ptr<Node> MailsScene::systemRow(const Mail& mail) {
  auto layout = std::make_unique<Layout>("MissionListItem.layout");
  Node& row = layout->child("Layout_MissionListItem");
  const bool hasReward = !mail.reward.empty();
  // An attachment can be taken once: reading the mail is what claims it, so a read mail offers no
  // button and greys its icons.
  const bool claimable = hasReward && mail.isRead != true;

  auto& label = row.add<Text>(mailText(mail.content), 24);
  label.setWrapWidth(425).setAlign(Align::Left).setAnchor(0, 1);
  label.setColor(row.child("Text").color());
  // The extra 120 leaves room for the icons under the text. A label of 20 would give 140 and is
  // raised to 142; one of 60 gives 180.
  const float height = std::max(kMinRowHeight, label.height() + 120);

  auto& go = row.child<Button>("Button_Go");
  // At most one of the two claim buttons is in use: this one for ordinary mails, the ad button for
  // those marked isAd.
  go.setVisible(claimable && !mail.isAd);
  row.child("Image_btntext").setVisible(claimable && !mail.isAd);
  go.onClick([this, mail] { readMail(mail); });

  auto& ad = row.child<AdButton>("Button_Ad");
  if (mail.isAd && claimable) {
    ad.setParam(std::to_string(mail.id));
    ad.addPlayedEventListener(guard([this](const pb::ResponseCommand& reply) { onRead(reply); }));
    ad.setSpend(attachmentSpend(mail));
  } else {
    ad.setParam(std::nullopt);
  }
  // Comes after the parameter has been set or cleared, so that the button's view follows this
  // mail's state.
  ad.updateView();

  for (size_t j = 0; j < mail.reward.size(); ++j) {
    const RewardInfo& reward = mail.reward[j];
    auto icon = createImageViewById(app(), ItemId(reward.itemid), {.label = countLabel(reward.count)});
    // Icons stand 90 apart from 55 on: 55, 145, 235.
    icon->setScale(.8f).setPosition(55 + 90 * static_cast<float>(j), 50);
    keepLabelsReadable(*icon, icon->scale());
    if (!claimable) icon->setGrey(true);
    row.add(std::move(icon));
  }

  // The height is known only once the text has wrapped. Layout, row and background must all take
  // it, and the label is then placed down from the top edge.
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
  // Only a player's message takes the colour that belongs to its sender's title.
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
  // Only a report's icon opens the sender's details, so the others do not take touches.
  if (!isReport) icon->setTouchEnabled(false);
  row.add(std::move(icon)).setPosition(54, height - 50).setScale(.85f);

  // Called once the row is complete, because it changes button images and visibility in it.
  bindMailActions(*this, row, mail);
  layout->setName(fmt::format("Mail{}", mail.id));
  return layout;
}

void MailsScene::readMail(const Mail& mail, bool withLoading) {
  auto request = netcmd().reset();
  request->mutable_readmailcommand()->add_id(mail.id);
  request->mutable_readmailcommand()->set_type(mail.type);
  // The spend lets a claim whose reply was lost be checked against a fresh mail list.
  netcmd().postRequest(std::move(request), *this,
                       {.need_loading = withLoading, .spend = attachmentSpend(mail)},
                       onReply([this](const auto& reply) { onRead(reply); }));
}

void MailsScene::onRead(const pb::ResponseCommand& reply) {
  // Works from the session's mails without asking for them again, and comes first so that the
  // reward is shown over the updated list.
  build(Tab::System);
  if (reply.has_rewardcommand()) {
    showReward(app(), reply);
    app().sound().playSoundBouns();
  }
}

}  // namespace dw
