/*
 * Converts typed values between stored text and displayed text by one shared frame, which is given
 * a pair of functions for each direction. The variants for definitions and columns only look up
 * the type and pass it on, and the formatter entry points add the convert switch and fixed
 * options. Types without a form of their own pass through unchanged. The decimal separator is read
 * from the locale on each amount conversion, so nothing is cached.
 */
#include "modules/fields/FieldValueForms.h"

#include "base/core/string/ZTCodePage.h"
#include "base/core/value/ZTDatum.h"
#include "datamodel/fdfData.h"
#include "db/UserFld2.h"
#include "managers/objects/FieldDef.h"
#include "managers/objects/NumberTexts.h"
#include "platform/sys/LocaleInfo.h"

#include <string>

namespace field_value_forms {

// Dates, digits and the separators are ASCII in every code page.
constexpr int32_t kCodePage = 0;

ZTWString Wide(const ZTString &text) {
    return ZTStringToWide(text, kCodePage);
}

// A stored or entered date read as the library reads free text or ISO 8601; false when it is
// no date.
bool ReadDate(const ZTWString &text, ZTDatum &date) {
    const ZTString narrow = ZTWideToString(text, kCodePage);
    // SetText reports success with 0. Both callers give up at once on false, so a date that was
    // not read is never formatted.
    return date.SetText(narrow.GetText()) == 0;
}

// The frame both directions share: empty texts, amounts, dates, anything else unchanged.
template <class Amount, class Date>
ZTWString Convert(const ZTWString &text, int16_t type, int32_t skipEmpty, int32_t keepAmounts, Amount amount,
                  Date date) {
    // This test comes before the type is looked at. Without skipEmpty an empty amount goes on to
    // the amount function, while an empty date gives the empty text either way.
    if (text.IsEmpty() && skipEmpty)
        return text;
    // With keepAmounts set, an amount matches neither this test nor the date test and leaves
    // through the last return unchanged.
    if (type == kFieldTypeAmount && !keepAmounts)
        return amount(text, GetLocaleDecimalSeparator());
    if (type == kFieldTypeDate || type == kFieldTypeDateTime)
        return date(text, type);
    return text;
}

} // namespace field_value_forms

ZTString GetLocaleDecimalSeparator() {
    std::string separator;
    // A failed read is not reported as an error; the amount functions then receive an empty
    // separator.
    if (psys::ReadLocaleItem(psys::LocaleItem::DecimalSeparator, separator) != 0)
        return ZTString();
    return ZTString(separator.c_str());
}

ZTWString FormatDateForDisplay(const ZTWString &text, int16_t type) {
    ZTDatum date;
    // Text that cannot be read as a date is dropped, not handed back, so a caller that wants to
    // keep such input must hold its own copy.
    if (text.IsEmpty() || !field_value_forms::ReadDate(text, date))
        return ZTWString();
    // Only the date-with-time type follows the locale; any other type passed in gets the fixed
    // day, month, year pattern below.
    if (type == kFieldTypeDateTime)
        return field_value_forms::Wide(date.FormatDateTime());
    ZTString out;
    date.Format(out, "%d.%m.%Y");
    return field_value_forms::Wide(out);
}

ZTWString ConvertDateForStorage(const ZTWString &text, int16_t type) {
    ZTDatum date;
    if (text.IsEmpty() || !field_value_forms::ReadDate(text, date))
        return ZTWString();
    // The flag adds the time part for the date-with-time type alone; any other type is stored as a
    // plain date.
    return field_value_forms::Wide(date.FormatIso(type == kFieldTypeDateTime));
}

ZTWString FormatTypedValueForDisplay(const ZTWString &text, int16_t type, int32_t skipEmpty, int32_t keepAmounts) {
    // Both functions handed over must fit the calls in Convert: the amount function takes the text
    // and the separator, the date function the text and the type. With a comma as separator,
    // "1250" of the amount type becomes "12,50".
    return field_value_forms::Convert(text, type, skipEmpty, keepAmounts, HundredthsToDecimalText,
                                      FormatDateForDisplay);
}

ZTWString ConvertTypedValueForStorage(const ZTWString &text, int16_t type, int32_t skipEmpty, int32_t keepAmounts) {
    // Uses the opposite pair of functions, so "12,50" goes back to "1250". The two directions must
    // change together, or values would shift each time they are shown and saved.
    return field_value_forms::Convert(text, type, skipEmpty, keepAmounts, DecimalTextToHundredths,
                                      ConvertDateForStorage);
}

ZTWString FormatFieldValueForDisplay(const ZTWString &text, const FieldDef &definition, int32_t skipEmpty,
                                     int32_t keepAmounts) {
    return FormatTypedValueForDisplay(text, definition.GetData().fdftyps, skipEmpty, keepAmounts);
}

ZTWString ConvertFieldValueForStorage(const ZTWString &text, const FieldDef &definition, int32_t skipEmpty,
                                      int32_t keepAmounts) {
    return ConvertTypedValueForStorage(text, definition.GetData().fdftyps, skipEmpty, keepAmounts);
}

ZTWString FormatColumnValueForDisplay(const ZTWString &text, const UserFld2 &column, int32_t skipEmpty,
                                      int32_t keepAmounts) {
    return FormatTypedValueForDisplay(text, column.type, skipEmpty, keepAmounts);
}

ZTWString ConvertColumnValueForStorage(const ZTWString &text, const UserFld2 &column, int32_t skipEmpty,
                                       int32_t keepAmounts) {
    return ConvertTypedValueForStorage(text, column.type, skipEmpty, keepAmounts);
}

// With the convert switch off, the text as it is; on, the display form without an empty amount
// made 0,00.
int32_t DisplayFieldText(ZTWString &out, const ZTWString &stored, const FieldDef &definition, int32_t, int32_t convert,
                         int32_t) {
    // The result is complete before out is assigned, so passing the same string as stored and out
    // still converts the original text.
    out = convert ? FormatFieldValueForDisplay(stored, definition, 1, 0) : stored;
    return 0;
}

int32_t StoreFieldText(ZTWString &out, const ZTWString &entered, const FieldDef &definition, int32_t, int32_t convert,
                       int32_t) {
    // The 1 keeps a cleared entry empty, so an empty amount is not sent through the number
    // conversion; the 0 has amounts turned into hundredths.
    out = convert ? ConvertFieldValueForStorage(entered, definition, 1, 0) : entered;
    return 0;
}

// Takes the type itself instead of a definition and has no mode parameter, but ends in the same
// conversion as DisplayFieldText, so a value of the same type looks the same through both.
int32_t DisplayStoredValue(ZTWString &out, const ZTWString &stored, int16_t type, int32_t, int32_t convert) {
    out = convert ? FormatTypedValueForDisplay(stored, type, 1, 0) : stored;
    return 0;
}
