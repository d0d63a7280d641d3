#pragma once

namespace dw {

/// The two modes of the graded arena, by their `type` on the wire.
enum class ContestMode { Normal = 0, Mix = 1 };

}  // namespace dw
