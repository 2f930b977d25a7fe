/*
 * Exercises the SQL engine through its sessions, on a database file newly created for each fixture
 * test. Statements mostly take one path: prepare, bind, execute with or without commit, then
 * compare the native error number, the rows or the column descriptions. Where a rule concerns
 * visibility, locks or sequences, two sessions open on the same file play against each other.
 * Options and injected failures are shared by the whole process, so the fixture resets them around
 * each test, and an option meant for a session is set before that session opens. A few checks go
 * round the sessions: raw SQLite reads what is stored, and a forked child dies without closing.
 */
#include "platform/sqlengine/Connection.h"
#include "platform/sqlengine/Engine.h"
#include "platform/sqlengine/Formats.h"
#include "platform/sqlengine/Session.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace session_test {

using namespace psql;

using Binds = std::vector<std::pair<std::string, Value>>;

// Owns the database file and the helpers that shorten a statement to one call. Sessions are locals
// of the test bodies, so they are gone before TearDown removes the folder that holds their file.
class EngineTest : public ::testing::Test {
protected:
    // Owns the folder on disk: dir_ and db_ are plain path strings that point into it and mean
    // nothing once this is reset.
    std::unique_ptr<testsupport::TempFolder> m_tempFolder;
    void SetUp() override {
        m_tempFolder = std::make_unique<testsupport::TempFolder>("vesk-sqlengine-test");
        ASSERT_TRUE(m_tempFolder->Ok());
        dir_ = m_tempFolder->Path();
        db_ = dir_ + "/test.db";
        // Must come before CreateDatabase: the password of "system" is hashed at the count of the
        // option "hash_iterations", and StoredPasswordsTakeTheCountOfTheirTime expects to find the
        // standard count in that first account.
        ResetOptions();
        // A failure left waiting by an earlier test would otherwise strike the first matching call
        // of this one.
        ClearInjectedFailures();
        const Error e = CreateDatabase(db_, "system", "manager", Dialect::Oracle);
        ASSERT_FALSE(e.Failed()) << e.message;
    }
    // GoogleTest also calls this after a fatal failure in SetUp, so it must cope with a half-made
    // fixture; resetting an empty m_tempFolder does nothing.
    void TearDown() override {
        ResetOptions();
        ClearInjectedFailures();
        m_tempFolder.reset();
    }

    std::unique_ptr<Session> Logon(const std::string &user = "system", const std::string &password = "manager") {
        Error e;
        auto s = Session::Open(db_, user, password, Dialect::Oracle, e);
        // An ASSERT cannot stand in a function that returns a value, so a failed logon is recorded
        // here and the test goes on with whatever Open returned.
        EXPECT_FALSE(e.Failed()) << e.message;
        return s;
    }

    // Runs one statement; the native number of its error, 0 on success.
    static int32_t Run(Session &s, const std::string &sql, const Binds &binds = {}, bool commit = false,
                       std::vector<Row> *rows = nullptr, std::vector<Column> *columns = nullptr) {
        Error e;
        auto st = s.Prepare(sql, e);
        // Prepare signals failure by a null statement, with the reason in the error. On this path,
        // and when a bind fails, the caller's vectors are left untouched and still hold the result
        // of an earlier call.
        if (!st)
            return e.native;
        for (const auto &[name, value] : binds) {
            e = st->Bind(name, value);
            if (e.Failed())
                return e.native;
        }
        // The error of the run is kept until the end, because rows and columns are copied out even
        // when the run failed.
        e = st->Execute(commit);
        if (rows)
            *rows = st->Rows();
        if (columns)
            *columns = st->Columns();
        return e.native;
    }

    // Runs without commit, so a statement that takes the write lock, such as SELECT ... FOR
    // UPDATE, leaves its transaction open afterwards. A failure is recorded with the statement's
    // text and the rows come back empty.
    static std::vector<Row> Query(Session &s, const std::string &sql, const Binds &binds = {}) {
        std::vector<Row> rows;
        EXPECT_EQ(Run(s, sql, binds, false, &rows), 0) << sql;
        return rows;
    }

    // Reads the first column of a single row, so it serves for NEXTVAL or a plain column as well
    // as for COUNT(*). With no row or several it gives -1, which cannot be mistaken for a count of
    // 0.
    static int64_t Count(Session &s, const std::string &sql) {
        auto rows = Query(s, sql);
        return rows.size() == 1 ? rows[0][0].integer : -1;
    }

    std::string dir_;
    std::string db_;
};

TEST_F(EngineTest, LogonChecksDatabaseUserAndPassword) {
    // The stream is a temporary: it is flushed and closed at the end of this statement, so the
    // text is on disk before the logon looks at it.
    std::ofstream(dir_ + "/garbage.db") << "this is not a database file, not even close to one";
    {
        // A proper SQLite file that CreateDatabase did not make. The table matters because SQLite
        // writes nothing to a new file until something is stored in it.
        sqlite3 *plain = nullptr;
        sqlite3_open((dir_ + "/plain.db").c_str(), &plain);
        sqlite3_exec(plain, "CREATE TABLE t(a)", nullptr, nullptr, nullptr);
        sqlite3_close(plain);
    }
    struct Case {
        std::string database;
        std::string user;
        std::string password;
        int32_t native;
    };
    // User names match without regard to case, while passwords do not. An unknown user and a wrong
    // password give the same 1017, so the answer does not tell which of the two was wrong. A
    // missing file, a file of another format and a database without the engine's own tables all
    // give 12154.
    const Case cases[] = {
        {db_, "system", "manager", 0},
        {db_, "SYSTEM", "manager", 0},
        {db_, "system", "MANAGER", 1017},
        {db_, "nobody", "manager", 1017},
        {db_, "", "", 1017},
        {dir_ + "/missing.db", "system", "manager", 12154},
        {dir_ + "/garbage.db", "system", "manager", 12154},
        {dir_ + "/plain.db", "system", "manager", 12154},
        {"", "system", "manager", 12154},
    };
    for (const Case &c : cases) {
        Error e;
        auto s = Session::Open(c.database, c.user, c.password, Dialect::Oracle, e);
        EXPECT_EQ(e.native, c.native) << c.database << " " << c.user;
        // A session comes back exactly when the error is 0, so callers may test either one.
        EXPECT_EQ(s != nullptr, c.native == 0);
    }
    EXPECT_FALSE(std::filesystem::exists(dir_ + "/missing.db")); // a logon never creates a database
}

TEST_F(EngineTest, RelativeNamesResolveInTheDatabaseFolder) {
    // "test.db" has no folder of its own, so this option must supply it: dir_ plus the name is the
    // file SetUp created.
    ASSERT_TRUE(SetOption("database_dir", dir_));
    Error e;
    auto s = Session::Open("test.db", "system", "manager", Dialect::Oracle, e);
    EXPECT_NE(s, nullptr) << e.message;
    // SetOption answers false both for a name it does not know and for a value it does not accept,
    // here a separator other than those allowed.
    EXPECT_FALSE(SetOption("no_such_option", "1"));
    EXPECT_FALSE(SetOption("decimal_separator", ";"));
}

