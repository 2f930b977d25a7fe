/*
 * Maps price field letters to an index and an amount part, and rewrites list and number texts with
 * other separators. A letter is meant to be asked twice with the same kind, once for the index and
 * once for the part, and the letter ranges in both functions must stay in step. The text functions
 * work on strings only; the template overload fetches its two separators and passes them on. No
 * state is kept between calls.
 */
#include "modules/fields/FieldNumberFormats.h"

#include "managers/objects/DocTemplate.h"

namespace field_number_formats {

// The price kinds whose letters also name the parts of the amounts.
bool IsPartKind(char16_t kind) {
    switch (kind) {
    case u'-':
    case u'2':
    case u'4':
    case u'8':
    case u'9':
    case u'<':
    case u'>':
        return true;
    default:
        return false;
    }
}

bool InRange(char16_t c, char16_t first, char16_t last) {
    return c >= first && c <= last;
}

bool IsDigit(char16_t c) {
    return InRange(c, u'0', u'9');
}

} // namespace field_number_formats

int16_t PriceFieldIndex(char16_t kind, char16_t field) {
    // Kinds '7' and '@' are left out because they number their fields with 'a' to 'j' further
    // down; for them 'K' to 'T' give -1.
    if (field_number_formats::InRange(field, u'K', u'T') && kind != u'7' && kind != u'@')
        return static_cast<int16_t>(field - u'K');
    if (field_number_formats::IsPartKind(kind)) {
        if (field_number_formats::IsDigit(field))
            return static_cast<int16_t>(10 + field - u'0');
        // Ten fields are spread over four runs of five letters: 'a' to 'e' and 'p' to 't' for the
        // integer part, 'f' to 'j' and 'u' to 'y' for the fraction. So 'r' and 'w' both give index
        // 7, and PriceFieldPart tells them apart with 1 and 2.
        if (field_number_formats::InRange(field, u'a', u'e'))
            return static_cast<int16_t>(field - u'a');
        if (field_number_formats::InRange(field, u'p', u't'))
            return static_cast<int16_t>(5 + field - u'p');
        if (field_number_formats::InRange(field, u'f', u'j'))
            return static_cast<int16_t>(field - u'f');
        if (field_number_formats::InRange(field, u'u', u'y'))
            return static_cast<int16_t>(5 + field - u'u');
        return -1;
    }
    if ((kind == u'7' || kind == u'@') && field_number_formats::InRange(field, u'a', u'j'))
        return static_cast<int16_t>(field - u'a');
    return -1;
}

int16_t PriceFieldPart(char16_t kind, char16_t field) {
    // The kind has to be tested first: under '7' or '@' the letters 'a' to 'j' name whole fields,
    // not parts.
    if (!field_number_formats::IsPartKind(kind))
        return 0;
    if (field == u'B' || field_number_formats::InRange(field, u'a', u'e') ||
        field_number_formats::InRange(field, u'p', u't'))
        return 1;
    if (field == u'C' || field_number_formats::InRange(field, u'f', u'j') ||
        field_number_formats::InRange(field, u'u', u'y'))
        return 2;
    return 0;
}

ZTWString ReplaceItemSeparator(const ZTWString &text, const ZTWString &itemSeparator,
                               const ZTWString &dbItemSeparator) {
    // The search advances by the length of the database separator, so an empty one could not move
    // it forward.
    if (itemSeparator.IsEmpty() || dbItemSeparator.IsEmpty())
        return text;
    ZTWString out;
    int32_t from = 0;
    for (int32_t at = text.Find(dbItemSeparator, 0); at >= 0; at = text.Find(dbItemSeparator, from)) {
        out.Append(text.Mid(from, at - from));
        out.Append(itemSeparator);
        // The search goes on in the source text behind the match, so inserted separators are not
        // searched again. Replacing "," by ", " turns "a,b" into "a, b" and stops.
        from = at + dbItemSeparator.GetLength();
    }
    out.Append(text.Mid(from));
    return out;
}

void FormatDecimalNumber(ZTWString &text, const ZTWString &decimalSeparator, const ZTWString &thousandsSeparator) {
    // Parse: an optional sign, digits, an optional "." and digits; at least one digit.
    const int32_t n = text.GetLength();
    int32_t i = 0;
    bool negative = false;
    if (i < n && (text.GetAt(i) == u'-' || text.GetAt(i) == u'+'))
        negative = text.GetAt(i++) == u'-';
    const int32_t intStart = i;
    while (i < n && field_number_formats::IsDigit(text.GetAt(i)))
        ++i;
    const ZTWString integerDigits = text.Mid(intStart, i - intStart);
    ZTWString fraction;
    bool point = false;
    if (i < n && text.GetAt(i) == u'.') {
        point = true;
        const int32_t fracStart = ++i;
        while (i < n && field_number_formats::IsDigit(text.GetAt(i)))
            ++i;
        fraction = text.Mid(fracStart, i - fracStart);
    }
    // Leftover characters or a missing digit end the call before text is written, so "12a",
    // "1.2.3" and "." stay as they are. "5." and ".5" are accepted.
    if (i != n || (integerDigits.IsEmpty() && fraction.IsEmpty()))
        return;
    // The number of decimals is taken before trailing zeros are trimmed: "1234.50" has length 7
    // and its point at 4, which gives 2. The trimmed "5" is later filled up to "50" again.
    const int32_t wanted = point ? n - text.FindChar(u'.') - 1 : 0;

    // Canonical form: no leading zeros, no trailing fraction zeros, no sign on zero.
    ZTWString integer = integerDigits;
    while (integer.GetLength() > 1 && integer.GetAt(0) == u'0')
        integer.Delete(0, 1);
    if (integer.IsEmpty())
        integer = u"0";
    while (!fraction.IsEmpty() && fraction.GetAt(fraction.GetLength() - 1) == u'0')
        fraction.Delete(fraction.GetLength() - 1, 1);
    // Zero can only be recognised between trimming and refilling: "-0.00" has an empty fraction
    // here, loses its sign and still gets its two decimals back.
    if (integer.EqualsText(u"0") && fraction.IsEmpty())
        negative = false;
    while (fraction.GetLength() < wanted)
        fraction.AppendChar(u'0');

    if (!thousandsSeparator.IsEmpty()) {
        // Working from the right keeps the remaining positions valid after each insertion.
        // "1234567" gets separators at 4 and then at 1; "123" starts at 0 and gets none.
        for (int32_t at = integer.GetLength() - 3; at > 0; at -= 3)
            integer.Insert(thousandsSeparator, at);
    }
    ZTWString out;
    if (negative)
        out.AppendChar(u'-');
    out.Append(integer);
    // An empty fraction also drops the decimal separator, so "5." is written as "5".
    if (!fraction.IsEmpty()) {
        out.Append(decimalSeparator.IsEmpty() ? ZTWString(u",") : decimalSeparator);
        out.Append(fraction);
    }
    text = out;
}

int32_t FormatDecimalNumber(const DocTemplate &docTemplate, const kvtKeyObj &variantType, ZTWString &text) {
    FormatDecimalNumber(text, docTemplate.GetDefinitionDpn(variantType), docTemplate.GetDefinitionTpn(variantType));
    return 0;
}
