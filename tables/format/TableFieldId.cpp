#include "tables/format/TableFieldId.h"

#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "tables/format/TabObjFmtScores.h"
#include "tables/format/_TabObjFmtStream.h"

TableFieldId::TableFieldId() = default;

TableFieldId::TableFieldId(int32_t fieldId, int32_t lineId, int32_t columnLineId)
    : FieldId(fieldId), LineId(lineId), ColumnLineId(columnLineId) {}

TableFieldId::TableFieldId(const TableFieldId &other) : ZTStruct() {
    (void)Assign(other);
}

TableFieldId::~TableFieldId() = default;

TableFieldId &TableFieldId::operator=(const TableFieldId &other) {
    (void)Assign(other);
    return *this;
}

int32_t TableFieldId::Clear() {
    FieldId = 0;
    LineId = -1;
    ColumnLineId = -1;
    return m_error = 0;
}

int32_t TableFieldId::Assign(const TableFieldId &other) {
    if (&other != this) {
        FieldId = other.FieldId;
        LineId = other.LineId;
        ColumnLineId = other.ColumnLineId;
    }
    return 0;
}

int32_t TableFieldId::ReadValues(ZTTagReader &reader) {
    Clear();
    int32_t rc = 0;
    while (rc == 0) {
        int16_t id = 0;
        uint16_t length = 0;
        rc = reader.ReadTag(id, length);
        if (rc != 0)
            break;
        switch (id) {
        case kFieldId:
            rc = reader.ReadLong(FieldId);
            break;
        case kLineId:
            rc = reader.ReadLong(LineId);
            break;
        case kColumnLineId:
            rc = reader.ReadLong(ColumnLineId);
            break;
        default:
            rc = _TabObjFmtStream::SkipReserved(reader, id, kFieldId, kLastReserved);
            break;
        }
    }
    return _TabObjFmtStream::Finish(rc, m_error);
}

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
