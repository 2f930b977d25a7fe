/*
 * Turns lists of table rows into tagged stream entries and puts such entries back into rows.
 * Writing sends the row's class name first and then its non-empty columns; reading makes a row
 * from that name through the factory and fills one column per call. Both directions reach the
 * row's members by column index through ColumnAddress, so the column type decides how the memory
 * behind the pointer is read or written. The last function compares two such lists by key.
 */
#include "db/_ZTDataSetStream.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTBlob.h"
#include "base/core/value/ZTDataSet2.h"
#include "base/core/value/ZTDataSetKeyComparator.h"
#include "base/core/value/ZTDatum.h"
#include "db/SQLAccess.h"
#include "db/ZTDataSet2Factory.h"

#include <cxxabi.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <typeinfo>

ZTString _ZTDataSetClassName(const ZTDataSet2 &row) {
    const char *raw = typeid(row).name();
    int status = 0;
    char *demangled = abi::__cxa_demangle(raw, nullptr, nullptr, &status);
    // When demangling fails the raw name is used: "7komData" loses its length digit below and ends
    // as "KomData", the same as the demangled form would give.
    const char *name = status == 0 && demangled ? demangled : raw;
    if (std::strncmp(name, "class ", 6) == 0)
        name += 6;
    while (*name >= '0' && *name <= '9')
        ++name;
    // The copy must be made before the free, because name may point into the demangled buffer.
    ZTString text(name);
    std::free(demangled);
    if (!text.IsEmpty())
        text.SetAt(static_cast<char>(std::toupper(text.GetAt(0))), 0);
    return text;
}

ZTDataSet2 *_ZTCreateDataSetRow(ZTDataSet2Factory *factory, const ZTString &name) {
    if (!factory)
        return nullptr;
    ZTDataSet2 *row = factory->CreateByName(name);
    // An empty name gives a zero character, which fails the range test, so no second lookup is
    // tried.
    const char first = name.IsEmpty() ? '\0' : name.GetAt(0);
    if (row || first < 'A' || first > 'Z')
        return row;
    ZTString registered(name);
    registered.SetAt(static_cast<char>(first - 'A' + 'a'), 0);
    return factory->CreateByName(registered);
}

namespace {

// The column's value as the stream carries it; *empty when nothing is written for it.
int32_t WriteColumn(ZTTagWriter &writer, const ZTDataSet2 &row, int32_t i, const _ZTDataSetColumnIds &ids) {
    // A column without an address and a column with an empty value both return 0 with nothing
    // written, so a reader sees no trace of them and leaves its own member as it was.
    const int32_t type = row.ColumnType(i);
    void *p = row.ColumnAddress(i);
    if (!p)
        return 0;
    // Decide what goes out before anything is written, so an unsupported type writes nothing.
    bool empty = false;
    ZTString text;
    switch (type) {
    case SQL_BIND_SHORT:
        empty = *static_cast<int16_t *>(p) == 0;
        break;
    case SQL_BIND_INT:
        empty = *static_cast<int32_t *>(p) == 0;
        break;
    case SQL_BIND_FLOAT:
    case SQL_BIND_DOUBLE:
        empty = *static_cast<double *>(p) == 0.0;
        break;
    case SQL_BIND_STRING:
    case SQL_BIND_NUMBER:
        text = row.GetText(i);
        empty = text.IsEmpty();
        break;
    case SQL_BIND_DATE:
    case SQL_BIND_TIME:
    case SQL_BIND_DATETIME: {
        const ZTDatum &date = *static_cast<ZTDatum *>(p);
        // A date that is not null but has no text form counts as empty too.
        empty = date.IsNull() || row.GetText(i).IsEmpty();
        if (!empty) {
            if (type == SQL_BIND_DATE)
                date.Format(text, "%Y-%m-%d");
            else
                text = date.FormatIso(true);
        }
        break;
    }
    case SQL_BIND_BLOB:
        // A blob is never treated as empty, so its three entries go out even when it holds no
        // data.
        break;
    case SQL_BIND_WSTRING:
        empty = static_cast<ZTWString *>(p)->IsEmpty();
        break;
    default:
        return ZTErr::DB_TYPEUNDEF;
    }
    if (empty)
        return 0;

    // Name and type precede the value because _ZTReadDataSetColumn needs both to find the target
    // member and the way to read it.
    int32_t rc = writer.WriteString(ids.name, row.ColumnName(i));
    if (rc == 0)
        rc = writer.WriteShort(ids.type, static_cast<int16_t>(type));
    if (rc)
        return rc;
    switch (type) {
    case SQL_BIND_SHORT:
        return writer.WriteShort(ids.value, *static_cast<int16_t *>(p));
    case SQL_BIND_INT:
        return writer.WriteLong(ids.value, *static_cast<int32_t *>(p));
    case SQL_BIND_FLOAT:
    case SQL_BIND_DOUBLE:
        return writer.WriteDouble(ids.value, *static_cast<double *>(p));
    case SQL_BIND_BLOB:
        return writer.WriteBlob(ids.value, *static_cast<ZTBlob *>(p));
    case SQL_BIND_WSTRING:
        return writer.WriteWString(ids.value, *static_cast<ZTWString *>(p));
    default:
        return writer.WriteString(ids.value, text);
    }
}

} // namespace

