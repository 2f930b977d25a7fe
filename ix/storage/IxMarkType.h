// The storage type numbers of marks, the records kept on text ranges. They are numbered apart
// from the slugs: the two are never stored in the same place.
#pragma once

#include <cstdint>

namespace IxMarkType {
constexpr int32_t KomMark = 1;
constexpr int32_t PlhMark = 2;
constexpr int32_t CorrectionMark = 3;
constexpr int32_t TableMark = 4;
constexpr int32_t StrikeMark = 5;
constexpr int32_t InternetMark = 6;
constexpr int32_t HtmlMark = 7;
constexpr int32_t OversetMark = 8;
constexpr int32_t SpellMark = 9;
} // namespace IxMarkType
