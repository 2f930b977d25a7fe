// Numeric placeholders of one generated table show the same number of decimals in every cell:
// as many as the most precise value of the field needs, trailing zeros not counted. The
// decimal separator travels with each request, so documents of different templates updated in
// one session keep their own.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>
#include <set>

class LComponent;

// The separator of a variant type's decimal-separator text: its first character, "." when empty.
char16_t FieldDecimalSeparatorOf(const ZTWString &separatorText);

// Digits after the first separator, trailing zeros not counted; 0 without a separator.
int32_t CountSignificantDecimals(const ZTWString &text, char16_t separator);
// Cuts the text after places decimals (0 drops the separator too); negative places or a text
// without separator stay as they are.
void TruncateDecimals(int32_t places, ZTWString &text, char16_t separator);
// An optional sign, digits and at most one separator with digits around it.
bool ReadsAsNumber(const ZTWString &text, char16_t separator);

// What the column precision of a table placeholder asks for, from the stored places of its
// field: -2 never trims; below 0 the table is scanned; 0 or more is scanned again when the text
// has more decimals than stored (a text field only when it reads as a number).
enum class ColumnPrecisionStep { Keep, Calculate, Recalculate, NoTrim };
ColumnPrecisionStep DecideColumnPrecision(int32_t places, int16_t fieldType, const ZTWString &text, char16_t separator);
// The log line that opens a scan of the table.
ZTWString ColumnPrecisionLogLine(ColumnPrecisionStep step, int64_t tableId);

// The decisions of one scan over the placeholders of a table, stored in the component's
// decimal cache under the cache key. A field stays open while its cells are numeric, so later
// cells can raise its count; the first non-numeric cell decides it as -2 for good.
class TableDecimalScan {
public:
    TableDecimalScan(LComponent &component, int32_t cacheKey, char16_t separator);

    // hasKeys: the resolved request names an element or an article; without, the field is
    // not numeric data of the table.
    void Observe(int64_t fieldId, bool hasKeys, int16_t fieldType, const ZTWString &text);
    bool IsDecided(int64_t fieldId) const { return m_decided.count(fieldId) != 0; }

private:
    void Decide(int64_t fieldId);

    LComponent &m_component;
    int32_t m_cacheKey;
    char16_t m_separator;
    std::set<int64_t> m_decided;
};
