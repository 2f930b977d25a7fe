/*
 * Stores the text put between repeated values, filed under a field id and a line id, and scores it
 * against an asked pair. Both copy operations share Assign, and reading clears the record before
 * it dispatches on the member id. The score comes from ListSepScore, so the weights are kept in
 * one place outside this record.
 */
#include "tables/format/TabObjFmtListSep.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/value/ZTMemberLoop.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "tables/format/TabObjFmtScores.h"
#include "tables/format/_TabObjFmtStream.h"

TabObjFmtListSep::TabObjFmtListSep() = default;

TabObjFmtListSep::TabObjFmtListSep(const TabObjFmtListSep &other) : ZTStruct() {
    ZTDiscard(Assign(other), "a copy has no result to give; one short of memory stays partial");
}

TabObjFmtListSep::~TabObjFmtListSep() = default;

TabObjFmtListSep &TabObjFmtListSep::operator=(const TabObjFmtListSep &other) {
    ZTDiscard(Assign(other), "a copy has no result to give; one short of memory stays partial");
    return *this;
}

int32_t TabObjFmtListSep::Clear() {
    // The two ids are cleared to different values, 0 for the field and -1 for the line. A stream
    // that lacks one of them leaves these values in place, and MatchScore then compares against
    // them like any other id.
    FieldId = 0;
    LineId = -1;
    SeparatorText.Empty();
    return m_error = 0;
}

int32_t TabObjFmtListSep::Assign(const TabObjFmtListSep &other) {
    if (&other != this) {
        FieldId = other.FieldId;
        LineId = other.LineId;
        SeparatorText = other.SeparatorText;
    }
    return 0;
}

int32_t TabObjFmtListSep::ReadValues(ZTTagReader &reader) {
    Clear();
    int32_t rc = ZTMemberLoop::Loop(reader, [&](int16_t id) {
        int32_t member = 0;
        switch (id) {
        case kFieldId:
            member = reader.ReadLong(FieldId);
            break;
        case kLineId:
            member = reader.ReadLong(LineId);
            break;
        case kSeparatorText:
            member = reader.ReadWString(SeparatorText);
            break;
        default:
            member = _TabObjFmtStream::SkipReserved(reader, id, kFieldId, kLastReserved);
            break;
        }
        return member;
    });
    return _TabObjFmtStream::Finish(rc, m_error);
}

int32_t TabObjFmtListSep::WriteValues(ZTTagWriter &writer) {
    int32_t rc = writer.WriteLong(kFieldId, FieldId);
    if (rc == 0)
        rc = writer.WriteLong(kLineId, LineId);
    if (rc == 0)
        rc = writer.WriteWString(kSeparatorText, SeparatorText);
    return m_error = rc;
}

int32_t TabObjFmtListSep::MatchScore(int32_t fieldId, int32_t lineId) const {
    return ListSepScore(FieldId, LineId, fieldId, lineId);
}
