#pragma once

#include <string>

#include "core/Ids.h"
#include "kit/dialogs/Dialog.h"

namespace dw {

/// Picks the avatar or the frame. Closing sends the choice of the page then shown, and only that.
class HeadPicker : public DialogView {
 public:
  enum class Page { Avatars, Frames };

  void showPage(Page page);

 private:
  void onCreate() override;
  void fill(const auto& rows);
  void addEntry(const ItemId& id, const std::string& img, std::string hint, Vec2 position);
  void choose(Node& entry, const ItemId& id);
  void showHint(const Node& entry, const std::string& hint);
  void submit();

  Page page_ = Page::Avatars;
  ItemId choice_;
  NodeRef<> marker_;
  NodeRef<> bubble_;
};

/// Opens the picker, or turns the open one to that page.
void changeUserHead(AppBase& app, HeadPicker::Page page);

}  // namespace dw