TEST_F(EngineTest, ColumnsDescribeDeclaredTypes) {
    auto s = Logon();
    ASSERT_EQ(Run(*s, "CREATE TABLE typ(v VARCHAR2(10), c CHAR(5), n10 NUMBER(10,0), n4 NUMBER(4), "
                      "n12 NUMBER(12,2), nf NUMBER, d DATE, ts TIMESTAMP, cl CLOB, bl BLOB, lg LONG, "
                      "lr LONG RAW, i INTEGER, f FLOAT, r RAW(16))"),
              0);
    // The values stand in the order of the declared columns, since the INSERT names none. 'ab' is
    // shorter than CHAR(5) on purpose, to show the padding below.
    ASSERT_EQ(Run(*s, "INSERT INTO typ VALUES('abc', 'ab', 1234567890, 12, 12.5, 0.25, '2024-01-31 10:00:00', "
                      "'2024-01-31 10:00:00', 'long text', X'0102', 'x', X'03', 7, 1.5, X'04')"),
              0);
    std::vector<Row> rows;
    std::vector<Column> cols;
    ASSERT_EQ(Run(*s, "SELECT * FROM typ", {}, false, &rows, &cols), 0);
    struct Expect {
        const char *name;
        ColumnType type;
        int32_t size;
        int16_t precision;
        int16_t scale;
    };
    // Names come back in upper case although the table was declared in lower case. A number has
    // size 22 whatever its digits: NUMBER(12,2) gives precision 12 and scale 2, while a bare
    // NUMBER gives precision 0 and scale -127, the mark of a floating number. INTEGER counts as 38
    // digits with scale 0.
    const Expect expected[] = {
        {"V", ColumnType::Varchar, 10, 0, 0},   {"C", ColumnType::Char, 5, 0, 0},
        {"N10", ColumnType::Number, 22, 10, 0}, {"N4", ColumnType::Number, 22, 4, 0},
        {"N12", ColumnType::Number, 22, 12, 2}, {"NF", ColumnType::Number, 22, 0, -127},
        {"D", ColumnType::Date, 7, 0, 0},       {"TS", ColumnType::Timestamp, 11, 0, 0},
        {"CL", ColumnType::Clob, 4000, 0, 0},   {"BL", ColumnType::Blob, 4000, 0, 0},
        {"LG", ColumnType::Long, 0, 0, 0},      {"LR", ColumnType::LongRaw, 0, 0, 0},
        {"I", ColumnType::Number, 22, 38, 0},   {"F", ColumnType::Float, 22, 126, -127},
        {"R", ColumnType::Raw, 16, 0, 0},
    };
    // Fatal, because the loop indexes `expected` by the column number and would run past its end
    // if more columns came back.
    ASSERT_EQ(cols.size(), std::size(expected));
    for (size_t i = 0; i < cols.size(); ++i) {
        EXPECT_EQ(cols[i].name, expected[i].name);
        EXPECT_EQ(cols[i].type, expected[i].type) << expected[i].name;
        EXPECT_EQ(cols[i].size, expected[i].size) << expected[i].name;
        EXPECT_EQ(cols[i].precision, expected[i].precision) << expected[i].name;
        EXPECT_EQ(cols[i].scale, expected[i].scale) << expected[i].name;
        EXPECT_TRUE(cols[i].declared);
    }
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][1], Value::Text("ab   ")); // CHAR values are blank-padded
    EXPECT_EQ(rows[0][4], Value::Float(12.5));
    EXPECT_EQ(rows[0][9], Value::Blob("\x01\x02"));

    // A value longer than declared (SQLite does not check) widens the description.
    ASSERT_EQ(Run(*s, "UPDATE typ SET v = 'abcdefghijklmno'"), 0);
    ASSERT_EQ(Run(*s, "SELECT v FROM typ", {}, false, &rows, &cols), 0);
    // The description takes the larger of the two lengths: 'abc' was described above by the
    // declared 10, and these fifteen letters raise it to 15.
    EXPECT_EQ(cols[0].size, 15);
}

TEST_F(EngineTest, ExpressionColumnsAreTypedFromTheirValues) {
    auto s = Logon();
    ASSERT_EQ(Run(*s, "CREATE TABLE t(a NUMBER(5), b VARCHAR2(10))"), 0);
    ASSERT_EQ(Run(*s, "INSERT INTO t VALUES(1, 'x')"), 0);
    std::vector<Row> rows;
    std::vector<Column> cols;
    ASSERT_EQ(Run(*s, "SELECT COUNT(*), MAX(a), SYSDATE, b || 'y', NULL, MAX(X'01') FROM t", {}, false, &rows, &cols),
              0);
    // The result has one row, and each type follows from the value found in it: MAX(X'01') is a
    // blob, SYSDATE a date. The bare NULL has nothing to go by and becomes Varchar.
    const ColumnType types[] = {ColumnType::Number,  ColumnType::Number,  ColumnType::Date,
                                ColumnType::Varchar, ColumnType::Varchar, ColumnType::Blob};
    ASSERT_EQ(cols.size(), std::size(types));
    for (size_t i = 0; i < cols.size(); ++i) {
        EXPECT_EQ(cols[i].type, types[i]) << i;
        EXPECT_FALSE(cols[i].declared);
    }
    EXPECT_EQ(cols[0].scale, -127); // a number without precision: a floating number
    // An expression has no declared length, so the two characters of 'xy' are described by the
    // general size of 4000.
    EXPECT_EQ(cols[3].size, 4000);
    EXPECT_EQ(cols[0].name, "COUNT(*)");

    // Without values the expression text decides, numbers being the default; declared columns keep
    // their type.
    ASSERT_EQ(Run(*s, "SELECT 1, b, b || 'y', MAX(a), NULL, TO_DATE(b) FROM t WHERE 1 = 0", {}, false, &rows, &cols),
              0);
    ASSERT_EQ(rows.size(), 1u); // the aggregates make one row of NULLs
    // TO_DATE(b) is NULL here and still a date, because the call is recognised in the text. The ||
    // makes a Varchar in the same way, while MAX(a) falls to the default, Number.
    const ColumnType empty[] = {ColumnType::Number, ColumnType::Varchar, ColumnType::Varchar,
                                ColumnType::Number, ColumnType::Varchar, ColumnType::Date};
    ASSERT_EQ(cols.size(), std::size(empty));
    for (size_t i = 0; i < cols.size(); ++i)
        EXPECT_EQ(cols[i].type, empty[i]) << i;
    EXPECT_EQ(cols[1].size, 10);
}

TEST_F(EngineTest, DialectFunctions) {
    auto s = Logon();
    struct Case {
        const char *sql;
        Row expected;
    };
    // Some literals are split after a hex escape because C++ reads as many hex digits as follow:
    // "\xA4" and "bc" in one piece would be a single, too large escape. Among the values, MOD
    // takes the sign of its first operand, so MOD(-7, 3) is -1, and MOD(7, 0) gives back 7.
    // Division does not truncate: 7 / 2 is 3.5, and 8 / 2 is the float 4.0. LIKE tells upper from
    // lower case, unlike SQLite's own default.
    const Case cases[] = {
        {"SELECT NLS_UPPER('\xC3\xA4"
         "bc'), UPPER('stra\xC3\x9F"
         "e'), LOWER('\xC3\x84\xC3\x96') FROM dual",
         {Value::Text("\xC3\x84"
                      "BC"),
          Value::Text("STRASSE"), Value::Text("\xC3\xA4\xC3\xB6")}},
        {"SELECT NLS_UPPER('abc', 'NLS_SORT=GERMAN'), NLS_UPPER(NULL) FROM dual", {Value::Text("ABC"), Value::Null()}},
        {"SELECT MOD(7, 3), MOD(-7, 3), MOD(7, 0), MOD(7.5, 2), MOD(NULL, 2) FROM dual",
         {Value::Int(1), Value::Int(-1), Value::Int(7), Value::Float(1.5), Value::Null()}},
        {"SELECT to_char( 1 / 2 ) FROM DUAL", {Value::Text(".5")}},
        {"SELECT 7 / 2, 8 / 2 FROM dual", {Value::Float(3.5), Value::Float(4.0)}},
        {"SELECT TO_DATE('2024:01:31','yyyy:mm:dd'), TO_DATE('2024-02-29 10:11:12') FROM dual",
         {Value::Text("2024-01-31 00:00:00"), Value::Text("2024-02-29 10:11:12")}},
        {"SELECT TO_CHAR(TO_DATE('2024-02-29 10:11:12'), 'DD.MM.YYYY HH24:MI'), TO_CHAR(42), TO_CHAR('x') FROM dual",
         {Value::Text("29.02.2024 10:11"), Value::Text("42"), Value::Text("x")}},
        {"SELECT NVL(NULL, 'x'), NVL('y', 'x') FROM dual", {Value::Text("x"), Value::Text("y")}},
        {"SELECT DUMMY FROM DUAL", {Value::Text("X")}},
        {"SELECT * FROM product_component_version",
         {Value::Text("Oracle Database"), Value::Text("19.0.0.0.0"), Value::Text("Production")}},
        {"SELECT 1 FROM dual WHERE 'Abc' LIKE 'a%'", {}},
        {"SELECT 1 FROM dual WHERE 'Abc' LIKE 'A%'", {Value::Int(1)}},
    };
    for (const Case &c : cases) {
        auto rows = Query(*s, c.sql);
        // An empty expected row stands for a query that returns no row at all, so there is no
        // rows[0] to compare.
        if (c.expected.empty()) {
            EXPECT_TRUE(rows.empty()) << c.sql;
            continue;
        }
        ASSERT_EQ(rows.size(), 1u) << c.sql;
        EXPECT_EQ(rows[0], c.expected) << c.sql;
    }
}

