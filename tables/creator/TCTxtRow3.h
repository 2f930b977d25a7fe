// One output line of a text table: the logical rows placed side by side in its column blocks,
// the texts that open and close it, its tab stops and the values of its fields.
#pragma once

#include "base/core/string/ZTWString.h"
#include "tables/creator/_TCTxtFldArr3.h"

#include <cstdint>

class IxTextTabArr;
class PlhMark;
class PlhMarkArr;
class TMRow3;
class TREle3;
class TabTxtFldFormat3;
class TabTxtLineFormat3;
class TabTxtPlainParams;

// Line kinds: the table's first line, an ordinary and an alternate line, a further column
// block on a line already begun.
namespace TabTxtLine {
constexpr int32_t kFirst = 0;
constexpr int32_t kOrdinary = 1;
constexpr int32_t kAlternate = 2;
constexpr int32_t kContinued = 3;
} // namespace TabTxtLine

class TCTxtRow3 {
public:
    TCTxtRow3() = default;
    TCTxtRow3(const TCTxtRow3 &) = delete;
    TCTxtRow3 &operator=(const TCTxtRow3 &) = delete;

    // Places a logical row on the line as one column block. FORMAT_NOTFIT when the format
    // lacks a field format or separator the row needs; the line is built all the same.
    [[nodiscard]] int32_t Format(const TMRow3 &row, const TabTxtLineFormat3 *line, const IxTextTabArr &tabs,
                                 const TabTxtPlainParams &plain, int32_t kind, int32_t hasNext, int32_t skipMode);
    // The values of one cell, with the separator for the field that follows.
    [[nodiscard]] int32_t AddField(const TREle3 &cell, const TabTxtFldFormat3 *field, const TabTxtPlainParams &plain,
                                   int32_t followingFieldId, int32_t followingLineId);
    // Appends the line's aic text; the last line of a table has no line end character.
    void WriteText(ZTWString &out, bool last, bool continued) const;

    [[nodiscard]] int32_t GetFieldMarks(PlhMarkArr &marks) const;
    int32_t CountMarkedFields() const;
    // 100 for each marked field whose mark is the document's, 1 for one that shares the value;
    // 0 when the counts differ or a pair matches neither way.
    int32_t MatchScore(const PlhMarkArr &documentMarks) const;

    int32_t GetFieldCount() const { return Fields.GetCount(); }
    const TCTxtFld3 &GetField(int32_t i) const { return Fields[i]; }

    int32_t LineId = 0;
    int32_t RowKind = 0;
    int32_t BodyRow = 0;
    int32_t GroupRow = 0;
    int32_t FirstCellFilled = 1;
    int32_t TabCount = 0;
    ZTWString StartText;
    ZTWString TabsText;
    ZTWString Prefix;
    ZTWString Closing;
    char16_t LineEndChar = 13;
    _TCTxtFldArr3 Fields;
};
