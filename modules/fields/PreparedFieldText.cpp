/*
 * Converts stored prices, lists and script results by working on the characters of the text,
 * without floating point. PrepareListOrPrice is the way to display: it picks the list or price
 * step and has FormatPriceDigits lay out the part chosen by PartOfField. ConvertScriptResult goes
 * the other way, bringing a script's answer into the stored digit form through
 * ScriptPriceToHundredths. The methods keep no state between calls.
 */
#include "modules/fields/PreparedFieldText.h"

#include "base/core/object/ZTErrors.h"
#include "managers/objects/NumberTexts.h"

namespace {

bool IsDigit(char16_t unit) {
    return unit >= u'0' && unit <= u'9';
}

bool PriceLetterIn(char16_t unit, char16_t first, char16_t last) {
    return unit >= first && unit <= last;
}

bool IsPriceKind(char16_t kind) {
    return kind == u'2' || kind == u'4' || kind == u'-' || kind == u'8';
}

// True when search starts at position at of text and fits into it.
bool StartsAt(const ZTWString &text, int32_t at, const ZTWString &search) {
    // An empty search text must not match: ApplyReplacements would otherwise advance by 0 and
    // never end.
    if (search.IsEmpty() || at + search.GetLength() > text.GetLength())
        return false;
    for (int32_t i = 0; i < search.GetLength(); ++i)
        if (text.GetAt(at + i) != search.GetAt(i))
            return false;
    return true;
}

// Adds one to a digit text, growing it on a carry out of the first digit.
ZTWString Increment(ZTWString digits) {
    // "199" becomes "200" in place; "999" turns into "000" and gets a leading 1, giving "1000".
    for (int32_t i = digits.GetLength() - 1; i >= 0; --i) {
        if (digits.GetAt(i) != u'9') {
            digits.SetAt(static_cast<char16_t>(digits.GetAt(i) + 1), i);
            return digits;
        }
        digits.SetAt(u'0', i);
    }
    ZTWString grown(u"1");
    grown += digits;
    return grown;
}

ZTWString WithoutLeadingZeros(const ZTWString &digits) {
    int32_t first = 0;
    // The last digit is kept, so "000" gives "0" rather than an empty text.
    while (first + 1 < digits.GetLength() && digits.GetAt(first) == u'0')
        ++first;
    return digits.Mid(first);
}

} // namespace

// The kind is tested first: field 'g' is the fraction for kind '2', but the whole price for a kind
// outside the list.
PricePart PreparedFieldText::PartOfField(char16_t kind, char16_t field) {
    if (!IsPriceKind(kind))
        return PricePart::Whole;
    if (field == u'B' || PriceLetterIn(field, u'a', u'e') || PriceLetterIn(field, u'p', u't'))
        return PricePart::Integer;
    if (field == u'C' || PriceLetterIn(field, u'f', u'j') || PriceLetterIn(field, u'u', u'y'))
        return PricePart::Fraction;
    return PricePart::Whole;
}

bool PreparedFieldText::IsDigitText(const ZTWString &text) {
    for (int32_t i = 0; i < text.GetLength(); ++i)
        if (!IsDigit(text.GetAt(i)))
            return false;
    return true;
}

ZTWString PreparedFieldText::FormatPriceDigits(const ZTWString &digits, PricePart part,
                                               const PriceTextSettings &settings, int32_t decimals) {
    switch (part) {
    case PricePart::Integer:
        return FormatIntegerPart(digits, settings.partZeroInteger, settings.partThousands, decimals);
    case PricePart::Fraction:
        return FormatFractionPart(digits, settings.partZeroFraction, decimals);
    case PricePart::Whole:
        break;
    }
    // The decimal separator matters for the whole price alone; the two parts returned above use
    // their own part settings.
    const ZTWString decimal = settings.decimal.IsEmpty() ? ZTWString(u",") : settings.decimal;
    return FormatDecimalText(digits, settings.zeroInteger, settings.zeroFraction, settings.thousands, decimal,
                             decimals);
}

ZTWString PreparedFieldText::ReplaceItemSeparator(const ZTWString &text, const ZTWString &dbSeparator,
                                                  const ZTWString &itemSeparator) {
    if (itemSeparator.IsEmpty() || dbSeparator.IsEmpty())
        return text;
    ZTWString result;
    for (int32_t at = 0; at < text.GetLength();) {
        if (StartsAt(text, at, dbSeparator)) {
            result += itemSeparator;
            at += dbSeparator.GetLength();
        } else {
            result.AppendChar(text.GetAt(at++));
        }
    }
    return result;
}

