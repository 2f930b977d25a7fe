/*
 * Turns three row lists into a tagged stream and back. Writing puts each list under its own member
 * id and the columns of its rows under three further ids. Reading carries state from member to
 * member: a class name makes the current row, then a column name and a column type wait until the
 * value member stores them into that row.
 */
#include "db/ZTDataSet2ArrStruct.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTMemberLoop.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "base/core/value/ZTDataSet2.h"
#include "db/ZTDataSet2Factory.h"
#include "db/_ZTDataSetStream.h"

namespace {

// The ids of column name, type and value. They must differ from the list ids 1 to 3 and agree with
// the cases in ReadValues.
constexpr _ZTDataSetColumnIds kColumnIds = {4, 5, 6};

} // namespace

ZTDataSet2ArrStruct::ZTDataSet2ArrStruct(ZTDataSet2Factory *factory) : m_factory(factory) {}

ZTDataSet2ArrStruct::~ZTDataSet2ArrStruct() = default;

int32_t ZTDataSet2ArrStruct::Clear() {
    list1.Reset(0);
    list2.Reset(0);
    list3.Reset(0);
    return ZTStruct::Clear();
}

bool ZTDataSet2ArrStruct::IsEmpty() const {
    return list1.GetCount() == 0 && list2.GetCount() == 0 && list3.GetCount() == 0;
}

int32_t ZTDataSet2ArrStruct::ReadValues(ZTTagReader &reader) {
    Clear();
    ZTObjArr *lists[] = {&list1, &list2, &list3};
    ZTString columnName;
    int16_t columnType = 0;
    ZTDataSet2 *current = nullptr;
    const int32_t rc = ZTMemberLoop::Loop(reader, [&](int16_t id) -> int32_t {
        switch (id) {
        case 1:
        case 2:
        case 3: {
            current = nullptr;
            ZTString className;
            int32_t read = reader.ReadString(className);
            if (read)
                return read;
            ZTDataSet2 *row = _ZTCreateDataSetRow(m_factory, className);
            if (!row)
                return ZTErr::WEBSERVICE_DATA_ERR;
            // Member id 2 selects lists[1], which is list2.
            read = lists[id - 1]->AddOwned(row);
            // The list owns the row; current only points at it for the columns that follow.
            if (read == 0)
                current = row;
            return read;
        }
        case 4:
            return reader.ReadString(columnName);
        case 5:
            return reader.ReadShort(columnType);
        case 6:
            // Without a row the value stays pending, and the next tag read reports the stream
            // as malformed.
            return current ? _ZTReadDataSetColumn(reader, *current, columnName, columnType) : 0;
        default:
            return ZTMemberLoop::kUnknownMember;
        }
    });
    // Only 1, the end marker, keeps the rows. The error is stored after Clear because Clear sets
    // the status back to 0.
    if (rc != 1) {
        Clear();
        m_error = rc;
    }
    return rc;
}

// Stops at the first list that fails; the lists after it are not written.
int32_t ZTDataSet2ArrStruct::WriteValues(ZTTagWriter &writer) {
    int32_t rc = WriteList(1, list1, writer);
    if (rc == 0)
        rc = WriteList(2, list2, writer);
    if (rc == 0)
        rc = WriteList(3, list3, writer);
    return rc;
}

int32_t ZTDataSet2ArrStruct::WriteList(int32_t memberId, const ZTObjArr &rows, ZTTagWriter &writer) {
    const int32_t rc = _ZTWriteDataSetRows(writer, static_cast<uint16_t>(memberId), kColumnIds, rows);
    return m_error = rc;
}

int32_t ZTDataSet2ArrStruct::Assign(const ZTDataSet2ArrStruct &other) {
    if (&other == this)
        return 0;
    int32_t rc = list1.CopyFrom(other.list1);
    if (rc == 0)
        rc = list2.CopyFrom(other.list2);
    if (rc == 0)
        rc = list3.CopyFrom(other.list3);
    // A null factory is filled from other whatever the copying returned.
    if (!m_factory)
        m_factory = other.m_factory;
    return m_error = rc;
}

// Rows may stand in a different order. The counts are compared as well because the search runs one
// way only and would accept a longer list in other.
bool ZTDataSet2ArrStruct::IsEqual(const ZTDataSet2ArrStruct &other) const {
    const ZTObjArr *mine[] = {&list1, &list2, &list3};
    const ZTObjArr *theirs[] = {&other.list1, &other.list2, &other.list3};
    for (int32_t i = 0; i < 3; ++i)
        if (mine[i]->GetCount() != theirs[i]->GetCount() || !_ZTAllRowsFound(*mine[i], *theirs[i]))
            return false;
    return true;
}