TEST_F(EngineTest, OptionsChangeWhatTheServerAnswers) {
    ASSERT_TRUE(SetOption("decimal_separator", ","));
    ASSERT_TRUE(SetOption("server_version", "8.1.7.0.0"));
    // The offset is in seconds: 86400 moves the server's clock forward by exactly one day, the
    // same shift given to LocalNow below.
    ASSERT_TRUE(SetOption("sysdate_offset", "86400"));
    auto s = Logon();
    EXPECT_EQ(Query(*s, "SELECT to_char( 1 / 2 ) FROM DUAL")[0][0], Value::Text(",5"));
    EXPECT_EQ(Query(*s, "SELECT VERSION FROM product_component_version")[0][0], Value::Text("8.1.7.0.0"));
    DateTime server;
    ASSERT_TRUE(ParseDateText(Query(*s, "SELECT CAST( SYSTIMESTAMP AS TIMESTAMP ) FROM dual")[0][0].bytes, server));
    const DateTime tomorrow = LocalNow(86400);
    // Folds the date into one number, so that 31 January 2024 becomes 20240131. The time of day is
    // left out, as the two clocks are read one after the other.
    EXPECT_EQ(server.year * 10000 + server.month * 100 + server.day,
              tomorrow.year * 10000 + tomorrow.month * 100 + tomorrow.day);
}

TEST_F(EngineTest, EmptyStringIsNull) {
    auto s = Logon();
    ASSERT_EQ(Run(*s, "CREATE TABLE e(a VARCHAR2(10), b BLOB)"), 0);
    // A bind may be named with its colon or without it. The empty text and the empty blob are both
    // stored as NULL.
    ASSERT_EQ(Run(*s, "INSERT INTO e VALUES(:1, :2)", {{":1", Value::Text("")}, {"2", Value::Blob("")}}), 0);
    ASSERT_EQ(Run(*s, "INSERT INTO e VALUES('', NULL)"), 0);
    ASSERT_EQ(Run(*s, "INSERT INTO e VALUES('x', X'00')"), 0);
    EXPECT_EQ(Count(*s, "SELECT COUNT(*) FROM e WHERE a IS NULL"), 2);
    EXPECT_EQ(Count(*s, "SELECT COUNT(*) FROM e WHERE b IS NULL"), 2);
    // The literal '' is itself NULL and comparing with NULL is never true, so even the rows whose
    // value was given as '' are not found.
    EXPECT_EQ(Count(*s, "SELECT COUNT(*) FROM e WHERE a = ''"), 0);
}

TEST_F(EngineTest, SequencesHandOutNumbersPerSession) {
    auto s1 = Logon();
    auto s2 = Logon();
    ASSERT_EQ(Run(*s1, "CREATE SEQUENCE abc_seq START WITH 10 INCREMENT BY 5 NOCACHE"), 0);
    // CURRVAL belongs to the session: it has no value until that session has taken a NEXTVAL of
    // its own.
    EXPECT_EQ(Run(*s1, "SELECT abc_seq.CURRVAL FROM dual"), 8002);
    EXPECT_EQ(Count(*s1, "SELECT abc_seq.NEXTVAL FROM dual"), 10);
    EXPECT_EQ(Count(*s1, "SELECT abc_seq.NEXTVAL FROM dual"), 15);
    // Both sessions draw from one counter: 10 and 15 went to the first, so the second gets 20. The
    // first session's CURRVAL stays at 15 all the same.
    EXPECT_EQ(Count(*s2, "SELECT ABC_SEQ.nextval FROM dual"), 20);
    EXPECT_EQ(Count(*s1, "SELECT abc_seq.CURRVAL FROM dual"), 15);
    EXPECT_EQ(Count(*s2, "SELECT abc_seq.CURRVAL FROM dual"), 20);
    ASSERT_EQ(Run(*s1, "CREATE TABLE k(id NUMBER(10))"), 0);
    // Takes 25, the next step after the second session's 20, and commits at once because the other
    // session reads the row.
    ASSERT_EQ(Run(*s1, "INSERT INTO k VALUES(abc_seq.NEXTVAL)", {}, true), 0);
    EXPECT_EQ(Count(*s2, "SELECT id FROM k"), 25);
    EXPECT_EQ(Run(*s1, "CREATE SEQUENCE abc_seq"), 955);
    ASSERT_EQ(Run(*s1, "DROP SEQUENCE abc_seq"), 0);
    EXPECT_EQ(Run(*s1, "SELECT abc_seq.NEXTVAL FROM dual"), 2289);
    EXPECT_EQ(Run(*s1, "DROP SEQUENCE abc_seq"), 2289);
}

TEST_F(EngineTest, ErrorsCarryTheServersNumbers) {
    auto s = Logon();
    // Each constraint here is the target of a case below. The rows with id 1 and pid 1 are what
    // make the duplicate key and the refused delete of a parent possible.
    ASSERT_EQ(Run(*s, "CREATE TABLE p(id NUMBER(10) PRIMARY KEY, name VARCHAR2(10) NOT NULL, n NUMBER CHECK (n > 0))"),
              0);
    ASSERT_EQ(Run(*s, "CREATE TABLE c(id NUMBER(10), pid NUMBER(10) REFERENCES p(id))"), 0);
    ASSERT_EQ(Run(*s, "INSERT INTO p VALUES(1, 'a', 1)"), 0);
    ASSERT_EQ(Run(*s, "INSERT INTO c VALUES(1, 1)"), 0);
    struct Case {
        const char *sql;
        Binds binds;
        int32_t native;
    };
    // The two sides of the foreign key have different numbers: 2291 for a child without its
    // parent, 2292 for a parent that still has a child. An empty string breaks NOT NULL just as
    // NULL does. Binding a name the statement lacks gives 1036, and leaving one of its names
    // unbound gives 1008.
    const Case cases[] = {
        {"INSERT INTO p VALUES(1, 'b', 1)", {}, 1},
        {"INSERT INTO p VALUES(2, NULL, 1)", {}, 1400},
        {"INSERT INTO p VALUES(2, '', 1)", {}, 1400},
        {"INSERT INTO p VALUES(2, 'b', -1)", {}, 2290},
        {"INSERT INTO c VALUES(2, 99)", {}, 2291},
        {"DELETE FROM p WHERE id = 1", {}, 2292},
        {"SELECT * FROM missing", {}, 942},
        {"SELECT nocol FROM p", {}, 904},
        {"SELECT nofunc(1) FROM p", {}, 904},
        {"SELEC id FROM p", {}, 900},
        {"SELECT 1 FROM dual; DELETE FROM c", {}, 900},
        {"CREATE TABLE p(a NUMBER)", {}, 955},
        {"SELECT id FROM p WHERE id = :1", {{"2", Value::Int(1)}}, 1036},
        {"SELECT id FROM p WHERE id = :1 AND name = :2", {{"1", Value::Int(1)}}, 1008},
        {"SELECT TO_DATE('x', 'yyyy') FROM dual", {}, 1861},
        {"CREATE USER a IDENTIFIED", {}, 900},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Run(*s, c.sql, c.binds), c.native) << c.sql;
    EXPECT_EQ(Count(*s, "SELECT COUNT(*) FROM c"), 1); // the second statement never ran

    Error e;
    EXPECT_EQ(s->Prepare("CREATE USER a IDENTIFIED BY", e), nullptr);
    // The text of a user statement can hold a password, so the error message must not quote the
    // statement back.
    EXPECT_EQ(e.message.find("IDENTIFIED"), std::string::npos);
}

