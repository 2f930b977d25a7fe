// The remote cursor against the stand-in gateway: statements, binds, block read-ahead, typed
// values, procedures with output values, transactions, and requests that are repeated after
// time-outs, lost connections and ended sessions.
#include "tests/db/remote/RemoteTestSupport.h"

#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTDatum.h"
#include "base/core/value/ZTMemo.h"
#include "base/core/value/ZTNumber.h"
#include "db/SQLOutParam.h"

namespace remote_access_test {

using namespace remotetest;

// Besides the table helper the tests share nothing but the gateway and log of the base fixture;
// each opens its own connection, since many of them need other options or break the session on
// purpose.
class RemoteAccessTest : public GatewayTest {
protected:
    // A table of n rows (k = 1..n, name "row k").
    void MakeRows(SQLAccess &c, int n) {
        // An ASSERT macro returns from the function it stands in. The helper must therefore return
        // void, and a failure here ends the helper and fails the test, but the caller's next lines
        // still run.
        ASSERT_EQ(Exec(c, "CREATE TABLE nums(k NUMBER(9), name VARCHAR2(20))"), 0) << m_log.All();
        // All rows go in under one transaction, and the commit at the end puts the cursor back
        // into autocommit for the caller.
        ASSERT_EQ(c.BeginWork(), 0);
        for (int k = 1; k <= n; ++k) {
            ASSERT_EQ(c.Compile("INSERT INTO nums VALUES(:1, :2)"), 0);
            // Binds are counted from 0 while the placeholders in the text are counted from 1, so
            // index 0 fills :1.
            ASSERT_EQ(c.BindInt(0, k), 0);
            ASSERT_EQ(c.BindString(1, ZTString(("row " + std::to_string(k)).c_str())), 0);
            ASSERT_EQ(c.Execute(0), 0) << m_log.All();
        }
        ASSERT_EQ(c.Commit(), 0);
    }
};

TEST_F(RemoteAccessTest, LoginRunsStatementsAndLogout) {
    DbPtr db = Connect();
    ASSERT_TRUE(db->IsConnected());
    // The gateway stands for an Oracle database: its version names the dialect.
    EXPECT_EQ(S(db->GetDbmsName()), "Oracle19");
    CursorPtr c = Cursor(*db);
    ASSERT_EQ(Exec(*c, "CREATE TABLE abc(abckeyi NUMBER(9), abcnamc VARCHAR2(40))"), 0) << m_log.All();
    ASSERT_EQ(c->Compile("INSERT INTO abc VALUES(:1, :2)"), 0);
    ASSERT_EQ(c->BindInt(0, 7), 0);
    ASSERT_EQ(c->BindString(1, ZTString("seven")), 0);
    ASSERT_EQ(c->Execute(0), 0) << m_log.All();
    EXPECT_EQ(c->RowsAffected(), 1);
    ASSERT_EQ(Exec(*c, "SELECT abckeyi, abcnamc FROM abc"), 0) << m_log.All();
    ASSERT_EQ(c->Fetch(0), 0);
    int32_t key = 0;
    ZTString name;
    EXPECT_EQ(c->GetValue(0, key), 0);
    EXPECT_EQ(c->GetValue(1, name), 0);
    EXPECT_EQ(key, 7);
    EXPECT_EQ(S(name), "seven");
    // Fetch answers 0 for a row and 1 for the regular end of the rows; other values are errors.
    EXPECT_EQ(c->Fetch(0), 1);
    // The cursor works on the connection, so it is released before the logout.
    c.reset();
    db->Logout();
    EXPECT_FALSE(db->IsConnected());
    // Asks the gateway itself, since the client could call itself disconnected while its session
    // lived on at the server.
    EXPECT_EQ(m_gateway.Stat("sessions"), 0);
}

// A mistyped password is an ordinary outcome for the caller to handle, so it comes back as a code
// and leaves no error line in the log.
TEST_F(RemoteAccessTest, WrongPasswordIsRefusedQuietly) {
    DbPtr db(new HttpDb(&m_log));
    EXPECT_EQ(db->Login("orcl.db", "system", "wrong", Url().c_str()), ZTErr::SQL_USRPSW);
    EXPECT_FALSE(db->IsConnected());
    EXPECT_EQ(m_log.Count("Error in"), 0) << m_log.All();
}

TEST_F(RemoteAccessTest, SelectReadsEveryBlockWithOneFetchAhead) {
    // The blocks are kept small to force several fetches. The names of the 60 rows alone take 9 *
    // 5 + 51 * 6 = 351 characters, more than one block of 200 can carry.
    DbPtr db = Connect("P=200");
    CursorPtr c = Cursor(*db);
    MakeRows(*c, 60);
    ASSERT_EQ(Exec(*c, "SELECT k, name FROM nums ORDER BY k"), 0);
    int expected = 1;
    int32_t rc;
    while ((rc = c->Fetch(0)) == 0) {
        int32_t k = 0;
        ZTString name;
        ASSERT_EQ(c->GetValue(0, k), 0);
        ASSERT_EQ(c->GetValue(1, name), 0);
        ASSERT_EQ(k, expected);
        ASSERT_EQ(S(name), "row " + std::to_string(expected));
        ++expected;
    }
    // The loop also ends on an error, so the code tells a regular end from a broken read. The
    // counter stands at 61 because it is raised once more after row 60.
    EXPECT_EQ(rc, 1);
    EXPECT_EQ(expected, 61);
    EXPECT_GE(m_gateway.Stat("fetches"), 3);
    // Every block was asked for exactly once; the select needed no END SELECT.
    EXPECT_EQ(m_gateway.Stat("end-selects"), 0);
}

// Both cursors use one connection, so the block read ahead for the first must be kept for it while
// the second sends its own requests and reads their answers.
TEST_F(RemoteAccessTest, TwoCursorsKeepTheirBlocksApart) {
    DbPtr db = Connect("P=100");
    CursorPtr a = Cursor(*db);
    CursorPtr b = Cursor(*db);
    MakeRows(*a, 30);
    ASSERT_EQ(Exec(*a, "SELECT k FROM nums ORDER BY k"), 0);
    ASSERT_EQ(a->Fetch(0), 0);
    // The fetch of cursor a is on its way while b runs a whole select.
    EXPECT_EQ(Count(*b, "SELECT count(*) FROM nums WHERE k > 10"), 20);
    // Row 1 was taken before the other cursor ran, so reading goes on at 2; a lost, repeated or
    // mixed-up block would break the sequence.
    int expected = 2;
    while (a->Fetch(0) == 0) {
        int32_t k = 0;
        ASSERT_EQ(a->GetValue(0, k), 0);
        ASSERT_EQ(k, expected++);
    }
    EXPECT_EQ(expected, 31);
}

// The cases build on each other and cannot be reordered. Of the rows 1 to 5 the update changes 2
// and 4, the delete removes 4 and 5, and the insert copies the remaining 1, 2 and 3 as 11, 12 and
// 13, which leaves 6 rows.
TEST_F(RemoteAccessTest, InsertUpdateDeleteReportTheirRows) {
    DbPtr db = Connect();
    CursorPtr c = Cursor(*db);
    MakeRows(*c, 5);
    struct Case {
        const char *sql;
        int32_t rows;
        int32_t kind;
    } cases[] = {
        {"UPDATE nums SET name = 'even' WHERE MOD(k, 2) = 0", 2, SQL_KIND_UPDATE},
        {"DELETE FROM nums WHERE k > 3", 2, SQL_KIND_DELETE},
        {"INSERT INTO nums SELECT k + 10, name FROM nums", 3, SQL_KIND_INSERT},
    };
    for (const Case &k : cases) {
        ASSERT_EQ(Exec(*c, k.sql), 0) << m_log.All();
        EXPECT_EQ(c->RowsAffected(), k.rows) << k.sql;
        EXPECT_EQ(c->GetStatementKind(), k.kind);
        // A statement that yields no rows answers a fetch with an error of its own, not with the 1
        // that marks the end of a select.
        EXPECT_EQ(c->Fetch(0), ZTErr::SQL_NOFETCH);
    }
    EXPECT_EQ(Count(*c, "SELECT count(*) FROM nums"), 6);
}

TEST_F(RemoteAccessTest, ValuesComeBackInTheirTypes) {
    DbPtr db = Connect();
    CursorPtr c = Cursor(*db);
    ASSERT_EQ(Exec(*c, "CREATE TABLE typ(i NUMBER(9), n NUMBER(12,2), big NUMBER(15), s VARCHAR2(30), ch CHAR(5), "
                       "d DATE, m CLOB, b BLOB, f FLOAT, lit VARCHAR2(30))"),
              0)
        << m_log.All();
    ZTDatum date;
    ASSERT_EQ(date.SetFromTm(124, 6, 15, 13, 45, 30), 0);
    ZTNumber number;
    number.SetText(ZTString("1234.56"));
    ZTMemo memo;
    // Two pieces are stored, but the pieces read back need not be cut at the same place, so the
    // check below joins them before comparing.
    memo.Append(ZTString("first line, "));
    memo.Append(ZTString("second \x80 part"));
    ZTBinary blob;
    // The zero bytes at both ends would be lost if the data were handled as zero-terminated text
    // at some point on the way.
    const uint8_t bytes[] = {0, 1, 2, 0xFE, 0xFF, 0};
    blob.SetData(bytes, sizeof bytes);
    // After the C++ escapes the literal reads C:\temp\new. Its \t and \n would turn into a tab and
    // a line break if the text were unescaped once more.
    ASSERT_EQ(c->Compile("INSERT INTO typ VALUES(:1, :2, :3, :4, :5, :6, :7, :8, :9, 'C:\\temp\\new')"), 0);
    ASSERT_EQ(c->BindInt(0, -42), 0);
    ASSERT_EQ(c->BindNumber(1, number), 0);
    // Fifteen digits do not fit a 32-bit integer, so the value goes in and comes back as text.
    ASSERT_EQ(c->BindString(2, ZTString("123456789012345")), 0);
    ASSERT_EQ(c->BindString(3, ZTString("caf\xE9 \x80")), 0);
    ASSERT_EQ(c->BindString(4, ZTString("ab")), 0);
    ASSERT_EQ(c->BindDatum(5, date), 0);
    ASSERT_EQ(c->BindMemo(6, &memo), 0);
    ASSERT_EQ(c->BindBlob(7, &blob), 0);
    ASSERT_EQ(c->BindDouble(8, 0.1), 0);
    ASSERT_EQ(c->Execute(0), 0) << m_log.All();

    // The count has no declared column of the table behind it, so it checks the type of a computed
    // value. As an aggregate without grouping it also limits the answer to a single row.
    ASSERT_EQ(Exec(*c, "SELECT i, n, big, s, ch, d, m, b, f, lit, count(*) FROM typ"), 0) << m_log.All();
    ASSERT_EQ(c->Fetch(0), 0);
    int32_t i = 0;
    EXPECT_EQ(c->GetValue(0, i), 0);
    EXPECT_EQ(i, -42);
    ZTNumber n;
    EXPECT_EQ(c->GetValue(1, n), 0);
    EXPECT_EQ(S(n.GetText()), "1234.56");
    ZTString text;
    EXPECT_EQ(c->GetValue(2, text), 0);
    EXPECT_EQ(S(text), "123456789012345");
    EXPECT_EQ(c->GetValue(3, text), 0);
    EXPECT_EQ(S(text), "caf\xE9 \x80");
    EXPECT_EQ(c->GetValue(4, text), 0);
    // The column is CHAR(5), yet the text must come back without trailing blanks.
    EXPECT_EQ(S(text), "ab");
    ZTDatum back;
    EXPECT_EQ(c->GetValue(5, back), 0);
    EXPECT_EQ(back.Compare(date), 0) << S(back.GetText());
    ZTMemo memoBack;
    EXPECT_EQ(c->GetValue(6, memoBack), 0);
    std::string joined;
    for (uint16_t k = 0; k < memoBack.GetCount(); ++k)
        joined += S(memoBack.GetPiece(k));
    EXPECT_EQ(joined, "first line, second \x80 part");
    ZTBinary blobBack;
    EXPECT_EQ(c->GetValue(7, blobBack), 0);
    ASSERT_EQ(blobBack.GetSize(), sizeof bytes);
    EXPECT_EQ(std::memcmp(blobBack.GetData(), bytes, sizeof bytes), 0);
    // The same column can be read again in another type: as text, the six bytes become 0x and
    // twelve hex digits.
    EXPECT_EQ(c->GetValue(7, text), 0);
    EXPECT_EQ(S(text), "0x000102FEFF00");
    double f = 0;
    EXPECT_EQ(c->GetValue(8, f), 0);
    // Compared exactly on purpose: the double must survive the way there and back without losing a
    // digit.
    EXPECT_EQ(f, 0.1);
    // Backslashes in a literal are no escapes.
    EXPECT_EQ(c->GetValue(9, text), 0);
    EXPECT_EQ(S(text), "C:\\temp\\new");
    EXPECT_EQ(c->GetValue(10, i), 0);
    EXPECT_EQ(i, 1);
    EXPECT_EQ(c->Fetch(0), 1);
}

TEST_F(RemoteAccessTest, WideModeKeepsEveryCharacter) {
    DbPtr db(new HttpDb(&m_log));
    // The mode is set before the login, which is why the connection is built by hand here: Connect
    // would return one that is already logged in.
    db->SetWideMode(1);
    ASSERT_EQ(db->Login("orcl.db", "system", "manager", Url().c_str()), 0) << m_log.All();
    CursorPtr c = Cursor(*db);
    ASSERT_EQ(Exec(*c, "CREATE TABLE w(s VARCHAR2(40))"), 0);
    // Nine characters in ten UTF-16 units, because U+1F600 takes a surrogate pair. The two counts
    // differ, so the length asked for below shows which of them the server stored.
    const std::u16string text = u"\u0416\u0443\u043A \u20AC \U0001F600 \u4E2D";
    ASSERT_EQ(c->Compile("INSERT INTO w VALUES(:1)"), 0);
    ASSERT_EQ(c->BindWString(0, W(text)), 0);
    ASSERT_EQ(c->Execute(0), 0) << m_log.All();
    ASSERT_EQ(Exec(*c, "SELECT s, length(s) FROM w"), 0);
    ASSERT_EQ(c->Fetch(0), 0);
    ZTWString back;
    EXPECT_EQ(c->GetValue(0, back), 0);
    EXPECT_EQ(U(back), text);
    int32_t length = 0;
    EXPECT_EQ(c->GetValue(1, length), 0);
    EXPECT_EQ(length, 9); // the server stored characters, not halves of pairs
}

// There are two separate limits. The first value is cut only when it is copied into the 8-bit
// string, the second is already cut at the gateway, so there the execution itself reports it.
TEST_F(RemoteAccessTest, OverlongValuesAreReportedAsTruncated) {
    DbPtr db = Connect();
    CursorPtr c = Cursor(*db);
    // 65530 characters fit a string field but not an 8-bit string.
    ASSERT_EQ(Exec(*c, "SELECT replace(hex(zeroblob(32765)), '00', 'xy') FROM dual"), 0) << m_log.All();
    ASSERT_EQ(c->Fetch(0), 0);
    ZTString text;
    // The code is a warning with a value: the string is filled up to its maximum length and can be
    // used.
    EXPECT_EQ(c->GetValue(0, text), ZTErr::SQL_TRUNCATED);
    EXPECT_EQ(text.GetLength(), ZTStringMaxLength);
    EXPECT_EQ(text.GetAt(0), 'x');
    // Only one row was fetched and the end of the rows never reached, so the select is closed
    // explicitly before the cursor takes the next statement.
    c->EndSelect();
    // 70000 characters do not fit the field: the gateway reports the truncation.
    EXPECT_EQ(Exec(*c, "SELECT replace(hex(zeroblob(35000)), '00', 'xy') FROM dual"), ZTErr::SQL_TRUNCATED);
}

TEST_F(RemoteAccessTest, ProcedureCallsWithAndWithoutOutputValues) {
    DbPtr db = Connect();
    CursorPtr c = Cursor(*db);
    ASSERT_EQ(Exec(*c, "CREATE TABLE hits(n NUMBER(9))"), 0);
    // The gateway looks procedures up in this table, by name and with the SQL text to run as the
    // body. The body of GET_ALL names its columns p2 to p4 after the positions of the output
    // parameters they fill.
    ASSERT_EQ(Exec(*c, "INSERT INTO zt_procedures VALUES('ADD_HIT', 'INSERT INTO hits VALUES(:1)')"), 0);
    ASSERT_EQ(Exec(*c, "INSERT INTO zt_procedures VALUES('GET_ALL', 'SELECT :1 * 2 AS p2, ''x'' || :1 AS p3, "
                       "NULL AS p4 FROM dual')"),
              0)
        << m_log.All();
    ASSERT_EQ(c->LoadCommand("ADD_HIT"), 0);
    ASSERT_EQ(c->BindInt(0, 5), 0);
    ASSERT_EQ(c->Execute(0), 0) << m_log.All();
    EXPECT_EQ(Count(*c, "SELECT sum(n) FROM hits"), 5);

    // The variables start with values the procedure does not return, so an output that was never
    // written would show.
    int32_t twice = 0;
    ZTString named("old");
    double none = 3.5;
    // The output parameters hold the addresses of these variables, and the cursor gets the
    // addresses of the parameters, so all of them must live until Execute has written the values.
    SQLOutParam outTwice(SQL_BIND_INT, &twice), outNamed(SQL_BIND_STRING, &named), outNone(SQL_BIND_DOUBLE, &none);
    ASSERT_EQ(c->LoadCommand("GET_ALL"), 0);
    ASSERT_EQ(c->BindInt(0, 21), 0);
    ASSERT_EQ(c->BindOutParam(1, &outTwice), 0);
    ASSERT_EQ(c->BindOutParam(2, &outNamed), 0);
    ASSERT_EQ(c->BindOutParam(3, &outNone), 0);
    ASSERT_EQ(c->Execute(0), 0) << m_log.All();
    EXPECT_EQ(twice, 42);
    EXPECT_EQ(S(named), "x21");
    // A null output sets the flag and also clears the variable: 3.5 becomes 0.0, so the flag is
    // needed to tell null from a real zero.
    EXPECT_EQ(outNone.IsNull(), 1);
    EXPECT_EQ(none, 0.0);
    // The body is a select at the gateway, but its columns went into the output parameters and
    // must not remain as a result set.
    EXPECT_EQ(c->GetColumnCount(), 0);

    // The unknown name may be noticed at either step. If loading already fails, the -1 stands for
    // the error, so only a call that succeeds throughout fails the test.
    EXPECT_NE(c->LoadCommand("NO_SUCH_PROC") == 0 ? c->Execute(0) : -1, 0);
}

// The second connection is the witness: it sees committed rows only, so its counts of 0, 1 and 2
// show what really reached the database, whatever the first connection believes.
TEST_F(RemoteAccessTest, TransactionsCommitAndRollBack) {
    DbPtr db = Connect();
    DbPtr other = Connect();
    CursorPtr c = Cursor(*db);
    CursorPtr o = Cursor(*other);
    ASSERT_EQ(Exec(*c, "CREATE TABLE t(a NUMBER(9))"), 0);
    EXPECT_EQ(c->IsAutoCommit(), 1);
    ASSERT_EQ(c->BeginWork(), 0);
    EXPECT_EQ(c->IsAutoCommit(), 0);
    ASSERT_EQ(Exec(*c, "INSERT INTO t VALUES(1)"), 0);
    ASSERT_EQ(c->Rollback(), 0);
    EXPECT_EQ(Count(*o, "SELECT count(*) FROM t"), 0);
    ASSERT_EQ(c->BeginWork(), 0);
    ASSERT_EQ(Exec(*c, "INSERT INTO t VALUES(2)"), 0);
    ASSERT_EQ(c->Commit(), 0);
    EXPECT_EQ(c->IsAutoCommit(), 1);
    EXPECT_EQ(Count(*o, "SELECT count(*) FROM t"), 1);
    // Outside a transaction every statement commits by itself.
    ASSERT_EQ(Exec(*c, "INSERT INTO t VALUES(3)"), 0);
    EXPECT_EQ(Count(*o, "SELECT count(*) FROM t"), 2);
}

TEST_F(RemoteAccessTest, ServerErrorsMapToResultCodes) {
    DbPtr db = Connect();
    CursorPtr c = Cursor(*db);
    ASSERT_EQ(Exec(*c, "CREATE TABLE u(a NUMBER(9) PRIMARY KEY)"), 0);
    ASSERT_EQ(Exec(*c, "INSERT INTO u VALUES(1)"), 0);
    m_log.lines.clear();
    ASSERT_EQ(c->Compile("INSERT INTO u VALUES(:1)"), 0);
    ASSERT_EQ(c->BindInt(0, 1), 0);
    EXPECT_EQ(c->Execute(0), ZTErr::SQL_NOUNIQ);
    // The error line names the operation, the statement and its binds.
    EXPECT_EQ(m_log.Count("Error in Execute [INSERT INTO u VALUES(:1); Bind: 1(int32)]"), 1) << m_log.All();

    m_log.lines.clear();
    EXPECT_EQ(Exec(*c, "SELECT * FROM missing"), ZTErr::ERR_SUBSYS);
    ZTString message;
    // Errors without a result code of their own share ERR_SUBSYS; the server's text, kept by the
    // log, is what tells them apart.
    m_log.GetMessage(ZTErr::ERR_SUBSYS, message, nullptr);
    EXPECT_NE(S(message).find("ORA-00942"), std::string::npos) << S(message);

    // A quiet execution fails without a log line.
    m_log.lines.clear();
    ASSERT_EQ(c->Compile("SELECT * FROM missing"), 0);
    // The argument 1 asks for the quiet execution. The result code stays the same, only the log
    // line is left out.
    EXPECT_EQ(c->Execute(1), ZTErr::ERR_SUBSYS);
    EXPECT_EQ(m_log.Count("Error in"), 0) << m_log.All();
    // A failed statement must not cost the session: three errors later the connection is still
    // open.
    EXPECT_TRUE(db->IsConnected());
}

TEST_F(RemoteAccessTest, SessionProceduresTellTheServerUserAndModule) {
    // User and module are given before the login, so the connection has to keep them and pass them
    // on once its session exists.
    DbPtr db(new HttpDb(&m_log));
    (void)db->SetUser(W(u"Erika Muster"), nullptr);
    db->SetModule(ZTString("layout"), nullptr);
    ASSERT_EQ(db->Login("orcl.db", "system", "manager", Url().c_str()), 0) << m_log.All();
    CursorPtr c = Cursor(*db);
    // The values are read back from the server's own session view rather than from the client,
    // which proves that they were sent.
    ASSERT_EQ(Exec(*c, "SELECT client_info, module FROM V$SESSION WHERE username = 'SYSTEM'"), 0) << m_log.All();
    ASSERT_EQ(c->Fetch(0), 0);
    ZTString user, module;
    EXPECT_EQ(c->GetValue(0, user), 0);
    EXPECT_EQ(c->GetValue(1, module), 0);
    EXPECT_EQ(S(user), "Erika Muster");
    EXPECT_EQ(S(module), "layout");
}

// The login reads the PWCrypt setting from the cnf table and, finding 1, replaces the user's plain
// password at the server with the framed one. The administrator's connection therefore has to
// create the table, the setting and the user first.
TEST_F(RemoteAccessTest, LoginMovesTheServerPasswordToTheFormTheSettingAsksFor) {
    const std::string plain = "Tiger7";
    ZTString framedText;
    ZTDb::FramePassword(framedText, ZTString(plain.c_str()));
    const std::string framed = S(framedText);
    {
        DbPtr admin = Connect();
        CursorPtr a = Cursor(*admin);
        ASSERT_EQ(Exec(*a, "CREATE TABLE cnf(cnfnamc VARCHAR2(40), cnfsecc VARCHAR2(40), cnftagc VARCHAR2(40), "
                           "cnfvalc VARCHAR2(200))"),
                  0);
        ASSERT_EQ(Exec(*a, "INSERT INTO cnf VALUES('Global', 'Database', 'PWCrypt', '1')"), 0);
        ASSERT_EQ(Exec(*a, ("CREATE USER editor IDENTIFIED BY " + plain).c_str()), 0) << m_log.All();
        ASSERT_EQ(Exec(*a, "GRANT CONNECT TO editor"), 0) << m_log.All();
    }
    // The CREATE USER statement above holds the password in its text, so only the lines logged
    // from here on are searched.
    const size_t logged = m_log.lines.size();
    {
        DbPtr db(new HttpDb(&m_log));
        ZTDb::SetTraceLevel(0x3F); // everything but the bind texts in error lines
        ASSERT_EQ(db->Login("orcl.db", "editor", plain.c_str(), Url().c_str()), 0) << m_log.All();
        ZTDb::SetTraceLevel(0);
        EXPECT_EQ(db->IsPWCrypt(), 1);
    }
    for (size_t k = logged; k < m_log.lines.size(); ++k) {
        EXPECT_EQ(m_log.lines[k].find(plain), std::string::npos) << m_log.lines[k];
        // Skips the first two characters of the framed text and takes as many as the plain
        // password has, so the framed password is also found where it appears without its full
        // frame.
        EXPECT_EQ(m_log.lines[k].find(framed.substr(2, plain.size())), std::string::npos) << m_log.lines[k];
    }
    // The server now holds the framed form: a framed text is sent as it is and opens a session,
    // the plain one no longer does.
    DbPtr probe(new HttpDb(&m_log));
    EXPECT_EQ(probe->Login("orcl.db", "editor", framed.c_str(), Url().c_str()), 0) << m_log.All();
    DbPtr refused(new HttpDb(&m_log));
    EXPECT_EQ(refused->Login("orcl.db", "editor", plain.c_str(), Url().c_str()), ZTErr::SQL_USRPSW);
}

// --- repeated requests ---

TEST_F(RemoteAccessTest, RequestRepeatedAfterTimeOutRunsOnce) {
    // T=1 asks for a time-out of one second, which the delay injected below outlasts, so the
    // client gives up waiting while the insert is still being handled.
    DbPtr db = Connect("T=1");
    CursorPtr c = Cursor(*db);
    ASSERT_EQ(Exec(*c, "CREATE TABLE hits(n NUMBER(9))"), 0);
    ASSERT_EQ(m_gateway.Control("inject sql=INSERT delay=2500"), "ok\n");
    ASSERT_EQ(Exec(*c, "INSERT INTO hits VALUES(1)"), 0) << m_log.All();
    EXPECT_EQ(m_log.Count(", repeat request"), 1) << m_log.All();
    // The gateway recognised the repeated request and replayed its answer instead of running the
    // insert again, hence the single row below.
    EXPECT_EQ(m_gateway.Stat("replays"), 1);
    EXPECT_EQ(Count(*c, "SELECT count(*) FROM hits"), 1);
}

TEST_F(RemoteAccessTest, AnswerLostAfterTheStatementRanIsReportedNotRepeated) {
    DbPtr db = Connect();
    CursorPtr c = Cursor(*db);
    ASSERT_EQ(Exec(*c, "CREATE TABLE hits(n NUMBER(9))"), 0);
    // The gateway runs the insert and closes the connection before it answers: the HTTP client
    // finds no answer head, which is no failure the session repeats.
    ASSERT_EQ(m_gateway.Control("inject sql=INSERT close=after"), "ok\n");
    // The caller gets an error although the row was written, as the count of 1 shows. An error of
    // this kind therefore does not mean that the statement had no effect.
    EXPECT_EQ(Exec(*c, "INSERT INTO hits VALUES(1)"), ZTErr::ZTHTTP_INVALHEADER);
    EXPECT_EQ(m_gateway.Stat("replays"), 0);
    EXPECT_EQ(Count(*c, "SELECT count(*) FROM hits"), 1);
}

TEST_F(RemoteAccessTest, IncompleteAnswerIsCollectedWithContinue) {
    DbPtr db = Connect();
    CursorPtr c = Cursor(*db);
    MakeRows(*c, 3);
    // The gateway calls its answer incomplete twice, so the client has to ask for the rest twice
    // before the sum 1 + 2 + 3 = 6 arrives; the caller notices nothing.
    ASSERT_EQ(m_gateway.Control("inject sql=SELECT incomplete=2"), "ok\n");
    EXPECT_EQ(Count(*c, "SELECT sum(k) FROM nums"), 6);
    EXPECT_EQ(m_gateway.Stat("continues"), 2);
}

TEST_F(RemoteAccessTest, EndedSessionIsTakenUpAgainOutsideTransactions) {
    DbPtr db = Connect();
    CursorPtr c = Cursor(*db);
    ASSERT_EQ(Exec(*c, "CREATE TABLE hits(n NUMBER(9))"), 0);
    // The new session must have another number; the same one would mean that the drop had not
    // taken place and the test had shown nothing.
    const int32_t first = db->GetSessionId();
    ASSERT_EQ(m_gateway.Control("drop-sessions"), "ok\n");
    ASSERT_EQ(Exec(*c, "INSERT INTO hits VALUES(1)"), 0) << m_log.All();
    EXPECT_NE(db->GetSessionId(), first);
    EXPECT_EQ(m_log.Count("database disconnected, repeat request"), 1) << m_log.All();
    EXPECT_EQ(Count(*c, "SELECT count(*) FROM hits"), 1);
}

// The first insert is lost with its session. Repeating the second on a new session would commit
// half of a transaction, so each statement fails until the caller has ended the transaction
// itself.
TEST_F(RemoteAccessTest, EndedSessionInsideATransactionStopsTheWork) {
    DbPtr db = Connect();
    CursorPtr c = Cursor(*db);
    ASSERT_EQ(Exec(*c, "CREATE TABLE hits(n NUMBER(9))"), 0);
    ASSERT_EQ(c->BeginWork(), 0);
    ASSERT_EQ(Exec(*c, "INSERT INTO hits VALUES(1)"), 0);
    ASSERT_EQ(m_gateway.Control("drop-sessions"), "ok\n");
    EXPECT_EQ(Exec(*c, "INSERT INTO hits VALUES(2)"), ZTErr::SQL_DISCON);
    EXPECT_EQ(Exec(*c, "INSERT INTO hits VALUES(3)"), ZTErr::SQL_DISCON);
    // The rollback succeeds although the session it belonged to is gone, and it is what allows a
    // new session to be opened. The sum of 4 then shows that neither the lost row nor the refused
    // ones were stored.
    EXPECT_EQ(c->Rollback(), 0);
    ASSERT_EQ(Exec(*c, "INSERT INTO hits VALUES(4)"), 0) << m_log.All();
    EXPECT_EQ(Count(*c, "SELECT sum(n) FROM hits"), 4);
}

TEST_F(RemoteAccessTest, InjectedStatusesReachTheCaller) {
    DbPtr db = Connect();
    CursorPtr c = Cursor(*db);
    struct Case {
        const char *inject;
        int32_t expected;
        bool connected;
    } cases[] = {
        {"inject op=6 status=8 vendor=1", ZTErr::SQL_NOUNIQ, true},
        // An unreadable request ends the session; outside a transaction it is repeated on a new one.
        {"inject op=6 status=10", 0, true},
    };
    for (const Case &k : cases) {
        // The cursor is released before its connection may be replaced, and a new one is opened
        // for each case.
        c.reset();
        if (!db->IsConnected())
            db = Connect();
        c = Cursor(*db);
        // An injection is used up by the first request it matches; otherwise the repeat in the
        // second case would meet the same status again and could not end with 0.
        ASSERT_EQ(m_gateway.Control(k.inject), "ok\n");
        EXPECT_EQ(Exec(*c, "SELECT 1 FROM dual"), k.expected) << k.inject;
        EXPECT_EQ(db->IsConnected() != 0, k.connected);
    }
    // Counted over both cases: the duplicate key status must not end the session, so the one
    // disconnect and the one repeat both belong to the unreadable request.
    EXPECT_EQ(m_log.Count("protocoll error - disconnect"), 1) << m_log.All();
    EXPECT_EQ(m_log.Count("database disconnected, repeat request"), 1);
}

} // namespace remote_access_test
