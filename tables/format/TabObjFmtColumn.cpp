#include "tables/format/TabObjFmtColumn.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "tables/format/_TabObjFmtStream.h"

TabObjFmtColumn::TabObjFmtColumn() = default;

TabObjFmtColumn::TabObjFmtColumn(const TabObjFmtColumn &other) : ZTStruct() {
    (void)Assign(other);
}

TabObjFmtColumn::~TabObjFmtColumn() = default;

TabObjFmtColumn &TabObjFmtColumn::operator=(const TabObjFmtColumn &other) {
    (void)Assign(other);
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
    int32_t rc = 0;
    while (rc == 0) {
        int16_t id = 0;
        uint16_t length = 0;
        rc = reader.ReadTag(id, length);
        if (rc != 0)
            break;
        switch (id) {
        case kColumnText:
            rc = reader.ReadWString(ColumnText);
            break;
        case kColumnLineId: {
            int32_t key = 0;
            rc = reader.ReadLong(key);
            if (rc == 0)
                rc = ColumnLineIds.Add(key);
            break;
        }
        case kRightBoundaryText:
            rc = reader.ReadWString(RightBoundaryText);
            break;
        default:
            rc = _TabObjFmtStream::SkipReserved(reader, id, kColumnText, kLastReserved);
            break;
        }
    }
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