TEST_F(EngineTest, WorkIsInvisibleToOtherSessionsUntilCommitted) {
    auto s1 = Logon();
    auto s2 = Logon();
    ASSERT_EQ(Run(*s1, "CREATE TABLE t(a NUMBER(5))"), 0);
    ASSERT_EQ(Run(*s1, "INSERT INTO t VALUES(1)"), 0);
    EXPECT_TRUE(s1->InTransaction());
    // The session sees its own uncommitted row, while the other one still counts 0 on the next
    // line.
    EXPECT_EQ(Count(*s1, "SELECT COUNT(*) FROM t"), 1);
    EXPECT_EQ(Count(*s2, "SELECT COUNT(*) FROM t"), 0);
    ASSERT_FALSE(s1->Commit().Failed());
    EXPECT_FALSE(s1->InTransaction());
    EXPECT_EQ(Count(*s2, "SELECT COUNT(*) FROM t"), 1);

    ASSERT_EQ(Run(*s1, "UPDATE t SET a = 2"), 0);
    ASSERT_FALSE(s1->Rollback().Failed());
    EXPECT_EQ(Count(*s1, "SELECT a FROM t"), 1);

    // Commit on success takes the earlier work of the transaction with it.
    ASSERT_EQ(Run(*s1, "INSERT INTO t VALUES(2)"), 0);
    ASSERT_EQ(Run(*s1, "INSERT INTO t VALUES(3)", {}, true), 0);
    // The row 1 from before plus 2 and 3: the commit that came with the last insert covered both.
    EXPECT_EQ(Count(*s2, "SELECT COUNT(*) FROM t"), 3);

    // Statements as text.
    ASSERT_EQ(Run(*s1, "DELETE FROM t WHERE a = 3"), 0);
    ASSERT_EQ(Run(*s1, "ROLLBACK WORK"), 0);
    ASSERT_EQ(Run(*s1, "DELETE FROM t WHERE a = 2"), 0);
    ASSERT_EQ(Run(*s1, "COMMIT"), 0);
    // Three rows less the one deleted and committed: the delete of a = 3 was undone by ROLLBACK
    // WORK.
    EXPECT_EQ(Count(*s2, "SELECT COUNT(*) FROM t"), 2);
}

TEST_F(EngineTest, EachSelectSeesWhatIsCommittedWhenItRuns) {
    auto s1 = Logon();
    auto s2 = Logon();
    ASSERT_EQ(Run(*s1, "CREATE TABLE t(a NUMBER(5))"), 0);
    Error e;
    // Prepared once and executed twice. The second run finds the row committed in between, so a
    // statement keeps no old view of the data from one run to the next.
    auto select = s1->Prepare("SELECT a FROM t ORDER BY a", e);
    ASSERT_NE(select, nullptr);
    ASSERT_FALSE(select->Execute(false).Failed());
    EXPECT_TRUE(select->Rows().empty());
    ASSERT_EQ(Run(*s2, "INSERT INTO t VALUES(1)", {}, true), 0);
    ASSERT_FALSE(select->Execute(false).Failed());
    ASSERT_EQ(select->Rows().size(), 1u);
    // The rows are read in full when the statement runs: later changes do not reach them.
    ASSERT_EQ(Run(*s1, "DELETE FROM t", {}, true), 0);
    ASSERT_EQ(select->Rows().size(), 1u);
    EXPECT_EQ(select->Rows()[0][0], Value::Int(1));
}

TEST_F(EngineTest, LocksAndImplicitCommits) {
    auto s1 = Logon();
    auto s2 = Logon();
    ASSERT_EQ(Run(*s1, "CREATE TABLE t(a NUMBER(5))"), 0);
    ASSERT_EQ(Run(*s1, "INSERT INTO t VALUES(1)"), 0);
    // A second writer is refused at once, with the number the client maps to "locked".
    EXPECT_EQ(Run(*s2, "INSERT INTO t VALUES(2)"), -100);
    // Asking for commit on success changes nothing for a writer that cannot get the lock.
    EXPECT_EQ(Run(*s2, "INSERT INTO t VALUES(2)", {}, true), -100);
    EXPECT_EQ(Count(*s2, "SELECT COUNT(*) FROM t"), 0); // readers are not blocked
    // DDL commits the open work first.
    ASSERT_EQ(Run(*s1, "CREATE TABLE u(b NUMBER(5))"), 0);
    EXPECT_FALSE(s1->InTransaction());
    // The row of the open insert became visible to the other session through the CREATE TABLE
    // alone, with no call to Commit. The same commit gave up the lock, which lets the insert below
    // succeed.
    EXPECT_EQ(Count(*s2, "SELECT COUNT(*) FROM t"), 1);
    ASSERT_EQ(Run(*s2, "INSERT INTO t VALUES(2)", {}, true), 0);

    // SELECT ... FOR UPDATE holds the lock until commit.
    EXPECT_EQ(Query(*s1, "SELECT a FROM t WHERE a = 1 FOR UPDATE").size(), 1u);
    EXPECT_TRUE(s1->InTransaction());
    EXPECT_EQ(Run(*s2, "UPDATE t SET a = 3 WHERE a = 1"), -100);
    ASSERT_FALSE(s1->Commit().Failed());
    EXPECT_EQ(Run(*s2, "UPDATE t SET a = 3 WHERE a = 1", {}, true), 0);

    // A failed statement leaves the rest of the transaction in place.
    ASSERT_EQ(Run(*s1, "CREATE UNIQUE INDEX ui ON t(a)"), 0);
    ASSERT_EQ(Run(*s1, "INSERT INTO t VALUES(7)"), 0);
    EXPECT_EQ(Run(*s1, "INSERT INTO t VALUES(7)"), 1);
    ASSERT_FALSE(s1->Commit().Failed());
    EXPECT_EQ(Count(*s2, "SELECT COUNT(*) FROM t WHERE a = 7"), 1);

    // Ending a session rolls its open work back.
    ASSERT_EQ(Run(*s1, "TRUNCATE TABLE u"), 0);
    ASSERT_EQ(Run(*s1, "INSERT INTO t VALUES(8)"), 0);
    s1.reset();
    EXPECT_EQ(Count(*s2, "SELECT COUNT(*) FROM t WHERE a = 8"), 0);
    // Succeeds only if the lock was released together with the ended session.
    EXPECT_EQ(Run(*s2, "INSERT INTO t VALUES(9)", {}, true), 0);
}

