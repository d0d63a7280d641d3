/*
 * Builds the views that explain a skill: a tooltip that floats beside a held node, and a dialog
 * that adds an icon, a type and figures. Both look up the skill's row, fill its description for a
 * level and pass the text to one helper, which fills the two text nodes and reports the height
 * they need. The box is then sized from that height, so texts must be set before anything is
 * measured. A box with one plain text reuses the dialog's layout and its sizing.
 */
#include "kit/dialogs/SkillTips.h"

#include <fmt/format.h>

#include "common/Constants.h"
#include "kit/icons/Icons.h"
#include "kit/text/Markup.h"
#include "properties/GameData.h"

namespace dw {
namespace {

// Serves as the gap between description and footnote and as the margin around the text, so a
// change moves the tooltip and the dialog alike.
constexpr float kPadding = 16;

/// What is said of every skill of that type; "" for most.
std::string typeTip(const SkillBase& skill) {
  // Type 3 looks for "skillTips3". The key is tested first, so a type without such a string yields
  // an empty tip, which `describe` then gives no room.
  const std::string key = fmt::format("skillTips{}", static_cast<int>(skill.skilltype));
  return hasString(key) ? MY_STRING(key) : "";
}

/// Fills "Text_Des" and "Text_Tip", and gives the height that they take together.
float describe(const Node& box, std::string_view description, std::string_view tip) {
  // The heights are read after the texts are set, since they depend on them. A description of 100
  // with a footnote of 20 gives 136; with an empty tip it gives 100, without the gap.
  RichText& text = box.child<RichText>("Text_Des");
  addRichText(text, description);
  const Text& footnote = box.child<Text>("Text_Tip").setText(tip);
  return text.height() + (tip.empty() ? 0 : footnote.height() + kPadding);
}

void addCosts(RichText& label, const SkillBase& skill) {
  // The order here is the order on the label. Amounts of zero or less are skipped, so a skill
  // without costs adds nothing.
  const std::pair<double, const char*> costs[] = {{skill.power, "naili.png"},
                                                  {skill.rage, "nuqi.png"},
                                                  {skill.energy, "nengliang2.png"},
                                                  {skill.mana, "fali2.png"}};
  for (const auto& [amount, image] : costs) {
    if (amount > 0) label.addImage(image, 26).addText(numberToText(amount));
  }
}

/// Above the node where there is room, else below it.
void placeBeside(Node& tooltip, const Node& node) {
  constexpr float kMargin = 8;
  const Node& layer = *tooltip.parent();
  // The node may sit in another branch of the tree, so its box is brought into the space of the
  // tooltip's parent, in which `setPosition` works. The tooltip must therefore be attached before
  // this runs.
  const Rect target = layer.worldTransform().inverse().bounds(node.worldBox());
  // Centred on the node, then kept 8 from either edge: a tooltip 300 wide over a centre at 100
  // would start at -50 and is moved to 8. `std::clamp` needs its lower bound not to exceed the
  // upper, so the tooltip must be at most the design width less 16.
  const float x =
      std::clamp(target.center().x - tooltip.width() / 2, kMargin, kDesignWidth - tooltip.width() - kMargin);
  // y grows upwards and this is the tooltip's lower edge. With the target's top at 500 and a
  // tooltip 200 high it spans 508 to 708, and goes below the node if the screen is lower than
  // that.
  const float above = target.top() + kMargin;
  const bool fits = above + tooltip.height() <= GAME_HEIGHT();
  tooltip.setPosition(x, fits ? above : target.y - kMargin - tooltip.height());
}

// No value hides the whole panel, not just its number.
void showFigure(Node& panel, const std::optional<std::string>& value) {
  panel.setVisible(value.has_value()).child<Text>("Text_cost").setText(value.value_or(""));
}

/// Makes the well of "MsgBox_SkillDetail.layout" hold that much, with `header` above it.
void fitContent(const Node& box, float height, float header) {
  Node& well = box.child("Layout_Content");
  // The well does not go below 120: a text of 50 needs 82 and gets 120, one of 200 gets 232. It is
  // sized first because the panel's height is built from its new height.
  well.setSize(well.width(), std::max(height + 2 * kPadding, 120.f));
  Node& panel = box.child("Layout_Skill");
  panel.setSize(panel.width(), well.height() + header + 2 * well.y());
}

}  // namespace

std::string skillDescription(const GameData& data, const SkillId& skillId, int level) {
  // The row may be missing, as the tooltip passes ids that it has not checked; the level enters
  // the formulas as `lv`.
  const SkillBase* skill = data.QX_M_SKILL.find(skillId);
  return skill ? fillFormulaString(skill->des.str(), {.lv = level}) : "";
}

std::unique_ptr<Node> showSkillDes(AppBase& app, const SkillId& skillId, int level, Vec2 at) {
  // Stands in when the id has no row, so that the code below needs no null checks and the tooltip
  // is still built, with an empty description.
  const SkillBase unknown;
  const SkillBase* row = app.data().QX_M_SKILL.find(skillId);
  const SkillBase& skill = row ? *row : unknown;

  auto tooltip = std::make_unique<Layout>("SkillTooltip.layout");
  tooltip->child<Text>("Text_Name")
      .setTextBy(inEveryLanguage([&] { return MY_STRING("bracketed", skill.name.str()); }))
      .setColor(SkillTAG_COLOR(skill.skilltag));
  addCosts(tooltip->child<RichText>("Text_Costs"), skill);
  const float text = describe(*tooltip, skillDescription(app.data(), skillId, level), typeTip(skill));
  // What the layout keeps above the description's y. It must be read before `setSize` changes the
  // height: a layout of 200 with the text at 150 keeps 50, and a text of 100 then makes the
  // tooltip 50 + 100 + 16 = 166 high.
  const float header = tooltip->height() - tooltip->child("Text_Des").y();
  tooltip->setName("SkillTooltip")
      .setSize(tooltip->width(), header + text + kPadding)
      .setAnchor(0, 0)
      .setPosition(at);
  return tooltip;
}

void enableSkillTooltip(AppBase& app, Node& node, const SkillId& skillId, int level) {
  // Shared, because the handler outlives this call and the touch that ends must find the tooltip
  // that the press made.
  const auto shown = std::make_shared<NodeRef<>>();
  node.onTouch([&app, &node, skillId, level, shown](const Touch& touch) {
    if (touch.moved()) return;
    // Runs for a new press as well as for the end of one, so a press cannot leave two tooltips of
    // this node behind.
    shown->remove();
    if (!touch.began()) return;
    Node& tooltip = dialogLayer(app).add(showSkillDes(app, skillId, level));
    placeBeside(tooltip, node);
    // A node that is removed under the finger hears of no release.
    tooltip.setUpdate([&tooltip, held = NodeRef<>(node)](float) {
      if (!held) tooltip.remove();
    });
    *shown = tooltip;
  });
}

Dialog& showSkillDetail(AppBase& app, const SkillId& skillId, int level, int sklvup) {
  // Unlike the tooltip, this needs an id that has a row.
  const SkillBase& skill = app.data().QX_M_SKILL.at(skillId);
  Dialog& box = showLayoutDialog(app, "MsgBox_SkillDetail.layout");

  const Node& header = box.child("Header").show();
  header.child("Image_skill").add(createSkillIcon(app, skillId)).center();
  Text& type = header.child<Text>("Text_Type").setColor(SkillTAG_COLOR(skill.skilltag));
  type.setTextBy(inEveryLanguage(
      [&] { return MY_STRING("bracketed", MY_STRING(fmt::format("skillTag{}", skill.skilltag))); }));
  // Level 3 with `sklvup` 2 reads "LV5" in the "$g" markup; without extra levels it reads a plain
  // "LV3". At level 0 the label stays "LV0".
  const bool raised = level > 0 && sklvup > 0;
  RichText& name = header.child<RichText>("Text_Name").addText(skill.name.str());
  addRichText(name, raised ? fmt::format("$g LV{}", level + sklvup) : fmt::format(" LV{}", level));

  showFigure(box.child("Layout_nuqi"),
             skill.skilltag == 0 ? std::nullopt : std::optional(numberToText(skill.power)));
  showFigure(box.child("Layout_down"), skill.knockDownValue());
  fitContent(box, describe(box, skillDescription(app.data(), skillId, level + sklvup), typeTip(skill)),
             header.height());
  return box;
}

Dialog& showMercenaryTips(AppBase& app, std::string_view text) {
  Dialog& box = showLayoutDialog(app, "MsgBox_SkillDetail.layout");
  // The text is set while the argument is evaluated, so its height is known when the box is
  // fitted. The header is not shown here and counts as 0.
  fitContent(box, box.child<Text>("Text_Main").setText(text).height(), 0);
  return box;
}

}  // namespace dw
