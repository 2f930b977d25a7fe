/*
 * Keeps any number of row lists, each under a number, and turns them into a tagged stream and
 * back. Two parallel arrays hold the state: entry i of m_numbers is the number of entry i of
 * m_lists, so both must grow and shrink together. The number doubles as the member id in the
 * stream, where ids 1 to 3 carry the columns of the row read last. Reading makes lists as their
 * numbers turn up, while SetRows and GetRows copy rows in and out.
 */
#include "db/ZTDataSet2GenericArrStruct.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTMemberLoop.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagStream.h"
#include "base/core/value/ZTTagWriter.h"
#include "base/core/value/ZTDataSet2.h"
#include "db/ZTDataSet2Factory.h"
#include "db/_ZTDataSetStream.h"
#include "platform/sys/Memory.h"

namespace {

// ReadValues has these ids as cases and IsListNumber excludes them, so all three change together.
constexpr _ZTDataSetColumnIds kColumnIds = {1, 2, 3};

// Passes 0 and the numbers from 4 to ZTTagEndId - 1. A list numbered 2 would be read back as a
// column type.
bool IsListNumber(int32_t number) {
    return number == 0 || (number > 3 && number < ZTTagEndId);
}

} // namespace

// --- ZTObjArrPtrArr -------------------------------------------------------------------------

// --- ZTDataSet2GenericArrStruct -------------------------------------------------------------

ZTDataSet2GenericArrStruct::ZTDataSet2GenericArrStruct(ZTDataSet2Factory *factory) : m_factory(factory) {}

ZTDataSet2GenericArrStruct::~ZTDataSet2GenericArrStruct() = default;

// Empties both arrays in one go, which keeps them paired.
void ZTDataSet2GenericArrStruct::DeleteLists() {
    m_lists.SetSize(0);
    m_numbers.FreeBlock();
}

int32_t ZTDataSet2GenericArrStruct::Clear() {
    DeleteLists();
    return ZTStruct::Clear();
}

bool ZTDataSet2GenericArrStruct::IsEmpty() const {
    return m_lists.GetCount() == 0 && m_numbers.GetCount() == 0;
}

// Gives null for a number that is not there. The list stays owned by this struct.
ZTObjArr *ZTDataSet2GenericArrStruct::GetList(int32_t number) const {
    for (int32_t i = 0; i < m_numbers.GetCount() && i < m_lists.GetCount(); ++i)
        if (m_numbers.GetAt(i) == number)
            return m_lists.GetList(i);
    return nullptr;
}

// Finds the list or makes an empty one. A null result comes with a non-zero rc, which ReadValues
// passes on.
ZTObjArr *ZTDataSet2GenericArrStruct::ListFor(int32_t number, int32_t &rc) {
    rc = 0;
    if (ZTObjArr *list = GetList(number))
        return list;
    ZTObjArr *list = psys::New<ZTObjArr>();
    if (!list) {
        rc = ZTErr::ALLOCERR;
        return nullptr;
    }
    rc = m_numbers.Add(number);
    if (rc == 0) {
        rc = m_lists.Add(list);
        if (rc)
            m_numbers.RemoveAt(m_numbers.GetCount() - 1); // numbers and lists stay in step
    }
    if (rc) {
        // Neither array holds the list at this point, so it has to be deleted here.
        psys::Delete(list);
        return nullptr;
    }
    return list;
}

int32_t ZTDataSet2GenericArrStruct::ReadValues(ZTTagReader &reader) {
    Clear();
    ZTString columnName;
    int16_t columnType = 0;
    ZTDataSet2 *current = nullptr;
    const int32_t rc = ZTMemberLoop::Loop(reader, [&](int16_t id) -> int32_t {
        switch (id) {
        case 1:
            return reader.ReadString(columnName);
        case 2:
            return reader.ReadShort(columnType);
        case 3:
            // Without a row the value stays pending, and the next tag read reports the stream
            // as malformed.
            return current ? _ZTReadDataSetColumn(reader, *current, columnName, columnType) : 0;
        // Any other id starts a new row: its value is the class name, and the id picks the list.
        // Ids 7, 7, 9 give two rows in list 7 and one in list 9.
        default: {
            current = nullptr;
            ZTString className;
            int32_t read = reader.ReadString(className);
            // ListFor overwrites read with its own result, so the one test below covers a failed
            // read as well as a failed list.
            ZTObjArr *list = read ? nullptr : ListFor(id, read);
            if (!list)
                return read;
            ZTDataSet2 *row = _ZTCreateDataSetRow(m_factory, className);
            if (!row)
                return ZTErr::ALLOCERR;
            read = list->AddOwned(row);
            if (read == 0)
                current = row;
            return read;
        }
        }
    });
    // Any result but the end marker 1 drops what was read, and Clear has to run before m_error is
    // set because it resets the status.
    if (rc != 1) {
        Clear();
        m_error = rc;
    }
    return rc;
}