TEST_F(EngineTest, UserAdministration) {
    auto sys = Logon();
    ASSERT_EQ(Run(*sys, "CREATE USER scott IDENTIFIED BY Tiger"), 0);
    Error e;
    // The password is right here, so the refusal comes from the missing role and has its own
    // number, 1045. With a wrong password below it is 1017.
    EXPECT_EQ(Session::Open(db_, "scott", "Tiger", Dialect::Oracle, e), nullptr);
    EXPECT_EQ(e.native, 1045); // no CONNECT role yet
    ASSERT_EQ(Run(*sys, "GRANT CONNECT TO scott"), 0);
    EXPECT_EQ(Session::Open(db_, "scott", "tiger", Dialect::Oracle, e), nullptr);
    EXPECT_EQ(e.native, 1017); // passwords keep their case
    auto scott = Logon("Scott", "Tiger");
    ASSERT_NE(scott, nullptr);

    struct Case {
        Session *session;
        const char *sql;
        int32_t native;
    };
    // The order matters, since later cases build on earlier ones: RESOURCE must be granted before
    // it can be revoked, and the view must exist before selecting from it is refused. Creating the
    // view succeeds, but reading the password column through it does not. DROP USER scott gives
    // 1940 because the session `scott` is still open.
    const Case cases[] = {
        {scott.get(), "CREATE USER x IDENTIFIED BY y", 1031},
        {scott.get(), "GRANT DBA TO scott", 1031},
        {scott.get(), "DROP USER system", 1031},
        {scott.get(), "ALTER USER system IDENTIFIED BY x", 1031},
        {scott.get(), "CREATE SEQUENCE s", 1031},
        {scott.get(), "SELECT * FROM zt_users", 1031},
        {scott.get(), "UPDATE zt_users SET roles = 7", 1031},
        {sys.get(), "SELECT password FROM zt_users", 1031},
        {sys.get(), "PRAGMA foreign_keys = OFF", 1031},
        {sys.get(), "ATTACH DATABASE '/tmp/x.db' AS x", 1031},
        {sys.get(), "CREATE TRIGGER tr AFTER UPDATE ON zt_sequences BEGIN DELETE FROM dual; END", 1031},
        {sys.get(), "CREATE VIEW pw AS SELECT password FROM zt_users", 0},
        {sys.get(), "SELECT * FROM pw", 1031},
        {scott.get(), "ALTER USER scott IDENTIFIED BY Lion", 0},
        {sys.get(), "CREATE USER scott IDENTIFIED BY x", 1920},
        {sys.get(), "REVOKE DBA FROM scott", 1951},
        {sys.get(), "GRANT CONNECT, RESOURCE TO scott", 0},
        {sys.get(), "REVOKE RESOURCE FROM scott", 0},
        {sys.get(), "GRANT create proc TO scott", 1919},
        {sys.get(), "GRANT CONNECT TO nobody", 1918},
        {sys.get(), "DROP USER scott", 1940},
        {sys.get(), "DROP USER nobody", 1918},
        {sys.get(), "CREATE USER \"lower\" IDENTIFIED BY \"pass word\"", 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Run(*c.session, c.sql), c.native) << c.sql;

    // One of the cases let scott change his own password to Lion, so the old one must no longer
    // work.
    EXPECT_EQ(Session::Open(db_, "scott", "Tiger", Dialect::Oracle, e), nullptr);
    EXPECT_NE(Logon("scott", "Lion"), nullptr);
    // A quoted password holds a double quote written twice, and apostrophes as they are.
    ASSERT_EQ(Run(*sys, "ALTER USER scott IDENTIFIED BY \"it's\"\"x\""), 0);
    EXPECT_NE(Logon("scott", "it's\"x"), nullptr);
    EXPECT_EQ(Session::Open(db_, "scott", "it's\"\"x", Dialect::Oracle, e), nullptr);
    // Puts back a password that is known to work, so that the 1017 after the drop can only come
    // from the missing user.
    ASSERT_EQ(Run(*sys, "ALTER USER scott IDENTIFIED BY Lion"), 0);
    scott.reset();
    EXPECT_EQ(Run(*sys, "DROP USER scott CASCADE"), 0);
    EXPECT_EQ(Session::Open(db_, "scott", "Lion", Dialect::Oracle, e), nullptr);
    EXPECT_EQ(e.native, 1017);

    // Passwords are stored only as salted hashes.
    sqlite3 *raw = nullptr;
    // Opened with plain SQLite because a session, even that of "system", is refused the password
    // column with 1031.
    ASSERT_EQ(sqlite3_open(db_.c_str(), &raw), SQLITE_OK);
    sqlite3_stmt *st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(raw, "SELECT name, password FROM zt_users ORDER BY name", -1, &st, nullptr),
              SQLITE_OK);
    std::vector<std::string> names;
    while (sqlite3_step(st) == SQLITE_ROW) {
        // Copied into a string at once: the pointer SQLite returns is valid only until the next
        // step or the finalize.
        names.push_back(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
        const std::string pw = reinterpret_cast<const char *>(sqlite3_column_text(st, 1));
        EXPECT_EQ(pw.rfind("pbkdf2-sha256$", 0), 0u);
        EXPECT_EQ(pw.find("manager"), std::string::npos);
        EXPECT_EQ(pw.find("pass word"), std::string::npos);
    }
    // Must precede the close: sqlite3_close refuses to close a connection that still has an
    // unfinalized statement.
    sqlite3_finalize(st);
    sqlite3_close(raw);
    // Unquoted names are stored in upper case and quoted ones as written. SCOTT is missing because
    // it was dropped, and "SYSTEM" sorts first because capitals come before small letters in byte
    // order.
    EXPECT_EQ(names, (std::vector<std::string>{"SYSTEM", "lower"}));
}

// New passwords are hashed at the count of the option "hash_iterations" (10000 unless lowered,
// never above) and keep their count in the stored form, so that a password stored at any count
// is checked right after the option changes. RehashPassword stores an account's own password
// again at the option's count and refuses any other password.
TEST_F(EngineTest, StoredPasswordsTakeTheCountOfTheirTime) {
    EXPECT_EQ(GetOption("hash_iterations"), "10000");
    EXPECT_EQ(PasswordIterations(), 10000u);
    // The bounds are 1 and 10000 inclusive, and the text must be digits alone: "5 " fails for its
    // trailing blank. A refused value leaves the option as it was, which the check after the loop
    // confirms.
    for (const char *bad : {"0", "10001", "", "x", "-1", "100000", "5 "})
        EXPECT_FALSE(SetOption("hash_iterations", bad)) << bad;
    EXPECT_EQ(PasswordIterations(), 10000u);
    // Gives the stored password and the roles joined by '|', or an empty string when the account
    // does not exist. It reads the file directly, because sessions may not see this table's
    // passwords.
    auto stored = [this](const std::string &name) {
        sqlite3 *raw = nullptr;
        std::string out;
        if (sqlite3_open(db_.c_str(), &raw) == SQLITE_OK) {
            sqlite3_stmt *st = nullptr;
            if (sqlite3_prepare_v2(raw, "SELECT password || '|' || roles FROM zt_users WHERE name = ?1", -1, &st,
                                   nullptr) == SQLITE_OK) {
                sqlite3_bind_text(st, 1, name.c_str(), -1, SQLITE_TRANSIENT);
                if (sqlite3_step(st) == SQLITE_ROW)
                    out = reinterpret_cast<const char *>(sqlite3_column_text(st, 0));
            }
            // Also reached when the prepare failed: the statement is then null, and finalizing
            // null does nothing.
            sqlite3_finalize(st);
        }
        sqlite3_close(raw);
        return out;
    };
    // The session is a temporary and ends with the return statement, so no open session of scott
    // is left behind.
    auto opens = [this](const std::string &user, const std::string &password) {
        Error e;
        return Session::Open(db_, user, password, Dialect::Oracle, e) != nullptr;
    };
    EXPECT_EQ(stored("SYSTEM").rfind("pbkdf2-sha256$10000$", 0), 0u) << stored("SYSTEM");

    auto sys = Logon();
    ASSERT_TRUE(SetOption("hash_iterations", "1"));
    ASSERT_EQ(Run(*sys, "CREATE USER scott IDENTIFIED BY Lion"), 0);
    ASSERT_EQ(Run(*sys, "GRANT CONNECT TO scott"), 0);
    EXPECT_EQ(stored("SCOTT").rfind("pbkdf2-sha256$1$", 0), 0u) << stored("SCOTT");
    // Back to 10000 while scott's password is stored at count 1. The logon below works only if the
    // check reads the count from the stored form and not from the option.
    ResetOptions();
    EXPECT_TRUE(opens("scott", "Lion"));
    EXPECT_FALSE(opens("scott", "lion"));
    ASSERT_EQ(Run(*sys, "ALTER USER scott IDENTIFIED BY Tiger"), 0);
    EXPECT_EQ(stored("SCOTT").rfind("pbkdf2-sha256$10000$", 0), 0u) << stored("SCOTT");
    EXPECT_TRUE(opens("scott", "Tiger"));

    const std::string before = stored("SCOTT");
    // Starts at the last '|' so that the hash part, which changes with each new salt, stays out of
    // the comparison.
    const std::string roles = before.substr(before.rfind('|'));
    // 3 differs from both earlier counts, 1 and 10000, so finding it in the stored form proves
    // that RehashPassword wrote it.
    ASSERT_TRUE(SetOption("hash_iterations", "3"));
    // Another password is refused and changes nothing.
    const Error wrong = RehashPassword(db_, "SCOTT", "Puma", Dialect::Oracle);
    EXPECT_TRUE(wrong.Failed());
    EXPECT_EQ(wrong.native, 1017);
    EXPECT_EQ(stored("SCOTT"), before);
    EXPECT_FALSE(RehashPassword(db_, "SCOTT", "Tiger", Dialect::Oracle).Failed());
    const std::string after = stored("SCOTT");
    EXPECT_EQ(after.rfind("pbkdf2-sha256$3$", 0), 0u) << after;
    EXPECT_EQ(after.substr(after.rfind('|')), roles) << "roles stay";
    EXPECT_TRUE(opens("scott", "Tiger"));
    EXPECT_FALSE(opens("scott", "Puma"));
    // The name as stored: no case change, no new account.
    const Error missing = RehashPassword(db_, "scott", "Tiger", Dialect::Oracle);
    EXPECT_TRUE(missing.Failed());
    EXPECT_EQ(missing.native, 1918);
    EXPECT_EQ(stored("scott"), "");
    EXPECT_TRUE(RehashPassword(dir_ + "/none.db", "SCOTT", "Tiger", Dialect::Oracle).Failed());
}

// The option "synchronous" reaches each session opened after it is set; by default a session
// syncs the write-ahead log only at its checkpoints ("normal"), "" keeps SQLite's own setting, and
// only the four known values are taken.
TEST_F(EngineTest, SynchronousOptionReachesNewSessions) {
    for (const char *bad : {"OFF", "fast", "off; DROP TABLE zt_users", "0"})
        EXPECT_FALSE(SetOption("synchronous", bad)) << bad;
    auto level = [this]() {
        auto c = std::make_shared<Connection>(Dialect::Oracle);
        const Error e = c->Open(db_, "system", "manager", false);
        EXPECT_FALSE(e.Failed()) << e.message;
        std::vector<Row> rows;
        EXPECT_FALSE(c->RunInternal("PRAGMA synchronous", {}, &rows).Failed());
        return rows.size() == 1 ? rows[0][0].integer : -1;
    };
    ResetOptions();
    EXPECT_EQ(GetOption("synchronous"), "normal");
    EXPECT_EQ(level(), 1);
    ASSERT_TRUE(SetOption("synchronous", ""));
    // Measured instead of written down, as SQLite's own default can be changed when the library is
    // built.
    const int64_t standard = level();
    EXPECT_GE(standard, 1);
    // The levels are SQLite's numbers for the setting: 0 is off, 1 is normal, 2 is full. The empty
    // value must give back the level measured above.
    const struct {
        const char *value;
        int64_t level;
    } cases[] = {{"off", 0}, {"normal", 1}, {"full", 2}, {"", standard}};
    for (const auto &c : cases) {
        ASSERT_TRUE(SetOption("synchronous", c.value)) << c.value;
        EXPECT_EQ(GetOption("synchronous"), c.value);
        EXPECT_EQ(level(), c.level) << c.value;
    }
    ASSERT_TRUE(SetOption("synchronous", "off"));
    ResetOptions();
    EXPECT_EQ(level(), 1);
}

// With the default sync a committed row is in the file's log when the commit returns: a client
// that dies right after it, without closing its session or the database, loses nothing, and the
// work it had not committed is gone.
TEST_F(EngineTest, CommittedRowOutlivesAClientThatDies) {
    {
        // This session ends with the block, before the fork, because SQLite connections must not
        // be carried over into a child process.
        auto s = Logon();
        ASSERT_EQ(Run(*s, "CREATE TABLE kept(a NUMBER(5))"), 0);
    }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child opens a session of its own and uses no test assertions: a failure there would
        // not reach the parent's results, so the outcome travels in the exit status. Row 7 is
        // committed and row 8 is left open.
        Error e;
        auto s = Session::Open(db_, "system", "manager", Dialect::Oracle, e);
        const bool ok = !e.Failed() && Run(*s, "INSERT INTO kept VALUES(7)", {}, true) == 0 &&
                        Run(*s, "INSERT INTO kept VALUES(8)") == 0;
        // _exit ends the process without running destructors, so the session gets no chance to
        // roll back or close in good order.
        _exit(ok ? 0 : 3); // no close, no checkpoint
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Tells a child that crashed from one that ended by itself; WEXITSTATUS has a meaning only in
    // the second case.
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    auto s = Logon();
    const auto rows = Query(*s, "SELECT a FROM kept");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0].integer, 7);
}

