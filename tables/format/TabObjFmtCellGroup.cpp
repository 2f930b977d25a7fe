#include "tables/format/TabObjFmtCellGroup.h"

#include "base/core/stream/ZTTagReader.h"
#include "base/core/stream/ZTTagWriter.h"
#include "tables/format/_TabObjFmtStream.h"

TabObjFmtCellGroup::TabObjFmtCellGroup() = default;

TabObjFmtCellGroup::~TabObjFmtCellGroup() = default;

int32_t TabObjFmtCellGroup::Clear() {
    Key = -1;
    PreviousKey = -1;
    NextKey = -1;
    Cells.SetSize(0);
    return m_error = 0;
}

int32_t TabObjFmtCellGroup::ReadValues(ZTTagReader &reader) {
    Clear();
    int32_t rc = 0;
    while (rc == 0) {
        int16_t id = 0;
        uint16_t length = 0;
        rc = reader.ReadTag(id, length);
        if (rc != 0)
            break;
        switch (id) {
        case kKey:
            rc = reader.ReadLong(Key);
            break;
        case kPreviousKey:
            rc = reader.ReadLong(PreviousKey);
            break;
        case kNextKey:
            rc = reader.ReadLong(NextKey);
            break;
        case kCell:
            rc = _TabObjFmtStream::ReadOwned(reader, Cells);
            break;
        default:
            rc = _TabObjFmtStream::SkipReserved(reader, id, kKey, kLastReserved);
            break;
        }
    }
    return _TabObjFmtStream::Finish(rc, m_error);
}

int32_t TabObjFmtCellGroup::WriteValues(ZTTagWriter &writer) {
    int32_t rc = writer.WriteLong(kKey, Key);
    if (rc == 0)
        rc = writer.WriteLong(kPreviousKey, PreviousKey);
    if (rc == 0)
        rc = writer.WriteLong(kNextKey, NextKey);
    for (int32_t i = 0; rc == 0 && i < Cells.GetCount(); ++i)
        rc = writer.WriteStruct(kCell, *Cells.GetItem(i));
    return m_error = rc;
}
