#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "kit/dialogs/ListFilter.h"
#include "shell/HubPage.h"
#include "shell/ViewBase.h"

namespace dw {

class ScrollView;

/// Of `collected` kinds of `total`, cut to one decimal: "85.9" for 43 of 50.
std::string completionText(int collected, int total);

/// The cells that the book keeps alive, from `first` up to `end`: whole rows from the top row in sight,
/// `live` cells (a row more than the window shows), or the last of them at the end of the list.
struct BookWindow {
  size_t first = 0, end = 0;
  bool operator==(const BookWindow&) const = default;
};
BookWindow bookWindow(size_t count, float scrolledFromTop, size_t live = 25);

/// The Pokedex page of the hub: every collectable hero, weapon, armour and engine, collected ones in full
/// colour, with the share collected of each page.
class PokedexScene : public ViewBase, public HubPage {
 public:
  enum class Page { Hero, Equip, Armor, Engine };

  explicit PokedexScene(Size page) : page_(page) {}

  /// Asks for the hero book; the page shows what it held when it was last built.
  void enterPage() override;

  void showPage(Page page);
  Page current() const { return type_; }

 private:
  struct Entry {
    std::string id;
    int rare = 1;
    bool collected = false;
    /// The variant of a weapon or armour kind.
    int order = 1;
  };

  void onCreate() override;
  void buildList();
  std::vector<Entry> listed() const;
  void storeCompletion(const std::vector<Entry>& list);
  void openFilter();
  void recycle();
  void createCell(size_t index);
  /// So many cells that the window never shows a row without its cells.
  size_t liveCells() const;
  std::unique_ptr<Node> makeCell(const Entry& entry);
  ListFilter& filter() { return filters_[static_cast<size_t>(type_)]; }
  bool unfiltered() const;

  Size page_;
  Page type_ = Page::Hero;
  bool built_ = false;
  std::array<ListFilter, 4> filters_{};
  std::array<std::string, 4> completion_{};
  std::vector<Entry> data_;
  std::map<size_t, Node*> btns_;
  BookWindow window_;
  float contentHeight_ = 0;
  ScrollView* scroll_ = nullptr;
};

}  // namespace dw