// One line per stretch a session held the write lock, written when the stretch ends, naming the
// statement that took the lock: a long one shows who keeps the other sessions waiting.
TEST_F(EngineTest, LockLogNamesWhoHeldTheWriteLock) {
    const std::string log = dir_ + "/locks.log";
    auto before = Logon(); // opened without the log
    ASSERT_TRUE(SetOption("lock_log", log));
    auto s1 = Logon();
    // Reads the whole log anew on each call, so it shows the lines written so far. A log file that
    // does not exist yet gives an empty list.
    auto lines = [&log]() {
        std::vector<std::string> out;
        std::ifstream in(log);
        for (std::string line; std::getline(in, line);)
            out.push_back(line);
        return out;
    };
    // The blank put in front lets the first field match like the others, and it makes `at` the
    // place of the name in the unpadded line. For "end=commit" and the name "end", `at` is 0 and
    // the value starts at 0 + 3 + 1 = 4. The value of "sql" contains blanks and so runs to the end
    // of the line.
    auto field = [](const std::string &line, const std::string &name) {
        const size_t at = (" " + line).find(" " + name + "=");
        if (at == std::string::npos)
            return std::string("<none>");
        const size_t from = at + name.size() + 1;
        return name == "sql" ? line.substr(from) : line.substr(from, line.find(' ', from) - from);
    };
    ASSERT_EQ(Run(*s1, "CREATE TABLE t(a NUMBER(5))"), 0);
    ASSERT_EQ(Run(*before, "INSERT INTO t VALUES(0)", {}, true), 0);
    // The table's creation; the session opened before the log writes none.
    const size_t start = lines().size();
    EXPECT_EQ(start, 1u);
    // Reading takes no write lock, so this adds no line to the log.
    EXPECT_EQ(Count(*s1, "SELECT COUNT(*) FROM t"), 1);
    ASSERT_EQ(Run(*s1, "INSERT INTO t VALUES(1)"), 0);
    ASSERT_EQ(Run(*s1, "UPDATE t SET a = 2 WHERE a = 1"), 0);
    // The work is still open: its line comes with its end.
    EXPECT_EQ(lines().size(), start);
    ASSERT_FALSE(s1->Commit().Failed());
    ASSERT_EQ(Run(*s1, "DELETE FROM t"), 0);
    ASSERT_FALSE(s1->Rollback().Failed());
    ASSERT_EQ(Run(*s1, "INSERT INTO t VALUES(3)", {}, true), 0);

    const std::vector<std::string> all = lines();
    // Three stretches for four statements: the insert and the update shared one transaction and
    // count once, under the insert that took the lock.
    ASSERT_EQ(all.size(), start + 3);
    const struct {
        const char *end;
        const char *sql;
    } expected[] = {
        {"commit", "INSERT INTO t VALUES(1)"}, {"rollback", "DELETE FROM t"}, {"statement", "INSERT INTO t VALUES(3)"}};
    for (size_t i = 0; i < std::size(expected); ++i) {
        const std::string &line = all[start + i];
        EXPECT_EQ(field(line, "end"), expected[i].end) << line;
        EXPECT_EQ(field(line, "sql"), expected[i].sql) << line;
        EXPECT_EQ(field(line, "user"), "SYSTEM") << line;
        EXPECT_EQ(field(line, "session"), std::to_string(s1->Id())) << line;
        EXPECT_EQ(field(line, "pid"), std::to_string(getpid())) << line;
        EXPECT_NE(field(line, "held_us"), "<none>") << line;
    }
    // Nothing of the log changes what is stored.
    EXPECT_EQ(Count(*before, "SELECT COUNT(*) FROM t WHERE a IN (0, 2, 3)"), 3);
    EXPECT_EQ(Count(*before, "SELECT COUNT(*) FROM t"), 3);
}

