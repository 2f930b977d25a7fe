// One cell of a cell group: its span, its begin texts by variant, its end text, the fields it
// shows with the fixed texts around them, and the separators between repeated values.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTStruct.h"
#include "tables/format/TabFieldIdArr.h"
#include "tables/format/TabObjFmtListSepArr.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class TabObjFmtCell : public ZTStruct {
public:
    // Column span values other than a count of further columns.
    static constexpr int32_t kSpanCovered = -1; // the position belongs to a cell on its left
    static constexpr int32_t kSpanPending = -2; // the cell spans the join width pending there

    TabObjFmtCell();
    ~TabObjFmtCell() override;
    TabObjFmtCell(const TabObjFmtCell &) = delete;
    TabObjFmtCell &operator=(const TabObjFmtCell &) = delete;

    int32_t Clear() override;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    // Lookups; the pointers point into the cell, null when nothing applies.
    ZTWString GetCellTag(int32_t variant) const;
    // Empty beyond the end.
    ZTWString GetText(int32_t i) const;
    // No range check.
    const TableFieldId &GetFieldId(int32_t i) const { return FieldIds.GetAt(i); }
    const TabObjFmtListSep *FindListSep(int32_t fieldId, int32_t lineId) const;
    // Stops at the first separator that matches in both.
    const TabObjFmtListSep *BestListSep(int32_t fieldId, int32_t lineId) const;
    int32_t NormalizeTexts();

    int32_t ColumnSpan = 0;
    bool CoveredVertically = false;
    LBArray2 CellBeginTexts;
    ZTWString CellEndText;
    TabFieldIdArr FieldIds;
    ZTWStrArr FixedTexts;
    TabObjFmtListSepArr ListSeps;

private:
    // Member ids of the stored form; the block up to kLastReserved is the record's own.
    enum Tag : int16_t {
        kColumnSpan = 1210,
        kCoveredVertically = 1211,
        kOldBeginText0 = 1212,
        kOldBeginText1 = 1213,
        kCellEndText = 1214,
        kFieldId = 1215,
        kFixedText = 1216,
        kListSep = 1217,
        kBeginTextKey = 1218,
        kBeginText = 1219,
        kLastReserved = 1224,
    };
};