ZTWString PreparedFieldText::ApplyReplacements(const ZTWString &text, const std::vector<FieldReplacement> &table) {
    if (table.empty())
        return text;
    ZTWString result;
    for (int32_t at = 0; at < text.GetLength();) {
        const FieldReplacement *hit = nullptr;
        // Table order decides, not length: with "a" to "b" listed before "ab" to "x", the text
        // "ab" becomes "bb".
        for (const FieldReplacement &entry : table) {
            if (StartsAt(text, at, entry.first)) {
                hit = &entry;
                break;
            }
        }
        if (hit) {
            result += hit->second;
            at += hit->first.GetLength();
        } else {
            result.AppendChar(text.GetAt(at++));
        }
    }
    return result;
}

// On an error the output is left untouched. A comma is a decimal mark, not a grouping mark, so
// "1,234" gives "123", and a second separator is refused.
int32_t PreparedFieldText::ScriptPriceToHundredths(const ZTWString &result, ZTWString &hundredths) {
    // Read by hand rather than through the C library, so the process locale cannot change it.
    int32_t at = 0;
    const int32_t length = result.GetLength();
    while (at < length && result.GetAt(at) == u' ')
        ++at;
    int32_t end = length;
    while (end > at && result.GetAt(end - 1) == u' ')
        --end;
    ZTWString sign;
    if (at < end && (result.GetAt(at) == u'-' || result.GetAt(at) == u'+')) {
        if (result.GetAt(at) == u'-')
            sign = u"-";
        ++at;
    }
    ZTWString integer, fraction;
    bool separator = false;
    for (; at < end; ++at) {
        const char16_t unit = result.GetAt(at);
        if (IsDigit(unit))
            (separator ? fraction : integer).AppendChar(unit);
        else if ((unit == u'.' || unit == u',') && !separator)
            separator = true;
        else
            return ZTErr::NUM_TYPMIS;
    }
    if (integer.IsEmpty() && fraction.IsEmpty())
        return ZTErr::NUM_TYPMIS;
    // The separator alone decides the meaning: "5" is five hundredths and stays "5", while "5." is
    // an amount and gives "500".
    if (!separator) {
        hundredths = sign;
        hundredths += integer;
        return 0;
    }
    ZTWString digits = integer;
    ZTWString kept = fraction.Mid(0, kPriceDecimals);
    while (kept.GetLength() < kPriceDecimals)
        kept.AppendChar(u'0');
    digits += kept;
    // Looks at the third decimal and rounds the digits without their sign: "1.999" goes from "199"
    // to "200", and "-1.005" gives "-101".
    if (fraction.GetLength() > kPriceDecimals && fraction.GetAt(kPriceDecimals) >= u'5')
        digits = Increment(digits);
    digits = WithoutLeadingZeros(digits);
    // A result rounded to zero loses its sign, so "-0.004" gives "0".
    hundredths = digits.EqualsText(u"0") ? ZTWString() : sign;
    hundredths += digits;
    return 0;
}

int32_t PreparedFieldText::ConvertScriptResult(ZTWString &text, int16_t &fieldType) {
    constexpr int16_t kText = 1;
    constexpr int16_t kPrice = 6;
    if (fieldType == kPrice) {
        ZTWString hundredths;
        const int32_t rc = ScriptPriceToHundredths(text, hundredths);
        if (rc == 0) {
            text = hundredths;
            return 0;
        }
        // The text still holds the script's own wording here, because it is replaced on success
        // alone.
        fieldType = kText;
        return rc == ZTErr::NUM_TYPMIS ? 0 : rc;
    }
    fieldType = kText;
    return 0;
}

ZTWString PreparedFieldText::PrepareListOrPrice(const ZTWString &text, const FieldPreparation &how) {
    constexpr int16_t kPrice = 6;
    // The list test comes first, so a list of prices gets its separators but no price format.
    if (how.list)
        return ReplaceItemSeparator(text, how.dbSeparator, how.itemSeparator);
    if (how.fieldType != kPrice || !IsDigitText(text))
        return text;
    ZTWString digits = text;
    // Comes before the test for empty, so this switch turns even an empty price into a zero with
    // two decimals.
    if (how.zeroPrice && how.hasDocument)
        digits = u"000";
    // An empty price stays empty unless asked for, so that the empty text can show the
    // template's own.
    if (digits.IsEmpty() && !(how.useTemplateForEmpty && how.hasDocument && how.noTemplateText))
        return digits;
    return FormatPriceDigits(digits, PartOfField(how.kind, how.field), how.price);
}
