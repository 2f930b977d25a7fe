/*
 * Fills numbers into copies of format texts, one token after another, leaving the source text
 * unchanged. An inserted number holds no percent sign, so it cannot form a new token by itself.
 */
#include "tables/format/TableTokens.h"

namespace TableTokensReplace {
void ReplaceFirst(ZTWString &text, const char16_t *token, int32_t value) {
    text.Replace(token, ZTWStringFromInt(value).GetText(), 0);
}
} // namespace TableTokensReplace

ZTWString ExpandCellTokens(const ZTWString &text, int32_t row, int32_t column, int32_t horizontalSpan,
                           int32_t verticalSpan, int32_t index) {
    using TableTokensReplace::ReplaceFirst;
    ZTWString out(text);
    // Row, column and spans accept 0 but the index does not: "%R/%I" with row 0 and index 0
    // becomes "0/%I".
    if (row >= 0)
        ReplaceFirst(out, u"%R", row);
    if (column >= 0)
        ReplaceFirst(out, u"%C", column);
    if (horizontalSpan >= 0)
        ReplaceFirst(out, u"%H", horizontalSpan);
    if (verticalSpan >= 0)
        ReplaceFirst(out, u"%V", verticalSpan);
    if (index > 0)
        ReplaceFirst(out, u"%I", index);
    return out;
}

ZTWString ExpandTableTokens(const ZTWString &text, int32_t rows, int32_t columns, int32_t headRows, int32_t footRows) {
    using TableTokensReplace::ReplaceFirst;
    ZTWString out(text);
    ReplaceFirst(out, u"%R", rows);
    // With 10 rows, 2 of them head and 1 foot, this inserts 7.
    ReplaceFirst(out, u"%B", rows - headRows - footRows);
    ReplaceFirst(out, u"%C", columns);
    ReplaceFirst(out, u"%T", headRows);
    ReplaceFirst(out, u"%F", footRows);
    return out;
}
