#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "kit/dialogs/Dialog.h"
#include "session/models/Mailbox.h"
#include "shell/EndlessView.h"

namespace dw {

class ListView;

/// The mailbox: system mail and players' mail on two tabs. Of a long list only the rows near the visible
/// part are built, and the per-frame update moves them along, one a frame.
class MailsScene : public DialogView {
 public:
  enum class Tab { System, Friends };
  /// So many rows are built at one time.
  static constexpr size_t kWindow = 7;

  /// Builds the tab from the mail store, as the last reply left it.
  void build(Tab tab);
  /// Sends the read request of one mail; the reply rebuilds the system tab and shows the reward.
  void readMail(const Mail& mail, bool withLoading = true);
  /// The rows that are built now, by the mail's place in the tab.
  std::vector<size_t> builtRows() const;

 private:
  void onCreate() override;
  void onEnter() override;
  /// `then` runs once the list has come.
  void showTab(Tab tab, std::function<void()> then = {});
  void markTabs(Tab tab);
  void onRead(const pb::ResponseCommand& reply);
  /// Builds the row of mail `index` into its slot, and fits the slot to it.
  void fill(Node& slot, size_t index);
  std::unique_ptr<Node> createRow(const Mail& mail);
  std::unique_ptr<Node> systemRow(const Mail& mail);
  std::unique_ptr<Node> playerRow(const Mail& mail);

  ListView* list_ = nullptr;
  std::optional<EndlessListView> rows_;
  std::optional<Tab> built_;
  std::vector<Mail> mails_;
};

}  // namespace dw
