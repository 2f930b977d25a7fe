// Number services of the field texts: which price field and which part of an amount a field
// letter of a price kind shows, the list form of multi-value fields and decimal numbers in the
// template's separators. The field module's preparation step and its price getters use them.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

class DocTemplate;
class kvtKeyObj;

// Index of the price field a letter names (0 to 19), -1 for none.
int16_t PriceFieldIndex(char16_t kind, char16_t field);
// 1 the integer part, 2 the fraction part, 0 the whole amount.
int16_t PriceFieldPart(char16_t kind, char16_t field);
// Every database item separator becomes the item separator, left to right; an empty item
// separator leaves the text as it is.
ZTWString ReplaceItemSeparator(const ZTWString &text, const ZTWString &itemSeparator, const ZTWString &dbItemSeparator);
// A decimal number in the database form ("1234.50") written with the decimal separator
// (empty: ",") and the thousands separator (empty: none), keeping as many decimals as the
// text has; a text that is no number stays as it is.
void FormatDecimalNumber(ZTWString &text, const ZTWString &decimalSeparator, const ZTWString &thousandsSeparator);
// The same with the separators of the template's definition for the variant type; always 0.
[[nodiscard]] int32_t FormatDecimalNumber(const DocTemplate &docTemplate, const kvtKeyObj &variantType,
                                          ZTWString &text);
