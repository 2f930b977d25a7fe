/*
 * Resets, fills and copies the layout record of one row or column. Refs holds one group reference
 * per criterion level, so Reset must size it before SetRef can store anything.
 */
#include "tables/builder/TBDInfo3.h"

int32_t TBDInfo3::Reset(uint16_t criterionCount) {
    Band = 0;
    Criterion = 0;
    Field = 0;
    Line = 0;
    SubTableBand = 0;
    SubTableExtent = 0;
    ColumnFieldBand = 0;
    FieldId = 0;
    Body = 0;
    ColumnGroupKey = 0;
    GroupRowLevel = -1;
    FirstLineId = -1;
    LastLineId = -1;
    Refs.SetSize(0);
    const TBCRef3 cleared;
    for (int32_t i = 0; i < criterionCount; ++i)
        if (int32_t rc = Refs.Add(cleared))
            return rc;
    return 0;
}

// With keepPositions only key and records go; Position and Running survive.
void TBDInfo3::ClearRefs(bool keepPositions) {
    for (int32_t i = 0; i < Refs.GetCount(); ++i) {
        if (keepPositions)
            Refs[i].ClearGroup();
        else
            Refs[i].Clear();
    }
}

// The node's level is the index into Refs. With two references, level 1 is stored and level 2 is
// ignored, as is a cursor without a node.
void TBDInfo3::SetRef(const TBDIter3 &cursor) {
    if (cursor.Node && cursor.Node->Level < Refs.GetCount())
        Refs[cursor.Node->Level].Set(cursor);
}

int32_t TBDInfo3::Assign(const TBDInfo3 &other) {
    if (&other == this)
        return 0;
    Band = other.Band;
    Criterion = other.Criterion;
    Field = other.Field;
    Line = other.Line;
    SubTableBand = other.SubTableBand;
    SubTableExtent = other.SubTableExtent;
    ColumnFieldBand = other.ColumnFieldBand;
    GroupRowLevel = other.GroupRowLevel;
    FirstLineId = other.FirstLineId;
    LastLineId = other.LastLineId;
    FieldId = other.FieldId;
    Body = other.Body;
    ColumnGroupKey = other.ColumnGroupKey;
    return Refs.CopyFrom(other.Refs);
}
