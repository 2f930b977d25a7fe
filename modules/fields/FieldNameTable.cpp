/*
 * Resolves script variable names to a kind and a letter through a table built once in memory, and
 * cuts stored price texts into parts. Resolve splits the name at its first underscore, then either
 * takes the attribute route or searches the rows in order for the upper-cased object code and
 * field name. The result carries the letters and the remaining tail; no record is read here. The
 * price helpers work on text alone, and only PickPriceText reads numbers, through LeadingInteger.
 */
#include "modules/fields/FieldNameTable.h"

#include <climits>
#include <cstdio>
#include <string>

namespace field_name_table {

// The number in the name and the letter run side by side from separate starts. For PRS, from 10
// with count 10 and first letter '0' gives USER10 with '0' up to USER19 with '9'.
void AddNumbered(std::vector<FieldNameRow> &rows, const char *object, char kind, int32_t from, int32_t count,
                 char firstLetter) {
    for (int32_t n = 0; n < count; ++n) {
        FieldNameRow row{};
        // snprintf cuts to the array size and always terminates. An object code holds at most
        // three characters and a field name eleven, so a longer name would be shortened silently
        // and no longer match.
        std::snprintf(row.object, sizeof(row.object), "%s", object);
        row.kind = kind;
        std::snprintf(row.field, sizeof(row.field), "USER%d", static_cast<int>(from + n));
        row.letter = static_cast<char>(firstLetter + n);
        rows.push_back(row);
    }
}

void Add(std::vector<FieldNameRow> &rows, const char *object, char kind, const char *field, char letter) {
    FieldNameRow row{};
    std::snprintf(row.object, sizeof(row.object), "%s", object);
    row.kind = kind;
    std::snprintf(row.field, sizeof(row.field), "%s", field);
    row.letter = letter;
    rows.push_back(row);
}

std::vector<FieldNameRow> MakeRows() {
    std::vector<FieldNameRow> rows;
    Add(rows, "ELE", '0', "NAME", 'C');
    Add(rows, "ELE", '0', "PNR", 'A');
    AddNumbered(rows, "ELE", '0', 0, 10, 'K');
    Add(rows, "ELE", '0', "MINPRS", 'Z');
    Add(rows, "ELE", '0', "MAXPRS", 'Y');
    Add(rows, "ELE", '0', "KEY", ' ');
    Add(rows, "ELE", '0', "SPLITKEY", '!');
    Add(rows, "ELE", '0', "PFL", '_');

    Add(rows, "ART", '3', "NAME", 'C');
    Add(rows, "ART", '3', "NR", 'A');
    Add(rows, "ART", '3', "PNR", 'B');
    AddNumbered(rows, "ART", '3', 0, 10, 'K');
    Add(rows, "ART", '3', "MINPRS", 'Z');
    Add(rows, "ART", '3', "MAXPRS", 'Y');

    Add(rows, "PRS", '4', "PRS", 'A');
    Add(rows, "PRS", '4', "PRSVK", 'B');
    Add(rows, "PRS", '4', "PRSNK", 'C');
    Add(rows, "PRS", '4', "PRSNK00", 'D');
    Add(rows, "PRS", '4', "PRSNK99", 'E');
    AddNumbered(rows, "PRS", '4', 0, 10, 'K');
    AddNumbered(rows, "PRS", '4', 10, 10, '0');
    Add(rows, "PRS", '4', "PFL", '_');

    Add(rows, "DOK", '7', "PAG", 'A');
    Add(rows, "DOK", '7', "TIT", 'B');
    Add(rows, "DOK", '7', "KAV", 'C');
    Add(rows, "DOK", '7', "DATE", 'D');
    Add(rows, "DOK", '7', "TIME", 'E');
    // VF0 to VF6 take 'a' to 'g' in step. VF7 and VF8 follow outside the loop because their
    // letters skip 'h'.
    for (int32_t n = 0; n <= 6; ++n) {
        const std::string field = "VF" + std::to_string(n);
        Add(rows, "DOK", '7', field.c_str(), static_cast<char>('a' + n));
    }
    Add(rows, "DOK", '7', "VF7", 'i');
    Add(rows, "DOK", '7', "VF8", 'j');
    AddNumbered(rows, "DOK", '7', 0, 10, 'a');

    Add(rows, "AFL", 'B', "AFL", 'A');
    AddNumbered(rows, "AFL", 'B', 0, 5, 'K');
    AddNumbered(rows, "KAV", 'C', 0, 10, 'K');
    AddNumbered(rows, "KAT", 'D', 0, 10, 'K');
    Add(rows, "KVT", 'F', "NAME", 'C');
    AddNumbered(rows, "KVT", 'F', 0, 10, 'K');
    Add(rows, "RFP", '\x01', "INFO", 'C');
    AddNumbered(rows, "RFP", '\x01', 0, 5, 'K');
    return rows;
}

// 8-bit upper case of an ASCII name; anything else cannot match a row.
std::string UpperAscii(const ZTWString &text) {
    std::string out;
    for (int32_t i = 0; i < text.GetLength(); ++i) {
        const char16_t c = text.GetAt(i);
        // The empty result falls under the three-character minimum in FindFieldName, so a name
        // with a non-ASCII character is rejected before any row is compared.
        if (c >= 0x80)
            return std::string();
        out += static_cast<char>(c >= u'a' && c <= u'z' ? c - u'a' + u'A' : c);
    }
    return out;
}

// The leading integer of a stored price, 0 when there is none.
int64_t LeadingInteger(const ZTWString &text) {
    int32_t i = 0;
    bool negative = false;
    if (text.GetAt(0) == u'-' || text.GetAt(0) == u'+')
        negative = text.GetAt(i++) == u'-';
    int64_t value = 0;
    for (; i < text.GetLength() && text.GetAt(i) >= u'0' && text.GetAt(i) <= u'9'; ++i) {
        value = value * 10 + (text.GetAt(i) - u'0');
        // Holding the value at 2147483648 keeps a long run of digits from overflowing 64 bits. It
        // is one above INT32_MAX on purpose: with a minus sign it becomes exactly INT32_MIN,
        // without one the check below brings it down to INT32_MAX.
        if (value > INT32_MAX)
            value = static_cast<int64_t>(INT32_MAX) + 1;
    }
    value = negative ? -value : value;
    // Read as a signed 32-bit number: the library clamps at the bounds.
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return value;
}

} // namespace field_name_table

