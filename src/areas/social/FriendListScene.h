#pragma once

#include "kit/dialogs/Dialog.h"

namespace dw {

class ListView;

/// The friends, strongest first, with a message, a friendly fight and the profile of each; and a button
/// that adds a friend by name.
class FriendListScene : public DialogView {
 public:
  enum class Tab { Friends = 1, Recommended = 3 };

 private:
  void onCreate() override;
  void btnListCallback();
  void btnRecomendCallback();
  void markTabs(Tab tab);
  void BuildScrollView(Tab tab);
  void ShowDetail(size_t index);
  void MessageCallback(size_t index);
  void FightWithFriend(size_t index);
  void btnAddCallback();

  ListView* list_ = nullptr;
  Tab tab_ = Tab::Friends;
};

}  // namespace dw
