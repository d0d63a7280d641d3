#pragma once

#include "core/Ids.h"
#include "kit/dialogs/Dialog.h"

namespace dw {

/// A skill's description at a level, still tagged: for `addRichText` or `plainText`. "" for an unknown skill.
std::string skillDescription(const GameData& data, const SkillId& skillId, int level);

/// The tooltip of a skill, not attached, with its bottom-left corner at `at`.
std::unique_ptr<Node> showSkillDes(AppBase& app, const SkillId& skillId, int level, Vec2 at = {});
/// Shows that tooltip beside the node, within the screen, for as long as the node is held.
void enableSkillTooltip(AppBase& app, Node& node, const SkillId& skillId, int level);

/// Opens a skill's dialog. `sklvup` is the levels that the hero gets from elsewhere.
Dialog& showSkillDetail(AppBase& app, const SkillId& skillId, int level, int sklvup = 0);

/// Opens a box with one text and no button.
Dialog& showMercenaryTips(AppBase& app, std::string_view text);

}  // namespace dw
