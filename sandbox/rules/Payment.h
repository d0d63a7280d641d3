#pragma once

#include "sandbox/Context.h"

namespace dw::sandbox {

/// The values are their product ids.
enum class MonthCard { Primary = 17, Senior = 18 };

bool holdsCard(const Context& context, MonthCard card);
/// The percent that month cards add to the protagonist's experience from battles.
int talentExpBonus(const Context& context);

}  // namespace dw::sandbox
