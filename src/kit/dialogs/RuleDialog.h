#pragma once

#include "kit/dialogs/Dialog.h"

namespace dw {

enum class RuleText { Plain, Markup };

/// Opens the rules behind an info button. Its lines are the items of the dialog's "ListView", to which
/// the caller may add more.
Dialog& showRuleDialog(AppBase& app, std::string_view text, RuleText form = RuleText::Plain);

}  // namespace dw