TEST_F(EngineTest, SessionListAndSessionProcedures) {
    auto s1 = Logon();
    auto s2 = Logon();
    EXPECT_EQ(Count(*s1, "SELECT COUNT(*) FROM V$SESSION WHERE USERNAME = 'SYSTEM'"), 2);
    ASSERT_EQ(Run(*s2, "BEGIN\n zt_setmodule( :p1 ); END; ", {{"p1", Value::Text("Layout")}}), 0);
    // Bound as "P1" for :p1, where the call above used "p1": the case of a bind name does not
    // matter.
    ASSERT_EQ(Run(*s2, "BEGIN\n zt_setuser( :p1 ); END; ", {{"P1", Value::Text("Anna")}}), 0);
    auto rows = Query(*s1, "SELECT MODULE, CLIENT_INFO FROM V$SESSION WHERE SID = :1", {{"1", Value::Int(s2->Id())}});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], (Row{Value::Text("Layout"), Value::Text("Anna")}));
    // A call without its argument is an error of the block, 6550, while an argument named but left
    // unbound gives 1008.
    EXPECT_EQ(Run(*s2, "BEGIN\n zt_setmodule; END; "), 6550);
    EXPECT_EQ(Run(*s2, "BEGIN\n zt_setmodule( :p1 ); END; "), 1008);
    s2.reset();
    EXPECT_EQ(Count(*s1, "SELECT COUNT(*) FROM V$SESSION"), 1);
}

TEST_F(EngineTest, StoredProceduresAndFunctions) {
    {
        // The definitions are committed by a session that then ends. The calls below come from a
        // new one, so they can rely only on what is stored in the database.
        auto s = Logon();
        ASSERT_EQ(Run(*s, "CREATE TABLE log(v NUMBER(10))"), 0);
        ASSERT_EQ(Run(*s,
                      "INSERT INTO zt_procedures VALUES('ADD_ONE', "
                      "'INSERT INTO log VALUES(:1); SELECT :1 + 1 AS p2, ''ok'' AS p3 FROM dual')",
                      {}, true),
                  0);
        ASSERT_EQ(Run(*s, "INSERT INTO zt_functions VALUES('SF_TWICE', 1, 'SELECT :1 * 2 FROM dual')", {}, true), 0);
    }
    auto s = Logon();
    Error e;
    auto call = s->Prepare("BEGIN\n add_one( :p1, :p2, :p3 ); END; ", e);
    ASSERT_NE(call, nullptr) << e.message;
    EXPECT_EQ(call->Kind(), StatementKind::Block);
    ASSERT_FALSE(call->Bind("p1", Value::Int(41)).Failed());
    ASSERT_FALSE(call->Bind("p2", Value::Null()).Failed());
    ASSERT_FALSE(call->Bind("p3", Value::Null()).Failed());
    e = call->Execute(true);
    ASSERT_FALSE(e.Failed()) << e.message;
    const std::vector<std::pair<std::string, Value>> out = {{"P2", Value::Int(42)}, {"P3", Value::Text("ok")}};
    // With :1 = 41 the body logs 41 and selects 42 and 'ok'. The outputs are named in upper case,
    // and P1 is not among them, since the body returns no value for it.
    EXPECT_EQ(call->OutValues(), out);
    EXPECT_EQ(Count(*s, "SELECT v FROM log"), 41);

    // Literal arguments give no outputs.
    call = s->Prepare("BEGIN add_one(5, :p2, NULL); END;", e);
    ASSERT_NE(call, nullptr) << e.message;
    ASSERT_FALSE(call->Bind(":P2", Value::Null()).Failed());
    ASSERT_FALSE(call->Execute(false).Failed());
    // 5 + 1 = 6 reaches :p2. The 'ok' has nowhere to go, because the third argument is a literal.
    EXPECT_EQ(call->OutValues(), (std::vector<std::pair<std::string, Value>>{{"P2", Value::Int(6)}}));

    EXPECT_EQ(Run(*s, "BEGIN no_such_proc(1); END;"), 6550);
    EXPECT_EQ(Count(*s, "SELECT SF_TWICE(21) FROM dual"), 42);
}

TEST_F(EngineTest, InjectedFailures) {
    auto s1 = Logon();
    auto s2 = Logon();
    ASSERT_EQ(Run(*s1, "CREATE TABLE t(a NUMBER(5))"), 0);
    ASSERT_EQ(Run(*s1, "INSERT INTO t VALUES(1)"), 0);

    // The count of 2 makes the next two executions fail and lets the third through. Without a
    // count, the injected failures below strike once.
    InjectFailure(Operation::Execute, ErrorKind::Locked, 2);
    EXPECT_EQ(Run(*s1, "INSERT INTO t VALUES(2)"), -100);
    EXPECT_EQ(Run(*s1, "INSERT INTO t VALUES(2)"), -100);
    EXPECT_EQ(Run(*s1, "INSERT INTO t VALUES(2)"), 0);
    EXPECT_TRUE(s1->IsConnected());

    InjectFailure(Operation::Commit, ErrorKind::Locked);
    EXPECT_EQ(s1->Commit().native, -100);
    // A commit that fails on a lock keeps the work open, so that the caller can try again.
    EXPECT_TRUE(s1->InTransaction());

    // A lost session drops its open work; every later call reports the missing connection.
    InjectFailure(Operation::Execute, ErrorKind::LostSession);
    EXPECT_EQ(Run(*s1, "SELECT 1 FROM dual"), 3113);
    EXPECT_FALSE(s1->IsConnected());
    EXPECT_EQ(Run(*s1, "SELECT 1 FROM dual"), 3114);
    EXPECT_EQ(s1->Commit().native, 3114);
    // Neither the row 1 nor the row 2 was ever committed, because the one commit was made to fail.
    EXPECT_EQ(Count(*s2, "SELECT COUNT(*) FROM t"), 0);
    EXPECT_EQ(Run(*s2, "INSERT INTO t VALUES(3)", {}, true), 0); // the lock went with the session

    InjectFailure(Operation::Logon, ErrorKind::InvalidLogin);
    Error e;
    EXPECT_EQ(Session::Open(db_, "system", "manager", Dialect::Oracle, e), nullptr);
    EXPECT_EQ(e.native, 1017);
    // The injected refusal was used up by the logon before, so the same name and password work
    // again.
    EXPECT_NE(Logon(), nullptr);

    ErrorKind kind;
    EXPECT_FALSE(TakeInjectedFailure(Operation::Fetch, kind));
    InjectFailure(Operation::Fetch, ErrorKind::NotConnected);
    ClearInjectedFailures();
    EXPECT_FALSE(TakeInjectedFailure(Operation::Fetch, kind));
}

