#pragma once

#include "platform/scene/Geometry.h"

namespace dw {

class Director;

/// Hands the director everything that happened in the window since the last call.
void pumpWindowEvents(Director& director, const Transform& windowToWorld);

/// Switches typing and the input method on for a box in window coordinates, or off for an empty one.
void setTextInputArea(const Rect& area);

}  // namespace dw
