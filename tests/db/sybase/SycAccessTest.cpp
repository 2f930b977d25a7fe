// The Sybase cursor: statements with their values written in as literals, results, typed values,
// piecewise image reads, procedure calls.
#include "SybaseTestSupport.h"

#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTDatum.h"
#include "base/core/value/ZTMemo.h"
#include "base/core/value/ZTNumber.h"
#include "db/SQLOutParam.h"

#include <cstring>
#include <functional>

namespace sybtest {
namespace syc_access_test {

class SybaseCursorTest : public SybaseTest {
protected:
    void SetUp() override {
        SybaseTest::SetUp();
        m_db = Connect();
        m_c = Cursor(*m_db);
        // All columns but the key allow NULL, so a test can insert just the columns it needs. The
        // fixed-width code column and the numeric price are there for the padding and number
        // conversions checked below.
        ASSERT_EQ(Exec(*m_c,
                       "create table t (k int primary key, name varchar(40) null, code char(5) null, "
                       "amount float null, small smallint null, created datetime null, price numeric(12,2) null)"),
                  0)
            << m_log.All();
    }
    void TearDown() override {
        m_c.reset();
        m_db.reset();
        SybaseTest::TearDown();
    }

    // Inserts a row by values written in as literals.
    void Insert(int32_t k, const ZTString &name) {
        // Bind positions count from 0 while placeholders count from 1, so position 0 fills :1. A
        // failed ASSERT here leaves only this helper; the calling test goes on.
        ASSERT_EQ(m_c->Compile("insert into t (k, name) values (:1, :2)"), 0);
        ASSERT_EQ(m_c->BindInt(0, k), 0);
        ASSERT_EQ(m_c->BindString(1, name), 0);
        ASSERT_EQ(m_c->Execute(0), 0) << m_log.All();
    }

