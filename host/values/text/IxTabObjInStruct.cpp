/*
 * Streams a host table object to and from its tagged form, working directly on the arrays of the
 * owning table. Writing puts out the marker, then the rows, columns, cells, attributes and slugs,
 * and stops at the first failure. Reading appends an element for every row, column or cell member
 * it meets, so the order of the cells in the stream becomes their grid index. The cell count is
 * compared with the grid only once the whole value has been read.
 */
#include "host/values/text/IxTabObjInStruct.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ZTBuffer.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "base/core/string/ZTString.h"
#include "host/values/scheme/InValueReader.h"
#include "host/values/scheme/InValueWriter.h"
#include "host/values/text/InTableAttributes.h"
#include "host/values/text/IxTabObjInImpl.h"
#include "platform/sys/Memory.h"

#include <new>

namespace IxTabObjInStructIds {
// These numbers are the stored format, so changing one makes existing streams unreadable. They
// must also stay at or below 32767: the read loop passes ids as int16_t, and a larger one would
// arrive negative and match no case.
enum : uint16_t {
    kMarker = 0xFFE,
    kRow = 1001,
    kColumn = 1002,
    kCell = 1003,
    kAttrKind = 1004,
    kAttr = 1005,
    kSlug = 1007
};
// Which layout model wrote the value.
constexpr const char *kLibraryMarker = "INDESIGN";

// A new element of the array's class, appended and read from the pending nested member.
template <class T, class Arr, class... Args> int32_t ReadElement(Arr &array, ZTTagReader &reader, Args... args) {
    T *element = psys::New<T>(args...);
    if (!element)
        return ZTErr::ALLOCERR;
    // The element is deleted here only when Add fails. After a successful Add it belongs to the
    // array, so a failed read below leaves it there.
    if (int32_t rc = array.Add(element)) {
        psys::Delete(element);
        return rc;
    }
    return reader.ReadStruct(*element);
}
} // namespace IxTabObjInStructIds

IxTabObjInStruct::~IxTabObjInStruct() = default;

int32_t IxTabObjInStruct::Clear() {
    return m_owner.Clear();
}

int32_t IxTabObjInStruct::ReadValues(ZTTagReader &reader) {
    using namespace IxTabObjInStructIds;
    IxTabObjInImpl &table = m_owner;
    // Declared outside the loop because a kind and its attribute arrive as separate members, in
    // separate calls of the lambda.
    InTableAttributes::Reader attrs(table.attributes);
    InValueReader::Begin(*this);
    int32_t rc = InValueReader::Loop(reader, [&](int16_t id) -> int32_t {
        switch (id) {
        case kRow:
            // The size and the kind 0 are starting values, set before the row's own members are
            // read.
            return ReadElement<InTableRow>(table.rows, reader, IxTabObjInImpl::kDefaultSize, int16_t(0));
        case kColumn:
            return ReadElement<InTableCol>(table.columns, reader, IxTabObjInImpl::kDefaultSize);
        case kCell:
            return ReadElement<InTableCell>(table.cells, reader);
        case kAttrKind:
            return attrs.ReadKind(reader);
        case kAttr:
            return attrs.ReadAttribute(reader);
        case kSlug:
            return InValueReader::AddSlug(reader, table.slugs);
        default:
            return InValueReader::kUnknownMember;
        }
    });
    // Everything reached by column and row relies on one cell per grid position; a stream
    // that does not hold that is refused rather than read as it stands.
    if (rc == 1 && int64_t(table.cells.GetCount()) != int64_t(table.rows.GetCount()) * table.columns.GetCount())
        rc = ZTErr::SQL_BLSTRUCT;
    return InValueReader::Finish(*this, rc);
}

int32_t IxTabObjInStruct::WriteValues(ZTTagWriter &writer) {
    using namespace IxTabObjInStructIds;
    IxTabObjInImpl &table = m_owner;
    int32_t rc = writer.WriteString(kMarker, ZTString(kLibraryMarker));
    for (int32_t i = 0; rc == 0 && i < table.rows.GetCount(); ++i)
        rc = writer.WriteStruct(kRow, *table.rows.GetAt(i));
    for (int32_t i = 0; rc == 0 && i < table.columns.GetCount(); ++i)
        rc = writer.WriteStruct(kColumn, *table.columns.GetAt(i));
    for (int32_t i = 0; rc == 0 && i < table.cells.GetCount(); ++i)
        rc = writer.WriteStruct(kCell, *table.cells.GetAt(i));
    if (rc == 0)
        rc = InTableAttributes::Write(table.attributes, writer, kAttrKind, kAttr);
    if (rc == 0) {
        InValueWriter out(writer);
        rc = out.Slugs(kSlug, table.slugs);
    }
    // The result is kept in m_error as well as returned.
    return m_error = rc;
}