// A row whose columns are all empty still leaves its class name entry, so the number of rows
// survives the stream.
int32_t _ZTWriteDataSetRows(ZTTagWriter &writer, uint16_t rowId, const _ZTDataSetColumnIds &ids, const ZTObjArr &rows) {
    int32_t rc = 0;
    for (int32_t r = 0; rc == 0 && r < rows.GetCount(); ++r) {
        const auto *row = dynamic_cast<const ZTDataSet2 *>(rows.GetAt(r));
        if (!row)
            continue;
        rc = writer.WriteString(rowId, _ZTDataSetClassName(*row));
        for (int32_t i = 0; rc == 0 && i < row->ColumnCount(); ++i)
            rc = WriteColumn(writer, *row, i, ids);
    }
    return rc;
}

int32_t _ZTReadDataSetColumn(ZTTagReader &reader, ZTDataSet2 &row, const ZTString &name, int16_t type) {
    const int32_t i = row.FindColumn(name.GetText());
    // An unknown column or a changed type is no error: the value is passed over so that the reader
    // can go on with the next entry, and the member keeps its content.
    if (i < 0 || row.ColumnType(i) != type)
        return reader.SkipValue();
    void *p = row.ColumnAddress(i);
    if (!p)
        return reader.SkipValue();
    switch (type) {
    case SQL_BIND_SHORT:
        return reader.ReadShort(*static_cast<int16_t *>(p));
    case SQL_BIND_INT:
        return reader.ReadLong(*static_cast<int32_t *>(p));
    case SQL_BIND_FLOAT:
    case SQL_BIND_DOUBLE:
        return reader.ReadDouble(*static_cast<double *>(p));
    case SQL_BIND_BLOB:
        return reader.ReadBlob(*static_cast<ZTBlob *>(p));
    case SQL_BIND_STRING:
    case SQL_BIND_DATE:
    case SQL_BIND_TIME:
    case SQL_BIND_DATETIME:
    case SQL_BIND_NUMBER: {
        // Dates and numbers travel as text, so the row converts them itself instead of having its
        // member written directly; a failed read leaves the column untouched.
        ZTString text;
        int32_t rc = reader.ReadString(text);
        return rc ? rc : row.SetFromText(i, text.GetText());
    }
    case SQL_BIND_WSTRING: {
        ZTWString text;
        int32_t rc = reader.ReadWString(text);
        return rc ? rc : row.SetValue(i, text);
    }
    default:
        return ZTErr::DB_TYPEUNDEF;
    }
}

// The test runs one way and does not count: two equal rows may match the same row of `in`, and an
// empty `rows` gives true.
bool _ZTAllRowsFound(const ZTObjArr &rows, const ZTObjArr &in) {
    const ZTDataSetKeyComparator byKey;
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        if (in.FindWith(*rows.GetAt(i), &byKey) < 0)
            return false;
    return true;
}
