#include "tables/format/TabObjFmtColGroup.h"

#include "base/core/value/ZTMemberLoop.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "tables/format/TabObjFmtScores.h"
#include "tables/format/_TabObjFmtStream.h"

TabObjFmtColGroup::TabObjFmtColGroup() = default;

TabObjFmtColGroup::~TabObjFmtColGroup() = default;

int32_t TabObjFmtColGroup::Clear() {
    Key = -1;
    PreviousKey = -1;
    NextKey = -1;
    Columns.SetSize(0);
    return m_error = 0;
}

int32_t TabObjFmtColGroup::ReadValues(ZTTagReader &reader) {
    Clear();
    TabObjFmtColumn column;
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
        case kColumn:
            member = _TabObjFmtStream::ReadByValue(reader, column, Columns);
            break;
        default:
            member = _TabObjFmtStream::SkipReserved(reader, id, kKey, kLastReserved);
            break;
        }
        return member;
    });
    return _TabObjFmtStream::Finish(rc, m_error);
}

int32_t TabObjFmtColGroup::WriteValues(ZTTagWriter &writer) {
    int32_t rc = writer.WriteLong(kKey, Key);
    if (rc == 0)
        rc = writer.WriteLong(kPreviousKey, PreviousKey);
    if (rc == 0)
        rc = writer.WriteLong(kNextKey, NextKey);
    for (int32_t i = 0; rc == 0 && i < Columns.GetCount(); ++i)
        rc = writer.WriteStruct(kColumn, Columns.GetAt(i));
    return m_error = rc;
}

int32_t TabObjFmtColGroup::ContextScore(int32_t key, int32_t previous, int32_t next) const {
    return GroupContextScore(Key, PreviousKey, NextKey, key, previous, next);
}
