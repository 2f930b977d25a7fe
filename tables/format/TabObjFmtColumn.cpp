#include "tables/format/TabObjFmtColumn.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/value/ZTMemberLoop.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "tables/format/_TabObjFmtStream.h"

TabObjFmtColumn::TabObjFmtColumn() = default;

TabObjFmtColumn::TabObjFmtColumn(const TabObjFmtColumn &other) : ZTStruct() {
    ZTDiscard(Assign(other), "a copy has no result to give; one short of memory stays partial");
}

TabObjFmtColumn::~TabObjFmtColumn() = default;

TabObjFmtColumn &TabObjFmtColumn::operator=(const TabObjFmtColumn &other) {
    ZTDiscard(Assign(other), "a copy has no result to give; one short of memory stays partial");
    return *this;
}

int32_t TabObjFmtColumn::Clear() {
    ColumnLineIds.FreeBlock();
    ColumnText.Empty();
    RightBoundaryText.Empty();
    return m_error = 0;
}

int32_t TabObjFmtColumn::Assign(const TabObjFmtColumn &other) {
    if (&other == this)
        return 0;
    ColumnText = other.ColumnText;
    RightBoundaryText = other.RightBoundaryText;
    return ColumnLineIds.CopyFrom(other.ColumnLineIds);
}

int32_t TabObjFmtColumn::ReadValues(ZTTagReader &reader) {
    Clear();
    int32_t rc = ZTMemberLoop::Loop(reader, [&](int16_t id) {
        int32_t member = 0;
        switch (id) {
        case kColumnText:
            member = reader.ReadWString(ColumnText);
            break;
        case kColumnLineId: {
            int32_t key = 0;
            member = reader.ReadLong(key);
            if (member == 0)
                member = ColumnLineIds.Add(key);
            break;
        }
        case kRightBoundaryText:
            member = reader.ReadWString(RightBoundaryText);
            break;
        default:
            member = _TabObjFmtStream::SkipReserved(reader, id, kColumnText, kLastReserved);
            break;
        }
        return member;
    });
    return _TabObjFmtStream::Finish(rc, m_error);
}

int32_t TabObjFmtColumn::WriteValues(ZTTagWriter &writer) {
    int32_t rc = writer.WriteWString(kColumnText, ColumnText);
    if (rc == 0 && !RightBoundaryText.IsEmpty())
        rc = writer.WriteWString(kRightBoundaryText, RightBoundaryText);
    for (int32_t i = 0; rc == 0 && i < ColumnLineIds.GetCount(); ++i)
        rc = writer.WriteLong(kColumnLineId, ColumnLineIds.GetAt(i));
    return m_error = rc;
}
