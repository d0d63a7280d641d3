#pragma once

#include <functional>
#include <memory>
#include <string>

#include "kit/icons/HeadIcon.h"

namespace dw {

/// A list item that holds the row with the gap that the union lists keep below each row.
std::unique_ptr<Node> spacedRow(std::unique_ptr<Node> row, std::string name);
/// A player's head in a row's "Node_Head".
void addHead(AppBase& app, Node& row, const HeadInfo& head, std::function<void()> onClick = {});

}  // namespace dw
