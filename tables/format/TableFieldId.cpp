/*
 * Holds a triple of ids that can be copied, streamed under the tags 211 to 213 and scored against
 * another triple. Both copy operations go through Assign, and reading starts from Clear, so a
 * triple read from a stream never mixes with earlier values.
 */
#include "tables/format/TableFieldId.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/value/ZTMemberLoop.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "tables/format/TabObjFmtScores.h"
#include "tables/format/_TabObjFmtStream.h"

TableFieldId::TableFieldId() = default;

TableFieldId::TableFieldId(int32_t fieldId, int32_t lineId, int32_t columnLineId)
    : FieldId(fieldId), LineId(lineId), ColumnLineId(columnLineId) {}

TableFieldId::TableFieldId(const TableFieldId &other) : ZTStruct() {
    ZTDiscard(Assign(other), "a copy has no result to give; one short of memory stays partial");
}

TableFieldId::~TableFieldId() = default;

// The result of Assign is dropped here; self-assignment is caught there and changes nothing.
TableFieldId &TableFieldId::operator=(const TableFieldId &other) {
    ZTDiscard(Assign(other), "a copy has no result to give; one short of memory stays partial");
    return *this;
}

// -1 marks an unset line id or column line id, while the field id falls back to 0, the same
// defaults as a new object has.
int32_t TableFieldId::Clear() {
    FieldId = 0;
    LineId = -1;
    ColumnLineId = -1;
    return m_error = 0;
}

// Copies the three ids only; the target keeps its own m_error.
int32_t TableFieldId::Assign(const TableFieldId &other) {
    if (&other != this) {
        FieldId = other.FieldId;
        LineId = other.LineId;
        ColumnLineId = other.ColumnLineId;
    }
    return 0;
}

// A member that the stream lacks keeps its default from Clear. Ids without a case of their own,
// such as 214 to 216, go to SkipReserved.
int32_t TableFieldId::ReadValues(ZTTagReader &reader) {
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
        case kColumnLineId:
            member = reader.ReadLong(ColumnLineId);
            break;
        default:
            member = _TabObjFmtStream::SkipReserved(reader, id, kFieldId, kLastReserved);
            break;
        }
        return member;
    });
    return _TabObjFmtStream::Finish(rc, m_error);
}

// Stops at the first failed write and keeps that code in m_error as well.
int32_t TableFieldId::WriteValues(ZTTagWriter &writer) {
    int32_t rc = writer.WriteLong(kFieldId, FieldId);
    if (rc == 0)
        rc = writer.WriteLong(kLineId, LineId);
    if (rc == 0)
        rc = writer.WriteLong(kColumnLineId, ColumnLineId);
    return m_error = rc;
}

int32_t TableFieldId::MatchScore(const TableFieldId &other) const {
    return FieldIdScore(*this, other);
}
