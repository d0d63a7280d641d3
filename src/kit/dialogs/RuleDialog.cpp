#include "kit/dialogs/RuleDialog.h"

#include "kit/text/Markup.h"

namespace dw {

Dialog& showRuleDialog(AppBase& app, std::string_view text, RuleText form) {
  Dialog& dialog = showLayoutDialog(app, "RuleDialog.layout");
  ListView& list = dialog.child<ListView>("ListView");
  // A line is a label of its own, so its colours end with it and only the lines in sight are drawn.
  for (const std::string& line : split(text, '\n')) {
    RichText& label = list.add<RichText>().setStyle("rule_line");
    if (form == RuleText::Markup) {
      addRichText(label, line, kRuleMarkup);
    } else {
      label.addText(line);
    }
  }

  // A short text gets a short box. The first frame sees the items that the caller has added, too.
  Node& panel = dialog.child("Layout_Announcement");
  panel.after(0, [&panel, &list] {
    constexpr float kShortest = 360;
    float wanted = panel.height() - list.height() + 40;
    for (const Node* item : list.items()) wanted += item->height() + list.itemMargin();
    panel.setSize(panel.width(), std::clamp(wanted, kShortest, panel.height()));
  });
  return dialog;
}

}  // namespace dw