// Lists go out in the order in which their numbers were added.
int32_t ZTDataSet2GenericArrStruct::WriteValues(ZTTagWriter &writer) {
    int32_t rc = 0;
    for (int32_t i = 0; rc == 0 && i < m_numbers.GetCount() && i < m_lists.GetCount(); ++i)
        rc = WriteList(m_numbers.GetAt(i), *m_lists.GetList(i), writer);
    return rc;
}

int32_t ZTDataSet2GenericArrStruct::WriteList(int32_t memberId, const ZTObjArr &rows, ZTTagWriter &writer) {
    // A number that is a column member id, or no member id at all, would read back as
    // something else.
    const int32_t rc = IsListNumber(memberId)
                           ? _ZTWriteDataSetRows(writer, static_cast<uint16_t>(memberId), kColumnIds, rows)
                           : ZTErr::SQL_BLSTRUCT;
    return m_error = rc;
}

// A missing list and a failed copy both leave out empty, and the result is 0 either way.
int32_t ZTDataSet2GenericArrStruct::GetRows(int32_t number, ZTObjArr &out) const {
    const ZTObjArr *list = GetList(number);
    if (!list)
        out.Reset(0);
    else if (out.CopyFrom(*list) != 0)
        out.Reset(0);
    return 0;
}

// Replaces the rows of an existing list or adds a new list. The result is 0 in every case; a
// failure shows only in m_error.
int32_t ZTDataSet2GenericArrStruct::SetRows(int32_t number, const ZTObjArr &rows) {
    if (!IsListNumber(number)) {
        m_error = ZTErr::SQL_BLSTRUCT;
        return 0;
    }
    if (ZTObjArr *list = GetList(number)) {
        const int32_t rc = list->CopyFrom(rows);
        if (rc)
            m_error = rc;
        return 0;
    }
    // The new list is filled before it is entered, so a failed copy leaves both arrays as they
    // were.
    ZTObjArr *list = psys::New<ZTObjArr>();
    int32_t rc = list ? list->CopyFrom(rows) : ZTErr::ALLOCERR;
    if (rc == 0)
        rc = m_numbers.Add(number);
    if (rc == 0) {
        rc = m_lists.Add(list);
        if (rc)
            m_numbers.RemoveAt(m_numbers.GetCount() - 1);
    }
    if (rc) {
        psys::Delete(list);
        m_error = rc;
    }
    return 0;
}

// Copies each list into a new one and keeps this struct's own factory.
int32_t ZTDataSet2GenericArrStruct::Assign(const ZTDataSet2GenericArrStruct &other) {
    if (&other == this)
        return 0;
    m_lists.SetSize(0);
    int32_t rc = m_numbers.CopyFrom(other.m_numbers);
    for (int32_t i = 0; rc == 0 && i < other.m_lists.GetCount(); ++i) {
        ZTObjArr *copy = psys::New<ZTObjArr>();
        rc = copy ? copy->CopyFrom(*other.m_lists.GetList(i)) : ZTErr::ALLOCERR;
        if (rc == 0)
            rc = m_lists.Add(copy);
        if (rc)
            psys::Delete(copy);
    }
    // A copy that stops halfway has more numbers than lists, so both arrays are emptied.
    if (rc)
        DeleteLists();
    return m_error = rc;
}

// Position counts: numbers 4, 5 against 5, 4 are unequal even when the rows agree.
bool ZTDataSet2GenericArrStruct::IsEqual(const ZTDataSet2GenericArrStruct &other) const {
    if (m_lists.GetCount() != other.m_lists.GetCount() || m_numbers.GetCount() != other.m_numbers.GetCount())
        return false;
    for (int32_t i = 0; i < m_lists.GetCount(); ++i) {
        const ZTObjArr &mine = *m_lists.GetList(i);
        const ZTObjArr &theirs = *other.m_lists.GetList(i);
        if (m_numbers.GetAt(i) != other.m_numbers.GetAt(i) || mine.GetCount() != theirs.GetCount() ||
            !_ZTAllRowsFound(theirs, mine))
            return false;
    }
    return true;
}
