/*
 * Shows the choices of rarity, sub-type and sort order for a list, and reports the result once,
 * when the dialog starts to close. The taps edit a private copy of the current filter. Rarity and
 * sub-type only move a tick and leave the dialog open, while a sort key also closes it. The layout
 * is fitted to the options: the panel grows with the lines of sub-types, and shrinks when no sort
 * key is offered.
 */
#include "kit/dialogs/FilterDialog.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "core/Strings.h"
#include "platform/Ui.h"

namespace dw {
namespace {

constexpr std::array kRareButtons = {
    std::pair{RareFilter::All, "Button_All"}, std::pair{RareFilter::Red, "Button_Red"},
    std::pair{RareFilter::Oran, "Button_Orange"}, std::pair{RareFilter::Purp, "Button_Purple"},
    std::pair{RareFilter::Blue, "Button_Blue"}};
constexpr std::array kSortButtons = {
    std::pair{SortKey::Rare, "Button_Rare"}, std::pair{SortKey::Level, "Button_Level"},
    std::pair{SortKey::Star, "Button_Star"}, std::pair{SortKey::Zhanli, "Button_Zhanli"}};

constexpr int kTypesPerLine = 3;
constexpr float kTypeLineHeight = 64;

class FilterDialog : public DialogView {
 public:
  FilterDialog(FilterOptions options, std::function<void(const ListFilter&)> done)
      : options_(std::move(options)), choice_(options_.current), done_(std::move(done)) {}

 private:
  void onCreate() override {
    loadLayout("Msgbox_PokedexFilter.layout");
    bindRarities();
    addSubTypes();
    bindSortKeys();
    // Hung on the close itself rather than on a button, so a tap outside delivers the choice too.
    onClose([this] { done_(choice_); });
  }

  /// Moves the row's tick onto the button.
  static void tickOff(NodeRef<>& tick, Node& button) {
    tick.remove();
    tick = button.add<Image>("gou.png").setName("Image_Tick").setStyle("filter_tick");
  }

  void grow(float height) {
    Node& panel = child("Layout_Pokedexfilter");
    panel.setSize(panel.width(), panel.height() + height);
  }

  void bindRarities() {
    for (const auto& [value, name] : kRareButtons) {
      Node& button = child(name);
      if (value == choice_.rareType) tickOff(rareTick_, button);
      button.onClick([this, &button, value = value] {
        choice_.rareType = value;
        tickOff(rareTick_, button);
      });
    }
  }

  void addSubTypes() {
    Node& area = child("Layout_Type");
    const int first = options_.startIndex;
    const auto keyOf = [&](int type) { return fmt::format("{}{}", options_.secTypeName, type); };
    int lines = 0;
    // The first type without a text ends the loop, so the texts must be numbered without gaps.
    // With onlyOne it ends after the first type at the latest.
    for (int type = first; hasString(keyOf(type)) && (type == first || !options_.onlyOne); ++type) {
      const int column = (type - first) % kTypesPerLine;
      if (column == 0) ++lines;
      Button& button = area.add<Button>().setStyle("filter_type").setName(fmt::format("Button_Type{}", type));
      button.setTextKey(keyOf(type))
          .setPosition(area.width() * (static_cast<float>(column) + .5f) / kTypesPerLine,
                       (.5f - static_cast<float>(lines)) * kTypeLineHeight);
      // A current type that is not offered gets no tick, and stays chosen until another is tapped.
      if (type == choice_.secType) tickOff(typeTick_, button);
      button.onClick([this, &button, type] {
        choice_.secType = type;
        tickOff(typeTick_, button);
      });
    }
    grow(static_cast<float>(lines) * kTypeLineHeight);
  }

  void bindSortKeys() {
    Node& row = child("Layout_Sort");
    std::vector<Node*> offered;
    for (const auto& [key, name] : kSortButtons) {
      Node& button = row.child(name);
      button.setVisible(std::ranges::count(options_.hideTab, key) == 0);
      if (button.visible()) offered.push_back(&button);
      // Without a current sort key no button matches, and none is highlighted.
      if (key == choice_.sortType) button.setStyle("filter_sort_selected");
      button.onClick([this, key = key] {
        // The choice has been delivered by then, so a later tap must not change it.
        if (closing()) return;
        choice_.sortType = key;
        close();
      });
    }
    // Spreads the visible buttons evenly, whatever was hidden: two of them in a row 800 wide stand
    // at 200 and 600.
    for (float place = .5f; Node * button : offered)
      button->setX(row.width() * place++ / static_cast<float>(offered.size()));
    if (offered.empty()) grow(-row.hide().height());
  }

  FilterOptions options_;
  ListFilter choice_;
  std::function<void(const ListFilter&)> done_;
  NodeRef<> rareTick_, typeTick_;
};

}  // namespace

DialogView& btnSortCallback(AppBase& app, FilterOptions options,
                            std::function<void(const ListFilter&)> done) {
  return openDialog<FilterDialog>(app, std::move(options), std::move(done));
}

}  // namespace dw