// A text prepared again in a session takes the statement of an earlier one: it must read the
// schema as it is now, whoever changed it, and start without the earlier binds.
TEST_F(EngineTest, AStatementPreparedAgainSeesTheSchemaAndBindsOfNow) {
    auto s = Logon();
    auto other = Logon();
    ASSERT_EQ(Run(*s, "CREATE TABLE kept(a NUMBER(10))"), 0);
    ASSERT_EQ(Run(*s, "INSERT INTO kept VALUES(1)", {}, true), 0);
    // The same text is run before and after each change of the table. Without a fresh look at the
    // schema, the second run would still describe one column.
    const std::string all = "SELECT * FROM kept";
    std::vector<Row> rows;
    std::vector<Column> cols;
    ASSERT_EQ(Run(*s, all, {}, false, &rows, &cols), 0);
    ASSERT_EQ(cols.size(), 1u);

    // A column added by this session.
    ASSERT_EQ(Run(*s, "ALTER TABLE kept ADD b VARCHAR2(10)"), 0);
    ASSERT_EQ(Run(*s, "UPDATE kept SET b = 'x'", {}, true), 0);
    ASSERT_EQ(Run(*s, all, {}, false, &rows, &cols), 0);
    ASSERT_EQ(cols.size(), 2u);
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_EQ(rows[0].size(), 2u);
    EXPECT_EQ(rows[0][0].integer, 1);
    EXPECT_EQ(rows[0][1].bytes, "x");

    // A column added by another session, with rows enough for a stream.
    ASSERT_EQ(Run(*other, "ALTER TABLE kept ADD c NUMBER(10)"), 0);
    // Row 1 is already there, so the table ends with 300 rows, and each new one holds ten times
    // its number in column c.
    for (int i = 2; i <= 300; ++i)
        ASSERT_EQ(Run(*other, "INSERT INTO kept VALUES(:1, 'y', :2)", {{"1", Value::Int(i)}, {"2", Value::Int(10 * i)}}),
                  0);
    ASSERT_EQ(other->Commit().native, 0);
    // Runs once with the rows read in full and once as a stream; both must see the third column
    // and deliver the same 300 rows.
    for (const bool stream : {false, true}) {
        Error e;
        auto st = s->Prepare(all + " ORDER BY a", e);
        ASSERT_TRUE(st) << e.message;
        ASSERT_FALSE(st->Execute(false, stream).Failed());
        ASSERT_EQ(st->Columns().size(), 3u) << stream;
        int64_t n = 0;
        while (st->Next(e)) {
            ++n;
            EXPECT_EQ(st->Current(0).integer, n);
            // Row 1 is older than column c and has no value in it.
            if (n > 1)
                EXPECT_EQ(st->Current(2).integer, 10 * n);
        }
        // Next answers false at the end of the rows and on an error alike, so only the error tells
        // a complete result from a broken one.
        EXPECT_FALSE(e.Failed()) << e.message;
        EXPECT_EQ(n, 300) << stream;
    }

    // The binds of the earlier statement are gone.
    const std::string one = "SELECT a FROM kept WHERE a = :1";
    EXPECT_EQ(Query(*s, one, {{"1", Value::Int(2)}}).size(), 1u);
    // If the 2 bound just before were still in place, this would return a row instead of an error.
    EXPECT_EQ(Run(*s, one), 1008) << "not all variables bound";
    EXPECT_EQ(Query(*s, one, {{"1", Value::Int(3)}}).at(0).at(0).integer, 3);
}

// Two open statements of one text are two statements; a lost session's kept statements go with it.
TEST_F(EngineTest, OpenStatementsOfOneTextDoNotShareAndALostSessionKeepsNone) {
    auto s = Logon();
    ASSERT_EQ(Run(*s, "CREATE TABLE twice(a NUMBER(10))"), 0);
    for (int i = 1; i <= 600; ++i)
        ASSERT_EQ(Run(*s, "INSERT INTO twice VALUES(:1)", {{"1", Value::Int(i)}}), 0);
    ASSERT_EQ(s->Commit().native, 0);
    const std::string sql = "SELECT a FROM twice WHERE a > :1 ORDER BY a";
    Error e;
    auto first = s->Prepare(sql, e);
    ASSERT_TRUE(first);
    ASSERT_FALSE(first->Bind("1", Value::Int(0)).Failed());
    ASSERT_FALSE(first->Execute(false, true).Failed()); // a pending stream
    // Prepared from the same text while the first statement is in the middle of its rows. Sharing
    // one statement would restart the first or change its bind from 0 to 500.
    auto second = s->Prepare(sql, e);
    ASSERT_TRUE(second);
    ASSERT_FALSE(second->Bind("1", Value::Int(500)).Failed());
    ASSERT_FALSE(second->Execute(false, true).Failed());
    int64_t a = 0, b = 500;
    // Reading in turn shows that the positions are separate: the first goes from 1 to 100 while
    // the second goes from 501 to 600, its last row.
    for (int i = 0; i < 100; ++i) {
        ASSERT_TRUE(first->Next(e));
        EXPECT_EQ(first->Current(0).integer, ++a);
        ASSERT_TRUE(second->Next(e));
        EXPECT_EQ(second->Current(0).integer, ++b);
    }
    EXPECT_FALSE(second->Next(e)) << "second ends at 600";
    // The first statement is given up with rows still pending. The query after it must start
    // afresh with its own bind and find just 599 and 600.
    second.reset();
    first.reset();
    EXPECT_EQ(Query(*s, sql, {{"1", Value::Int(598)}}).size(), 2u);

    InjectFailure(Operation::Execute, ErrorKind::LostSession);
    EXPECT_EQ(Run(*s, sql, {{"1", Value::Int(0)}}), 3113);
    // The text was prepared before in this session, yet the lost connection must be reported
    // instead of an answer from a kept statement.
    EXPECT_EQ(Run(*s, sql, {{"1", Value::Int(0)}}), 3114);
}

TEST(EngineNames, InjectionNames) {
    struct Case {
        const char *name;
        ErrorKind kind;
        int32_t native;
    };
    const Case cases[] = {
        {"lost-session", ErrorKind::LostSession, 3113},
        {"not-connected", ErrorKind::NotConnected, 3114},
        {"locked", ErrorKind::Locked, -100},
        {"invalid-login", ErrorKind::InvalidLogin, 1017},
        {"unique", ErrorKind::UniqueViolation, 1},
        {"no-data", ErrorKind::NoData, 1403},
    };
    for (const Case &c : cases) {
        // Starts at None, so a call that reports success without setting the kind does not pass
        // the comparison.
        ErrorKind k = ErrorKind::None;
        ASSERT_TRUE(ErrorKindFromName(c.name, k)) << c.name;
        EXPECT_EQ(k, c.kind);
        EXPECT_EQ(NativeCode(Dialect::Oracle, k), c.native);
    }
    ErrorKind k;
    EXPECT_FALSE(ErrorKindFromName("nonsense", k));
    Operation op;
    EXPECT_TRUE(OperationFromName("fetch", op));
    EXPECT_EQ(op, Operation::Fetch);
    // Operation names are matched in lower case only.
    EXPECT_FALSE(OperationFromName("FETCH", op));
    // The number is padded to five digits, so 1 becomes ORA-00001, and the server's own text comes
    // before the detail. The kind Other has no text of its own, so its detail follows the number
    // directly.
    EXPECT_EQ(MakeError(Dialect::Oracle, ErrorKind::UniqueViolation, "x").message,
              "ORA-00001: unique constraint violated: x");
    EXPECT_EQ(MakeError(Dialect::Oracle, ErrorKind::Other, "disk I/O error").message, "ORA-20000: disk I/O error");
}

} // namespace session_test
