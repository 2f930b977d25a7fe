// Amounts are stored as digit texts (a price of 3,50 as "350"): the functions that turn such
// texts into display texts and back, and two comparators that order status and component
// z-order rows for ZTObjArr::Sort.
#pragma once

#include "base/core/object/ZTObject.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

// The one-character separator goes before the last two digits; the digits are padded with
// leading "0" to at least three.
ZTWString HundredthsToDecimalText(ZTWString text, ZTString separator);
// The digits before the first separator and exactly two after it.
ZTWString DecimalTextToHundredths(ZTWString text, ZTString separator);
// Integer part, decimal separator, fraction part of a digit text with n decimals; a zero text
// that is not empty replaces a part whose value is 0.
ZTWString FormatDecimalText(const ZTWString &digits, const ZTWString &zeroInteger, const ZTWString &zeroFraction,
                            const ZTWString &thousands, const ZTWString &decimal, int32_t n);
ZTWString FormatIntegerPart(const ZTWString &digits, const ZTWString &zero, const ZTWString &thousands, int32_t n);
ZTWString FormatFractionPart(const ZTWString &digits, const ZTWString &zero, int32_t n);
ZTWString GroupThousands(const ZTWString &digits, const ZTWString &separator);
ZTWString DigitsOnly(const ZTWString &text);

// The C library's decimal reading (leading blanks and a sign, up to the first non-digit, 0
// without digits) into 32 bits: a text beyond the range gives the nearest limit rather than
// whatever a wider long would wrap to.
[[nodiscard]] int32_t ReadDecimalLong(const ZTString &text);

// a - b held to 32 bits (ClampedDifference): the selectors' own, for comparators whose values may
// lie far apart, where only the sign of the difference orders.
