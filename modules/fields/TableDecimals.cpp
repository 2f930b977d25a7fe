/*
 * Works out how many decimals a table's numeric cells show, purely on their text and with the
 * separator the caller passes in. DecideColumnPrecision judges whether the stored places of a
 * field still hold for a text. TableDecimalScan then takes the cells one by one and writes its
 * findings into the component's decimal cache, where they outlast the scan object. The counting
 * and number tests are shared by both, so they agree on what a cell needs.
 */
#include "modules/fields/TableDecimals.h"

#include "managers/objects/LComponent.h"

#include <string>

namespace table_decimals {

constexpr int16_t kFieldTypeText = 1;
constexpr int16_t kFieldTypeDecimal = 3;
constexpr int32_t kNotNumeric = -2;

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

} // namespace table_decimals

char16_t FieldDecimalSeparatorOf(const ZTWString &separatorText) {
    return separatorText.IsEmpty() ? u'.' : separatorText.GetAt(0);
}

// With "." as separator, "1.50" has it at 1 and end falls from 4 to 3, which gives 1; "2.00" falls
// back to just behind the separator and gives 0.
int32_t CountSignificantDecimals(const ZTWString &text, char16_t separator) {
    const int32_t at = text.FindChar(separator);
    if (at < 0)
        return 0;
    int32_t end = text.GetLength();
    while (end > at + 1 && text.GetAt(end - 1) == u'0')
        --end;
    return end - at - 1;
}

void TruncateDecimals(int32_t places, ZTWString &text, char16_t separator) {
    const int32_t at = text.FindChar(separator);
    if (at < 0 || places < 0)
        return;
    // Digits are cut, not rounded: "3.14159" with 2 places keeps 1 + 1 + 2 = 4 characters, "3.14".
    const int32_t keep = places == 0 ? at : at + 1 + places;
    if (text.GetLength() > keep)
        text.Delete(keep, text.GetLength() - keep);
}

bool ReadsAsNumber(const ZTWString &text, char16_t separator) {
    int32_t i = 0;
    const int32_t n = text.GetLength();
    if (i < n && (text.GetAt(i) == u'-' || text.GetAt(i) == u'+'))
        ++i;
    int32_t digits = 0;
    for (; i < n && table_decimals::IsDigit(text.GetAt(i)); ++i)
        ++digits;
    if (i < n && text.GetAt(i) == separator) {
        ++i;
        for (; i < n && table_decimals::IsDigit(text.GetAt(i)); ++i)
            ++digits;
    }
    // One digit on either side is enough: "5." and ".5" pass, while "", "-" and "1.2.3" fail.
    return i == n && digits > 0;
}

ColumnPrecisionStep DecideColumnPrecision(int32_t places, int16_t fieldType, const ZTWString &text,
                                          char16_t separator) {
    // Must come before the test below 0, which would otherwise send -2 into a new calculation.
    if (places == table_decimals::kNotNumeric)
        return ColumnPrecisionStep::NoTrim;
    if (places < 0)
        return ColumnPrecisionStep::Calculate;
    if (fieldType == table_decimals::kFieldTypeText && (text.IsEmpty() || !ReadsAsNumber(text, separator)))
        return ColumnPrecisionStep::Keep;
    // With 2 places stored, "1.125" counts 3 and recalculates, while "1.10" counts 1 and keeps.
    return places < CountSignificantDecimals(text, separator) ? ColumnPrecisionStep::Recalculate
                                                              : ColumnPrecisionStep::Keep;
}

ZTWString ColumnPrecisionLogLine(ColumnPrecisionStep step, int64_t tableId) {
    ZTWString line(step == ColumnPrecisionStep::Calculate ? u"Calculate" : u"Recalculate");
    line.Append(u" minimum float precisions in table id = ");
    for (const char digit : std::to_string(tableId))
        line.AppendChar(static_cast<char16_t>(digit));
    return line;
}

TableDecimalScan::TableDecimalScan(LComponent &component, int32_t cacheKey, char16_t separator)
    : m_component(component), m_cacheKey(cacheKey), m_separator(separator) {}

void TableDecimalScan::Decide(int64_t fieldId) {
    m_decided.insert(fieldId);
    m_component.SetTableDecimals(m_cacheKey, fieldId, table_decimals::kNotNumeric);
}

void TableDecimalScan::Observe(int64_t fieldId, bool hasKeys, int16_t fieldType, const ZTWString &text) {
    if (IsDecided(fieldId))
        return;
    if (!hasKeys) {
        Decide(fieldId);
        return;
    }
    const bool numeric =
        fieldType == table_decimals::kFieldTypeDecimal ||
        (fieldType == table_decimals::kFieldTypeText && (text.IsEmpty() || ReadsAsNumber(text, m_separator)));
    if (!numeric) {
        Decide(fieldId);
        return;
    }
    const int32_t cached = m_component.GetTableDecimals(m_cacheKey, fieldId);
    if (!text.IsEmpty()) {
        const int32_t count = CountSignificantDecimals(text, m_separator);
        // A count only rises: from 0, "1.5" stores 1, "1.25" stores 2, and a following "3" leaves
        // 2.
        if (count > cached)
            m_component.SetTableDecimals(m_cacheKey, fieldId, count);
    } else if (cached < 0) {
        // An empty cell is numeric with 0 decimals, but must not lower a count already stored.
        m_component.SetTableDecimals(m_cacheKey, fieldId, 0);
    }
}
