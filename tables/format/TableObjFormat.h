// The layout of a generated table object: the table's opening text, the lines of head, body
// and foot rows, the column groups, the row boundaries and the column boundaries at the edges.
// All texts are fragments of aic table text that may hold tokens.
#pragma once

#include "base/core/container/ZTWStrArr.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTStruct.h"
#include "tables/format/TabObjFmtColGrpArr.h"
#include "tables/format/TabObjFmtGridArr.h"
#include "tables/format/TabObjFmtLineArr.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class TableObjFormat : public ZTStruct {
public:
    TableObjFormat();
    ~TableObjFormat() override;
    TableObjFormat(const TableObjFormat &) = delete;
    TableObjFormat &operator=(const TableObjFormat &) = delete;

    int32_t Clear() override;
    // True without a body line.
    bool IsEmpty() const override;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    // Lookups; the pointers point into the format, null when nothing applies.
    TabObjFmtLine *FindBodyLine(int32_t lineId) const;
    // No range check.
    TabObjFmtLine *GetHeadLine(int32_t i) const { return HeadLines.GetItem(i); }
    // Empty beyond the end.
    ZTWString GetFootBoundary(int32_t i) const;
    TabObjFmtColGroup *FindColGroup(int32_t key, int32_t previous, int32_t next) const;
    TabObjFmtColGroup *BestColGroup(int32_t key, int32_t previous, int32_t next) const;
    bool HasLineGrid(int32_t above, int32_t below) const;
    const TabObjFmtLineGrid *BestLineGrid(int32_t above, int32_t below) const;
    // A cell of a body line's cell group with more than one field id, or with a span.
    bool HasMultiFieldCell() const;
    bool HasJoinedCell() const;
    // Normalises the variant texts of every body line and its cells; 0.
    int32_t NormalizeTexts();

    int32_t BlockCount = 1;
    ZTWString TableBeginText;
    ZTWString LeftBoundaryText;
    ZTWString RightBoundaryText;
    TabObjFmtLineArr HeadLines;
    // Head rows + 1 entries, from the top edge to below the last head row.
    ZTWStrArr HeadRowBoundaries;
    TabObjFmtLineArr FootLines;
    // Foot rows + 1 entries, from above the first foot row to the bottom edge.
    ZTWStrArr FootRowBoundaries;
    TabObjFmtColGrpArr ColGroups;
    TabObjFmtLineArr BodyLines;
    TabObjFmtGridArr LineGrids;

private:
    // Member ids of the stored form; the block up to kLastReserved is the record's own.
    enum Tag : int16_t {
        kBlockCount = 690,
        kTableBeginText = 691,
        kHeadLine = 692,
        kFootLine = 693,
        kColGroup = 694,
        kBodyLine = 695,
        kLeftBoundaryText = 696,
        kRightBoundaryText = 697,
        kLineGrid = 698,
        kHeadRowBoundary = 699,
        kFootRowBoundary = 700,
        kLastReserved = 705,
    };
};
