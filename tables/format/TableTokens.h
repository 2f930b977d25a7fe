// The tokens of the format texts, each replaced at its first occurrence by a decimal number.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

// "%R" row, "%C" column, "%H" horizontal span, "%V" vertical span when 0 or more; "%I" index
// when above 0. A token without a value in this sense stays in the text.
ZTWString ExpandCellTokens(const ZTWString &text, int32_t row, int32_t column, int32_t horizontalSpan,
                           int32_t verticalSpan, int32_t index);
// "%R" rows, "%B" body rows (rows less head and foot rows), "%C" columns, "%T" head rows, "%F"
// foot rows.
ZTWString ExpandTableTokens(const ZTWString &text, int32_t rows, int32_t columns, int32_t headRows, int32_t footRows);
