/*
 * Follows an Oracle connection through its life: login, password forms, lost sessions,
 * transactions, error codes, text modes and siblings. Cursors of one connection share its session,
 * so a second connection, often called observer, shows what has been committed or how many
 * sessions exist. Failures are injected by operation, error and count, and the calls that follow
 * run into them. A lost session is reported by the statement that meets it and replaced by a later
 * one, except inside a transaction, which needs a Rollback first.
 */
#include "tests/db/oracle/OracleTestSupport.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTNumber.h"
#include "platform/sys/Memory.h"

namespace oratest {
namespace ora9_db_test {

// The parameter is the wide flag, passed to SetWideMode or Connect, so each TEST_P here runs with
// 8-bit and with UTF-16 texts.
class ConnectionModeTest : public OracleModeTest {};

// Server sessions of the database, counted from a connection of the test's own.
int32_t SessionCount(SQLAccess &cursor) {
    return Count(cursor, "SELECT COUNT(*) FROM V$SESSION");
}

TEST_P(ConnectionModeTest, LoginSetsUpTheSessionAndLogoutEndsIt) {
    DbPtr observer = Connect(false);
    CursorPtr look = Cursor(*observer);
    DbPtr db(new Ora9DB(&m_log));
    // The mode is chosen before Login, because changing it on an open connection ends the session.
    db->SetWideMode(GetParam());
    ASSERT_EQ(db->Login(m_database.c_str(), "system", "manager", "server text"), 0) << m_log.All();
    EXPECT_TRUE(db->IsConnected());
    EXPECT_EQ(db->IsWideMode(), GetParam() ? 1 : 0);
    EXPECT_EQ(S(db->GetDbmsName()), "Oracle19"); // from the server's version
    // The user was given as "system"; the connection keeps and reports it in capitals.
    EXPECT_EQ(S(db->GetUser()), "SYSTEM");
    EXPECT_EQ(S(db->GetDatabase()), m_database);
    EXPECT_EQ(S(db->GetServer()), "server text");
    EXPECT_EQ(S(db->GetUpperFunction()), "NLS_UPPER");
    EXPECT_EQ(db->IsUpperCaseUser(), 1);
    ZTString date;
    EXPECT_EQ(S(db->GetCommandText(date, 100)), "SELECT CAST( SYSTIMESTAMP AS TIMESTAMP ) FROM dual");
    // The observer's own session is part of the count, so 2 means that db has one session and 1
    // that it has none.
    EXPECT_EQ(SessionCount(*look), 2);

    // Logout clears the user, database and server texts as well as the session, whereas Disconnect
    // keeps the login for a later logon.
    db->Logout();
    EXPECT_EQ(db->GetLastError(), 0);
    EXPECT_FALSE(db->IsConnected());
    EXPECT_EQ(S(db->GetDatabase()), "");
    EXPECT_EQ(S(db->GetUser()), "");
    EXPECT_EQ(S(db->GetServer()), "");
    EXPECT_EQ(SessionCount(*look), 1);
}

TEST_P(ConnectionModeTest, LoginFailuresLeaveTheConnectionClosed) {
    struct Case {
        std::string database;
        const char *user;
        const char *password;
        int32_t code;
        const char *message; // the stored message of 0x70002
    };
    // A wrong password, an unknown user and an empty user give the same code. An unknown database
    // is reported as ERR_SUBSYS, and its stored message carries the actual Oracle error.
    const Case cases[] = {
        {m_database, "system", "Wrong-Secret", ZTErr::SQL_USRPSW, nullptr},
        {m_database, "nobody", "manager", ZTErr::SQL_USRPSW, nullptr},
        {m_database, "", "manager", ZTErr::SQL_USRPSW, nullptr},
        {m_dir + "/missing.db", "system", "manager", ZTErr::ERR_SUBSYS, "ORA-12154"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(std::string(k.user) + "@" + k.database);
        DbPtr db(new Ora9DB(&m_log));
        db->SetWideMode(GetParam());
        EXPECT_EQ(db->Login(k.database.c_str(), k.user, k.password, nullptr), k.code);
        // The code is kept on the connection as well as returned, and the failed login must leave
        // no user or database text behind.
        EXPECT_EQ(db->GetLastError(), k.code);
        EXPECT_FALSE(db->IsConnected());
        EXPECT_EQ(S(db->GetDatabase()), "");
        EXPECT_EQ(S(db->GetUser()), "");
        if (k.message) {
            ZTString message;
            ASSERT_EQ(m_log.GetMessage(ZTErr::ERR_SUBSYS, message, nullptr), 0);
            EXPECT_NE(S(message).find(k.message), std::string::npos) << S(message);
        }
    }
    // Neither form of a refused password reaches the log.
    EXPECT_EQ(m_log.Count("Wrong-Secret"), 0) << m_log.All();
    ZTString framed;
    // Login may try a password in its plain and in its framed form, so the framed text is worked
    // out here to search the log for it too.
    ZTDb::FramePassword(framed, ZTString("Wrong-Secret"));
    EXPECT_EQ(m_log.Count(S(framed)), 0) << m_log.All();
}

// The server password takes the form that the database-held setting PWCrypt asks for, whichever
// form the user's plain password opened the session with.
TEST_F(OracleTest, LoginMovesTheServerPasswordToTheFormTheSettingAsksFor) {
    const std::string plain = "Tiger7";
    ZTString framedText;
    ZTDb::FramePassword(framedText, ZTString(plain.c_str()));
    const std::string framed = S(framedText);
    struct Case {
        const char *name;
        bool serverFramed;   // the form the server holds before the login
        const char *setting; // PWCrypt in table cnf, null: no row
        bool readSetting;    // the connection may read the setting
        bool expectFramed;   // the form the server holds afterwards
    };
    // "1" and "Y" both turn the setting on, while "0" and a missing row turn it off. In the second
    // case the server starts with the framed form and ends with the plain one. In the last case
    // the setting is "0" but is not read, so the framed form stays.
    const Case cases[] = {
        {"plain, setting on", false, "1", true, true},        {"framed, setting off", true, "0", true, false},
        {"framed, setting on", true, "Y", true, true},        {"plain, no setting", false, nullptr, true, false},
        {"framed, setting not read", true, "0", false, true},
    };
    DbPtr admin = Connect(false);
    CursorPtr a = Cursor(*admin);
    ASSERT_EQ(Exec(*a, "CREATE TABLE cnf(cnfnamc VARCHAR2(40), cnfsecc VARCHAR2(40), cnftagc VARCHAR2(40), "
                       "cnfvalc VARCHAR2(200))"),
              0);
    ASSERT_EQ(Exec(*a, "CREATE USER editor IDENTIFIED BY Start1"), 0) << m_log.All();
    ASSERT_EQ(Exec(*a, "GRANT CONNECT TO editor"), 0) << m_log.All();
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        const std::string before = k.serverFramed ? framed : plain;
        // Each case sets the server password and the setting afresh, so the result of one login
        // does not carry over into the next.
        ASSERT_EQ(Exec(*a, ("ALTER USER editor IDENTIFIED BY " + before).c_str()), 0) << m_log.All();
        ASSERT_EQ(Exec(*a, "DELETE FROM cnf"), 0);
        if (k.setting) {
            ASSERT_EQ(a->Compile("INSERT INTO cnf VALUES('Global', 'Database', 'PWCrypt', :1)"), 0);
            ASSERT_EQ(a->BindString(0, ZTString(k.setting)), 0);
            ASSERT_EQ(a->Execute(0), 0);
        }
        {
            DbPtr db(new Ora9DB(&m_log));
            db->SetReadPWCrypt(k.readSetting);
            // The lines before this point are left out of the search, which is about what the
            // login itself writes at the raised trace level.
            const size_t logged = m_log.lines.size();
            ZTDb::SetTraceLevel(0x3F); // everything but the bind texts in error lines
            ASSERT_EQ(db->Login(m_database.c_str(), "editor", plain.c_str(), nullptr), 0) << m_log.All();
            ZTDb::SetTraceLevel(0);
            const std::vector<std::string> lines(m_log.lines.begin() + static_cast<long>(logged), m_log.lines.end());
            for (const std::string &line : lines) {
                EXPECT_EQ(line.find(plain), std::string::npos) << line;
                // A stretch of the framed text, as long as the plain password, is enough to
                // recognise the framed form in a line.
                EXPECT_EQ(line.find(framed.substr(2, plain.size())), std::string::npos) << line;
            }
            EXPECT_EQ(S(db->GetDbmsName()), "Oracle19");
        }
        // A framed text is tried as it is: it opens a session only when the server holds it.
        DbPtr probe(new Ora9DB(&m_log));
        // The comparison works in both directions: the probe must get in when the framed form is
        // expected, and must be refused when it is not.
        EXPECT_EQ(probe->Login(m_database.c_str(), "editor", framed.c_str(), nullptr) == 0, k.expectFramed);
    }
}

// A lost session is taken up again with the password form the server accepts, also when the
// login left the server password as it was.
TEST_F(OracleTest, LostSessionLogsOnWithTheFormTheServerHolds) {
    ZTString framed;
    ZTDb::FramePassword(framed, ZTString("Tiger7"));
    DbPtr admin = Connect(false);
    CursorPtr a = Cursor(*admin);
    // The server holds the framed form while the user logs in with the plain text. With the
    // setting not read, login leaves that as it is, so a later logon that used the typed text
    // alone would be refused.
    ASSERT_EQ(Exec(*a, ("CREATE USER editor IDENTIFIED BY " + S(framed)).c_str()), 0) << m_log.All();
    ASSERT_EQ(Exec(*a, "GRANT CONNECT TO editor"), 0);
    DbPtr db(new Ora9DB(&m_log));
    db->SetReadPWCrypt(0);
    ASSERT_EQ(db->Login(m_database.c_str(), "editor", "Tiger7", nullptr), 0) << m_log.All();
    CursorPtr c = Cursor(*db);
    ASSERT_EQ(Standin::Get().inject("execute", "lost-session", 1), 0);
    // The statement that meets the loss fails; the next one, Count, has to log on with the
    // accepted form.
    EXPECT_EQ(Exec(*c, "SELECT 1 FROM dual"), ZTErr::SQL_DISCON);
    EXPECT_EQ(Count(*c, "SELECT COUNT(*) FROM dual"), 1) << m_log.All();
    EXPECT_TRUE(db->IsConnected());
}

TEST_P(ConnectionModeTest, SessionProceduresRunAtLoginAndAfterALostSession) {
    DbPtr db(new Ora9DB(&m_log));
    db->SetWideMode(GetParam());
    // Module and user are set before there is a session. The connection keeps them and passes them
    // on at login, and again after a lost session.
    db->SetModule(ZTString("Layout"), nullptr);
    (void)db->SetUser(W(u"J\u00fcrgen"), nullptr);
    ASSERT_EQ(db->Login(m_database.c_str(), "system", "manager", nullptr), 0) << m_log.All();
    CursorPtr c = Cursor(*db);
    CursorPtr other = Cursor(*db);
    auto sessionTexts = [&]() {
        EXPECT_EQ(Exec(*c, "SELECT MODULE, CLIENT_INFO FROM V$SESSION"), 0) << m_log.All();
        EXPECT_EQ(c->Fetch(0), 0);
        ZTString module;
        ZTWString user;
        EXPECT_EQ(c->GetValue(0, module), 0);
        EXPECT_EQ(c->GetValue(1, user), 0);
        // One row has been fetched and the end not yet reached, so the select is ended here to let
        // the cursor take its next statement.
        EXPECT_EQ(c->EndSelect(), 0);
        // Each UTF-16 unit is cut to one char, which suits this name: U+00FC becomes the byte \xfc
        // that the expected texts contain.
        std::string text = S(module) + "/";
        for (char16_t unit : U(user))
            text += static_cast<char>(unit);
        return text;
    };
    EXPECT_EQ(sessionTexts(), "Layout/J\xfcrgen");

    // The server drops the session: the failing call says so, and the next statement on any
    // cursor logs on again and tells the new session the same user and module.
    ASSERT_EQ(Standin::Get().inject("execute", "lost-session", 1), 0);
    // The loss hits the cursor named other, but the session is shared, so it is c that logs on
    // again in the next call.
    EXPECT_EQ(Exec(*other, "SELECT COUNT(*) FROM dual"), ZTErr::SQL_DISCON);
    EXPECT_FALSE(db->IsConnected());
    EXPECT_EQ(m_log.Count("Error - Disconnect"), 1) << m_log.All();
    EXPECT_EQ(sessionTexts(), "Layout/J\xfcrgen");
    EXPECT_TRUE(db->IsConnected());
    // One session for both cursors: the logon made through c serves other as well, with no second
    // one opened.
    EXPECT_EQ(Count(*other, "SELECT COUNT(*) FROM V$SESSION"), 1);
}

// After a lost session inside BeginWork the work done so far is gone with it; the statements
// that follow must not quietly commit on a new session.
TEST_F(OracleTest, LostSessionInsideATransactionFailsUntilRollback) {
    DbPtr db = Connect(false);
    DbPtr observer = Connect(false);
    CursorPtr c = Cursor(*db);
    CursorPtr look = Cursor(*observer);
    ASSERT_EQ(Exec(*c, "CREATE TABLE t(a NUMBER(5))"), 0);
    ASSERT_EQ(c->BeginWork(), 0);
    EXPECT_FALSE(c->IsAutoCommit());
    ASSERT_EQ(Exec(*c, "INSERT INTO t VALUES(1)"), 0);
    // From here the second insert, the third, the Commit and the fourth all fail. Even the failed
    // Commit does not end the state; it takes the Rollback.
    ASSERT_EQ(Standin::Get().inject("execute", "lost-session", 1), 0);
    EXPECT_EQ(Exec(*c, "INSERT INTO t VALUES(2)"), ZTErr::SQL_DISCON);
    EXPECT_EQ(Exec(*c, "INSERT INTO t VALUES(3)"), ZTErr::SQL_DISCON);
    EXPECT_EQ(c->Commit(), ZTErr::SQL_DISCON);
    EXPECT_EQ(Exec(*c, "INSERT INTO t VALUES(4)"), ZTErr::SQL_DISCON);
    // The first insert had succeeded but was uncommitted, so it went with the session and the
    // observer sees an empty table.
    EXPECT_EQ(Count(*look, "SELECT COUNT(*) FROM t"), 0);
    EXPECT_EQ(c->Rollback(), 0);
    ASSERT_EQ(Exec(*c, "INSERT INTO t VALUES(5)"), 0) << m_log.All();
    // A sum of 5 shows that the insert after the Rollback is the one row in the table, and that it
    // was committed at once.
    EXPECT_EQ(Count(*look, "SELECT SUM(a) FROM t"), 5);
}

TEST_F(OracleTest, NativeErrorsBecomeResultCodes) {
    DbPtr db = Connect(false);
    CursorPtr c = Cursor(*db);
    ASSERT_EQ(Exec(*c, "CREATE TABLE t(a NUMBER(5) PRIMARY KEY)"), 0);
    ASSERT_EQ(Exec(*c, "INSERT INTO t VALUES(1)"), 0);
    struct Case {
        const char *operation;
        const char *error;
        int32_t code;
        const char *message; // stored message of 0x70002
    };
    // Errors with a result code of their own need no message. The others arrive as ERR_SUBSYS, and
    // the stored text must name the Oracle error.
    const Case cases[] = {
        {"execute", "unique", ZTErr::SQL_NOUNIQ, nullptr},
        {"execute", "locked", ZTErr::SQL_DBLOCK, nullptr},
        {"execute", "user-exists", ZTErr::SQL_USREXIST, nullptr},
        {"execute", "no-table", ZTErr::ERR_SUBSYS, "ORA-00942"},
        {"execute", "not-connected", ZTErr::SQL_NOSRV, nullptr},
        {"execute", "lost-session", ZTErr::SQL_DISCON, nullptr},
        {"prepare", "syntax", ZTErr::ERR_SUBSYS, "ORA-00900"},
        {"fetch", "lost-session", ZTErr::SQL_DISCON, nullptr},
        {"commit", "locked", ZTErr::SQL_DBLOCK, nullptr},
        {"logon", "invalid-login", ZTErr::SQL_USRPSW, nullptr},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(std::string(k.operation) + " " + k.error);
        ASSERT_EQ(Standin::Get().inject(k.operation, k.error, 1), 0);
        int32_t rc;
        // The open connection has no reason to log on, so this failure needs a new connection to
        // run into it.
        if (std::string(k.operation) == "logon") {
            DbPtr other(new Ora9DB(&m_log));
            rc = other->Login(m_database.c_str(), "system", "manager", nullptr);
        } else if (std::string(k.operation) == "commit") {
            ASSERT_EQ(c->BeginWork(), 0);
            rc = c->Commit();
        } else {
            // The error may come from Exec or from the Fetch after it; rc keeps whichever is met
            // first.
            rc = Exec(*c, "SELECT a FROM t");
            if (rc == 0)
                rc = c->Fetch(0);
            // Ends whatever is left of the select, so that Count below is not refused because of
            // pending rows.
            c->EndSelect();
        }
        EXPECT_EQ(rc, k.code);
        if (k.message) {
            ZTString message;
            ASSERT_EQ(m_log.GetMessage(ZTErr::ERR_SUBSYS, message, nullptr), 0);
            EXPECT_NE(S(message).find(k.message), std::string::npos) << S(message);
        }
        // One failure only: the connection works again at once.
        EXPECT_EQ(Count(*c, "SELECT COUNT(*) FROM t"), 1) << m_log.All();
    }

    // The same codes from real conflicts.
    EXPECT_EQ(Exec(*c, "INSERT INTO t VALUES(1)"), ZTErr::SQL_NOUNIQ);
    ASSERT_EQ(Standin::Get().option("busy_timeout", "0"), 0); // report the lock without waiting
    DbPtr second = Connect(false);
    CursorPtr s = Cursor(*second);
    // c holds an uncommitted insert while s tries its own. Keys 2 and 3 differ, so the refusal
    // comes from the lock and not from the primary key, and the same insert passes once c has
    // rolled back.
    ASSERT_EQ(c->BeginWork(), 0);
    ASSERT_EQ(Exec(*c, "INSERT INTO t VALUES(2)"), 0);
    EXPECT_EQ(Exec(*s, "INSERT INTO t VALUES(3)"), ZTErr::SQL_DBLOCK);
    EXPECT_EQ(c->Rollback(), 0);
    EXPECT_EQ(Exec(*s, "INSERT INTO t VALUES(3)"), 0);
    // A server error is logged with the server's text.
    EXPECT_GE(m_log.Count("Error from Oracle: ORA-00001"), 1) << m_log.All();
}

TEST_F(OracleTest, CommitsFollowTransactionsAndPendingSelects) {
    DbPtr db = Connect(false);
    DbPtr observer = Connect(false);
    CursorPtr c = Cursor(*db);
    CursorPtr reader = Cursor(*db);
    CursorPtr look = Cursor(*observer);
    ASSERT_EQ(Exec(*c, "CREATE TABLE t(a NUMBER(5))"), 0);
    ASSERT_EQ(Exec(*c, "INSERT INTO t VALUES(1)"), 0);
    ASSERT_EQ(Exec(*c, "INSERT INTO t VALUES(2)"), 0);
    EXPECT_EQ(Count(*look, "SELECT COUNT(*) FROM t"), 2); // outside a transaction: at once

    ASSERT_EQ(c->BeginWork(), 0);
    ASSERT_EQ(Exec(*c, "UPDATE t SET a = a + 10"), 0);
    EXPECT_EQ(c->RowsAffected(), 2);
    // The observer still sees 1 + 2 = 3. After the commit it sees 11 + 12 = 23, and the delete
    // that is rolled back leaves 23 in place.
    EXPECT_EQ(Count(*look, "SELECT SUM(a) FROM t"), 3);
    ASSERT_EQ(c->Commit(), 0);
    EXPECT_TRUE(c->IsAutoCommit());
    EXPECT_EQ(Count(*look, "SELECT SUM(a) FROM t"), 23);
    ASSERT_EQ(c->BeginWork(), 0);
    ASSERT_EQ(Exec(*c, "DELETE FROM t"), 0);
    ASSERT_EQ(c->Rollback(), 0);
    EXPECT_EQ(Count(*look, "SELECT SUM(a) FROM t"), 23);

    // While a select of another cursor has rows pending, changes wait for its end.
    struct Case {
        const char *name;
        int how; // 0 fetch to the end, 1 EndSelect, 2 delete the cursor
    };
    // The three ways a pending select can end; each must let the waiting insert be committed.
    const Case cases[] = {{"fetched to the end", 0}, {"ended", 1}, {"cursor deleted", 2}};
    int32_t value = 100;
    int32_t committed = 23;
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        ASSERT_EQ(Exec(*reader, "SELECT a FROM t"), 0);
        // One row is fetched and more remain, so the select on reader is pending while c writes.
        ASSERT_EQ(reader->Fetch(0), 0);
        ASSERT_EQ(c->Compile("INSERT INTO t VALUES(:1)"), 0);
        ASSERT_EQ(c->BindInt(0, value), 0);
        ASSERT_EQ(c->Execute(0), 0);
        // c is outside a transaction and its insert has succeeded, yet the observer must still see
        // the old sum.
        EXPECT_EQ(Count(*look, "SELECT SUM(a) FROM t"), committed);
        if (k.how == 0) {
            int32_t rc;
            while ((rc = reader->Fetch(0)) == 0) {
            }
            // 1 is the normal end of the rows; any other value would mean that the loop stopped on
            // an error.
            EXPECT_EQ(rc, 1);
        } else if (k.how == 1) {
            EXPECT_EQ(reader->EndSelect(), 0);
        } else {
            // Deleting the cursor has to end its select, and that in turn has to release the
            // commit.
            reader.reset();
        }
        // The inserts add 100, 200 and 300, so the visible sum goes from 23 to 123, 323 and 623.
        // Distinct amounts show which insert is missing if one is.
        committed += value;
        EXPECT_EQ(Count(*look, "SELECT SUM(a) FROM t"), committed);
        // A deleted reader is replaced, so the cases can stand in any order.
        if (!reader)
            reader = Cursor(*db);
        value += 100;
    }
}

TEST_F(OracleTest, DisconnectDropsTheSessionAndKeepsTheLogin) {
    DbPtr db(new Ora9DB(&m_log));
    EXPECT_EQ(db->Disconnect(), 0); // nothing to drop
    ASSERT_EQ(db->Login(m_database.c_str(), "system", "manager", nullptr), 0);
    CursorPtr c = Cursor(*db);
    ASSERT_EQ(Exec(*c, "CREATE TABLE t(a NUMBER(5))"), 0);
    // The session ends but user and database stay, and that is what lets the insert below log on
    // without a Login call.
    EXPECT_EQ(db->Disconnect(), 0);
    EXPECT_FALSE(db->IsConnected());
    EXPECT_EQ(S(db->GetUser()), "SYSTEM");
    EXPECT_EQ(S(db->GetDatabase()), m_database);
    // A second call finds nothing to drop and still returns 0.
    EXPECT_EQ(db->Disconnect(), 0);
    // The next statement logs on again with the kept texts.
    EXPECT_EQ(Exec(*c, "INSERT INTO t VALUES(1)"), 0) << m_log.All();
    EXPECT_TRUE(db->IsConnected());
    EXPECT_EQ(Count(*c, "SELECT COUNT(*) FROM t"), 1);
}

TEST_F(OracleTest, LoggingInAgainEndsTheSessionBefore) {
    DbPtr observer = Connect(false);
    CursorPtr look = Cursor(*observer);
    DbPtr db = Connect(false);
    EXPECT_EQ(SessionCount(*look), 2);
    // The count stays at 2 and does not become 3: the new session takes the place of the old one.
    ASSERT_EQ(db->Login(m_database.c_str(), "system", "manager", nullptr), 0);
    EXPECT_EQ(SessionCount(*look), 2);
}

TEST_F(OracleTest, ErrorTextsTraceAndErrorLines) {
    DbPtr db(new Ora9DB(&m_log));
    ZTString text;
    // Without a session there is no server message to fetch, so the number is ignored and a fixed
    // text comes back.
    EXPECT_EQ(db->GetErrorText(942, text), 0);
    EXPECT_EQ(S(text), "Error: Oracle not connected");

    ZTDb::SetTraceLevel(ZTDb::kTraceOps);
    ASSERT_EQ(db->Login(m_database.c_str(), "system", "manager", nullptr), 0);
    // The login line starts with plain "Oracle"; the lines checked further down carry the version
    // in the name.
    const std::string head = "Oracle(" + m_database + "):";
    EXPECT_EQ(m_log.Count(head + " Login User = SYSTEM"), 1) << m_log.All();
    ZTDb::SetTraceLevel(0);

    CursorPtr c = Cursor(*db);
    // The failed statement leaves its error with the connection, so the same number now yields the
    // server's text.
    EXPECT_EQ(Exec(*c, "SELECT * FROM missing"), ZTErr::ERR_SUBSYS);
    EXPECT_EQ(db->GetErrorText(942, text), 0);
    EXPECT_EQ(S(text).rfind("ORA-00942", 0), 0u) << S(text);

    const std::string prefix = "Oracle19(" + m_database + ")";
    db->LogError(ZTErr::SQL_NOUNIQ, "Somewhere");
    EXPECT_EQ(m_log.lines.back(), prefix + " Error in Somewhere: message 70031");
    // Making this cursor sets the operation in progress to GetCursor, the name that the LogError
    // call without one then falls back on.
    CursorPtr fresh = Cursor(*db);
    db->LogError(ZTErr::SQL_NOUNIQ, nullptr); // the operation in progress
    EXPECT_EQ(m_log.lines.back(), prefix + " Error in GetCursor: message 70031");
    db->Trace("text", "Prefix");
    EXPECT_EQ(m_log.lines.back(), prefix + " Prefix: text");
    db->Trace("text", nullptr);
    EXPECT_EQ(m_log.lines.back(), prefix + ": text");
}

TEST_F(OracleTest, ClientWithoutUtf16FallsBackToEightBitTexts) {
    ASSERT_EQ(Standin::Get().option("refuse_utf16", "1"), 0);
    // Wide mode is asked for but refused by the client. The login still succeeds, and IsWideMode
    // reports the mode actually in use.
    DbPtr db = Connect(true);
    EXPECT_EQ(db->IsWideMode(), 0);
    CursorPtr c = Cursor(*db);
    ASSERT_EQ(Exec(*c, "CREATE TABLE t(v VARCHAR2(20))"), 0);
    ASSERT_EQ(c->Compile("INSERT INTO t VALUES(:1)"), 0);
    // UTF-16 values remain usable in 8-bit mode, and the characters of this text come back
    // unchanged.
    ASSERT_EQ(c->BindWString(0, W(u"Gr\u00fc\u00dfe")), 0);
    ASSERT_EQ(c->Execute(0), 0);
    ASSERT_EQ(Exec(*c, "SELECT v FROM t"), 0);
    ASSERT_EQ(c->Fetch(0), 0);
    ZTWString v;
    EXPECT_EQ(c->GetValue(0, v), 0);
    EXPECT_EQ(U(v), u"Gr\u00fc\u00dfe");
}

// The environment of the other mode replaces the one the session belonged to.
TEST_F(OracleTest, SwitchingTheTextModeEndsTheSession) {
    DbPtr db = Connect(false);
    // Asking for the mode already in use changes nothing, so the session stays.
    db->SetWideMode(0);
    EXPECT_TRUE(db->IsConnected());
    db->SetWideMode(1);
    EXPECT_FALSE(db->IsConnected());
    EXPECT_EQ(db->IsWideMode(), 1);
    // After a change of mode the test logs in explicitly, and the connection then works with
    // UTF-16 texts.
    ASSERT_EQ(db->Login(m_database.c_str(), "system", "manager", nullptr), 0);
    CursorPtr c = Cursor(*db);
    EXPECT_EQ(Count(*c, "SELECT COUNT(*) FROM dual"), 1);
}

// Calls without a usable handle fail with the client's invalid-handle status as text.
TEST_F(OracleTest, CallsWithoutHandlesReportInvalidHandle) {
    DbPtr db = Connect(false);
    CursorPtr c = Cursor(*db);
    struct Case {
        const char *name;
        int32_t (*call)(SQLAccess &);
    };
    const Case cases[] = {
        {"fetch before any statement", [](SQLAccess &a) { return a.Fetch(0); }},
        {"execute before any statement", [](SQLAccess &a) { return a.Execute(0); }},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        // A fresh cursor for each case, since one that has run a statement would own a usable
        // handle.
        CursorPtr fresh = Cursor(*db);
        EXPECT_EQ(k.call(*fresh), ZTErr::ERR_SUBSYS);
        ZTString message;
        ASSERT_EQ(m_log.GetMessage(ZTErr::ERR_SUBSYS, message, nullptr), 0);
        EXPECT_EQ(S(message), "OCI error - Invalid handle");
    }
    // A connection that never logged in has no session to log on to again.
    DbPtr never(new Ora9DB(&m_log));
    CursorPtr orphan = Cursor(*never);
    // There are no login texts to log on with, so Compile fails. Disconnect still returns 0,
    // having nothing to drop.
    EXPECT_EQ(orphan->Compile("SELECT 1 FROM dual"), ZTErr::ERR_SUBSYS);
    EXPECT_EQ(never->Disconnect(), 0);
    // c outlives the session it was made on, and a Rollback after the Logout has no session to
    // work with.
    db->Logout();
    EXPECT_EQ(c->Rollback(), ZTErr::ERR_SUBSYS);
}

TEST_F(OracleTest, SiblingsAndCursorsOutOfMemory) {
    DbPtr db = Connect(true);
    ZTDb *sibling = nullptr;
    ASSERT_EQ(db->CreateSibling(sibling), 0);
    ASSERT_NE(sibling, nullptr);
    EXPECT_FALSE(sibling->IsConnected());
    // The parent is in wide mode but the sibling starts in 8-bit mode and without a session; what
    // it takes over is the error handler.
    EXPECT_EQ(sibling->IsWideMode(), 0);
    EXPECT_EQ(sibling->GetErrorHandler(), &m_log);
    // A sibling logs in with the texts of the connection it came from.
    EXPECT_EQ(sibling->LoginLike(*db), 0) << m_log.All();
    EXPECT_TRUE(sibling->IsConnected());
    EXPECT_EQ(S(sibling->GetUser()), "SYSTEM");
    // CreateSibling hands over a plain pointer, and the caller has to delete it. The checks before
    // this use EXPECT, so a failed one does not skip the delete.
    delete sibling;
    {
        // Allocations fail for as long as this object lives. The inner block ends that before the
        // next cursor is made.
        psys::ScopedAllocFailure failing;
        EXPECT_EQ(db->CreateSibling(sibling), ZTErr::ALLOCERR);
        // sibling still held the address of the deleted object, so a null here shows that
        // CreateSibling resets the pointer when it fails.
        EXPECT_EQ(sibling, nullptr);
        EXPECT_EQ(db->GetCursor(), nullptr);
        // GetCursor can return nothing but a null pointer on failure, so the reason is read from
        // the connection.
        EXPECT_EQ(db->GetLastError(), ZTErr::ALLOCERR);
    }
    CursorPtr c = Cursor(*db);
    EXPECT_EQ(Count(*c, "SELECT COUNT(*) FROM dual"), 1);
}

// A session that writes numbers with a decimal comma gets bound numbers with the comma, and
// its number texts read back as the same values.
TEST_P(ConnectionModeTest, NumbersFollowTheSessionsDecimalSeparator) {
    // Set before Connect, so the session already has the comma when the connection learns its
    // separator.
    ASSERT_EQ(Standin::Get().option("decimal_separator", ","), 0);
    DbPtr db = Connect(GetParam());
    EXPECT_EQ(db->GetDecimalSeparator(), ',');
    CursorPtr c = Cursor(*db);
    ASSERT_EQ(Exec(*c, "CREATE TABLE p(v NUMBER(12,2))"), 0);
    ASSERT_EQ(c->Compile("INSERT INTO p VALUES(:1)"), 0);
    ZTNumber bound;
    // A ZTNumber is written with a point whatever the session uses; BindNumber turns "1234.5" into
    // the session's form.
    ASSERT_EQ(bound.SetTextA("1234.5"), 0);
    ASSERT_EQ(c->BindNumber(0, bound), 0);
    ASSERT_EQ(c->Execute(0), 0) << m_log.All();
    ASSERT_EQ(Exec(*c, "SELECT v FROM p"), 0);
    ASSERT_EQ(c->Fetch(0), 0);
    ZTString text;
    ZTNumber number;
    double value = 0;
    // Read as text, the value keeps the server's comma. The reads into ZTNumber and double convert
    // it, so both give 1234.5 again.
    EXPECT_EQ(c->GetValue(0, text), 0);
    EXPECT_EQ(S(text), "1234,5");
    EXPECT_EQ(c->GetValue(0, number), 0);
    EXPECT_EQ(S(number.GetText()), "1234.5");
    EXPECT_EQ(c->GetValue(0, value), 0);
    EXPECT_DOUBLE_EQ(value, 1234.5);
}

// Each test of the suite runs twice, with false for 8-bit and true for UTF-16 texts, and ModeName
// supplies the names of the runs.
INSTANTIATE_TEST_SUITE_P(Modes, ConnectionModeTest, ::testing::Values(false, true), ModeName);

} // namespace ora9_db_test
} // namespace oratest
