// The template documents module's own result codes (block 16, the notices).
#pragma once

#include <cstdint>

namespace templateerrors {

constexpr int32_t TEMPLATE_LOCKED = 0x100023;              // "The template is locked."
constexpr int32_t BRIEFING_TEMPLATE_GROUPED = 0x100024;     // "Templates for briefing components must not be grouped."
constexpr int32_t BRIEFING_TEMPLATE_NOT_RECTANGLE = 0x100025; // "Templates for briefing components must be rectangular."
constexpr int32_t BRIEFING_TEMPLATE_ROTATED = 0x100026;     // "Templates for briefing components must not be rotated or skewed."
constexpr int32_t BRIEFING_TEMPLATE_ROW_SPANS = 0x100027;   // "Templates for briefing components must not be a table with row spans."

} // namespace templateerrors
