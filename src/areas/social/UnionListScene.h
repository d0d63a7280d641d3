#pragma once

#include <optional>
#include <string>

#include "shell/ViewBase.h"

namespace dw {

class ListView;

/// The server's unions by power. As the list, a player in none applies to one or goes on to found one; as the
/// search, a member only looks. Both find unions by name.
class UnionListScene : public ViewBase {
 public:
  enum class Mode { Join, Search };

  UnionListScene(Mode mode, std::function<void()> onBack) : mode_(mode), onBack_(std::move(onBack)) {}

 private:
  void onCreate() override;
  void onEnter() override;
  void requestList();

  void BuildScrollview(const std::optional<std::string>& searchname = std::nullopt);
  void searchCallback();
  void btnYesCallback(const std::string& text);
  void ListCallback(const std::string& unionId);
  void btnCreateCallBack();

  Mode mode_;
  std::function<void()> onBack_;
  ListView* list_ = nullptr;
};

}  // namespace dw
