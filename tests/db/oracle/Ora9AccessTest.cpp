/*
 * Drives an Oracle cursor through its SQLAccess interface, from helpers that need no session up to
 * statements on a connection opened by Connect. The usual path is Compile or LoadCommand, then
 * binds by 0-based position, Execute, and Fetch with GetValue; Fetch returns 0 for a row and 1 at
 * the end. m_log collects the lines the connection writes, and several tests count them to learn
 * what was prepared or reported. The trace level is set on the ZTDb class and not on one
 * connection, so tests that raise it put it back to 0.
 */
#include "tests/db/oracle/OracleTestSupport.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTDatum.h"
#include "base/core/value/ZTMemo.h"
#include "base/core/value/ZTNumber.h"

#include <cstring>

namespace oratest {
namespace ora9_access_test {

// The parameter is the wide flag given to Connect. Each TEST_P body therefore has to hold in both
// text modes, and branches on the flag where the results differ.
class StatementModeTest : public OracleModeTest {};

// The result is the largest number used by a marker, not the count of markers: ":12" with ":3"
// gives 12.
TEST(Ora9AccessText, HighestBindNumberSkipsQuotedParts) {
    struct Case {
        const char *sql;
        int16_t highest;
    };
    // In the second text ':5' stands in quotes, so 2 wins. A doubled quote stays inside its
    // literal, which keeps ":7" hidden and leaves 0. ":99999" is held at 32767, the largest
    // int16_t, and a colon without digits after it counts as no marker.
    const Case cases[] = {
        {"SELECT a FROM t", 0},
        {"INSERT INTO t VALUES(:1, ':5' || :2)", 2},
        {"x = :12 AND y = \":30\" AND z = :3", 12},
        {"a = :2':9'", 9}, // the quote right after the digits opens nothing
        {"b = ':1'' :7'", 0},
        {"c = :99999", 32767},
        {"d = ':' || :a || :", 0},
        {":4", 4},
    };
    for (const Case &k : cases)
        EXPECT_EQ(Ora9Access::HighestBindNumber(ZTString(k.sql)), k.highest) << k.sql;
}

// The argument count alone decides the parameter list: 3 gives ":p1, :p2, :p3", and 0 drops the
// parentheses as well. Whole texts are compared, so blanks and the line break matter too.
TEST(Ora9AccessText, ProcedureCallBlocks) {
    struct Case {
        const char *name;
        int32_t arguments;
        const char *text;
    };
    const Case cases[] = {
        {"zt_setmodule", 1, "BEGIN\n zt_setmodule( :p1 ); END; "},
        {"zt_setuser", 0, "BEGIN\n zt_setuser; END; "},
        {"set_ref", 3, "BEGIN\n set_ref( :p1, :p2, :p3 ); END; "},
    };
    for (const Case &k : cases)
        EXPECT_EQ(S(Ora9Access::BuildCallText(ZTString(k.name), k.arguments)), k.text);
}

// An Oracle DATE is seven bytes: century and year of the century, each plus 100, month and day as
// they are, then hour, minute and second, each plus 1. So 2024-01-31 10:20:30 becomes 20+100,
// 24+100, 1, 31, 11, 21, 31.
TEST(Ora9AccessText, DatesAreBoundAsOracleDateBytes) {
    // No login follows: the date conversion works on a cursor without a session.
    Ora9DB db(nullptr);
    CursorPtr cursor(db.GetCursor());
    ASSERT_NE(cursor, nullptr);
    struct Case {
        int32_t year, month, day, hour, minute, second;
        unsigned char bytes[7];
        const char *trace;
    };
    const Case cases[] = {
        {2024, 1, 31, 10, 20, 30, {120, 124, 1, 31, 11, 21, 31}, "\"20240131102030\""},
        {1900, 1, 1, 0, 0, 0, {119, 100, 1, 1, 1, 1, 1}, "\"19000101000000\""},
        {9999, 12, 31, 23, 59, 59, {199, 199, 12, 31, 24, 60, 60}, "\"99991231235959\""},
    };
    for (const Case &k : cases) {
        ZTDatum date;
        // SetFromTm counts as struct tm does, with years from 1900 and months from 0, so January
        // 2024 goes in as 124 and 0.
        ASSERT_EQ(date.SetFromTm(k.year - 1900, k.month - 1, k.day, k.hour, k.minute, k.second), 0);
        ZTString stored, shown;
        ASSERT_EQ(cursor->DateToText(stored, date), 0);
        // This has to stop the test on a wrong length, because the memcmp below reads seven bytes
        // regardless.
        ASSERT_EQ(stored.GetLength(), 7);
        EXPECT_EQ(std::memcmp(stored.GetText(), k.bytes, 7), 0) << k.year;
        // The trace text is built from the stored bytes, which undoes the added offsets and shows
        // readable digits in quotes.
        EXPECT_EQ(S(cursor->DateBindTraceText(shown, stored)), k.trace);
    }
}

// Every bind type reaches the server and reads back with the matching typed read.
TEST_P(StatementModeTest, BindsRoundTripEveryType) {
    const bool wide = GetParam();
    DbPtr db = Connect(wide);
    CursorPtr c = Cursor(*db);
    // Number columns are sized for the typed reads below: NUMBER(4) for int16_t, NUMBER(9) for
    // int32_t, NUMBER(12,2) for ZTNumber. Column k serves to order the two rows.
    ASSERT_EQ(Exec(*c, "CREATE TABLE rt(k NUMBER(4), s NUMBER(4), i NUMBER(9), d NUMBER, txt VARCHAR2(4000), "
                       "w VARCHAR2(100), dt DATE, num NUMBER(12,2), mm CLOB, bl BLOB)"),
              0);
    ZTDatum date;
    ASSERT_EQ(date.SetFromTm(124, 0, 31, 10, 20, 30), 0);
    ZTNumber number;
    ASSERT_EQ(number.SetTextA("-1234.56"), 0);
    ZTMemo memo;
    // The memo gets CR LF here, yet reads back with a bare LF in both modes, unlike the string
    // column, whose line ends depend on the mode.
    ASSERT_EQ(memo.AppendText("first\r\n"), 0);
    ASSERT_EQ(memo.AppendText("second"), 0);
    // Zero bytes at both ends show that the blob travels by its size and does not stop at a
    // terminator.
    const unsigned char bytes[] = {0, 1, 2, 0xFF, 0x80, 0};
    ZTBinary blob;
    ASSERT_EQ(blob.SetData(bytes, sizeof bytes), 0);
    // The euro sign is not in Latin-1, yet the text has to come back unchanged in 8-bit mode too.
    const std::u16string wideText = u"Gr\u00fc\u00dfe \u20ac";

    ASSERT_EQ(c->Compile("INSERT INTO rt VALUES(:1, :2, :3, :4, :5, :6, :7, :8, :9, :10)"), 0);
    EXPECT_EQ(c->GetBindCount(), 10);
    // Positions count from 0 while markers count from 1, so position 0 fills ":1" and position 9
    // fills ":10".
    ASSERT_EQ(c->BindShort(0, 1), 0);
    ASSERT_EQ(c->BindShort(1, -12), 0);
    ASSERT_EQ(c->BindInt(2, 123456789), 0);
    ASSERT_EQ(c->BindDouble(3, 0.125), 0);
    // CR LF, a lone CR and LF CR each count as one line break, so this text reads back as four
    // lines in either mode.
    ASSERT_EQ(c->BindString(4, ZTString("a\r\nb\rc\n\rd")), 0);
    ASSERT_EQ(c->BindWString(5, W(wideText)), 0);
    ASSERT_EQ(c->BindDatum(6, date), 0);
    ASSERT_EQ(c->BindNumber(7, number), 0);
    ASSERT_EQ(c->BindMemo(8, &memo), 0);
    ASSERT_EQ(c->BindBlob(9, &blob), 0);
    ASSERT_EQ(c->Execute(0), 0) << m_log.All();

    // A row of NULLs, asked for in every way a bind can ask.
    ZTMemo emptyMemo;
    // An empty memo and an empty blob are bound without a null flag; their columns must still read
    // as NULL.
    ZTBinary emptyBlob;
    ZTDatum nullDate;
    ASSERT_EQ(c->Compile("INSERT INTO rt VALUES(:1, :2, :3, :4, :5, :6, :7, :8, :9, :10)"), 0);
    ASSERT_EQ(c->BindShort(0, 2), 0);
    // A third argument of 1 marks the bind as NULL, and the value beside it must not be stored:
    // this column has to read as NULL, not 0.
    ASSERT_EQ(c->BindShort(1, 0, 1), 0);
    ASSERT_EQ(c->BindInt(2, 0, 1), 0);
    ASSERT_EQ(c->BindNull(3), 0);
    ASSERT_EQ(c->BindString(4, ZTString(), 1), 0);
    ASSERT_EQ(c->BindWString(5, ZTWString(), 1), 0);
    ASSERT_EQ(c->BindDatum(6, nullDate, 1), 0);
    ASSERT_EQ(c->BindNumber(7, ZTNumber(), 1), 0);
    ASSERT_EQ(c->BindMemo(8, &emptyMemo), 0);
    ASSERT_EQ(c->BindBlob(9, &emptyBlob), 0);
    ASSERT_EQ(c->Execute(0), 0) << m_log.All();

    // k is left out of the select list, so column 0 is s and each column index is one below the
    // bind position of the same value. Sorting by k brings the row with values first.
    ASSERT_EQ(Exec(*c, "SELECT s, i, d, txt, w, dt, num, mm, bl FROM rt ORDER BY k"), 0) << m_log.All();
    ASSERT_EQ(c->Fetch(0), 0);
    int16_t s = 0;
    int32_t i = 0;
    double d = 0;
    ZTString txt, mm;
    ZTWString w;
    ZTDatum dt;
    ZTNumber num;
    ZTBinary bl;
    EXPECT_EQ(c->GetValue(0, s), 0);
    EXPECT_EQ(s, -12);
    EXPECT_EQ(c->GetValue(1, i), 0);
    EXPECT_EQ(i, 123456789);
    EXPECT_EQ(c->GetValue(2, d), 0);
    EXPECT_DOUBLE_EQ(d, 0.125);
    EXPECT_EQ(c->GetValue(3, txt), 0);
    // Line ends travel as LF in 8-bit texts and as CR LF in UTF-16 texts.
    EXPECT_EQ(S(txt), wide ? "a\r\nb\r\nc\r\nd" : "a\nb\nc\nd");
    EXPECT_EQ(c->GetValue(4, w), 0);
    EXPECT_EQ(U(w), wideText);
    EXPECT_EQ(c->GetValue(5, dt), 0);
    EXPECT_EQ(dt.Compare(date), 0);
    EXPECT_EQ(c->GetValue(6, num), 0);
    EXPECT_EQ(S(num.GetText()), "-1234.56");
    EXPECT_EQ(c->GetValue(7, mm), 0);
    EXPECT_EQ(S(mm), "first\nsecond");
    EXPECT_EQ(c->GetValue(8, bl), 0);
    // Checked with ASSERT so that the memcmp does not read past a shorter blob.
    ASSERT_EQ(bl.GetSize(), sizeof bytes);
    EXPECT_EQ(std::memcmp(bl.GetData(), bytes, sizeof bytes), 0);

    ASSERT_EQ(c->Fetch(0), 0);
    for (int16_t column = 0; column < 9; ++column)
        EXPECT_TRUE(c->IsNull(column)) << column;
    EXPECT_EQ(c->Fetch(0), 1);
}

// Texts over 2000 characters travel as long values, which makes the next compile of the same
// text prepare it again; shorter ones keep the prepared statement.
TEST_P(StatementModeTest, LongStringBindsAndPreparedStatements) {
    DbPtr db = Connect(GetParam());
    CursorPtr c = Cursor(*db);
    ASSERT_EQ(Exec(*c, "CREATE TABLE big(k NUMBER(4), v VARCHAR2(4000))"), 0);
    const char *insert = "INSERT INTO big VALUES(:1, :2)";
    struct Case {
        size_t length;
        int preparesAfter; // prepares of the insert so far, counted after the next compile
    };
    // The first Compile makes the count 1. Length 2000 leaves it there, 2001 raises it to 2 and
    // 5000 to 3; lengths 1 and 2000 then reuse the statement, so it stays at 3.
    const Case cases[] = {{2000, 1}, {2001, 2}, {5000, 3}, {1, 3}, {2000, 3}};
    // With this level a prepare writes its statement to the log, which makes prepares countable.
    ZTDb::SetTraceLevel(ZTDb::kTraceSql);
    const std::string prepared = "Oracle19(" + m_database + "): " + insert;
    ASSERT_EQ(c->Compile(insert), 0);
    int16_t key = 0;
    for (const Case &k : cases) {
        SCOPED_TRACE(k.length);
        std::string text(k.length, 'x');
        text[0] = static_cast<char>('a' + key);
        // Keys rise with the cases, so the final select by k returns the lengths in the table's
        // order.
        ASSERT_EQ(c->BindShort(0, ++key), 0);
        ASSERT_EQ(c->BindString(1, ZTString(text.c_str())), 0);
        ASSERT_EQ(c->Execute(0), 0) << m_log.All();
        // Whether the statement is kept shows at the compile after the execution, so the count is
        // taken behind this one. It also readies the statement for the next case.
        ASSERT_EQ(c->Compile(insert), 0);
        int prepares = 0;
        for (const std::string &line : m_log.lines)
            prepares += line == prepared;
        EXPECT_EQ(prepares, k.preparesAfter);
    }
    ZTDb::SetTraceLevel(0);
    ASSERT_EQ(Exec(*c, "SELECT k, v FROM big ORDER BY k"), 0);
    for (const Case &k : cases) {
        ASSERT_EQ(c->Fetch(0), 0);
        ZTString v;
        EXPECT_EQ(c->GetValue(1, v), 0);
        // The 5000-character text must come back whole although the column is declared with 4000,
        // a limit the test database does not enforce.
        EXPECT_EQ(v.GetLength(), k.length);
    }
    EXPECT_EQ(c->Fetch(0), 1);
}

// Writes alternating between two texts, as a save's rows of several tables do, prepare each text
// once: the statement compiled before is kept with its handle and takes the new binds. A lost
// session frees the kept statements with the others, and the next compile prepares anew.
TEST_P(StatementModeTest, AlternatingWritesPrepareEachTextOnce) {
    DbPtr db = Connect(GetParam());
    CursorPtr c = Cursor(*db);
    ASSERT_EQ(Exec(*c, "CREATE TABLE ta(k NUMBER(4), v VARCHAR2(20))"), 0);
    ASSERT_EQ(Exec(*c, "CREATE TABLE tb(k NUMBER(4), v VARCHAR2(20))"), 0);
    // In the update ":2" stands before ":1". Binds go by number and not by place in the text, so
    // one helper can serve all three: position 0 is the key and position 1 the value.
    const char *texts[] = {"INSERT INTO ta VALUES(:1, :2)", "UPDATE tb SET v = :2 WHERE k = :1",
                           "INSERT INTO tb VALUES(:1, :2)"};
    auto prepares = [&](const char *text) {
        const std::string line = "Oracle19(" + m_database + "): " + text;
        int n = 0;
        for (const std::string &logged : m_log.lines)
            n += logged == line;
        return n;
    };
    // An ASSERT inside a lambda leaves just the lambda. After a failed step the test itself runs
    // on.
    auto write = [&](const char *text, int16_t key, const std::string &value) {
        ASSERT_EQ(c->Compile(text), 0) << m_log.All();
        ASSERT_EQ(c->BindShort(0, key), 0);
        ASSERT_EQ(c->BindString(1, ZTString(value.c_str())), 0);
        ASSERT_EQ(c->Execute(0), 0) << m_log.All();
    };
    ZTDb::SetTraceLevel(ZTDb::kTraceSql);
    for (int16_t key = 1; key <= 3; ++key) {
        write(texts[0], key, "a" + std::to_string(key));
        // No row of tb has this key yet, since the insert comes one step later, so the update must
        // succeed with 0 rows.
        write(texts[1], key, "none");
        EXPECT_EQ(c->RowsAffected(), 0);
        write(texts[2], key, "b" + std::to_string(key));
    }
    // Nine writes have run, three of each text, and each text may show up in the log once.
    for (const char *text : texts)
        EXPECT_EQ(prepares(text), 1) << text;

    // The next execute fails once with a lost session. The select takes that failure, so the
    // writes after it meet a connection that has to log on again.
    ASSERT_EQ(Standin::Get().inject("execute", "lost-session", 1), 0);
    EXPECT_EQ(Exec(*c, "SELECT 1 FROM dual"), ZTErr::SQL_DISCON);
    write(texts[0], 4, "a4");
    write(texts[1], 1, "b1 again");
    // The row with key 1 exists by now, so the same update that changed nothing before changes one
    // row.
    EXPECT_EQ(c->RowsAffected(), 1);
    EXPECT_EQ(prepares(texts[0]), 2);
    EXPECT_EQ(prepares(texts[1]), 2);
    ZTDb::SetTraceLevel(0);

    // Rows written before the loss are still there because, outside BeginWork, each write was
    // committed at once.
    for (const char *table : {"ta", "tb"}) {
        ASSERT_EQ(Exec(*c, ("SELECT k, v FROM " + std::string(table) + " ORDER BY k").c_str()), 0);
        std::vector<std::string> rows;
        while (c->Fetch(0) == 0) {
            int16_t k = 0;
            ZTString v;
            EXPECT_EQ(c->GetValue(0, k), 0);
            EXPECT_EQ(c->GetValue(1, v), 0);
            rows.push_back(std::to_string(k) + " " + S(v));
        }
        if (std::string(table) == "ta")
            EXPECT_EQ(rows, (std::vector<std::string>{"1 a1", "2 a2", "3 a3", "4 a4"}));
        else
            EXPECT_EQ(rows, (std::vector<std::string>{"1 b1 again", "2 b2", "3 b3"}));
    }
}

// In wide mode a statement's 8-bit text reaches the server as the characters it stands for, the
// literals among them, whether the text is new to the cursor or follows another.
TEST_F(OracleTest, AWideStatementCarriesTheCharactersOfItsText) {
    DbPtr db = Connect(true);
    CursorPtr c = Cursor(*db);
    ASSERT_EQ(Exec(*c, "CREATE TABLE lit(k NUMBER(4), w VARCHAR2(40))"), 0);
    // The bytes are taken as Windows-1252, where \x80 is the euro sign and \x99 the trade mark
    // sign. The literal is split before "e" because a hex escape would otherwise swallow that
    // letter as another digit.
    const char *first = "INSERT INTO lit VALUES(1, 'Gr\xFC\xDF"
                        "e \x80')";
    const char *second = "INSERT INTO lit VALUES(2, '\xC0 la carte \x99')";
    // Running first, second, first covers a new text, a change of text and a return to an earlier
    // one. The first text is inserted twice, so two equal rows with k = 1 come back ahead of the
    // other.
    for (const char *sql : {first, second, first}) {
        ASSERT_EQ(c->Compile(sql), 0) << m_log.All();
        ASSERT_EQ(c->Execute(0), 0) << m_log.All();
    }
    ASSERT_EQ(Exec(*c, "SELECT w FROM lit ORDER BY k, w"), 0);
    for (const std::u16string expected :
         {u"Gr\u00fc\u00dfe \u20ac", u"Gr\u00fc\u00dfe \u20ac", u"\u00c0 la carte \u2122"}) {
        ASSERT_EQ(c->Fetch(0), 0);
        ZTWString w;
        EXPECT_EQ(c->GetValue(0, w), 0);
        EXPECT_EQ(U(w), expected);
    }
    EXPECT_EQ(c->Fetch(0), 1);
}

// A position left unbound would reach the client with the value of the execution before, whose
// memory is gone by then.
TEST_F(OracleTest, UnboundPositionIsRefused) {
    DbPtr db = Connect(false);
    CursorPtr c = Cursor(*db);
    ASSERT_EQ(Exec(*c, "CREATE TABLE t(a NUMBER(5), b VARCHAR2(20))"), 0);
    ASSERT_EQ(c->Compile("INSERT INTO t VALUES(:1, :2)"), 0);
    ASSERT_EQ(c->BindInt(0, 1), 0);
    ASSERT_EQ(c->BindString(1, ZTString("one")), 0);
    ASSERT_EQ(c->Execute(0), 0);
    // Compiling the same text again discards the earlier binds even where the prepared statement
    // is kept. Position 1 counts as unbound here, and the count of 1 below shows that no row was
    // written with the old "one".
    ASSERT_EQ(c->Compile("INSERT INTO t VALUES(:1, :2)"), 0);
    ASSERT_EQ(c->BindInt(0, 2), 0);
    EXPECT_EQ(c->Execute(0), ZTErr::SQL_BNDNUL);
    EXPECT_EQ(Count(*c, "SELECT COUNT(*) FROM t"), 1);
}

// A statement text beyond what the cursor can hold would reach the server cut short.
TEST_P(StatementModeTest, OverlongStatementTextIsRefused) {
    DbPtr db = Connect(GetParam());
    CursorPtr c = Cursor(*db);
    // The text stays valid SQL as it grows, from 30 characters in steps of 10 up to 70000, so its
    // length is the sole ground for refusing it.
    std::string sql = "SELECT 1 FROM dual WHERE 1 = 1";
    while (sql.size() < 70000)
        sql += " AND 1 = 1";
    EXPECT_EQ(c->Compile(sql.c_str()), ZTErr::SQL_SYNTAX);
    // The text is plain ASCII, so copying it character by character gives the same statement for
    // the UTF-16 Compile.
    std::u16string wide(sql.begin(), sql.end());
    EXPECT_EQ(c->Compile(W(wide)), ZTErr::SQL_SYNTAX);
    // A refused text must leave the cursor able to take the next statement.
    EXPECT_EQ(Count(*c, "SELECT COUNT(*) FROM dual"), 1);
}

// The refusal itself ends the pending select. That is why Count works on the same cursor right
// after it, with no EndSelect in between.
TEST_F(OracleTest, PendingSelectRefusesNewWorkOnce) {
    DbPtr db = Connect(false);
    CursorPtr c = Cursor(*db);
    ASSERT_EQ(Exec(*c, "CREATE TABLE t(a NUMBER(5))"), 0);
    ASSERT_EQ(Exec(*c, "INSERT INTO t VALUES(1)"), 0);
    ASSERT_EQ(Exec(*c, "INSERT INTO t VALUES(2)"), 0);
    struct Case {
        const char *name;
        int32_t (*call)(SQLAccess &);
    };
    const Case cases[] = {
        {"Compile", [](SQLAccess &a) { return a.Compile("SELECT a FROM t"); }},
        {"Execute", [](SQLAccess &a) { return a.Execute(0); }},
        {"LoadCommand", [](SQLAccess &a) { return a.LoadCommand("zt_setmodule"); }},
        {"BeginWork", [](SQLAccess &a) { return a.BeginWork(); }},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        ASSERT_EQ(Exec(*c, "SELECT a FROM t ORDER BY a"), 0);
        // One of two rows is fetched, which leaves the select unfinished when the call under test
        // arrives.
        ASSERT_EQ(c->Fetch(0), 0);
        EXPECT_FALSE(c->IsDone());
        EXPECT_EQ(k.call(*c), ZTErr::SQL_RESPENDING);
        EXPECT_EQ(Count(*c, "SELECT COUNT(*) FROM t"), 2);
    }
}

// A session lost while preparing is replaced inside Compile, which then succeeds; a loss during
// execution is reported to the caller as SQL_DISCON instead.
TEST_F(OracleTest, PrepareLogsOnAgainAfterALostSession) {
    DbPtr db = Connect(false);
    CursorPtr c = Cursor(*db);
    ASSERT_EQ(Standin::Get().inject("prepare", "lost-session", 1), 0);
    ASSERT_EQ(c->Compile("SELECT COUNT(*) FROM dual"), 0) << m_log.All();
    ASSERT_EQ(c->Execute(0), 0);
    ASSERT_EQ(c->Fetch(0), 0);
    EXPECT_EQ(m_log.Count("Error - Disconnect"), 1);
    EXPECT_EQ(c->EndSelect(), 0);
    // A session that is lost at every prepare stops the retries.
    ASSERT_EQ(Standin::Get().inject("prepare", "lost-session", 1000), 0);
    EXPECT_EQ(c->Compile("SELECT 1 FROM dual"), ZTErr::SQL_DISCON);
    // A count of 0 withdraws the injected failures that are left, as Compile gives up long before
    // using 1000 of them.
    ASSERT_EQ(Standin::Get().inject("prepare", "lost-session", 0), 0);
}

TEST_F(OracleTest, StatementKindsAndRowCounts) {
    DbPtr db = Connect(false);
    CursorPtr c = Cursor(*db);
    struct Case {
        const char *sql;
        int32_t kind;
        int32_t rows;
    };
    // The statements build on each other: rows 1 and 2 become 2 and 3, then the row with 3 goes,
    // and no row matches 99. The select reports 0 because nothing has been fetched when the count
    // is read.
    const Case cases[] = {
        {"CREATE TABLE t(a NUMBER(5))", SQL_KIND_OTHER, 0}, {"INSERT INTO t VALUES(1)", SQL_KIND_INSERT, 1},
        {"INSERT INTO t VALUES(2)", SQL_KIND_INSERT, 1},    {"UPDATE t SET a = a + 1", SQL_KIND_UPDATE, 2},
        {"DELETE FROM t WHERE a = 3", SQL_KIND_DELETE, 1},  {"SELECT a FROM t", SQL_KIND_SELECT, 0},
        {"DELETE FROM t WHERE a = 99", SQL_KIND_DELETE, 0},
    };
    for (const Case &k : cases) {
        ASSERT_EQ(Exec(*c, k.sql), 0) << k.sql;
        EXPECT_EQ(c->GetStatementKind(), k.kind) << k.sql;
        EXPECT_EQ(c->RowsAffected(), k.rows) << k.sql;
        // Without this the select would still be pending, and the next statement would be refused
        // with SQL_RESPENDING.
        c->EndSelect();
    }
}

TEST_F(OracleTest, ErrorLinesNameTheStatementAndItsBinds) {
    DbPtr db = Connect(false);
    CursorPtr c = Cursor(*db);
    ASSERT_EQ(Exec(*c, "CREATE TABLE t(a NUMBER(5) NOT NULL, b VARCHAR2(9))"), 0);
    const std::string line = "Oracle19(" + m_database + ") Error in Execute";
    struct Case {
        uint16_t trace;
        int32_t quiet;
        const char *expected; // the line's text after the prefix, null: no line
    };
    // NULL in the NOT NULL column raises ORA-01400 each time. kTraceNoBinds drops the whole
    // bracket, statement text included, and the quiet flag drops the line while Execute still
    // returns the error.
    const Case cases[] = {
        {0, 0, " [INSERT INTO t VALUES(:1, :2); Bind: NULL, \"x\"]: ORA-01400"},
        {ZTDb::kTraceNoBinds, 0, ": ORA-01400"},
        {0, 1, nullptr},
    };
    for (const Case &k : cases) {
        ZTDb::SetTraceLevel(k.trace);
        const size_t before = m_log.lines.size();
        ASSERT_EQ(c->Compile("INSERT INTO t VALUES(:1, :2)"), 0);
        ASSERT_EQ(c->BindNull(0), 0);
        ASSERT_EQ(c->BindString(1, ZTString("x")), 0);
        EXPECT_EQ(c->Execute(k.quiet), ZTErr::ERR_SUBSYS);
        ZTDb::SetTraceLevel(0);
        if (!k.expected) {
            EXPECT_EQ(m_log.lines.size(), before) << m_log.All();
            continue;
        }
        ASSERT_EQ(m_log.lines.size(), before + 1) << m_log.All();
        // rfind with position 0 tests for a prefix, so the rest of the server's message may vary.
        EXPECT_EQ(m_log.lines.back().rfind(line + k.expected, 0), 0u) << m_log.lines.back();
    }
    ZTString text;
    ASSERT_EQ(c->LoadCommand("zt_setmodule"), 0);
    ASSERT_EQ(c->BindString(0, ZTString("Mod")), 0);
    EXPECT_EQ(S(c->GetBindText(text)), "zt_setmodule()");
}

TEST_P(StatementModeTest, StoredProceduresAreCalledByName) {
    DbPtr db = Connect(GetParam());
    CursorPtr c = Cursor(*db);
    ASSERT_EQ(Exec(*c, "CREATE TABLE hits(n NUMBER(5))"), 0);
    // The test database takes procedure bodies from this table. The names are stored in capitals
    // and called in lower case below, so the lookup must not depend on case.
    ASSERT_EQ(Exec(*c, "INSERT INTO zt_procedures VALUES('TOUCH', 'INSERT INTO hits VALUES(1)')"), 0);
    ASSERT_EQ(Exec(*c, "INSERT INTO zt_procedures VALUES('ADD_HITS', 'INSERT INTO hits VALUES(:1); "
                       "INSERT INTO hits VALUES(:2)')"),
              0);
    ASSERT_EQ(c->LoadCommand("touch"), 0);
    ASSERT_EQ(c->Execute(0), 0) << m_log.All();
    ASSERT_EQ(c->LoadCommand("add_hits"), 0);
    // The amounts are powers of ten: 1 + 10 + 100 + 1000 + 10000 is 11111, and a call that is
    // lost, doubled or given stale binds would change a digit.
    ASSERT_EQ(c->BindInt(0, 10), 0);
    ASSERT_EQ(c->BindInt(1, 100), 0);
    ASSERT_EQ(c->Execute(0), 0) << m_log.All();
    // The prepared call is kept for the same procedure.
    ASSERT_EQ(c->LoadCommand("add_hits"), 0);
    ASSERT_EQ(c->BindInt(0, 1000), 0);
    ASSERT_EQ(c->BindInt(1, 10000), 0);
    ASSERT_EQ(c->Execute(0), 0) << m_log.All();
    EXPECT_EQ(Count(*c, "SELECT SUM(n) FROM hits"), 11111);

    ASSERT_EQ(c->LoadCommand("zt_setmodule"), 0);
    ASSERT_EQ(c->BindString(0, ZTString("Editor")), 0);
    ASSERT_EQ(c->Execute(0), 0) << m_log.All();
    ASSERT_EQ(Exec(*c, "SELECT MODULE FROM V$SESSION"), 0);
    ASSERT_EQ(c->Fetch(0), 0);
    ZTString module;
    EXPECT_EQ(c->GetValue(0, module), 0);
    EXPECT_EQ(S(module), "Editor");
    EXPECT_EQ(c->EndSelect(), 0);

    // Loading an unknown name succeeds; the server rejects the call when it runs.
    ASSERT_EQ(c->LoadCommand("no_such_procedure"), 0);
    EXPECT_EQ(c->Execute(0), ZTErr::ERR_SUBSYS);
    ZTString message;
    // ERR_SUBSYS covers many server errors, so the stored message is needed to tell which one
    // occurred.
    ASSERT_EQ(m_log.GetMessage(ZTErr::ERR_SUBSYS, message, nullptr), 0);
    EXPECT_NE(S(message).find("ORA-06550"), std::string::npos) << S(message);
}

// Password statements carry the password in their text: neither the trace nor an error line
// may show it.
TEST_F(OracleTest, PasswordStatementsStayOutOfTheLog) {
    DbPtr db = Connect(false);
    CursorPtr c = Cursor(*db);
    ZTDb::SetTraceLevel(0x3F);
    // All three passwords contain "Secret", so one count over the log finds any of them. The third
    // call fails on purpose, to bring error lines into the check as well.
    EXPECT_EQ(c->ChangePasswd("Fresh9Secret"), 0) << m_log.All();
    EXPECT_EQ(c->AddUser("editor", "Other7Secret", 1), 0) << m_log.All();
    EXPECT_NE(c->ChangePasswd("nobody", "Third5Secret"), 0); // no such user
    ZTDb::SetTraceLevel(0);
    EXPECT_EQ(m_log.Count("Secret"), 0) << m_log.All();
    // The changed password is the one a lost session logs on with.
    ASSERT_EQ(Standin::Get().inject("execute", "lost-session", 1), 0);
    EXPECT_EQ(Exec(*c, "SELECT 1 FROM dual"), ZTErr::SQL_DISCON);
    // Counting needs a fresh logon after the loss, which works if the connection kept the new
    // password.
    EXPECT_EQ(Count(*c, "SELECT COUNT(*) FROM dual"), 1) << m_log.All();
    DbPtr editor = Connect(false, "editor", "Other7Secret");
    EXPECT_TRUE(editor->IsConnected());
}

TEST_F(OracleTest, NewCursorSharesTheConnection) {
    DbPtr db = Connect(false);
    CursorPtr c = Cursor(*db);
    // NewCursor gives a cursor the caller must free, so it goes straight into a CursorPtr. It uses
    // the same connection object and needs no login of its own.
    CursorPtr next(c->NewCursor());
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->GetConnection(), db.get());
    EXPECT_EQ(next->GetLastError(), 0);
    EXPECT_EQ(Count(*next, "SELECT COUNT(*) FROM dual"), 1);
}

// false runs the suite with 8-bit texts and true with UTF-16 texts.
INSTANTIATE_TEST_SUITE_P(Modes, StatementModeTest, ::testing::Values(false, true), ModeName);

} // namespace ora9_access_test
} // namespace oratest