    DbPtr m_db;
    CursorPtr m_c;
};

TEST_F(SybaseCursorTest, ValuesAreWrittenIntoTheStatement) {
    ASSERT_EQ(m_c->Compile("SELECT k FROM t WHERE name = :1 AND small = :2"), 0);
    ASSERT_EQ(m_c->BindString(0, ZTString("O'Neil")), 0);
    // A bound null is written as the word NULL after the equals sign and is not turned into "is
    // null". The table is still empty, so the fetch below reports 1, the end of the rows.
    ASSERT_EQ(m_c->BindNull(1), 0);
    ASSERT_EQ(m_c->Execute(0), 0) << m_log.All();
    EXPECT_EQ(Standin::Get().Last(), "SELECT k FROM t WHERE name = 'O''Neil' AND small = NULL");
    EXPECT_EQ(m_c->Fetch(0), 1);

    ZTBinary bytes;
    const uint8_t raw[] = {0x0A, 0x0B, 0xFF};
    ASSERT_EQ(bytes.SetData(raw, 3), 0);
    ZTBinary empty;
    ZTMemo memo;
    ASSERT_EQ(memo.Append(ZTString("it's\r\n")), 0);
    ASSERT_EQ(memo.Append(ZTString("C:\\x")), 0);
    ZTNumber number;
    ASSERT_EQ(number.SetTextA("12.50"), 0);
    ZTDatum date;
    // The arguments follow struct tm: years since 1900 and months from 0, so 124, 1, 29 is 29
    // February 2024.
    ASSERT_EQ(date.SetFromTm(124, 1, 29, 23, 59, 58), 0);
    struct Case {
        const char *name;
        std::function<int32_t(SQLAccess &)> bind;
        std::string literal;
    };
    // Each literal is compared exactly, so the format counts too: doubles carry six decimals, a
    // number is quoted and loses its trailing zero (12.50 becomes '12.5'), bytes become two hex
    // digits each after 0x, and memo pieces are joined into one literal. An empty blob is written
    // as lower-case null, while an integer bound with the null flag becomes NULL.
    const Case cases[] = {
        {"short", [](SQLAccess &c) { return c.BindShort(0, -7); }, "-7"},
        {"int", [](SQLAccess &c) { return c.BindInt(0, 2147483647); }, "2147483647"},
        {"double", [](SQLAccess &c) { return c.BindDouble(0, 2.5); }, "2.500000"},
        {"number", [&](SQLAccess &c) { return c.BindNumber(0, number); }, "'12.5'"},
        {"date", [&](SQLAccess &c) { return c.BindDatum(0, date); }, "'2024-02-29 23:59:58'"},
        {"blob", [&](SQLAccess &c) { return c.BindBlob(0, &bytes); }, "0x0A0BFF"},
        {"empty blob", [&](SQLAccess &c) { return c.BindBlob(0, &empty); }, "null"},
        {"memo", [&](SQLAccess &c) { return c.BindMemo(0, &memo); }, "'it''s\r\nC:\\x'"},
        {"null int", [](SQLAccess &c) { return c.BindInt(0, 0, 1); }, "NULL"},
        // Backslashes are plain characters: the literal only doubles quotes.
        {"backslashes", [](SQLAccess &c) { return c.BindString(0, ZTString("C:\\temp\\")); }, "'C:\\temp\\'"},
        {"backslash before quote", [](SQLAccess &c) { return c.BindString(0, ZTString("a\\'b")); }, "'a\\''b'"},
        {"breakout attempt", [](SQLAccess &c) { return c.BindString(0, ZTString("x'); delete from t --")); },
         "'x''); delete from t --'"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        ASSERT_EQ(m_c->Compile("SELECT :1"), 0);
        ASSERT_EQ(k.bind(*m_c), 0);
        ASSERT_EQ(m_c->Execute(0), 0) << m_log.All();
        EXPECT_EQ(Standin::Get().Last(), "SELECT " + k.literal);
        // Ends the result of this case before the next one compiles on the same cursor.
        EXPECT_EQ(m_c->EndSelect(), 0);
    }

    // A placeholder used twice writes its value twice; placeholders in literals are text.
    ASSERT_EQ(m_c->Compile("SELECT k FROM t WHERE k = :1 OR small = :1 OR name = ':1'"), 0);
    // One bind serves both uses of :1. The third :1 stands inside quotes and must come through
    // unchanged.
    ASSERT_EQ(m_c->BindInt(0, 5), 0);
    ASSERT_EQ(m_c->Execute(0), 0);
    EXPECT_EQ(Standin::Get().Last(), "SELECT k FROM t WHERE k = 5 OR small = 5 OR name = ':1'");
    EXPECT_EQ(m_c->EndSelect(), 0);
}

// Whatever a value holds, it arrives as the value: quotes, backslashes and SQL stay inside the
// literal, and a zero byte, which would end the statement inside the literal, is refused.
TEST_F(SybaseCursorTest, ValuesCannotLeaveTheirLiteral) {
    // The last value looks like a placeholder and is itself bound to :2. It must be stored as
    // text, which shows that inserted values are not searched for placeholders again.
    const char *const values[] = {
        "O'Neil",  "'",  "''", "\\", "C:\\temp\\", "a\\'b", "x'); delete from t where ('1'='1", "it's -- not a comment",
        "/* */ ;", ":2",
    };
    int32_t k = 0;
    for (const char *v : values)
        Insert(++k, ZTString(v));
    // All ten rows must still be there: a value that had ended its literal could have removed rows
    // or broken an insert. Reading each one back then checks the content byte for byte.
    EXPECT_EQ(Count(*m_c, "select count(*) from t"), k);
    for (int32_t i = 1; i <= k; ++i) {
        ASSERT_EQ(m_c->Compile("select name from t where k = :1"), 0);
        ASSERT_EQ(m_c->BindInt(0, i), 0);
        ASSERT_EQ(m_c->Execute(0), 0);
        ASSERT_EQ(m_c->Fetch(0), 0);
        ZTString name;
        EXPECT_EQ(m_c->GetValue(0, name), 0);
        EXPECT_EQ(S(name), values[i - 1]);
        EXPECT_EQ(m_c->Fetch(0), 1);
    }

    // The number of statements sent so far. It must be unchanged after the refused Execute, which
    // proves that the value is rejected before anything reaches the server.
    const int32_t sent = Standin::Get().count();
    ASSERT_EQ(m_c->Compile("insert into t (k, name) values (:1, :2)"), 0);
    ASSERT_EQ(m_c->BindInt(0, 99), 0);
    ZTString withZero("a?'); delete from t --");
    // The zero byte is put in afterwards because a C string literal would end at it. The length
    // check confirms that the string still has its 22 characters, so the bind sees the text behind
    // the zero as well.
    withZero.SetAt('\0', 1);
    ASSERT_EQ(withZero.GetLength(), 22);
    ASSERT_EQ(m_c->BindString(1, withZero), 0);
    EXPECT_EQ(m_c->Execute(0), ZTErr::SQL_TYPMIS);
    EXPECT_EQ(Standin::Get().count(), sent);
    // Memos are bound by a call of their own, so the refusal of zero bytes is checked for them
    // separately.
    ZTMemo memo;
    ZTString line("a?b");
    line.SetAt('\0', 1);
    ASSERT_EQ(memo.Append(line), 0);
    ASSERT_EQ(m_c->Compile("insert into t (k, name) values (99, :1)"), 0);
    ASSERT_EQ(m_c->BindMemo(0, &memo), 0);
    EXPECT_EQ(m_c->Execute(0), ZTErr::SQL_TYPMIS);
    EXPECT_EQ(Count(*m_c, "select count(*) from t"), k);
}

// An always-on value conversion passes the statement text once, and each value once.
TEST_F(SybaseCursorTest, OutgoingConversionAppliesOnce) {
    // The conversion is set after the cursor was created and must still take effect on it. The
    // expected text shows each bar doubled once; a second pass would give '||||' and 'a||||b'.
    m_db->SetValueConversion(1, EscapeText, UnescapeText);
    ASSERT_EQ(m_c->Compile("SELECT '|', :1"), 0);
    ASSERT_EQ(m_c->BindString(0, ZTString("a|b")), 0);
    ASSERT_EQ(m_c->Execute(0), 0) << m_log.All();
    EXPECT_EQ(Standin::Get().Last(), "SELECT '||', 'a||b'");
    EXPECT_EQ(m_c->EndSelect(), 0);
}

TEST_F(SybaseCursorTest, BindErrors) {
    ZTBinary big;
    // One byte over the largest blob that fits a literal. Binding it succeeds and the error comes
    // from Execute; the same compiled statement then works once a blob of 65472 bytes is bound.
    ASSERT_EQ(big.SetLength(65473), 0);
    std::memset(big.GetData(), 1, 65473);
    ASSERT_EQ(m_c->Compile("SELECT :1"), 0);
    ASSERT_EQ(m_c->BindBlob(0, &big), 0);
    EXPECT_EQ(m_c->Execute(0), ZTErr::SQL_BLTOBIG);
    ASSERT_EQ(big.SetLength(65472), 0);
    std::memset(big.GetData(), 1, 65472);
    ASSERT_EQ(m_c->BindBlob(0, &big), 0);
    EXPECT_EQ(m_c->Execute(0), 0) << m_log.All();
    // "SELECT " is 7 characters, 0x is 2, and each byte takes two hex digits: 7 + 2 + 130944 =
    // 130953.
    EXPECT_EQ(Standin::Get().Last().size(), 7u + 2 + 65472 * 2);
    EXPECT_EQ(m_c->EndSelect(), 0);

    int32_t target = 0;
    SQLOutParam out(SQL_BIND_INT, &target);
    ASSERT_EQ(m_c->Compile("SELECT :1"), 0);
    // An output parameter is accepted by the bind and refused by Execute.
    ASSERT_EQ(m_c->BindOutParam(0, &out), 0);
    EXPECT_EQ(m_c->Execute(0), ZTErr::SQL_NOOUTPARAM);
    ASSERT_EQ(m_c->Compile("SELECT :1, :2"), 0); // position 0 never bound
    ASSERT_EQ(m_c->BindInt(1, 1), 0);
    EXPECT_EQ(m_c->Execute(0), ZTErr::SQL_BNDNUL);
    // The statement has two placeholders, so position 2 is out of range. Unlike the errors above,
    // this one is reported by the bind itself.
    EXPECT_EQ(m_c->BindInt(2, 1), ZTErr::SQL_BNDOFL);
}

TEST_F(SybaseCursorTest, InsertUpdateDeleteSelectAndRowCounts) {
    Insert(1, ZTString("a"));
    EXPECT_EQ(m_c->RowsAffected(), 1);
    Insert(2, ZTString("b"));
    Insert(3, ZTString("c"));
    ASSERT_EQ(m_c->Compile("update t set small = :1 where k > :2"), 0);
    ASSERT_EQ(m_c->BindShort(0, 4), 0);
    ASSERT_EQ(m_c->BindInt(1, 1), 0);
    ASSERT_EQ(m_c->Execute(0), 0);
    // Of the keys 1, 2 and 3, two are greater than 1.
    EXPECT_EQ(m_c->RowsAffected(), 2);
    // SET keeps "= NULL" as an assignment; in the condition it matches NULL.
    ASSERT_EQ(Exec(*m_c, "update t set small = NULL where k = 3"), 0);
    // Row 1 was inserted without a value for small and row 3 has just been set to NULL; only row 2
    // holds 4.
    EXPECT_EQ(Count(*m_c, "select count(*) from t where small = NULL"), 2);
    ASSERT_EQ(Exec(*m_c, "delete from t where k = 1"), 0);
    EXPECT_EQ(m_c->RowsAffected(), 1);
    ASSERT_EQ(Exec(*m_c, "set nocount on"), 0);
    // With nocount on, the count is unknown and reported as -1, which differs from the 0 a select
    // gives below.
    EXPECT_EQ(m_c->RowsAffected(), -1);

    ASSERT_EQ(Exec(*m_c, "select k, name from t order by k"), 0);
    EXPECT_EQ(m_c->RowsAffected(), 0);
    EXPECT_EQ(m_c->GetColumnCount(), 2);
    ZTString column;
    EXPECT_EQ(S(m_c->GetColumnName(column, 1)), "name");
    std::vector<int32_t> keys;
    while (m_c->Fetch(0) == 0) {
        int32_t k = 0;
        EXPECT_EQ(m_c->GetValue(0, k), 0);
        keys.push_back(k);
    }
    EXPECT_EQ(keys, (std::vector<int32_t>{2, 3}));
    // The loop stops on any non-zero result. A last error of 1 shows that it stopped at the end of
    // the rows and not on a failure.
    EXPECT_EQ(m_c->GetLastError(), 1);
    EXPECT_EQ(m_c->Fetch(0), ZTErr::ERR_SUBSYS); // nothing left to fetch
}

TEST_F(SybaseCursorTest, TypedValues) {
    ASSERT_EQ(Exec(*m_c, "insert into t values (1, ' ', 'ab', 3.0, 7, '2024-03-01 08:09:10', 12.5)"), 0);
    ASSERT_EQ(Exec(*m_c, "insert into t values (2, 'x  ', 'abcde', 3.5, NULL, NULL, NULL)"), 0);
    ASSERT_EQ(Exec(*m_c, "select name, code, amount, small, created, price, k from t order by k"), 0);
    // The numeric price column is reported as a double, the same type as the float column. The
    // types are available before the first fetch.
    const int32_t expectedTypes[] = {SQL_BIND_STRING,   SQL_BIND_STRING, SQL_BIND_DOUBLE, SQL_BIND_SHORT,
                                     SQL_BIND_DATETIME, SQL_BIND_DOUBLE, SQL_BIND_INT};
    for (int16_t i = 0; i < 7; ++i)
        EXPECT_EQ(m_c->GetColumnType(i), expectedTypes[i]) << i;

    ASSERT_EQ(m_c->Fetch(0), 0);
    ZTString text;
    EXPECT_EQ(m_c->GetValue(0, text), 0);
    EXPECT_EQ(S(text), ""); // one blank is the empty text
    EXPECT_EQ(m_c->GetValue(1, text), 0);
    EXPECT_EQ(S(text), "ab"); // the padding of a full column goes
    int32_t i32 = 0;
    // A float is readable as an integer when it has no fraction: 3.0 gives 3, while 3.5 in the
    // second row is refused with a type mismatch.
    EXPECT_EQ(m_c->GetValue(2, i32), 0);
    EXPECT_EQ(i32, 3);
    int16_t i16 = 0;
    EXPECT_EQ(m_c->GetValue(3, i16), 0);
    EXPECT_EQ(i16, 7);
    double d = 0;
    EXPECT_EQ(m_c->GetValue(3, d), 0);
    EXPECT_EQ(d, 7.0);
    ZTDatum date;
    EXPECT_EQ(m_c->GetValue(4, date), 0);
    EXPECT_EQ(date.GetYear(), 2024);
    // Months count from 0, so 2 is March. The time is in seconds since midnight, here 29350.
    EXPECT_EQ(date.GetMonth(), 2);
    EXPECT_EQ(date.GetDay(), 1);
    EXPECT_EQ(date.GetTime(), 8u * 3600 + 9 * 60 + 10);
    ZTNumber number;
    EXPECT_EQ(m_c->GetValue(5, number), 0);
    EXPECT_EQ(number.GetDouble(d), 0);
    EXPECT_EQ(d, 12.5);
    char buffer[8];
    EXPECT_EQ(m_c->GetValue(5, buffer, sizeof buffer), 0);
    EXPECT_STREQ(buffer, "12.5");
    // The size includes the terminator, so two bytes are just enough for "1".
    EXPECT_EQ(m_c->GetValue(6, buffer, 2), 0);
    EXPECT_STREQ(buffer, "1");
    EXPECT_EQ(m_c->GetValue(6, text), 0);
    EXPECT_EQ(S(text), "1");
    EXPECT_EQ(m_c->GetValue(0, date), ZTErr::SQL_TYPMIS);
    // The select has seven columns, so index 7 is the first one out of range.
    EXPECT_EQ(m_c->GetValue(7, i32), ZTErr::SQL_OUTIDX);

    ASSERT_EQ(m_c->Fetch(0), 0);
    EXPECT_EQ(m_c->GetValue(0, text), 0);
    EXPECT_EQ(S(text), "x  "); // a value that does not fill its column keeps its blanks
    EXPECT_EQ(m_c->GetValue(1, text), 0);
    EXPECT_EQ(S(text), "abcde");
    EXPECT_EQ(m_c->GetValue(2, i32), ZTErr::SQL_TYPMIS);
    EXPECT_EQ(m_c->GetValue(2, d), 0);
    EXPECT_EQ(d, 3.5);
    EXPECT_EQ(m_c->IsNull(3), 1);
    // Set to a value other than 0 so that the check below proves that reading NULL succeeds and
    // writes 0. Only IsNull tells such a value from a stored zero.
    i16 = 9;
    EXPECT_EQ(m_c->GetValue(3, i16), 0);
    EXPECT_EQ(i16, 0);
    EXPECT_EQ(m_c->GetValue(4, date), 0);
    EXPECT_TRUE(date.IsNull());
    EXPECT_EQ(m_c->Fetch(0), 1);
}

TEST_F(SybaseCursorTest, DatesRoundTrip) {
    ZTDatum date;
    // The last second of 1999, so an error of one second or one month would also change the year.
    // Using the date in the condition as well checks that it is written the same way for storing
    // and for comparing.
    ASSERT_EQ(date.SetFromTm(99, 11, 31, 23, 59, 59), 0);
    ASSERT_EQ(m_c->Compile("insert into t (k, created) values (1, :1)"), 0);
    ASSERT_EQ(m_c->BindDatum(0, date), 0);
    ASSERT_EQ(m_c->Execute(0), 0) << m_log.All();
    ASSERT_EQ(m_c->Compile("select created from t where created = :1"), 0);
    ASSERT_EQ(m_c->BindDatum(0, date), 0);
    ASSERT_EQ(m_c->Execute(0), 0);
    ASSERT_EQ(m_c->Fetch(0), 0);
    ZTDatum back;
    EXPECT_EQ(m_c->GetValue(0, back), 0);
    EXPECT_EQ(back.Compare(date), 0);
    EXPECT_EQ(m_c->EndSelect(), 0);
}

// A value cut by the client library is reported, not returned empty.
TEST_F(SybaseCursorTest, TruncatedValuesAreReported) {
    ASSERT_EQ(Exec(*m_c, "create table b (k int, bin varbinary(200))"), 0);
    ZTBinary small, large;
    ASSERT_EQ(small.SetData("\x01\xAB", 2), 0);
    // As hex text the two byte value needs 4 characters and this one 400, which is more than the
    // client library delivers here.
    ASSERT_EQ(large.SetLength(200), 0);
    std::memset(large.GetData(), 0x5A, 200);
    for (ZTBinary *value : {&small, &large}) {
        ASSERT_EQ(m_c->Compile("insert into b values (:1, :2)"), 0);
        ASSERT_EQ(m_c->BindInt(0, value == &small ? 1 : 2), 0);
        ASSERT_EQ(m_c->BindBlob(1, value), 0);
        ASSERT_EQ(m_c->Execute(0), 0) << m_log.All();
    }
    ASSERT_EQ(Exec(*m_c, "select bin, k from b order by k"), 0);
    ASSERT_EQ(m_c->Fetch(0), 0);
    ZTString text;
    EXPECT_EQ(m_c->GetValue(0, text), 0);
    EXPECT_EQ(S(text), "01AB");
    ASSERT_EQ(m_c->Fetch(0), 0); // a row with a cut value is still a row
    // A leftover text makes sure the failed read empties its target and does not just leave it
    // alone. The other columns of the row stay readable.
    text = "stale";
    EXPECT_EQ(m_c->GetValue(0, text), ZTErr::SQL_TRUNCATED);
    EXPECT_TRUE(text.IsEmpty());
    int32_t k = 0;
    EXPECT_EQ(m_c->GetValue(1, k), 0);
    EXPECT_EQ(k, 2);
    EXPECT_EQ(m_c->Fetch(0), 1);
}

TEST_F(SybaseCursorTest, ImagesAtTheEndAreReadInPieces) {
    ASSERT_EQ(Exec(*m_c, "create table p (k int, pic image null)"), 0);
    ZTBinary big;
    ASSERT_EQ(big.SetLength(100000), 0);
    // The second term shifts the pattern every 251 bytes, so it does not simply repeat every 256.
    // A piece read twice or put in the wrong place would then show up in the comparison.
    for (uint32_t i = 0; i < 100000; ++i)
        big.GetData()[i] = static_cast<uint8_t>(i * 7 + i / 251);
    std::vector<ZTBinary> stored(3);
    ASSERT_EQ(stored[0].SetData(big.GetData(), 65000), 0); // one literal holds at most 65472 bytes
    ASSERT_EQ(stored[1].SetData("\x00\x01\x02", 3), 0);
    for (int32_t i = 0; i < 2; ++i) {
        ASSERT_EQ(m_c->Compile("insert into p (k, pic) values (:1, :2)"), 0);
        ASSERT_EQ(m_c->BindInt(0, i + 1), 0);
        ASSERT_EQ(m_c->BindBlob(1, &stored[static_cast<size_t>(i)]), 0);
        ASSERT_EQ(m_c->Execute(0), 0) << m_log.All();
    }
    // Grown on the server side past one literal.
    ASSERT_EQ(Exec(*m_c, "update p set pic = cast(pic || pic as blob) where k = 1"), 0);
    ASSERT_EQ(Exec(*m_c, "insert into p (k) values (3)"), 0);

    ASSERT_EQ(Exec(*m_c, "select k, pic from p order by k"), 0);
    for (int32_t i = 0; i < 3; ++i) {
        ASSERT_EQ(m_c->Fetch(0), 0) << m_log.All();
        ZTBinary blob;
        // The image is read before the key on purpose: fetching its pieces must not spoil the
        // column in front of it. The three rows cover a large image, a short one starting with a
        // zero byte, and NULL, which gives an empty blob.
        ASSERT_EQ(m_c->GetValue(1, blob), 0) << m_log.All();
        if (i == 0) {
            ASSERT_EQ(blob.GetSize(), 130000u);
            EXPECT_EQ(std::memcmp(blob.GetData(), big.GetData(), 65000), 0);
            EXPECT_EQ(std::memcmp(blob.GetData() + 65000, big.GetData(), 65000), 0);
        } else if (i == 1) {
            ASSERT_EQ(blob.GetSize(), 3u);
            EXPECT_EQ(std::memcmp(blob.GetData(), "\x00\x01\x02", 3), 0);
        } else {
            EXPECT_EQ(blob.GetSize(), 0u);
        }
        int32_t k = 0;
        EXPECT_EQ(m_c->GetValue(0, k), 0);
        EXPECT_EQ(k, i + 1);
    }
    EXPECT_EQ(m_c->Fetch(0), 1);

    // An image followed by another column is bound, and a larger one is cut with 0x70036.
    ASSERT_EQ(Exec(*m_c, "select pic, k from p order by k"), 0);
    ASSERT_EQ(m_c->Fetch(0), 0);
    ZTBinary cut;
    EXPECT_EQ(m_c->GetValue(0, cut), ZTErr::SQL_BLTOBIG);
    // Here the part that fitted is kept along with the error, unlike the cut varbinary text, which
    // comes back empty. Callers must check the result code before using the data.
    EXPECT_EQ(cut.GetSize(), 65472u);
    ASSERT_EQ(m_c->Fetch(0), 0);
    char hex[16];
    EXPECT_EQ(m_c->GetValue(0, hex, sizeof hex), 0);
    EXPECT_STREQ(hex, "0x000102");
    EXPECT_EQ(m_c->EndSelect(), 0);
}

TEST_F(SybaseCursorTest, TextColumnsReadAsMemoLines) {
    ASSERT_EQ(Exec(*m_c, "create table m (k int, note text null)"), 0);
    ZTMemo memo;
    ASSERT_EQ(memo.Append(ZTString("first line\r\n")), 0);
    ASSERT_EQ(memo.Append(ZTString("second\r\n\r\n")), 0);
    ASSERT_EQ(memo.Append(ZTString("last")), 0);
    ASSERT_EQ(m_c->Compile("insert into m values (1, :1)"), 0);
    ASSERT_EQ(m_c->BindMemo(0, &memo), 0);
    ASSERT_EQ(m_c->Execute(0), 0) << m_log.All();
    ASSERT_EQ(Exec(*m_c, "insert into m values (2, ' ')"), 0);
    ASSERT_EQ(Exec(*m_c, "select note from m order by k"), 0);
    EXPECT_EQ(m_c->GetColumnType(0), SQL_BIND_MEMO);
    ASSERT_EQ(m_c->Fetch(0), 0);
    ZTMemo back;
    ASSERT_EQ(m_c->GetValue(0, back), 0);
    // A piece ends after a whole run of line breaks, so the blank line stays with "second" and
    // three pieces come back. Joined, they give the stored text again.
    ASSERT_EQ(back.GetCount(), 3);
    EXPECT_EQ(S(back.GetPiece(0)), "first line\r\n");
    EXPECT_EQ(S(back.GetPiece(1)), "second\r\n\r\n");
    EXPECT_EQ(S(back.GetPiece(2)), "last");
    ZTString text;
    EXPECT_EQ(m_c->GetValue(0, text), 0);
    EXPECT_EQ(S(text), "first line\r\nsecond\r\n\r\nlast");
    ASSERT_EQ(m_c->Fetch(0), 0);
    // The same memo object is read into again. The single blank counts as empty text, so the three
    // pieces of the first row must be gone.
    ASSERT_EQ(m_c->GetValue(0, back), 0);
    EXPECT_EQ(back.GetCount(), 0);
    EXPECT_EQ(m_c->Fetch(0), 1);
}

TEST_F(SybaseCursorTest, StoredProcedures) {
    ASSERT_EQ(Exec(*m_c, "insert into zt_procedures values ('p_add', 'insert into t (k, name) values (:1, :2)')"), 0);
    ASSERT_EQ(Exec(*m_c, "insert into zt_procedures values ('p_find', 'select name from t where k >= :1 order by k')"),
              0);
    ASSERT_EQ(Exec(*m_c, "insert into zt_procedures values ('p_fail', 'select 3 as return_status')"), 0);
    for (int32_t k : {1, 2}) {
        // LoadCommand takes the place of Compile: the values are bound by position as before, but
        // are written as an argument list after the procedure's name, with quotes doubled in the
        // same way.
        ASSERT_EQ(m_c->LoadCommand("p_add"), 0);
        ASSERT_EQ(m_c->BindInt(0, k), 0);
        ASSERT_EQ(m_c->BindString(1, ZTString(k == 1 ? "one" : "t'wo")), 0);
        ASSERT_EQ(m_c->Execute(0), 0) << m_log.All();
    }
    EXPECT_EQ(Standin::Get().Last(), "EXECUTE p_add 2, 't''wo'");
    EXPECT_EQ(Count(*m_c, "select count(*) from t"), 2);

    // Rows of a procedure, then its status after the last row.
    ASSERT_EQ(m_c->LoadCommand("p_find"), 0);
    ASSERT_EQ(m_c->BindInt(0, 1), 0);
    ASSERT_EQ(m_c->Execute(0), 0) << m_log.All();
    std::vector<std::string> names;
    ZTString name;
    while (m_c->Fetch(0) == 0 && m_c->GetValue(0, name) == 0)
        names.push_back(S(name));
    // The procedure's status arrives after its rows. A status of 0 must still look like a normal
    // end, so the last error is 1 as for a plain select.
    EXPECT_EQ(m_c->GetLastError(), 1);
    EXPECT_EQ(names, (std::vector<std::string>{"one", "t'wo"}));

    // A non-zero status that no message explains.
    ASSERT_EQ(m_c->LoadCommand("p_fail"), 0);
    EXPECT_EQ(m_c->Execute(0), ZTErr::DB_SYBERR);
    // An unknown procedure is the server's message.
    ASSERT_EQ(m_c->LoadCommand("p_none"), 0);
    EXPECT_EQ(m_c->Execute(0), ZTErr::ERR_SUBSYS);

    // A statement compiled after a procedure call is no procedure call.
    ASSERT_EQ(m_c->Compile("select name from t where k = :1"), 0);
    ASSERT_EQ(m_c->BindInt(0, 2), 0);
    ASSERT_EQ(m_c->Execute(0), 0) << m_log.All();
    EXPECT_EQ(Standin::Get().Last(), "select name from t where k = 2");
    ASSERT_EQ(m_c->Fetch(0), 0);
    EXPECT_EQ(m_c->GetValue(0, name), 0);
    EXPECT_EQ(S(name), "t'wo");
    EXPECT_EQ(m_c->EndSelect(), 0);

    // The session procedures of the connection.
    EXPECT_EQ(m_db->SetUser(ZTWString(u"Anna Editor"), m_c.get()), 0);
    EXPECT_EQ(Standin::Get().Last(), "EXECUTE zt_setuser 'Anna Editor'");
}

TEST_F(SybaseCursorTest, EndSelectDropsTheRestAndTheCursorGoesOn) {
    for (int32_t k = 1; k <= 3; ++k)
        Insert(k, ZTString("n"));
    ASSERT_EQ(Exec(*m_c, "select k from t order by k"), 0);
    ASSERT_EQ(m_c->Fetch(0), 0);
    // Two of the three rows are still waiting. EndSelect drops them and marks the cursor as done,
    // and the same cursor can then run the select again.
    EXPECT_EQ(m_c->EndSelect(), 0);
    EXPECT_EQ(m_c->IsDone(), 1);
    // A new statement while rows are pending cancels them.
    ASSERT_EQ(Exec(*m_c, "select k from t order by k"), 0);
    ASSERT_EQ(m_c->Fetch(0), 0);
    EXPECT_EQ(Count(*m_c, "select max(k) from t"), 3);
}

} // namespace syc_access_test
} // namespace sybtest
