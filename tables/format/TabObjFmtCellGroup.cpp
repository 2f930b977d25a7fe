#include "tables/format/TabObjFmtCellGroup.h"

#include "base/core/value/ZTMemberLoop.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "tables/format/TabObjFmtScores.h"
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
    int32_t rc = ZTMemberLoop::Loop(reader, [&](int16_t id) {
        int32_t member = 0;
        switch (id) {
        case kKey:
            member = reader.ReadLong(Key);
            break;
        case kPreviousKey:
            member = reader.ReadLong(PreviousKey);
            break;
        case kNextKey:
            member = reader.ReadLong(NextKey);
            break;
        case kCell:
            member = _TabObjFmtStream::ReadOwned(reader, Cells);
            break;
        default:
            member = _TabObjFmtStream::SkipReserved(reader, id, kKey, kLastReserved);
            break;
        }
        return member;
    });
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

int32_t TabObjFmtCellGroup::ContextScore(int32_t key, int32_t previous, int32_t next) const {
    return GroupContextScore(Key, PreviousKey, NextKey, key, previous, next);
}

int32_t TabObjFmtCellGroup::GetWidth() const {
    int32_t width = 0;
    for (int32_t i = 0; i < Cells.GetCount(); ++i) {
        const int32_t span = Cells.GetItem(i)->ColumnSpan;
        width += 1 + (span > 0 ? span : 0);
    }
    return width;
}

int32_t TabObjFmtCellGroup::CollectFieldIds(TabFieldIdArr &ids) const {
    ids.SetSize(0);
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < Cells.GetCount(); ++i) {
        const TabFieldIdArr &cellIds = Cells.GetItem(i)->FieldIds;
        for (int32_t j = 0; rc == 0 && j < cellIds.GetCount(); ++j)
            rc = ids.Add(cellIds.GetAt(j));
    }
    return rc;
}

bool TabObjFmtCellGroup::FieldIdsMatch(const TabFieldIdArr &ids) const {
    TabFieldIdArr own;
    if (CollectFieldIds(own) != 0 || own.GetCount() != ids.GetCount())
        return false;
    for (int32_t i = 0; i < own.GetCount(); ++i)
        if (own.GetAt(i).MatchScore(ids.GetAt(i)) <= 0)
            return false;
    return true;
}

bool TabObjFmtCellGroup::HasMultiFieldCell() const {
    for (int32_t i = 0; i < Cells.GetCount(); ++i)
        if (Cells.GetItem(i)->FieldIds.GetCount() > 1)
            return true;
    return false;
}

bool TabObjFmtCellGroup::HasJoinedCell() const {
    for (int32_t i = 0; i < Cells.GetCount(); ++i)
        if (Cells.GetItem(i)->ColumnSpan != 0)
            return true;
    return false;
}
