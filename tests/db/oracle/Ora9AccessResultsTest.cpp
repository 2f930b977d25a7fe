/*
 * Tests how an Oracle cursor hands results to its caller: column descriptions, typed reads, NULLs,
 * long values, the fetch sequence and output parameters. The tests create a table, fill it through
 * SQL text or bound values, select from it, and step with Fetch, which gives 0 for a row and 1 at
 * the end. Read then takes a column of the current row through one chosen variable type and
 * returns the code together with the value as text, so that tables of cases can drive the checks.
 * The ResultModeTest cases run once for each value of a boolean mode, which among other things
 * doubles the byte length of CLOB text.
 */
#include "tests/db/oracle/OracleTestSupport.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTDatum.h"
#include "base/core/value/ZTMemo.h"
#include "base/core/value/ZTNumber.h"
#include "db/SQLOutParam.h"

#include <cstring>

namespace oratest {
namespace ora9_access_results_test {

class ResultModeTest : public OracleModeTest {
protected:
    // One row of every column kind; the second row is all NULL.
    void MakeTable(SQLAccess &c) {
        ASSERT_EQ(Exec(c, "CREATE TABLE v(id NUMBER(4), k NUMBER(4,0), n NUMBER(9,0), big NUMBER(12,0), "
                          "amount NUMBER(12,2), f NUMBER, txt VARCHAR2(40), ch CHAR(4), dt DATE, ts TIMESTAMP, "
                          "lg CLOB, bl BLOB)"),
                  0);
        // The values sit on purpose near type limits: 40000 is too large for 16 bits, 9999999999
        // for 32 bits, and 'ab' is shorter than its CHAR(4). The BLOB stays NULL so that its
        // length with a row current is 0.
        ASSERT_EQ(Exec(c, "INSERT INTO v VALUES(1, -12, 40000, 9999999999, 12.5, 0.125, 'abc', 'ab', "
                          "TO_DATE('2024-01-31 10:20:30'), TO_DATE('2001-02-03 04:05:06'), 'long', NULL)"),
                  0)
            << m_log.All();
        ASSERT_EQ(Exec(c, "INSERT INTO v(id) VALUES(2)"), 0);
    }
};

enum Slot { Short, Int, Double, String, WString, Number, Datum, Memo, Blob, Buffer };

// Reads a column through one typed slot; the result code and the value as text.
std::pair<int32_t, std::string> Read(SQLAccess &c, int16_t column, Slot slot, int32_t size = 0) {
    // Each slot starts with a leftover value such as 77, "old" or the current time. A refused or
    // NULL read has to replace it, so a variable left untouched shows up in the returned text.
    int32_t rc = 0;
    std::string text;
    char buffer[64];
    switch (slot) {
    case Short: {
        int16_t v = 77;
        rc = c.GetValue(column, v);
        text = std::to_string(v);
        break;
    }
    case Int: {
        int32_t v = 77;
        rc = c.GetValue(column, v);
        text = std::to_string(v);
        break;
    }
    case Double: {
        double v = 77;
        rc = c.GetValue(column, v);
        // Ten significant digits print 9999999999 in full, but longer numbers come out rounded:
        // -999999999999999999 becomes -1e+18.
        std::snprintf(buffer, sizeof buffer, "%.10g", v);
        text = buffer;
        break;
    }
    case String: {
        ZTString v("old");
        rc = c.GetValue(column, v);
        text = S(v);
        break;
    }
    case WString: {
        ZTWString v(u"old");
        rc = c.GetValue(column, v);
        // Narrowing each unit to a char loses nothing here, since the wide reads made through this
        // slot hold ASCII only.
        for (char16_t unit : U(v))
            text += static_cast<char>(unit);
        break;
    }
    case Number: {
        ZTNumber v;
        v.SetTextA("77");
        rc = c.GetValue(column, v);
        text = S(v.GetText());
        break;
    }
    case Datum: {
        ZTDatum v;
        v.SetNow();
        rc = c.GetValue(column, v);
        ZTString formatted;
        v.Format(formatted, "%Y-%m-%d %H:%M:%S");
        text = S(formatted);
        break;
    }
    case Memo: {
        ZTMemo v;
        v.AppendText("old");
        rc = c.GetValue(column, v);
        for (uint16_t i = 0; i < v.GetCount(); ++i)
            text += S(v.GetPiece(i));
        break;
    }
    case Blob: {
        ZTBinary v;
        v.SetData("old", 3);
        rc = c.GetValue(column, v);
        text.assign(reinterpret_cast<const char *>(v.GetData()), v.GetSize());
        break;
    }
    case Buffer:
        // The fill leaves no zero byte, so the text ends where GetValue puts its terminator. The
        // size counts characters without it: "12.5" read with size 3 gives "12." and the zero
        // lands in buffer[3], so size has to stay below 64.
        std::memset(buffer, '#', sizeof buffer);
        rc = c.GetValue(column, buffer, size);
        text = buffer;
        break;
    }
    return {rc, text};
}

TEST_P(ResultModeTest, ColumnsAreDescribed) {
    // The cursor is declared after the connection and is therefore destroyed before it.
    DbPtr db = Connect(GetParam());
    CursorPtr c = Cursor(*db);
    MakeTable(*c);
    ASSERT_EQ(Exec(*c, "SELECT k, n, big, amount, f, txt, ch, dt, ts, lg, bl FROM v WHERE id = 1"), 0);
    struct Case {
        const char *name;
        int32_t type;
        int32_t length;    // before a row is fetched
        int32_t rowLength; // with the row current
        int16_t scale;
    };
    // In the mode where the parameter is true, CLOB lengths count two bytes per character, so
    // 'long' has length 8 instead of 4. VARCHAR2 and CHAR lengths are the same in both modes.
    const int w = GetParam() ? 2 : 1;
    // A NUMBER declared without precision is described with length 0 and scale -127 and is typed
    // as a double; the ones with a precision stay SQL_BIND_NUMBER.
    const Case cases[] = {
        {"K", SQL_BIND_NUMBER, 4, 4, 0},     {"N", SQL_BIND_NUMBER, 9, 9, 0},
        {"BIG", SQL_BIND_NUMBER, 12, 12, 0}, {"AMOUNT", SQL_BIND_NUMBER, 12, 12, 2},
        {"F", SQL_BIND_DOUBLE, 0, 0, -127},  {"TXT", SQL_BIND_STRING, 40, 3, 0},
        {"CH", SQL_BIND_STRING, 4, 4, 0},    {"DT", SQL_BIND_DATETIME, 7, 7, 0},
        {"TS", SQL_BIND_DATETIME, 8, 8, 0},  {"LG", SQL_BIND_MEMO, 128000, 4 * w, 0},
        {"BL", SQL_BIND_BLOB, 128000, 0, 0},
    };
    ASSERT_EQ(c->GetColumnCount(), 11);
    // The first pass sees the description right after execution, the second with a row current.
    // Only then do the variable lengths follow the data: TXT goes from 40 to 3, and the NULL BL
    // from 128000 to 0.
    for (int pass = 0; pass < 2; ++pass) {
        for (int16_t i = 0; i < 11; ++i) {
            const Case &k = cases[i];
            SCOPED_TRACE(k.name);
            ZTString name;
            ZTWString wideName;
            EXPECT_EQ(S(c->GetColumnName(name, i)), k.name);
            EXPECT_EQ(U(c->GetColumnName(wideName, i)), std::u16string(k.name, k.name + std::strlen(k.name)));
            EXPECT_EQ(c->GetColumnType(i), k.type);
            EXPECT_EQ(c->GetColumnLength(i), pass ? k.rowLength : k.length);
            EXPECT_EQ(c->GetColumnScale(i), k.scale);
        }
        if (pass == 0) {
            ASSERT_EQ(c->Fetch(0), 0);
        }
    }
    // Only one row has id 1, so the second Fetch reports the end.
    EXPECT_EQ(c->Fetch(0), 1);
}

TEST_P(ResultModeTest, TypedReadsConvertOrRefuse) {
    DbPtr db = Connect(GetParam());
    CursorPtr c = Cursor(*db);
    MakeTable(*c);
    ASSERT_EQ(Exec(*c, "SELECT k, n, big, amount, f, txt, ch, dt, ts, lg, bl FROM v WHERE id = 1"), 0);
    ASSERT_EQ(c->Fetch(0), 0);
    // A read is refused when the value would not survive it: 40000 into 16 bits, 12.5 into an
    // integer, text into a number. The variable is then reset to 0, empty or 1900-01-01. Text cut
    // to fit a buffer is no refusal and still gives code 0.
    const int32_t TYPMIS = ZTErr::SQL_TYPMIS;
    struct Case {
        int16_t column;
        Slot slot;
        int32_t code;
        const char *value; // what the slot leaves, also after a refusal
        int32_t size = 0;
    };
    ZTDatum date;
    // The year counts from 1900 and the month from 0, so 124, 0, 31 is 2024-01-31, the date in
    // column dt. Its GetText result is the expected text when that column is read as a string.
    ASSERT_EQ(date.SetFromTm(124, 0, 31, 10, 20, 30), 0);
    const std::string dateText = S(date.GetText());
    const Case cases[] = {
        {0, Short, 0, "-12"},
        {0, Int, 0, "-12"},
        {0, Double, 0, "-12"},
        {0, String, 0, "-12"},
        {0, WString, 0, "-12"},
        {0, Number, 0, "-12"},
        {0, Memo, 0, "-12"},
        {0, Buffer, 0, "-12", 5},
        {0, Datum, TYPMIS, "1900-01-01 00:00:00"},
        {0, Blob, TYPMIS, ""},
        {1, Short, TYPMIS, "0"},
        {1, Int, 0, "40000"},
        // Twelve digits come as an 8-byte integer, which does not fit 32 bits.
        {2, Number, 0, "9999999999"},
        {2, Double, 0, "9999999999"},
        {2, String, 0, "9999999999"},
        {2, Int, TYPMIS, "0"},
        {3, Number, 0, "12.5"},
        {3, Double, 0, "12.5"},
        {3, String, 0, "12.5"},
        {3, Buffer, 0, "12.", 3},
        {3, Int, TYPMIS, "0"},
        {4, Double, 0, "0.125"},
        {4, String, 0, "0.125"},
        {4, Number, 0, "0.125"},
        {4, Int, TYPMIS, "0"},
        {5, String, 0, "abc"},
        {5, WString, 0, "abc"},
        {5, Memo, 0, "abc"},
        {5, Buffer, 0, "ab", 2},
        {5, Double, TYPMIS, "0"},
        {5, Int, TYPMIS, "0"},
        {5, Number, TYPMIS, ""},
        {5, Datum, TYPMIS, "1900-01-01 00:00:00"},
        {6, String, 0, "ab  "},
        {7, Datum, 0, "2024-01-31 10:20:30"},
        {7, String, 0, dateText.c_str()},
        {7, Int, TYPMIS, "0"},
        {8, Datum, 0, "2001-02-03 04:05:06"},
        {9, String, 0, "long"},
        {9, Memo, 0, "long"},
        {9, Blob, TYPMIS, ""},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(std::to_string(k.column) + " slot " + std::to_string(k.slot));
        const auto [rc, value] = Read(*c, k.column, k.slot, k.size);
        EXPECT_EQ(rc, k.code);
        EXPECT_EQ(value, k.value);
        // The last error follows each read, so a success after a refusal has to bring it back to
        // 0, as when column 1 is read as Int just after Short failed.
        EXPECT_EQ(c->GetLastError(), k.code);
    }
    // A refused read is logged with the operation's name.
    EXPECT_GE(m_log.Count("Error in GetValue( int32 )"), 1) << m_log.All();
}

// Whole numbers of up to eighteen digits come as 8-byte integers and read exactly in every
// form; 32-bit reads refuse what does not fit. Nineteen digits still come as number text.
TEST_P(ResultModeTest, WholeNumbersOfEighteenDigitsReadExactly) {
    DbPtr db = Connect(GetParam());
    CursorPtr c = Cursor(*db);
    ASSERT_EQ(Exec(*c, "CREATE TABLE i8(id NUMBER(4), v NUMBER(18), w NUMBER(19))"), 0);
    struct Row {
        const char *v;
        const char *w;
        int32_t intCode;
        const char *intValue;
        const char *doubleValue;
    };
    const int32_t TYPMIS = ZTErr::SQL_TYPMIS;
    // The rows lie on both sides of the 32-bit limits: 2147483647 and -2147483648 still read as
    // Int, while 2147483648 is refused and leaves 0. All of them are too large for Short.
    const Row rows[] = {
        {"123456789012345678", "1234567890123456789", TYPMIS, "0", "1.23456789e+17"},
        {"-999999999999999999", "-999999999999999999", TYPMIS, "0", "-1e+18"},
        {"2147483647", "2147483648", 0, "2147483647", "2147483647"},
        {"-2147483648", "0", 0, "-2147483648", "-2147483648"},
        {"2147483648", "7", TYPMIS, "0", "2147483648"},
    };
    int id = 0;
    // The ids rise with the array, and the select orders by id, so the fetch loop below meets the
    // rows in the order of their expected values.
    for (const Row &r : rows)
        ASSERT_EQ(Exec(*c, ("INSERT INTO i8 VALUES(" + std::to_string(++id) + ", " + r.v + ", " + r.w + ")").c_str()), 0)
            << m_log.All();
    ASSERT_EQ(Exec(*c, "SELECT v, w FROM i8 ORDER BY id"), 0);
    EXPECT_EQ(c->GetColumnType(0), SQL_BIND_NUMBER);
    EXPECT_EQ(c->GetColumnLength(0), 18);
    for (const Row &r : rows) {
        SCOPED_TRACE(r.v);
        ASSERT_EQ(c->Fetch(0), 0);
        // The same column is read over and over in different forms, which also shows that a read
        // does not use up the value.
        for (Slot slot : {String, WString, Number})
            EXPECT_EQ(Read(*c, 0, slot), std::make_pair(0, std::string(r.v))) << slot;
        EXPECT_EQ(Read(*c, 0, Buffer, 30), std::make_pair(0, std::string(r.v)));
        EXPECT_EQ(Read(*c, 0, Double), std::make_pair(0, std::string(r.doubleValue)));
        EXPECT_EQ(Read(*c, 0, Int), std::make_pair(r.intCode, std::string(r.intValue)));
        EXPECT_EQ(Read(*c, 0, Short), std::make_pair(TYPMIS, std::string("0")));
        EXPECT_EQ(Read(*c, 1, String), std::make_pair(0, std::string(r.w)));
    }
    EXPECT_EQ(c->Fetch(0), 1);
}

TEST_P(ResultModeTest, NullValuesReadAsEmpty) {
    DbPtr db = Connect(GetParam());
    CursorPtr c = Cursor(*db);
    MakeTable(*c);
    // Row 2 was inserted with an id only, so every column selected here is NULL.
    ASSERT_EQ(Exec(*c, "SELECT k, amount, f, txt, dt, lg, bl FROM v WHERE id = 2"), 0);
    ASSERT_EQ(c->Fetch(0), 0);
    struct Case {
        int16_t column;
        Slot slot;
        const char *value;
    };
    const Case cases[] = {
        {0, Short, "0"},  {0, Int, "0"},    {1, Number, ""},
        {1, Double, "0"}, {2, Double, "0"}, {3, String, ""},
        {3, WString, ""}, {3, Buffer, ""},  {4, Datum, "1900-01-01 00:00:00"},
        {5, Memo, ""},    {6, Blob, ""},
    };
    // A NULL is not an error: the code is 0 and the variable gets its empty value, so only IsNull
    // tells a NULL number from a real 0.
    for (const Case &k : cases) {
        SCOPED_TRACE(std::to_string(k.column) + " slot " + std::to_string(k.slot));
        EXPECT_TRUE(c->IsNull(k.column));
        // The size 8 is passed for all slots, but only Buffer uses it.
        const auto [rc, value] = Read(*c, k.column, k.slot, 8);
        EXPECT_EQ(rc, 0);
        EXPECT_EQ(value, k.value);
    }
}

// Long values arrive in pieces of 128000 bytes and are read whole, as memo lines, or cut.
TEST_P(ResultModeTest, LongValuesArriveWhole) {
    DbPtr db = Connect(GetParam());
    CursorPtr c = Cursor(*db);
    ASSERT_EQ(Exec(*c, "CREATE TABLE big(v CLOB, r LONG RAW)"), 0);
    // At one byte per character this is two full pieces and a rest of 44000; at two bytes it is
    // 600000 bytes, four full pieces and a rest of 88000. The 26-letter cycle does not divide a
    // piece evenly, so a lost or repeated piece would shift the letters after it.
    std::string text(300000, ' ');
    for (size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char>('a' + i % 26);
    // Two full pieces and a single byte more, which tests the smallest possible last piece. The
    // pattern runs through all byte values and begins with a zero, so the data cannot be handled
    // as terminated text.
    std::string raw(256001, '\0');
    for (size_t i = 0; i < raw.size(); ++i)
        raw[i] = static_cast<char>(i * 7);
    ZTMemo memo;
    // Steps of 60000 characters keep each ZTString below the 65523 characters at which the String
    // read further down is cut.
    for (size_t at = 0; at < text.size(); at += 60000)
        ASSERT_EQ(memo.Append(ZTString(text.substr(at, 60000).c_str())), 0);
    ZTBinary blob;
    ASSERT_EQ(blob.SetData(raw.data(), static_cast<uint32_t>(raw.size())), 0);
    ASSERT_EQ(c->Compile("INSERT INTO big VALUES(:1, :2)"), 0);
    ASSERT_EQ(c->BindMemo(0, &memo), 0);
    ASSERT_EQ(c->BindBlob(1, &blob), 0);
    ASSERT_EQ(c->Execute(0), 0) << m_log.All();

    ASSERT_EQ(Exec(*c, "SELECT v, r FROM big"), 0);
    ASSERT_EQ(c->Fetch(0), 0);
    EXPECT_EQ(c->GetColumnLength(0), static_cast<int32_t>(text.size()) * (GetParam() ? 2 : 1));
    EXPECT_EQ(c->GetColumnLength(1), static_cast<int32_t>(raw.size()));
    ZTMemo lines;
    ASSERT_EQ(c->GetValue(0, lines), 0);
    std::string joined;
    // The memo is split into pieces of at most 1020 characters, and joining them must give the
    // text back with nothing added at the cuts.
    for (uint16_t i = 0; i < lines.GetCount(); ++i) {
        EXPECT_LE(lines.GetPiece(i).GetLength(), 1020);
        joined += S(lines.GetPiece(i));
    }
    EXPECT_EQ(joined, text);
    ZTWString wide;
    // The wide string has no such limit as ZTString and takes all 300000 characters; the last one,
    // at index 299999, is compared.
    ASSERT_EQ(c->GetValue(0, wide), 0);
    ASSERT_EQ(wide.GetLength(), static_cast<int32_t>(text.size()));
    EXPECT_EQ(wide.GetAt(299999), static_cast<char16_t>(text[299999]));
    const auto [rc, cut] = Read(*c, 0, String);
    EXPECT_EQ(rc, 0);
    // ZTString holds only the first 65523 characters, and the cut is not reported: the code stays
    // 0.
    EXPECT_EQ(cut, text.substr(0, 65523));
    EXPECT_EQ(Read(*c, 0, Buffer, 10).second, text.substr(0, 10));

    ZTBinary back;
    ASSERT_EQ(c->GetValue(1, back), 0);
    ASSERT_EQ(back.GetSize(), raw.size());
    EXPECT_EQ(std::memcmp(back.GetData(), raw.data(), raw.size()), 0);
    // Raw bytes read as text become "0x" and two hex digits per byte, and a byte is never split.
    // Size 11 leaves room for 9 digits, so four bytes are written: 0, 7, 14 and 21 give 00070E15.
    EXPECT_EQ(Read(*c, 1, Buffer, 11).second, "0x00070E15");
    const auto [hexCode, hex] = Read(*c, 1, String);
    EXPECT_EQ(hexCode, 0);
    // The limit of 65523 less the "0x" leaves 65521 digits, an odd number, so 32760 whole bytes
    // fit: 2 + 65520 = 65522.
    EXPECT_EQ(hex.size(), 65522u);
    EXPECT_EQ(hex.substr(0, 12), "0x00070E151C");
    // Raw data converts to a string but not to a memo.
    EXPECT_EQ(Read(*c, 1, Memo).first, ZTErr::SQL_TYPMIS);
    EXPECT_EQ(c->Fetch(0), 1);
}

TEST_F(OracleTest, MemoLinesEndAtLineBreaks) {
    DbPtr db = Connect(false);
    CursorPtr c = Cursor(*db);
    ASSERT_EQ(Exec(*c, "CREATE TABLE m(v CLOB)"), 0);
    ZTMemo memo;
    ASSERT_EQ(memo.AppendText("ab\ncd\n\nef"), 0);
    ASSERT_EQ(c->Compile("INSERT INTO m VALUES(:1)"), 0);
    ASSERT_EQ(c->BindMemo(0, &memo), 0);
    ASSERT_EQ(c->Execute(0), 0);
    ASSERT_EQ(Exec(*c, "SELECT v FROM m"), 0);
    ASSERT_EQ(c->Fetch(0), 0);
    ZTMemo lines;
    ASSERT_EQ(c->GetValue(0, lines), 0);
    // A piece ends after its line break, but the break of the empty line opens the last piece
    // instead of forming one of its own. Joined, the three pieces are the stored text again.
    const char *expected[] = {"ab\n", "cd\n", "\nef"};
    ASSERT_EQ(lines.GetCount(), 3);
    for (uint16_t i = 0; i < 3; ++i)
        EXPECT_EQ(S(lines.GetPiece(i)), expected[i]);
}

TEST_F(OracleTest, FetchProtocol) {
    DbPtr db = Connect(false);
    CursorPtr c = Cursor(*db);
    ASSERT_EQ(Exec(*c, "CREATE TABLE t(a NUMBER(5))"), 0);
    ASSERT_EQ(Exec(*c, "INSERT INTO t VALUES(1)"), 0);
    ASSERT_EQ(Exec(*c, "INSERT INTO t VALUES(2)"), 0);
    ASSERT_EQ(Exec(*c, "SELECT a FROM t ORDER BY a"), 0);
    // IsDone is true before the first Fetch as well as after EndSelect, so it says that no row is
    // current, not that the rows have run out.
    EXPECT_TRUE(c->IsDone());
    int32_t a = 0;
    ASSERT_EQ(c->Fetch(0), 0);
    EXPECT_FALSE(c->IsDone());
    EXPECT_EQ(c->GetValue(0, a), 0);
    EXPECT_EQ(a, 1);
    ASSERT_EQ(c->Fetch(0), 0);
    EXPECT_EQ(c->GetValue(0, a), 0);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(c->GetValue(0, a), 0); // as often as wanted
    EXPECT_EQ(c->Fetch(0), 1);
    // After the end the client is not asked again: a failure waiting there stays unused.
    ASSERT_EQ(Standin::Get().inject("fetch", "locked", 1), 0);
    EXPECT_EQ(c->Fetch(0), 1);
    EXPECT_EQ(c->EndSelect(), 0);
    EXPECT_TRUE(c->IsDone());
    ASSERT_EQ(Exec(*c, "SELECT a FROM t"), 0);
    // The failure injected above is still waiting and meets the first Fetch of this new select.
    // That proves the repeated Fetch after the end did not reach the client.
    EXPECT_EQ(c->Fetch(0), ZTErr::SQL_DBLOCK);
    // The select has one column, so index 5 is out of range and has its own error code.
    EXPECT_EQ(c->GetValue(5, a), ZTErr::SQL_OUTIDX);
    // The same select runs again on the kept column definitions.
    ASSERT_EQ(Exec(*c, "SELECT a FROM t ORDER BY a"), 0);
    // The failed Fetch leaves the cursor usable: executed again, the select starts from its first
    // row.
    ASSERT_EQ(c->Fetch(0), 0);
    EXPECT_EQ(c->GetValue(0, a), 0);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(c->EndSelect(), 0);
}

// Output parameters of every kind come back from a procedure call into the caller's variables.
TEST_P(ResultModeTest, OutputParametersReturnEveryKind) {
    DbPtr db = Connect(GetParam());
    CursorPtr c = Cursor(*db);
    ASSERT_EQ(Exec(*c, "CREATE TABLE src(lg CLOB, bl BLOB)"), 0);
    const std::string longText(200000, 'q');
    const unsigned char bytes[] = {1, 0, 255, 7};
    ZTMemo fill;
    for (size_t at = 0; at < longText.size(); at += 50000)
        ASSERT_EQ(fill.Append(ZTString(longText.substr(at, 50000).c_str())), 0);
    ZTBinary fillBlob;
    ASSERT_EQ(fillBlob.SetData(bytes, sizeof bytes), 0);
    ASSERT_EQ(c->Compile("INSERT INTO src VALUES(:1, :2)"), 0);
    ASSERT_EQ(c->BindMemo(0, &fill), 0);
    ASSERT_EQ(c->BindBlob(1, &fillBlob), 0);
    ASSERT_EQ(c->Execute(0), 0) << m_log.All();
    // The procedure is stored as a select whose columns p2 to p11 supply parameters :2 to :11, all
    // computed from the input :1. Doubled quotes inside the literal stand for single ones in the
    // stored text.
    ASSERT_EQ(Exec(*c, "INSERT INTO zt_procedures VALUES('GET_ALL', 'SELECT :1 * 2 AS p2, :1 * 100000 AS p3, "
                       ":1 * 0.25 AS p4, ''text '' || :1 AS p5, TO_DATE(''2024-01-31 10:20:30'') AS p6, "
                       ":1 + 0.25 AS p7, (SELECT lg FROM src) AS p8, (SELECT bl FROM src) AS p9, "
                       "''wide'' AS p10, NULL AS p11 FROM dual')"),
              0);

    int16_t doubled = 0;
    int32_t large = 0;
    double quarter = 0;
    ZTString text("old");
    ZTDatum date;
    ZTNumber number;
    ZTMemo memo;
    ZTBinary blob;
    ZTWString wide(u"old");
    int32_t none = 5;
    // Each entry pairs a type with the address of a local variable, and Execute writes through it,
    // so the variables and this array have to outlive the call.
    SQLOutParam outs[] = {
        {SQL_BIND_SHORT, &doubled}, {SQL_BIND_INT, &large},     {SQL_BIND_DOUBLE, &quarter}, {SQL_BIND_STRING, &text},
        {SQL_BIND_DATETIME, &date}, {SQL_BIND_NUMBER, &number}, {SQL_BIND_MEMO, &memo},      {SQL_BIND_BLOB, &blob},
        {SQL_BIND_WSTRING, &wide},  {SQL_BIND_INT, &none},
    };
    // The name is found although it was stored in upper case.
    ASSERT_EQ(c->LoadCommand("get_all"), 0);
    // Bind positions count from 0, so the input 3 goes to :1 and outs[i] to position i + 1. With 3
    // the results are 6, 300000, 0.75, "text 3" and 3.25.
    ASSERT_EQ(c->BindInt(0, 3), 0);
    for (int16_t i = 0; i < 10; ++i)
        ASSERT_EQ(c->BindOutParam(static_cast<int16_t>(i + 1), &outs[i]), 0);
    ASSERT_EQ(c->Execute(0), 0) << m_log.All();

    EXPECT_EQ(doubled, 6);
    EXPECT_EQ(large, 300000);
    EXPECT_DOUBLE_EQ(quarter, 0.75);
    EXPECT_EQ(S(text), "text 3");
    ZTString formatted;
    date.Format(formatted, "%Y-%m-%d %H:%M:%S");
    EXPECT_EQ(S(formatted), "2024-01-31 10:20:30");
    EXPECT_EQ(S(number.GetText()), "3.25");
    std::string joined;
    for (uint16_t i = 0; i < memo.GetCount(); ++i)
        joined += S(memo.GetPiece(i));
    EXPECT_EQ(joined, longText);
    ASSERT_EQ(blob.GetSize(), sizeof bytes);
    EXPECT_EQ(std::memcmp(blob.GetData(), bytes, sizeof bytes), 0);
    EXPECT_EQ(U(wide), u"wide");
    // The NULL result overwrites the 5 with 0, and its IsNull below is the only one that gives 1.
    EXPECT_EQ(none, 0);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(outs[i].IsNull(), 0) << i;
    EXPECT_EQ(outs[9].IsNull(), 1);
    // The results of the call are gone with it.
    EXPECT_EQ(c->GetColumnCount(), 0);
}

// Runs the TEST_P cases in both modes; the TEST_F cases connect with false and run once.
INSTANTIATE_TEST_SUITE_P(Modes, ResultModeTest, ::testing::Values(false, true), ModeName);

} // namespace ora9_access_results_test
} // namespace oratest
