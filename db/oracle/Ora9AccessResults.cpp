// The result side of the Oracle cursor: describing and defining result columns, fetching,
// column information, typed values and the output parameters of procedure calls.
#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/stream/ChunkReader.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTUtf8.h"
#include "base/core/value/ZTBlob.h"
#include "base/core/value/ZTDatum.h"
#include "base/core/value/ZTMemo.h"
#include "base/core/value/ZTNumber.h"
#include "db/SQLOutParam.h"
#include "db/oracle/Ora9Access.h"
#include "db/oracle/Ora9Column.h"
#include "db/oracle/Ora9DB.h"
#include "db/oracle/OracleClient.h"
#include "db/oracle/_O9FldArr.h"
#include "platform/sys/Memory.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <string>

namespace {

// Return code that IsNull, BeginGetValue and ReadOutParams take to mean a NULL value. They test
// for it before CheckColumnCode, which would otherwise turn a NULL into an error.
constexpr uint16_t kNullColumn = 1405;
// Declared type code of a numeric column. It is compared with the declared type, while the SQLT_
// constants are compared with the defined one. DescribeColumns asks for precision and scale, and
// the number conversions accept text, only for this code.
constexpr int16_t kDeclaredNumber = 2;
// Number columns read as text: sign, 38 digits, point and room to spare.
constexpr int32_t kNumberTextSize = 42;
// Memo lines are closed at this length.
constexpr int32_t kMemoLineLimit = 1020;
// Output parameters of text kinds.
constexpr int32_t kOutTextSize = 2001;
// Rows fetched at once: as many as fit this many bytes of values, at most kArrayRowsMax.
constexpr int32_t kArrayBytes = 128 * 1024;
// Upper bound on rows per client call. With rows of 500 bytes, 131072 / 500 gives 262 and is cut
// to 128; with 2000 bytes it gives 65; a row wider than 131072 bytes gives 0 and is raised to 1,
// which means row by row.
constexpr int32_t kArrayRowsMax = 128;

// UTF-16 units at any address of the row buffer (values need not be aligned there).
ZTWString UnitsAt(const void *data, size_t count) {
    // The count is in UTF-16 units, not bytes, so a caller that has a byte length must halve it
    // first, as DescribeColumns does for column names. Each unit is copied with memcpy because a
    // char16_t read at an odd address would be undefined.
    ZTWString text;
    text.Reserve(static_cast<int32_t>(count));
    const auto *bytes = static_cast<const unsigned char *>(data);
    for (size_t i = 0; i < count; ++i) {
        char16_t unit;
        std::memcpy(&unit, bytes + 2 * i, 2);
        text.AppendChar(unit);
    }
    return text;
}

// "%f" without trailing zeros and then without a trailing point.
std::string DoubleText(double value) {
    // The longest "%f" text of a finite double has a sign, 309 digits, the point and six decimals,
    // 317 characters in all, so 400 bytes hold any value.
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%f", value);
    std::string text(buffer);
    // Zeros go first and the point second, so that zeros before the point survive: 1.5 is printed
    // as "1.500000" and becomes "1.5", 100 is printed as "100.000000" and becomes "100." and then
    // "100". A value that rounds to zero at six decimals comes out as "0".
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    while (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

// The length is narrowed to 16 bits. That fits the texts of DoubleText, which stay under 400
// characters, but it is no general conversion for long strings.
ZTString ShortText(const std::string &text) {
    return ZTString(text.c_str(), static_cast<uint16_t>(text.size()));
}

// Calls f for every byte of a gathered value, in order.
template <class F> void ForEachByte(const ChunkList &chunks, F f) {
    // Goes through the pieces as the client delivered them, without joining them into one block
    // first. Piece borders mean nothing to the value, so a caller that needs more than one byte at
    // a time must keep its own state between calls.
    for (int32_t i = 0; i < chunks.GetChunkCount(); ++i) {
        const void *data = nullptr;
        const int32_t n = chunks.GetChunk(i, data);
        const auto *bytes = static_cast<const unsigned char *>(data);
        for (int32_t k = 0; k < n; ++k)
            f(bytes[k]);
    }
}

// Calls f for every UTF-16 unit of a gathered value; an odd last byte is dropped.
template <class F> void ForEachUnit(const ChunkList &chunks, F f) {
    // The first byte of a pair is remembered outside the callback because a unit can be split
    // between two chunks: with chunks of 3 and 5 bytes, the second unit takes its first byte from
    // the end of one chunk and its second from the start of the next.
    bool haveLow = false;
    unsigned char low = 0;
    ForEachByte(chunks, [&](unsigned char b) {
        if (!haveLow) {
            low = b;
            haveLow = true;
            return;
        }
        haveLow = false;
        const unsigned char pair[2] = {low, b};
        char16_t unit;
        std::memcpy(&unit, pair, 2);
        f(unit);
    });
}

// One unit always becomes exactly one byte: ASCII passes unchanged, other units go through the
// merged code page, and a unit without a counterpart there becomes '?'. Memo lines therefore count
// the same number of characters before and after.
char UnitToByte(char16_t unit) {
    if (unit < 128)
        return static_cast<char>(unit);
    const uint8_t b = ZTUnitToCodePage(unit, ZTCodePageMerged);
    return b ? static_cast<char>(b) : '?';
}

} // namespace

// --- column records ---

int32_t Ora9Access::AllocColumns(int16_t count) {
    // The previous records and buffers go first, so a failure further down leaves the cursor with
    // no columns instead of stale ones. A count of zero or less is no error and ends in the same
    // empty state.
    FreeColumns();
    if (count <= 0)
        return 0;
    void *block = psys::Alloc(sizeof(Ora9Column) * static_cast<size_t>(count));
    if (!block)
        return ZTErr::ALLOCERR;
    // The block is raw memory: the records are constructed in place here and destroyed one by one
    // in FreeColumns, which relies on m_columnCount. The block must not move afterwards, because
    // the client is given addresses inside the records (indicator, length, code) and the records
    // themselves as callback contexts.
    m_columns = static_cast<Ora9Column *>(block);
    for (int16_t i = 0; i < count; ++i)
        ::new (static_cast<void *>(m_columns + i)) Ora9Column();
    m_columnCount = count;
    return 0;
}

// Brings the whole result side back to its initial state, also when only part of it was set up.
// The row buffer and the indicator arrays are sized for the columns and row count of one
// statement, so they must go together with the records.
void Ora9Access::FreeColumns() {
    if (m_columns) {
        for (int16_t i = 0; i < m_columnCount; ++i)
            m_columns[i].~Ora9Column();
        psys::Free(m_columns);
    }
    m_columns = nullptr;
    m_columnCount = 0;
    psys::Free(m_rowBuffer);
    m_rowBuffer = nullptr;
    m_rowSize = 0;
    psys::Free(m_arrayIndicators);
    m_arrayIndicators = nullptr;
    // Back to row by row. DefineOutParams depends on this: it allocates its records through
    // AllocColumns and then binds single values, with indicator, length and code inside the record
    // and not in arrays.
    m_arrayRows = 1;
    m_arrayCount = 0;
    m_arrayNext = 0;
    m_clientEnded = 0;
}

// Drops the long-text buffer too, which ColumnText allocates again on demand. The memo line buffer
// stays, so it can serve the next statement.
void Ora9Access::ReleaseResults() {
    FreeColumns();
    psys::Free(m_longText);
    m_longText = nullptr;
    m_rowsFetched = 0;
    m_rowCurrent = 0;
}

// --- describe and define ---

int32_t Ora9Access::DescribeColumns() {
    const OciEntryPoints &oci = OciCalls();
    OCIError *err = m_conn->GetErrorHandle();
    ub4 count = 0;
    int32_t rc = CheckStatus(oci.OCIAttrGet(m_stmt, OCI_HTYPE_STMT, &count, nullptr, OCI_ATTR_PARAM_COUNT, err));
    // Columns are indexed with int16_t throughout the cursor, so a larger count could not be
    // addressed and is refused before it is narrowed.
    if (rc == 0 && count > 32767)
        rc = ZTErr::SQL_TYPEUNSUP;
    // Descriptions are collected here first and the records are allocated in one go afterwards, so
    // that a column that cannot be described leaves no half-filled record behind. Client positions
    // start at 1, the indexes of the array and of the records at 0.
    _O9FldArr fields;
    for (ub4 position = 1; rc == 0 && position <= count; ++position) {
        void *param = nullptr;
        rc = CheckStatus(oci.OCIParamGet(m_stmt, OCI_HTYPE_STMT, err, &param, position));
        ub2 type = 0;
        ub2 size = 0;
        sb2 precision = 0;
        sb1 scale = 0;
        OraText *name = nullptr;
        ub4 nameLength = 0;
        if (rc == 0)
            rc = CheckStatus(oci.OCIAttrGet(param, OCI_DTYPE_PARAM, &type, nullptr, OCI_ATTR_DATA_TYPE, err));
        if (rc == 0)
            rc = CheckStatus(oci.OCIAttrGet(param, OCI_DTYPE_PARAM, &size, nullptr, OCI_ATTR_DATA_SIZE, err));
        if (rc == 0)
            rc = CheckStatus(oci.OCIAttrGet(param, OCI_DTYPE_PARAM, &name, &nameLength, OCI_ATTR_NAME, err));
        if (rc == 0 && type == kDeclaredNumber) {
            rc = CheckStatus(oci.OCIAttrGet(param, OCI_DTYPE_PARAM, &precision, nullptr, OCI_ATTR_PRECISION, err));
            if (rc == 0)
                rc = CheckStatus(oci.OCIAttrGet(param, OCI_DTYPE_PARAM, &scale, nullptr, OCI_ATTR_SCALE, err));
        }
        if (rc)
            break;
        _O9Fld field;
        field.dataSize = size;
        field.declaredType = static_cast<int16_t>(type);
        field.precision = precision;
        field.scale = scale;
        // In wide mode the client gives the name in UTF-16 with its length in bytes, hence the
        // division by 2, and it is stored as UTF-8. Otherwise the bytes are stored as they come,
        // cut to the longest length a ZTString can have. Both GetColumnName methods make the same
        // distinction when reading it.
        if (name && nameLength) {
            if (IsWide())
                field.name = ZTWStringToUTF8(UnitsAt(name, nameLength / 2));
            else
                field.name.AssignCount(
                    reinterpret_cast<const char *>(name),
                    static_cast<uint16_t>(nameLength > ZTStringMaxLength ? ZTStringMaxLength : nameLength));
        }
        rc = fields.Add(field);
    }
    if (rc == 0)
        rc = AllocColumns(static_cast<int16_t>(count));
    const bool wide = IsWide();
    for (int16_t i = 0; rc == 0 && i < m_columnCount; ++i) {
        const _O9Fld &f = fields.GetAt(i);
        Ora9Column &c = m_columns[i];
        c.name = f.name;
        c.declaredType = f.declaredType;
        if (f.declaredType == kDeclaredNumber) {
            c.precision = static_cast<uint16_t>(f.precision);
            c.scale = f.scale;
        }
        const int32_t size = f.dataSize;
        // Reduces the many declared types to a few defined ones, which are all the value
        // conversions know. The buffer length chosen here also decides the layout of the row
        // buffer and how ColumnInteger64 reads the value. A type without a case makes the describe
        // fail, and no columns are left.
        switch (f.declaredType) {
        case 1:
        case 5:
        case 96:
        case 97:
            c.definedType = SQLT_CHR;
            // One character more than the declared size, so that a value of full length still
            // leaves room for the terminating zero that Fetch and ServeArrayRow write in narrow
            // mode. GetColumnLength takes this one off again.
            c.bufferLength = size + 1;
            break;
        case kDeclaredNumber:
            // A precision of 0 does not count as a whole number here, since it gives no bound on
            // the digits; with a scale of 0 to 10 such a column comes as text. A column of
            // precision 4 and scale 0 takes 2 bytes, as 9999 fits an int16_t.
            if (f.scale == 0 && f.precision >= 1 && f.precision <= 18) {
                // Whole numbers in the narrowest integer that holds every value of the precision:
                // four digits in 2 bytes, nine in 4, eighteen in 8; longer ones come as text.
                c.definedType = SQLT_INT;
                c.bufferLength = f.precision <= 4 ? 2 : f.precision <= 9 ? 4 : 8;
            } else if (f.precision >= 0 && f.scale >= 0 && f.scale <= 10) {
                // Text keeps all digits where a double would round them: precision 10 with scale
                // 2, or precision 30 with scale 0, ends up here. A negative scale or one above 10
                // goes to the double below.
                c.definedType = SQLT_CHR;
                c.bufferLength = kNumberTextSize;
            } else {
                c.definedType = SQLT_FLT;
                c.bufferLength = 8;
            }
            break;
        case 3:
        case 12:
            c.definedType = static_cast<uint16_t>(f.declaredType);
            c.bufferLength = size;
            break;
        case 4:
            c.definedType = SQLT_FLT;
            c.bufferLength = 8;
            break;
        case 9:
        case 94:
        case 112:
            c.definedType = SQLT_LNG;
            c.bufferLength = Ora9Column::kPieceSize;
            break;
        case 15:
        case 95:
        case 113:
            c.definedType = SQLT_LBI;
            c.bufferLength = Ora9Column::kPieceSize;
            break;
        case 8:
        case 24:
            c.definedType = static_cast<uint16_t>(f.declaredType);
            c.bufferLength = Ora9Column::kPieceSize;
            break;
        case 180:
        case 181:
        case 184:
        case 185:
        case 186:
        case 187:
        case 188:
        case 232:
            c.definedType = SQLT_DAT;
            c.bufferLength = 8;
            break;
        default:
            rc = ZTErr::SQL_TYPEUNSUP;
            break;
        }
        // Lengths are in bytes and a UTF-16 unit takes two, so text of declared size 20 gets (20 +
        // 1) * 2 = 42 bytes. This must come before valueSize is derived from the length.
        if (c.definedType == SQLT_CHR && wide)
            c.bufferLength *= 2;
        // A long value has no fixed size: it is announced as piecewise and comes through the
        // callback, and bufferLength is then only the size of one piece.
        c.valueSize = c.IsLong() ? Ora9Column::kPiecewise : static_cast<uint32_t>(c.bufferLength);
    }
    if (rc)
        FreeColumns();
    return rc;
}

// Works in a fixed order: describe, choose the number of rows per fetch, allocate the buffers,
// define each column, then register the callbacks of the long ones. Addresses in the buffers are
// handed to the client, so nothing may be allocated anew after the first define. Any failure
// resets the cursor.
int32_t Ora9Access::DefineColumns() {
    int32_t rc = DescribeColumns();
    int32_t total = 0;
    bool anyLong = false;
    for (int16_t i = 0; rc == 0 && i < m_columnCount; ++i) {
        total += m_columns[i].bufferLength;
        anyLong = anyLong || m_columns[i].IsLong();
    }
    // Without long values rows come in arrays: one client call serves many fetches.
    m_arrayRows = 1;
    // One long column is enough to turn arrays off for the whole select, because its pieces are
    // gathered in the column record, and there is one record per column, not per row.
    if (rc == 0 && !anyLong && total > 0 && m_columnCount > 0)
        m_arrayRows = std::clamp<int32_t>(kArrayBytes / total, 1, kArrayRowsMax);
    if (rc == 0 && total > 0) {
        const size_t bytes = static_cast<size_t>(total) * static_cast<size_t>(m_arrayRows);
        m_rowBuffer = static_cast<char *>(psys::Alloc(bytes));
        if (!m_rowBuffer)
            rc = ZTErr::ALLOCERR;
        else
            std::memset(m_rowBuffer, 0, bytes);
    }
    if (rc == 0 && m_arrayRows > 1) {
        // Three blocks of equal size in one allocation: indicators, then lengths, then return
        // codes, each with one sb2 per column and row. Row by row no such block is needed, as the
        // fields of the column record serve directly.
        const size_t bytes = 3 * sizeof(sb2) * static_cast<size_t>(m_arrayRows) * static_cast<size_t>(m_columnCount);
        m_arrayIndicators = static_cast<sb2 *>(psys::Alloc(bytes));
        if (!m_arrayIndicators)
            rc = ZTErr::ALLOCERR;
        else
            std::memset(m_arrayIndicators, 0, bytes);
    }
    // Holds the size of one row, not of the whole buffer, which is m_arrayRows times as large.
    if (rc == 0)
        m_rowSize = total;
    const OciEntryPoints &oci = OciCalls();
    OCIError *err = m_conn->GetErrorHandle();
    int32_t offset = 0;
    const size_t metaStride = static_cast<size_t>(m_arrayRows) * static_cast<size_t>(m_columnCount);
    for (int16_t i = 0; rc == 0 && i < m_columnCount; ++i) {
        Ora9Column &c = m_columns[i];
        if (c.bufferLength) {
            // The buffer is laid out by column and not by row: all values of one column lie
            // together, as the client expects for an array define. With columns of 4 and 21 bytes
            // and 128 rows, the second column starts at 512 and its row 5 at 512 + 5 * 21 = 617.
            c.offset = offset;
            c.valueArea = m_rowBuffer + offset;
            offset += c.bufferLength * m_arrayRows;
        }
        void *indicator = &c.indicator;
        ub2 *length = &c.returnedLength;
        ub2 *code = &c.returnCode;
        if (m_arrayRows > 1) {
            // Each column's values, indicators, lengths and codes lie one after the other.
            sb2 *meta = m_arrayIndicators + static_cast<size_t>(i) * static_cast<size_t>(m_arrayRows);
            // With 3 columns and 128 rows a block has 384 entries: row 5 of column 1 has its
            // indicator at 128 + 5 = 133, its length at 133 + 384 = 517 and its code at 133 + 768
            // = 901. ServeArrayRow computes the same places, so both must change together.
            indicator = meta;
            length = reinterpret_cast<ub2 *>(meta + metaStride);
            code = reinterpret_cast<ub2 *>(meta + 2 * metaStride);
        }
        OCIDefine *define = nullptr;
        rc = CheckStatus(oci.OCIDefineByPos(m_stmt, &define, err, static_cast<ub4>(i + 1),
                                            c.IsLong() ? nullptr : c.valueArea, static_cast<sb4>(c.valueSize),
                                            c.definedType, indicator, length, code,
                                            c.IsLong() ? OCI_DYNAMIC_FETCH : OCI_DEFAULT));
        c.clientHandle = define;
    }
    // The callbacks can be set only on an existing define handle, which is why this follows the
    // loop above. The record is passed as the context and must stay at its address as long as rows
    // are fetched.
    for (int16_t i = 0; rc == 0 && i < m_columnCount; ++i) {
        Ora9Column &c = m_columns[i];
        if (c.IsLong())
            rc = CheckStatus(
                oci.OCIDefineDynamic(static_cast<OCIDefine *>(c.clientHandle), err, &c, DefinePieceCallback));
    }
    if (rc)
        Reset();
    return rc;
}

// --- fetching ---

int32_t Ora9Access::Fetch(int32_t) {
    SetOperation("Fetch");
    // Cleared before anything can fail, so that after an error or the end of the data no old row
    // passes for the current one.
    m_rowCurrent = 0;
    // Once the end is reached, further calls answer 1 again without asking the client, whose
    // cursor is already finished.
    if (m_endOfData) {
        m_bindText.Empty();
        return m_lastError = 1;
    }
    int32_t rc = 0;
    if (m_arrayRows > 1) {
        TraceIf(ZTDb::kTraceFetch, "Fetch");
        rc = FetchFromArrays();
    } else {
        // Clears what the previous row left in the records, since a row-by-row fetch writes into
        // them directly. With arrays ServeArrayRow overwrites these fields instead.
        for (int16_t i = 0; i < m_columnCount; ++i)
            m_columns[i].ResetForRow();
        TraceIf(ZTDb::kTraceFetch, "Fetch");
        rc = CheckStatus(OciCalls().OCIStmtFetch(m_stmt, m_conn->GetErrorHandle(), 1, OCI_FETCH_NEXT, OCI_DEFAULT));
    }
    // A result of 1 means the end of the data, not an error. The connection must be told exactly
    // then, because it counts its open selects. Its answers 0 and 1 are both fine; another value
    // is an error and replaces the 1, so the statement is aborted below.
    if (rc == 1) {
        m_endOfData = 1;
        m_selectPending = 0;
        const int32_t ended = m_conn->SelectEnded(this);
        if (ended != 0 && ended != 1)
            rc = ended;
    } else if (rc) {
        Reset();
    }
    // Finishing work on a row that came directly into the records; rows from arrays get theirs in
    // ServeArrayRow.
    if (rc == 0 && m_arrayRows == 1) {
        const bool wide = IsWide();
        for (int16_t i = 0; i < m_columnCount; ++i) {
            Ora9Column &c = m_columns[i];
            if (c.IsLong()) {
                // The client does not announce the end of a long value to the gathering code, so
                // the last piece still has to be added here, before a GetValue reads the gathered
                // data. If a piece already failed, nothing is added, and the conversions return
                // that error.
                if (!c.pieceResult)
                    c.FlushPiece();
            } else if (!wide && c.definedType == SQLT_CHR && c.returnedLength < c.bufferLength) {
                // The terminating zero goes behind the returned characters and only when it fits.
                // Conversions still take the length from returnedLength and do not depend on it.
                static_cast<char *>(c.valueArea)[c.returnedLength] = 0;
            }
        }
    }
    m_lastError = rc;
    if (rc) {
        if (rc != 1)
            AbortStatement();
        m_bindText.Empty();
    } else {
        m_rowCurrent = 1;
        ++m_rowsFetched;
    }
    return m_lastError = rc;
}

int32_t Ora9Access::FetchFromArrays() {
    // The client is asked only when the rows in the arrays are used up. With 300 rows and arrays
    // of 128, three calls bring 128, 128 and 44 rows, and the other 297 fetches are served from
    // memory.
    if (m_arrayNext >= m_arrayCount) {
        m_arrayNext = 0;
        m_arrayCount = 0;
        // The client reported the end together with the last rows. Asking it once more would be a
        // fetch on a finished cursor.
        if (m_clientEnded)
            return 1;
        // The client writes every row's indicator, length and code; cleared all the same, so that
        // nothing of the rows before can show.
        std::memset(m_arrayIndicators, 0,
                    3 * sizeof(sb2) * static_cast<size_t>(m_arrayRows) * static_cast<size_t>(m_columnCount));
        const OciEntryPoints &oci = OciCalls();
        OCIError *err = m_conn->GetErrorHandle();
        const sword status = oci.OCIStmtFetch(m_stmt, err, static_cast<ub4>(m_arrayRows), OCI_FETCH_NEXT, OCI_DEFAULT);
        // The last batch is usually short and comes with OCI_NO_DATA, so the row count has to be
        // read for that status too; without it the final rows of the select would be lost.
        ub4 rows = 0;
        if (status == OCI_SUCCESS || status == OCI_SUCCESS_WITH_INFO || status == OCI_NO_DATA)
            oci.OCIAttrGet(m_stmt, OCI_HTYPE_STMT, &rows, nullptr, OCI_ATTR_ROWS_FETCHED, err);
        int32_t rc = CheckStatus(status);
        if (rc == 1)
            m_clientEnded = 1; // the rows it did fill are still handed out
        else if (rc)
            return rc;
        // Bounded by the array size, because this count limits the row index used in the arrays.
        // No rows at all, as after a total that is an exact multiple of the array size, is the
        // plain end of the data.
        m_arrayCount = static_cast<int32_t>(std::min<ub4>(rows, static_cast<ub4>(m_arrayRows)));
        if (m_arrayCount == 0)
            return 1;
    }
    ServeArrayRow(m_arrayNext++);
    return 0;
}

// Makes one row of the arrays look like a row fetched directly: indicator, length, code and value
// address are put in the column record, so the conversions need not know how rows arrive. The
// values are not copied; valueArea points into the arrays and is valid until the next batch is
// fetched.
void Ora9Access::ServeArrayRow(int32_t row) {
    const bool wide = IsWide();
    const size_t stride = static_cast<size_t>(m_arrayRows) * static_cast<size_t>(m_columnCount);
    for (int16_t i = 0; i < m_columnCount; ++i) {
        Ora9Column &c = m_columns[i];
        const size_t at = static_cast<size_t>(i) * static_cast<size_t>(m_arrayRows) + static_cast<size_t>(row);
        c.indicator = m_arrayIndicators[at];
        c.returnedLength = static_cast<uint16_t>(m_arrayIndicators[at + stride]);
        c.returnCode = static_cast<uint16_t>(m_arrayIndicators[at + 2 * stride]);
        c.pieceResult = 0;
        auto *area = m_rowBuffer + c.offset + static_cast<size_t>(row) * static_cast<size_t>(c.bufferLength);
        c.valueArea = area;
        if (!wide && c.definedType == SQLT_CHR && c.returnedLength < c.bufferLength)
            area[c.returnedLength] = 0;
    }
}

// Ends a select before its last row. Calling it without a pending select is allowed and only drops
// the rows still in the arrays.
int32_t Ora9Access::EndSelect() {
    m_lastError = 0;
    int32_t rc = 0;
    if (m_selectPending) {
        TraceIf(ZTDb::kTraceTrans, "EndSelect");
        // Fetching 0 rows is the client's way to cancel a cursor and release its resources while
        // the statement handle stays usable.
        rc = CheckStatus(OciCalls().OCIStmtFetch(m_stmt, m_conn->GetErrorHandle(), 0, OCI_FETCH_NEXT, OCI_DEFAULT));
        // The connection is told even if the cancel failed, so that its count of open selects
        // stays right. The cancel's error takes precedence over the one given here, and an answer
        // of 1 counts as success.
        const int32_t ended = m_conn->SelectEnded(this);
        if (rc == 0 && ended != 1)
            rc = ended;
        m_selectPending = 0;
        m_bindText.Empty();
        // Makes a later Fetch answer the end of the data without touching the cancelled cursor.
        m_endOfData = 1;
    }
    m_arrayCount = 0;
    m_arrayNext = 0;
    m_rowCurrent = 0;
    return m_lastError = rc;
}

int32_t Ora9Access::IsDone() {
    return !m_rowCurrent && m_lastError == 0;
}

// --- column information ---

int16_t Ora9Access::GetColumnCount() {
    return m_columnCount;
}

// Translates back from the defined type to the bind kinds the callers know. Numbers are singled
// out by their declared type, since they may be held as integer or as text and are to be reported
// as SQL_BIND_NUMBER in both cases; one held as a double is reported as a double.
int32_t Ora9Access::GetColumnType(int16_t column) {
    if (column < 0 || column >= m_columnCount)
        return SQL_BIND_UNDEFINED;
    const Ora9Column &c = m_columns[column];
    const bool number = c.declaredType == kDeclaredNumber;
    switch (c.definedType) {
    case SQLT_CHR:
        return number ? SQL_BIND_NUMBER : SQL_BIND_STRING;
    case SQLT_INT:
        if (number)
            return SQL_BIND_NUMBER;
        return c.bufferLength == 4 ? SQL_BIND_INT : SQL_BIND_SHORT;
    case SQLT_FLT:
        return SQL_BIND_DOUBLE;
    case SQLT_LNG:
        return SQL_BIND_MEMO;
    case SQLT_DAT:
        if (c.declaredType == 184)
            return SQL_BIND_DATE;
        if (c.declaredType == 185 || c.declaredType == 186)
            return SQL_BIND_TIME;
        return SQL_BIND_DATETIME;
    case SQLT_LBI:
        return SQL_BIND_BLOB;
    default:
        return SQL_BIND_UNDEFINED;
    }
}

int32_t Ora9Access::GetColumnLength(int16_t column) {
    if (column < 0 || column >= m_columnCount)
        return 0;
    const Ora9Column &c = m_columns[column];
    // For numbers the length is the declared precision, whether or not there is a current row.
    if (c.declaredType == kDeclaredNumber)
        return c.precision;
    // With a current row this is the length of the actual value, for long values the bytes
    // gathered. Without one it is the capacity of the column.
    if (m_rowCurrent) {
        if (c.definedType == SQLT_CHR)
            return c.returnedLength;
        if (c.IsLong())
            return static_cast<int32_t>(c.gathered.GetTotalSize());
        return c.bufferLength;
    }
    // Undoes the sizes made by DescribeColumns: a declared size of 20 gives a buffer of 21 bytes,
    // or 42 in wide mode, and both lead back to 20.
    if (c.definedType == SQLT_CHR)
        return (IsWide() ? c.bufferLength / 2 : c.bufferLength) - 1;
    return c.bufferLength;
}

int16_t Ora9Access::GetColumnScale(int16_t column) {
    if (column < 0 || column >= m_columnCount)
        return 0;
    return m_columns[column].scale;
}

ZTString &Ora9Access::GetColumnName(ZTString &out, int16_t column) {
    out.Empty();
    if (column < 0 || column >= m_columnCount)
        return out;
    if (IsWide())
        return ToDbTextFromUtf8(out, m_columns[column].name);
    out = m_columns[column].name;
    return out;
}

ZTWString &Ora9Access::GetColumnName(ZTWString &out, int16_t column) {
    out.Empty();
    if (column < 0 || column >= m_columnCount)
        return out;
    if (IsWide())
        out = ZTWStringFromUTF8(m_columns[column].name);
    else
        out = ZTStringToWide(m_columns[column].name, ZTCodePageWestern);
    return out;
}

int32_t Ora9Access::IsNull(int16_t column) {
    if (column < 0 || column >= m_columnCount)
        return 0;
    return m_columns[column].returnCode == kNullColumn;
}

// --- conversions ---

int32_t Ora9Access::CheckColumnCode(const Ora9Column &column) {
    if (column.returnCode == 0)
        return 0;
    // A code the database object can map becomes its error number. Otherwise the client's code is
    // put in the message of the database's own handler, or of the general one if it has none, and
    // the caller gets the general subsystem error.
    int32_t code = 0;
    if (m_db->MapError(column.returnCode, code))
        return code;
    SubErrHand *handler = m_db->GetErrorHandler() ? m_db->GetErrorHandler() : SubErrHand::GetInstance();
    if (handler)
        handler->SetMessage("Oracle fetch error %d", static_cast<int>(column.returnCode));
    return ZTErr::ERR_SUBSYS;
}

int32_t Ora9Access::ColumnInteger64(const Ora9Column &column, int64_t &out) const {
    // The width decides, not the declared type, because SQLT_INT is used for 2, 4 and 8 bytes
    // alike. The values are copied since the row buffer gives no alignment, and the narrower ones
    // are widened with their sign.
    switch (column.bufferLength) {
    case 2: {
        int16_t value;
        std::memcpy(&value, column.valueArea, 2);
        out = value;
        return 0;
    }
    case 4: {
        int32_t value;
        std::memcpy(&value, column.valueArea, 4);
        out = value;
        return 0;
    }
    case 8:
        std::memcpy(&out, column.valueArea, 8);
        return 0;
    default:
        return ZTErr::SQL_TYPMIS;
    }
}

int32_t Ora9Access::ColumnInteger(const Ora9Column &column, int32_t &out) const {
    int64_t value = 0;
    int32_t rc = ColumnInteger64(column, value);
    if (rc == 0)
        rc = NarrowWhole(value, out);
    return rc;
}

int32_t Ora9Access::ColumnDate(const Ora9Column &column, ZTDatum &out) {
    unsigned char b[7];
    std::memcpy(b, column.valueArea, 7);
    // The seven bytes are century and year, each plus 100, month, day, then hour, minute and
    // second, each plus 1. The bytes 120, 124, 3, 15, 15, 31, 1 give the year 12000 + 124 - 10100
    // = 2024 and, with years from 1900 and months from 0, the call SetFromTm(124, 2, 15, 14, 30,
    // 0).
    const int32_t year = 100 * b[0] + b[1] - 10100;
    return out.SetFromTm(year - 1900, b[2] - 1, b[3], b[4] - 1, b[5] - 1, b[6] - 1);
}

// Gives any column as text; typed getters use it too when a value was defined as text. Long values
// are delegated to ColumnToBuffer, which calls back here only for the other types, so the two
// methods do not recurse without end.
int32_t Ora9Access::ColumnText(Ora9Column &column, ZTString &out) {
    if (column.definedType == SQLT_CHR && !IsWide() && column.returnedLength > 0) {
        // Straight into the caller's string, whose buffer is reused when it can hold the value.
        out.AssignCount(static_cast<const char *>(column.valueArea), column.returnedLength);
        m_db->ConvertFromDb(out, out, 0);
        return 0;
    }
    out.Empty();
    int32_t rc = 0;
    switch (column.definedType) {
    case SQLT_CHR:
        // The length returned in wide mode counts UTF-16 units, so it is passed on unhalved, while
        // in narrow mode it counts bytes.
        if (IsWide())
            ToDbText(out, UnitsAt(column.valueArea, column.returnedLength));
        else
            out.AssignCount(static_cast<const char *>(column.valueArea), column.returnedLength);
        m_db->ConvertFromDb(out, out, 0);
        return 0;
    case SQLT_INT: {
        int64_t value = 0;
        rc = ColumnInteger64(column, value);
        if (rc == 0)
            out = std::to_string(value).c_str();
        return rc;
    }
    case SQLT_FLT: {
        double value;
        std::memcpy(&value, column.valueArea, 8);
        out = ShortText(DoubleText(value));
        return 0;
    }
    case SQLT_LNG:
    case SQLT_LBI:
        // Allocated on the first long value and then reused until ReleaseResults. One byte is kept
        // for the terminating zero, so text from a long column is cut after 65523 bytes; GetValue
        // with a ZTMemo or ZTBlob reads the gathered data without this limit.
        if (!m_longText) {
            m_longText = static_cast<char *>(psys::Alloc(kLongTextSize));
            if (!m_longText)
                return ZTErr::ALLOCERR;
        }
        rc = ColumnToBuffer(column, kLongTextSize - 1, m_longText);
        if (rc == 0)
            out = m_longText;
        return rc;
    case SQLT_DAT: {
        ZTDatum date;
        rc = ColumnDate(column, date);
        if (rc == 0)
            out = date.GetText();
        return rc;
    }
    default:
        return ZTErr::SQL_TYPMIS;
    }
}

int32_t Ora9Access::ColumnWText(Ora9Column &column, ZTWString &out) {
    out.Empty();
    const bool wide = IsWide();
    switch (column.definedType) {
    case SQLT_CHR:
        // Only the wide case is answered directly. Narrow text leaves the switch and goes through
        // ColumnText at the end, so that it gets the same conversion from the database as in the
        // narrow getter.
        if (wide) {
            out = UnitsAt(column.valueArea, column.returnedLength);
            return 0;
        }
        break;
    case SQLT_INT: {
        int64_t value = 0;
        const int32_t rc = ColumnInteger64(column, value);
        if (rc == 0)
            out = ZTStringToWide(ZTString(std::to_string(value).c_str()), ZTCodePageWestern);
        return rc;
    }
    case SQLT_FLT: {
        double value;
        std::memcpy(&value, column.valueArea, 8);
        out = ZTStringToWide(ShortText(DoubleText(value)), ZTCodePageWestern);
        return 0;
    }
    case SQLT_LNG: {
        if (column.pieceResult)
            return column.pieceResult;
        // Built from the gathered pieces themselves and not through ColumnText, so a long text is
        // neither cut at the size of the long-text buffer nor reduced to one byte per character in
        // wide mode.
        std::u16string units;
        units.reserve(column.gathered.GetTotalSize() / (wide ? 2 : 1));
        if (wide)
            ForEachUnit(column.gathered, [&](char16_t unit) { units += unit; });
        else
            ForEachByte(column.gathered, [&](unsigned char b) { units += ZTCodePageToUnit(b, ZTCodePageWestern); });
        out.AssignCount(units.data(), static_cast<int32_t>(units.size()));
        return 0;
    }
    default:
        break;
    }
    ZTString text;
    const int32_t rc = ColumnText(column, text);
    if (rc == 0)
        out = ZTStringToWide(text, ZTCodePageWestern);
    return rc;
}

// The size does not include the terminating zero: the buffer must hold size + 1 bytes, since the
// zero may be written at buffer[size]. Longer values are cut without an error.
int32_t Ora9Access::ColumnToBuffer(Ora9Column &column, int32_t size, char *buffer) {
    if (size < 0)
        size = 0;
    buffer[0] = 0;
    if (column.definedType == SQLT_LNG) {
        // Long text is read as memo lines first, so it passes the same conversion as a memo. The
        // lines keep their line breaks, so joining them gives the text back.
        ZTMemo memo;
        const int32_t rc = ColumnMemo(column, memo);
        if (rc)
            return rc;
        int32_t at = 0;
        for (uint16_t i = 0; i < memo.GetCount() && at < size; ++i) {
            const ZTString &line = memo.GetPiece(i);
            const int32_t n = line.GetLength() < size - at ? line.GetLength() : size - at;
            std::memcpy(buffer + at, line.GetText(), static_cast<size_t>(n));
            at += n;
        }
        buffer[at] = 0;
        return 0;
    }
    if (column.definedType == SQLT_LBI) {
        if (column.pieceResult)
            return column.pieceResult;
        static const char kHex[] = "0123456789ABCDEF";
        int32_t at = 0;
        // The prefix is written only if it leaves room. With a size of 8 and the bytes DE AD BE
        // EF, two pairs follow the prefix: at 2 and at 4 there is room, at 6 the test 6 < 6 fails,
        // and the result is "0xDEAD". A byte is written with both digits or not at all.
        if (size >= 3) {
            buffer[at++] = '0';
            buffer[at++] = 'x';
        }
        ForEachByte(column.gathered, [&](unsigned char b) {
            if (at < size - 2) {
                buffer[at++] = kHex[b >> 4];
                buffer[at++] = kHex[b & 0x0F];
            }
        });
        buffer[at] = 0;
        return 0;
    }
    ZTString text;
    const int32_t rc = ColumnText(column, text);
    if (rc)
        return rc;
    const int32_t n = text.GetLength() < size ? text.GetLength() : size;
    std::memcpy(buffer, text.GetText(), static_cast<size_t>(n));
    buffer[n] = 0;
    buffer[size] = 0;
    return 0;
}

// Reads the three forms in which DescribeColumns may define a number. A text column not declared
// as a number is refused, even if its content looks like one.
int32_t Ora9Access::ColumnNumber(Ora9Column &column, ZTNumber &out) {
    int32_t rc = 0;
    const auto precision = static_cast<int16_t>(column.precision);
    switch (column.definedType) {
    case SQLT_CHR: {
        if (column.declaredType != kDeclaredNumber)
            return ZTErr::SQL_TYPMIS;
        out.SetPrecisionScale(precision, column.scale);
        ZTString text;
        rc = ColumnText(column, text);
        if (rc == 0)
            rc = out.SetText(text);
        break;
    }
    case SQLT_INT: {
        // Set before and again after the value is stored, so that the result carries the column's
        // precision and scale whatever the setter did to them.
        out.SetPrecisionScale(precision, column.scale);
        int64_t value = 0;
        rc = ColumnInteger64(column, value);
        if (rc == 0)
            rc = column.bufferLength == 8 ? out.SetInt64(value) : out.SetLong(static_cast<int32_t>(value));
        if (rc == 0)
            out.SetPrecisionScale(precision, column.scale);
        break;
    }
    case SQLT_FLT: {
        double value;
        std::memcpy(&value, column.valueArea, 8);
        rc = out.SetDouble(value);
        // A column without a declared precision, or with a negative scale, has nothing useful to
        // impose, so the number keeps what SetDouble gave it.
        if (rc == 0 && column.scale >= 0 && column.precision != 0)
            rc = out.SetPrecisionScale(precision, column.scale);
        break;
    }
    default:
        return ZTErr::SQL_TYPMIS;
    }
    // Callers of the cursor see one code for a type mismatch, whether the column or the number
    // class detected it.
    return rc == ZTErr::NUM_TYPMIS ? ZTErr::SQL_TYPMIS : rc;
}

int32_t Ora9Access::ColumnInt(Ora9Column &column, int32_t &out) {
    out = 0;
    if (column.definedType == SQLT_INT)
        return ColumnInteger(column, out);
    // Text qualifies only for a numeric column of scale 0. A column of precision 10 and scale 2 is
    // refused even when the current value happens to be whole, so the outcome depends on the
    // column and not on the row.
    const bool numberText =
        column.definedType == SQLT_CHR && column.declaredType == kDeclaredNumber && column.scale == 0;
    if (column.definedType != SQLT_FLT && !numberText)
        return ZTErr::SQL_TYPMIS;
    // From a precision of 10 on, nine digits fit the column in any case, so skipping ZTNumber
    // skips no check. Wide text is left out because the loop reads single bytes.
    if (numberText && column.precision >= 10 && !IsWide()) {
        // Whole numbers of up to nine digits, as the client writes them ("0", "-5", "123", no
        // leading zeros), need no decimal number.
        const char *p = static_cast<const char *>(column.valueArea);
        const char *end = p + column.returnedLength;
        const bool negative = p < end && *p == '-';
        const char *digits = negative ? p + 1 : p;
        const auto count = end - digits;
        if (count >= 1 && count <= 9 && (*digits != '0' || (count == 1 && !negative))) {
            int32_t value = 0;
            const char *q = digits;
            // The cast makes characters below '0' wrap to large values, so one comparison rejects
            // both sides. Any other character, such as a decimal point, stops the loop before the
            // end, and the value takes the general way below. Nine digits give at most 999999999,
            // which cannot overflow an int32_t.
            for (; q < end && static_cast<unsigned char>(*q - '0') <= 9; ++q)
                value = value * 10 + (*q - '0');
            if (q == end) {
                out = negative ? -value : value;
                return 0;
            }
        }
    }
    ZTNumber number;
    int32_t rc = ColumnNumber(column, number);
    if (rc == 0)
        rc = number.GetLong(out);
    if (rc)
        out = 0;
    return rc == ZTErr::NUM_TYPMIS ? ZTErr::SQL_TYPMIS : rc;
}

int32_t Ora9Access::ColumnDouble(Ora9Column &column, double &out) {
    out = 0.0;
    switch (column.definedType) {
    case SQLT_CHR: {
        if (column.declaredType != kDeclaredNumber)
            return ZTErr::SQL_TYPMIS;
        ZTString text;
        const int32_t rc = ColumnText(column, text);
        if (rc)
            return rc;
        // The session may write its numbers with a decimal comma.
        std::string digits(text.GetText(), text.GetLength());
        for (char &c : digits)
            if (c == ',')
                c = '.';
        // std::from_chars reads a point whatever the program's locale is, which strtod would not
        // do. That is why the comma is replaced first.
        std::from_chars(digits.data(), digits.data() + digits.size(), out);
        return 0;
    }
    case SQLT_INT: {
        int64_t value = 0;
        const int32_t rc = ColumnInteger64(column, value);
        // A double holds whole numbers exactly only up to 2 to the power 53, so values of sixteen
        // to eighteen digits can be rounded here; GetValue with a ZTNumber keeps them.
        out = static_cast<double>(value);
        return rc;
    }
    case SQLT_FLT:
        std::memcpy(&out, column.valueArea, 8);
        return 0;
    default:
        return ZTErr::SQL_TYPMIS;
    }
}

int32_t Ora9Access::ColumnMemo(Ora9Column &column, ZTMemo &out) {
    out.Clear();
    // Allocated once and kept for the life of the buffer pointer, independent of the results. Its
    // 1024 bytes are more than the 1020 at which a line is closed.
    if (!m_memoLine) {
        m_memoLine = static_cast<char *>(psys::Alloc(kMemoLineSize));
        if (!m_memoLine)
            return ZTErr::ALLOCERR;
    }
    if (column.pieceResult)
        return column.pieceResult;
    int32_t rc = 0;
    int32_t length = 0;
    // Converts the collected line and appends it as one piece of the memo. It is also called after
    // the last character, for a line without a break at its end, and does nothing when no
    // characters are waiting.
    auto close = [&]() {
        if (length == 0 || rc)
            return;
        ZTString line(m_memoLine, static_cast<uint16_t>(length));
        m_db->ConvertFromDb(line, line, 0);
        rc = out.Append(line);
        length = 0;
    };
    auto add = [&](char c) {
        // A break closes the line it ends and is kept in it, but a break as the first character of
        // a line does not close it. Thus "abc\r\ndef" gives "abc\r" and "\ndef". Lines without a
        // break are closed at 1020 characters.
        const bool lineEnd = (c == '\r' || c == '\n') && length > 0;
        m_memoLine[length++] = c;
        if (lineEnd || length == kMemoLineLimit)
            close();
    };
    if (IsWide())
        ForEachUnit(column.gathered, [&](char16_t unit) { add(UnitToByte(unit)); });
    else
        ForEachByte(column.gathered, [&](unsigned char b) { add(static_cast<char>(b)); });
    close();
    if (rc)
        out.Clear();
    return rc;
}

int32_t Ora9Access::ColumnBlob(Ora9Column &column, ZTBlob &out) {
    if (column.pieceResult)
        return column.pieceResult;
    // Streams the gathered pieces into the blob without building one large block. A failed read
    // clears the blob, so no partial content is left to the caller.
    ChunkReader reader(&column.gathered);
    const int32_t rc = out.Read(reader);
    if (rc)
        out.Clear();
    return rc;
}

// --- typed values ---

int32_t Ora9Access::BeginGetValue(const char *operation, int16_t column, Ora9Column *&record, bool &isNull) {
    SetOperation(operation);
    if (TraceOn(ZTDb::kTraceGetValue))
        TraceIf(ZTDb::kTraceGetValue, operation);
    // Each getter starts with a clean error state. The column record is valid only if 0 comes back
    // and isNull is false: an index out of range leaves it null, and a NULL value is no error but
    // must not be converted.
    m_lastError = 0;
    record = nullptr;
    isNull = false;
    if (column < 0 || column >= m_columnCount)
        return ZTErr::SQL_OUTIDX;
    record = &m_columns[column];
    if (record->returnCode == kNullColumn) {
        isNull = true;
        return 0;
    }
    return record->returnCode ? CheckColumnCode(*record) : 0;
}

// The common exit of the typed getters. The error is reported here once, so the conversion methods
// only return their codes, and ReadOutParams can use them without a report per value.
int32_t Ora9Access::EndGetValue(int32_t rc) {
    if (rc)
        ReportError(rc);
    return m_lastError = rc;
}

int32_t Ora9Access::GetValue(int16_t column, ZTNumber &out) {
    return EndGetValue(ReadColumnValue(
        [&](Ora9Column *&c, bool &isNull) { return BeginGetValue("GetValue( ZTNumber )", column, c, isNull); },
        [&](Ora9Column &col) { return ColumnNumber(col, out); }, [&] { out.Clear(); }));
}

int32_t Ora9Access::GetValue(int16_t column, ZTMemo &out) {
    return EndGetValue(ReadColumnValue(
        [&](Ora9Column *&c, bool &isNull) { return BeginGetValue("GetValue( Memo )", column, c, isNull); },
        [&](Ora9Column &col) {
            // Refused explicitly, because ColumnText below would otherwise turn binary data into
            // hexadecimal text. Types other than long text become a memo of a single piece.
            if (col.definedType == SQLT_LBI)
                return ZTErr::SQL_TYPMIS;
            if (col.definedType == SQLT_LNG)
                return ColumnMemo(col, out);
            ZTString text;
            int32_t rc = ColumnText(col, text);
            if (rc == 0)
                rc = out.Append(text);
            return rc;
        },
        [&] { out.Clear(); }));
}

// Accepts only columns defined as long binary; text is not taken as bytes. The output is empty
// after a NULL as well as after any error.
int32_t Ora9Access::GetValue(int16_t column, ZTBlob &out) {
    Ora9Column *c;
    bool isNull;
    int32_t rc = BeginGetValue("GetValue( Blob )", column, c, isNull);
    if (rc == 0 && isNull)
        out.Clear();
    else if (rc == 0)
        rc = c->definedType == SQLT_LBI ? ColumnBlob(*c, out) : ZTErr::SQL_TYPMIS;
    if (rc)
        out.Clear();
    return EndGetValue(rc);
}

int32_t Ora9Access::GetValue(int16_t column, ZTDatum &out) {
    return EndGetValue(ReadColumnValue(
        [&](Ora9Column *&c, bool &isNull) { return BeginGetValue("GetValue( Datetime )", column, c, isNull); },
        [&](Ora9Column &col) { return col.definedType == SQLT_DAT ? ColumnDate(col, out) : ZTErr::SQL_TYPMIS; },
        [&] { out.SetNull(); }));
}

int32_t Ora9Access::GetValue(int16_t column, ZTWString &out) {
    return EndGetValue(ReadColumnValue(
        [&](Ora9Column *&c, bool &isNull) { return BeginGetValue("GetValue( WString )", column, c, isNull); },
        [&](Ora9Column &col) { return ColumnWText(col, out); }, [&] { out.Empty(); }));
}

int32_t Ora9Access::GetValue(int16_t column, ZTString &out) {
    // The output is not emptied first: ColumnText may reuse its buffer.
    Ora9Column *c = nullptr;
    bool isNull = false;
    int32_t rc = BeginGetValue("GetValue( String )", column, c, isNull);
    if (rc == 0 && !isNull)
        rc = ColumnText(*c, out);
    if (rc || isNull)
        out.Empty();
    return EndGetValue(rc);
}

int32_t Ora9Access::GetValue(int16_t column, char *out, int32_t size) {
    // Checked before anything else, since even a NULL value or a reset writes out[0].
    if (!out || size < 0)
        return EndGetValue(ZTErr::SQL_TYPMIS);
    return EndGetValue(ReadColumnValue(
        [&](Ora9Column *&c, bool &isNull) { return BeginGetValue("GetValue( char* )", column, c, isNull); },
        [&](Ora9Column &col) { return ColumnToBuffer(col, size, out); }, [&] { out[0] = 0; }));
}

int32_t Ora9Access::GetValue(int16_t column, double &out) {
    return EndGetValue(ReadColumnValue(
        [&](Ora9Column *&c, bool &isNull) { return BeginGetValue("GetValue( double )", column, c, isNull); },
        [&](Ora9Column &col) { return ColumnDouble(col, out); }, [&] { out = 0.0; }));
}

int32_t Ora9Access::GetValue(int16_t column, int32_t &out) {
    return EndGetValue(ReadColumnValue(
        [&](Ora9Column *&c, bool &isNull) { return BeginGetValue("GetValue( int32 )", column, c, isNull); },
        [&](Ora9Column &col) { return ColumnInt(col, out); }, [&] { out = 0; }));
}

int32_t Ora9Access::GetValue(int16_t column, int16_t &out) {
    return EndGetValue(ReadColumnValue(
        [&](Ora9Column *&c, bool &isNull) { return BeginGetValue("GetValue( short )", column, c, isNull); },
        [&](Ora9Column &col) {
            int32_t value = 0;
            const int32_t rc = ColumnInt(col, value);
            // The value is read as 32 bits first and then narrowed, so a number too large for 16
            // bits gives an error and not a truncated value.
            return rc ? rc : NarrowWhole(value, out);
        },
        [&] { out = 0; }));
}

// --- output parameters ---

int32_t Ora9Access::DefineOutParams() {
    // Counts first, because the records must lie in one block that no longer moves when their
    // addresses are given to the client. A call without output parameters leaves the result side
    // untouched.
    const int16_t binds = GetBindCount();
    int16_t count = 0;
    for (int16_t n = 0; n < binds; ++n) {
        const SQLBindRec *rec = GetBind(n);
        if (rec && rec->type == SQL_BIND_OUTPARAM)
            ++count;
    }
    if (count == 0)
        return 0;
    int32_t rc = AllocColumns(count);
    if (rc)
        return rc;
    const bool wide = IsWide();
    int32_t total = 0;
    int16_t k = 0;
    for (int16_t n = 0; n < binds && rc == 0; ++n) {
        const SQLBindRec *rec = GetBind(n);
        if (!rec || rec->type != SQL_BIND_OUTPARAM)
            continue;
        Ora9Column &c = m_columns[k++];
        c.outParam = static_cast<SQLOutParam *>(rec->value.p);
        char name[24];
        // The number is the position among all binds, not among the output parameters, to match
        // the :p1 .. :pn of the call text. If the second and fourth of four arguments are outputs,
        // records 0 and 1 are named :p2 and :p4.
        std::snprintf(name, sizeof name, ":p%d", n + 1);
        c.name = name;
        switch (c.outParam ? c.outParam->GetKind() : 0) {
        case SQL_BIND_SHORT:
            c.definedType = SQLT_INT;
            c.bufferLength = 2;
            break;
        case SQL_BIND_INT:
            c.definedType = SQLT_INT;
            c.bufferLength = 4;
            break;
        case SQL_BIND_DOUBLE:
            c.definedType = SQLT_FLT;
            c.bufferLength = 8;
            break;
        case SQL_BIND_STRING:
        case SQL_BIND_WSTRING:
            c.definedType = SQLT_CHR;
            c.bufferLength = wide ? 2 * kOutTextSize : kOutTextSize;
            break;
        case SQL_BIND_DATE:
        case SQL_BIND_TIME:
        case SQL_BIND_DATETIME:
            c.definedType = SQLT_DAT;
            c.bufferLength = 7;
            break;
        case SQL_BIND_BLOB:
            c.definedType = SQLT_LBI;
            c.bufferLength = Ora9Column::kPieceSize;
            break;
        case SQL_BIND_MEMO:
            c.definedType = SQLT_LNG;
            c.bufferLength = Ora9Column::kPieceSize;
            break;
        case SQL_BIND_NUMBER:
            c.definedType = SQLT_CHR;
            c.bufferLength = wide ? 2 * kNumberTextSize : kNumberTextSize;
            break;
        default:
            rc = c.outParam ? ZTErr::SQL_TYPEUNSUP : ZTErr::SQL_BNDNUL;
            break;
        }
        // None of the defined types used here equals kDeclaredNumber, so a numeric output
        // parameter counts as plain text for the conversions. ReadOutParams therefore reads its
        // text and sets the number itself instead of calling ColumnNumber.
        c.declaredType = static_cast<int16_t>(c.definedType);
        c.valueSize = c.IsLong() ? Ora9Column::kPiecewise : static_cast<uint32_t>(c.bufferLength);
        // Only the offset is stored in this loop; the addresses follow after the total is known
        // and the buffer exists.
        c.offset = total;
        total += c.bufferLength;
    }
    if (rc == 0) {
        m_rowBuffer = static_cast<char *>(psys::Alloc(static_cast<size_t>(total)));
        if (!m_rowBuffer)
            rc = ZTErr::ALLOCERR;
        else
            std::memset(m_rowBuffer, 0, static_cast<size_t>(total));
        m_rowSize = total;
    }
    const OciEntryPoints &oci = OciCalls();
    OCIError *err = m_conn->GetErrorHandle();
    for (int16_t i = 0; rc == 0 && i < m_columnCount; ++i) {
        Ora9Column &c = m_columns[i];
        c.valueArea = m_rowBuffer + c.offset;
        const ZTWString wideName = ZTStringToWide(c.name, ZTCodePageWestern);
        const OraText *name = wide ? reinterpret_cast<const OraText *>(wideName.GetText())
                                   : reinterpret_cast<const OraText *>(c.name.GetText());
        // The length of the name is in bytes, so it is twice the number of units in wide mode.
        const sb4 nameLength = wide ? wideName.GetLength() * 2 : c.name.GetLength();
        OCIBind *bind = nullptr;
        rc =
            CheckStatus(oci.OCIBindByName(m_stmt, &bind, err, name, nameLength, c.IsLong() ? nullptr : c.valueArea,
                                          static_cast<sb4>(c.valueSize), c.definedType, &c.indicator, &c.returnedLength,
                                          &c.returnCode, 0, nullptr, c.IsLong() ? OCI_DATA_AT_EXEC : OCI_DEFAULT));
        c.clientHandle = bind;
    }
    // Long parameters are bound without a buffer and exchange their data through two callbacks,
    // one for the input side and one for the pieces coming out. Both get the column record as
    // their context.
    for (int16_t i = 0; rc == 0 && i < m_columnCount; ++i) {
        Ora9Column &c = m_columns[i];
        if (c.IsLong())
            rc = CheckStatus(oci.OCIBindDynamic(static_cast<OCIBind *>(c.clientHandle), err, &c, OutBindInputCallback,
                                                &c, OutBindPieceCallback));
    }
    return rc;
}

int32_t Ora9Access::ReadOutParams() {
    int32_t rc = 0;
    for (int16_t i = 0; rc == 0 && i < m_columnCount; ++i) {
        Ora9Column &c = m_columns[i];
        SQLOutParam *param = c.outParam;
        if (!param)
            continue;
        // A NULL sets only the null flag; the caller's variable keeps its previous content, so the
        // flag must be checked before the variable is used.
        if (c.returnCode == kNullColumn) {
            param->SetNull(1);
            continue;
        }
        rc = CheckColumnCode(c);
        if (rc) {
            param->Clear();
            break;
        }
        param->SetNull(0);
        // Without a target the parameter still gets its null flag, but no value is converted.
        void *target = param->GetTarget();
        if (!target)
            continue;
        switch (param->GetKind()) {
        case SQL_BIND_SHORT:
            std::memcpy(target, c.valueArea, 2);
            break;
        case SQL_BIND_INT:
            std::memcpy(target, c.valueArea, 4);
            break;
        case SQL_BIND_DOUBLE:
            std::memcpy(target, c.valueArea, 8);
            break;
        case SQL_BIND_STRING:
            rc = ColumnText(c, *static_cast<ZTString *>(target));
            break;
        case SQL_BIND_DATETIME:
            rc = ColumnDate(c, *static_cast<ZTDatum *>(target));
            break;
        case SQL_BIND_BLOB:
            // There is no Fetch for a procedure call, so the last piece of a long parameter is
            // added here before the gathered data is read.
            if (!c.pieceResult)
                c.FlushPiece();
            rc = ColumnBlob(c, *static_cast<ZTBlob *>(target));
            break;
        case SQL_BIND_MEMO:
            if (!c.pieceResult)
                c.FlushPiece();
            rc = ColumnMemo(c, *static_cast<ZTMemo *>(target));
            break;
        case SQL_BIND_NUMBER: {
            // The parameter's text in the caller's number, under the caller's precision and scale.
            ZTString text;
            rc = ColumnText(c, text);
            if (rc == 0)
                rc = static_cast<ZTNumber *>(target)->SetText(text);
            if (rc == ZTErr::NUM_TYPMIS)
                rc = ZTErr::SQL_TYPMIS;
            break;
        }
        case SQL_BIND_WSTRING:
            rc = ColumnWText(c, *static_cast<ZTWString *>(target));
            break;
        default:
            break; // dates without time and times of day stay as they are
        }
        // A failed conversion clears the parameter and ends the loop, so the parameters after it
        // are not read.
        if (rc)
            param->Clear();
    }
    // Done on success and on failure. The buffers and records bound to the statement are gone
    // afterwards, so the output parameters must be defined again before the call is executed
    // another time.
    ReleaseResults();
    return rc;
}
