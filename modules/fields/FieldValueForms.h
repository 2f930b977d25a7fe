// User fields and attribute values are stored as text whatever their type: amounts (type 6) as
// whole hundredths without a separator ("1250" for 12,50), dates (type 4) and dates with time
// (type 5) in ISO form. These convert a value between the stored form and what the user sees in
// the locale; the business objects reach them through the formatter slots filled at start-up.
#pragma once

#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class FieldDef;
class UserFld2;

// Field types with a stored form of their own.
constexpr int16_t kFieldTypeDate = 4;
constexpr int16_t kFieldTypeDateTime = 5;
constexpr int16_t kFieldTypeAmount = 6;

// The decimal symbol of the user's locale; empty when it cannot be read.
ZTString GetLocaleDecimalSeparator();

// A date of type 4 as "%d.%m.%Y", of type 5 in the locale's date and time; a text that is no
// date gives the empty text.
ZTWString FormatDateForDisplay(const ZTWString &text, int16_t type);
// Type 4 as "%Y-%m-%d", type 5 in universal time as "%Y-%m-%dT%H:%M:%SZ"; a text that is no
// date gives the empty text.
ZTWString ConvertDateForStorage(const ZTWString &text, int16_t type);

// With skipEmpty an empty text stays empty; with keepAmounts an amount keeps its stored form.
ZTWString FormatTypedValueForDisplay(const ZTWString &text, int16_t type, int32_t skipEmpty, int32_t keepAmounts);
ZTWString ConvertTypedValueForStorage(const ZTWString &text, int16_t type, int32_t skipEmpty, int32_t keepAmounts);
// The same by the definition's type (fdftyps).
ZTWString FormatFieldValueForDisplay(const ZTWString &text, const FieldDef &definition, int32_t skipEmpty,
                                     int32_t keepAmounts);
ZTWString ConvertFieldValueForStorage(const ZTWString &text, const FieldDef &definition, int32_t skipEmpty,
                                      int32_t keepAmounts);
// The same by a list column's description (its type).
ZTWString FormatColumnValueForDisplay(const ZTWString &text, const UserFld2 &column, int32_t skipEmpty,
                                      int32_t keepAmounts);
ZTWString ConvertColumnValueForStorage(const ZTWString &text, const UserFld2 &column, int32_t skipEmpty,
                                       int32_t keepAmounts);

// The business objects' field formatters (FieldTextFormatterSlot, FieldTextParserSlot,
// FieldValueFormatterSlot), with the switches those pass: with convert 0 the text as it is.
[[nodiscard]] int32_t DisplayFieldText(ZTWString &out, const ZTWString &stored, const FieldDef &definition,
                                       int32_t unused, int32_t convert, int32_t mode);
[[nodiscard]] int32_t StoreFieldText(ZTWString &out, const ZTWString &entered, const FieldDef &definition,
                                     int32_t unused, int32_t convert, int32_t mode);
// The attributes pass the same switch: 1 converts.
[[nodiscard]] int32_t DisplayStoredValue(ZTWString &out, const ZTWString &stored, int16_t type, int32_t unused,
                                         int32_t convert);
