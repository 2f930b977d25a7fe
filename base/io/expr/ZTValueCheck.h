// Whether a text typed into a cell or field suits the kind of value it is for, and the form in
// which it is stored. Value kinds: 1 text, 2 whole number, 3 decimal number, 4 date, 5 date and
// time, 6 amount (at most two decimals, a comma allowed as the point); other kinds are not
// checked.
#pragma once

#include "base/io/expr/ZTAttributeDesc.h"

#include <cstdint>

class ZTWString;

// 1 when the text is acceptable for the kind, else 0; an empty text always is. out, when
// given, receives the text, and for dates the date's default text.
int32_t CheckValueText(const ZTWString &text, int32_t kind, ZTWString *out = nullptr);

// Cuts a text of kind 1 to the maximal length, then checks it and delivers the stored form
// in place.
int32_t CheckAttributeValue(ZTWString &text, const ZTAttributeDesc &desc);