const std::vector<FieldNameRow> &FieldNameTable::Rows() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::vector<FieldNameRow> rows = field_name_table::MakeRows();
    return rows;
}

void FieldNameTable::SplitName(const ZTWString &name, ZTWString &head, ZTWString &tail) {
    // Only the first underscore splits: "PRSPFL_A_B" gives "PRSPFL" and "A_B". A trailing
    // underscore gives an empty tail, just as no underscore does. Head is written before tail is
    // cut from name, so name must not be the same object as head.
    const int32_t at = name.FindChar(u'_');
    if (at < 0) {
        head = name;
        tail.Empty();
        return;
    }
    head = name.Mid(0, at);
    tail = name.Mid(at + 1);
}

bool FieldNameTable::FindFieldName(const ZTWString &head, bool fieldRequired, char &kind, char &letter) {
    const std::string upper = field_name_table::UpperAscii(head);
    if (upper.size() < 3)
        return false;
    const std::string object = upper.substr(0, 3);
    const std::string field = upper.substr(3);
    for (const FieldNameRow &row : Rows()) {
        if (object != row.object)
            continue;
        // Since no row has an empty field name, a bare "ELE" fails when the field is required.
        // When it is not, the first ELE row answers, which is NAME with letter 'C'. Row order in
        // MakeRows therefore decides that result.
        if (field == row.field || (!fieldRequired && field.empty())) {
            kind = row.kind;
            letter = row.letter;
            return true;
        }
    }
    return false;
}

bool FieldNameTable::FindAttributeName(const ZTWString &tail, char &kind, char &letter, ZTWString &property) {
    ZTWString owner, rest;
    // A second underscore is required, so "Attribute_Element" is refused while
    // "Attribute_Element_" passes with an empty property.
    if (tail.FindChar(u'_') < 0)
        return false;
    SplitName(tail, owner, rest);
    if (owner.EqualsText(u"Element"))
        kind = '0';
    else if (owner.EqualsText(u"Price"))
        kind = '4';
    else
        return false;
    // Together with kind '0' or '4' this is the same pair the PFL rows of ELE and PRS hold, so
    // both spellings end at the same field.
    letter = '_';
    property = rest;
    return true;
}

bool FieldNameTable::Resolve(const ZTWString &name, FieldVariable &out) {
    ZTWString head, tail;
    SplitName(name, head, tail);
    // Once a name has this head and a tail, the answer is final and the table is not tried. Both
    // lookups write their results only on a match, so out is unchanged when Resolve returns false.
    if (head.EqualsText(u"Attribute") && !tail.IsEmpty())
        return FindAttributeName(tail, out.kind, out.letter, out.tail);
    if (!FindFieldName(head, true, out.kind, out.letter))
        return false;
    out.tail = tail;
    return true;
}

ZTWString StoredPriceIntegerPart(const ZTWString &stored) {
    // "1250" gives "12" here and "50" as its fraction; "50" gives "0" and "50".
    if (stored.GetLength() < 3)
        return ZTWString(u"0");
    return stored.Mid(0, stored.GetLength() - 2);
}

ZTWString StoredPriceFractionPart(const ZTWString &stored) {
    if (stored.GetLength() <= 2)
        return stored;
    return stored.Mid(stored.GetLength() - 2);
}

ZTWString AggregatePricePart(const ZTWString &stored, bool fraction) {
    // Here the two-character text "50" gives "0" even for the fraction, unlike
    // StoredPriceFractionPart, so the two functions are not interchangeable.
    if (stored.GetLength() <= 2)
        return ZTWString(u"0");
    return fraction ? stored.Mid(stored.GetLength() - 2) : stored.Mid(0, stored.GetLength() - 2);
}

ZTWString PickPriceText(const std::vector<ZTWString> &storedPrices, bool highest) {
    // The start values decide what can win: for the highest only a value above 0, for the lowest
    // only one below INT32_MAX. The strict comparison keeps the earlier of two equal prices, so
    // the lowest of "0980" and "980" returns "0980" as stored.
    int64_t best = highest ? 0 : INT32_MAX;
    ZTWString text(u"000");
    for (const ZTWString &stored : storedPrices) {
        const int64_t value = field_name_table::LeadingInteger(stored);
        if (highest ? value > best : value < best) {
            best = value;
            text = stored;
        }
    }
    return text;
}
