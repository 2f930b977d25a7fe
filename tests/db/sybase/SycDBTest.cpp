// The Sybase connection: login and its password forms, command handles of the cursors,
// transactions, error translation and broken connections.
#include "SybaseTestSupport.h"

#include "base/core/container/ZTStrArr.h"
#include "base/core/value/ZTDatum.h"

#include <cstdlib>

namespace sybtest {
namespace syc_db_test {

TEST_F(SybaseTest, LoginSetsTheDialectAndLogoutForgetsEverything) {
    DbPtr db = Connect();
    EXPECT_TRUE(db->IsConnected());
    EXPECT_EQ(S(db->GetDbmsName()), "Sybase");
    EXPECT_EQ(S(db->GetUpperFunction()), "upper");
    EXPECT_EQ(db->IsUpperCaseUser(), 0);
    EXPECT_EQ(db->IsWideMode(), 0);
    int32_t code = 0;
    EXPECT_TRUE(db->MapError(2601, code));
    EXPECT_EQ(code, ZTErr::SQL_NOUNIQ);
    ASSERT_NE(db->GetCommand(101), nullptr); // the built-in dialect: sp_who
    EXPECT_EQ(Standin::Get().Sent("use proddb"), 1);
    db->Logout();
    EXPECT_FALSE(db->IsConnected());
    EXPECT_TRUE(db->GetUser().IsEmpty());
    EXPECT_TRUE(db->GetDatabase().IsEmpty());
    EXPECT_TRUE(db->GetServer().IsEmpty());
}

// An empty user name is refused before anything reaches the server; it is never replaced by a
// fixed login name.
TEST_F(SybaseTest, EmptyUserIsRefused) {
    ASSERT_EQ(Standin::Get().create(m_server.c_str(), "Y", "Yankee1"), 0);
    ZTDb::SetTraceLevel(ZTDb::kTraceOps);
    DbPtr db(new SycDBWin(&m_log));
    EXPECT_EQ(db->Login("proddb", "", "Yankee1", m_server.c_str()), ZTErr::SQL_USRPSW);
    EXPECT_EQ(db->GetLastError(), ZTErr::SQL_USRPSW);
    EXPECT_FALSE(db->IsConnected());
    EXPECT_EQ(Standin::Get().count(), 0);
    EXPECT_EQ(m_log.Count("Login User = "), 1) << m_log.All();
    EXPECT_TRUE(db->GetUser().IsEmpty());
}

TEST_F(SybaseTest, RefusedLoginsLeaveNoSession) {
    ASSERT_EQ(Standin::Get().option("database_dir", m_dir.c_str()), 0);
    struct Case {
        const char *name;
        const char *database;
        const char *user;
        const char *password;
        std::string server;
        int32_t expected;
    };
    // With a database folder the server's file is named by its plain name inside it.
    const std::string server = "proddb.db";
    const Case cases[] = {
        {"wrong password", "proddb", kAdmin, "wrong1x", server, ZTErr::SQL_USRPSW},
        {"unknown login", "proddb", "nobody", kAdminPassword, server, ZTErr::SQL_USRPSW},
        {"login names keep their case", "proddb", "SA", kAdminPassword, server, ZTErr::SQL_USRPSW},
        // Untranslated messages: the server's text goes to the error handler.
        {"unknown server", "proddb", kAdmin, kAdminPassword, "none.db", ZTErr::ERR_SUBSYS},
        {"server named by its full path", "proddb", kAdmin, kAdminPassword, m_server, ZTErr::ERR_SUBSYS},
        {"unknown database", "otherdb", kAdmin, kAdminPassword, server, ZTErr::ERR_SUBSYS},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        DbPtr db(new SycDBWin(&m_log));
        EXPECT_EQ(db->Login(k.database, k.user, k.password, k.server.c_str()), k.expected) << m_log.All();
        EXPECT_FALSE(db->IsConnected());
        EXPECT_TRUE(db->GetUser().IsEmpty());
        EXPECT_TRUE(db->GetDatabase().IsEmpty());
    }
    // The server's file may be named relative to the database folder.
    DbPtr db(new SycDBWin(&m_log));
    EXPECT_EQ(db->Login("proddb", kAdmin, kAdminPassword, "proddb.db"), 0) << m_log.All();
}

TEST_F(SybaseTest, EmptyServerTextConnectsToTheDefaultServer) {
    DbPtr db(new SycDBWin(&m_log));
    EXPECT_NE(db->Login("proddb", kAdmin, kAdminPassword, nullptr), 0);
    ASSERT_EQ(Standin::Get().option("default_server", m_server.c_str()), 0);
    EXPECT_EQ(db->Login("proddb", kAdmin, kAdminPassword, nullptr), 0) << m_log.All();
    EXPECT_EQ(db->Login("proddb", kAdmin, kAdminPassword, ""), 0) << m_log.All();
}

// The server password takes the form that the database-held setting PWCrypt asks for, whichever
// form opened the connection; the password statement never reaches the log.
TEST_F(SybaseTest, LoginMovesTheServerPasswordToTheFormTheSettingAsksFor) {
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
        bool expectChange;   // sp_password ran
    };
    const Case cases[] = {
        {"plain, setting on", false, "1", true, true, true},
        {"framed, setting on", true, "Y", true, true, false},
        {"framed, setting off", true, "0", true, false, true},
        {"plain, no setting", false, nullptr, true, false, false},
        {"framed, setting not read", true, "0", false, true, false},
    };
    DbPtr admin = Connect();
    CursorPtr a = Cursor(*admin);
    ASSERT_EQ(Exec(*a, "create table cnf (cnfnamc varchar(40), cnfsecc varchar(40), cnftagc varchar(40), "
                       "cnfvalc varchar(200))"),
              0);
    ASSERT_EQ(a->ExecuteDirect("sp_addlogin 'editor', 'Start1x', 'proddb'"), 0) << m_log.All();
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        const std::string before = k.serverFramed ? framed : plain;
        ASSERT_EQ(a->ExecuteDirect(("sp_password 'Secret1', '" + before + "', 'editor'").c_str()), 0) << m_log.All();
        ASSERT_EQ(Exec(*a, "delete from cnf"), 0);
        if (k.setting) {
            ASSERT_EQ(a->Compile("insert into cnf values ('Global', 'Database', 'PWCrypt', :1)"), 0);
            ASSERT_EQ(a->BindString(0, ZTString(k.setting)), 0);
            ASSERT_EQ(a->Execute(0), 0);
        }
        const int changes =
            Standin::Get().Sent("sp_password '" + before + "', '" + (k.serverFramed ? plain : framed) + "'");
        {
            DbPtr db(new SycDBWin(&m_log));
            db->SetReadPWCrypt(k.readSetting);
            const size_t logged = m_log.lines.size();
            ZTDb::SetTraceLevel(0x3F);
            ASSERT_EQ(db->Login("proddb", "editor", plain.c_str(), m_server.c_str()), 0) << m_log.All();
            ZTDb::SetTraceLevel(0);
            for (size_t i = logged; i < m_log.lines.size(); ++i) {
                EXPECT_EQ(m_log.lines[i].find(plain), std::string::npos) << m_log.lines[i];
                EXPECT_EQ(m_log.lines[i].find(framed.substr(2, plain.size())), std::string::npos) << m_log.lines[i];
            }
        }
        EXPECT_EQ(Standin::Get().Sent("sp_password '" + before + "', '" + (k.serverFramed ? plain : framed) + "'"),
                  changes + (k.expectChange ? 1 : 0));
        DbPtr probe(new SycDBWin(&m_log));
        EXPECT_EQ(probe->Login("proddb", "editor", framed.c_str(), m_server.c_str()) == 0, k.expectFramed);
    }
}

// A login whose password holds a quote changes it: the current password travels to sp_password
// as a literal with the quote doubled, not as statement text.
TEST_F(SybaseTest, APasswordWithAQuoteIsChangedByItsOwner) {
    const std::string current = "Start'1x, 'Other9x";
    {
        DbPtr admin = Connect();
        CursorPtr a = Cursor(*admin);
        ASSERT_EQ(a->ExecuteDirect("sp_addlogin 'editor', 'Start1x', 'proddb'"), 0) << m_log.All();
        ASSERT_EQ(a->ExecuteDirect("sp_password 'Secret1', 'Start''1x, ''Other9x', 'editor'"), 0) << m_log.All();
    }
    {
        DbPtr editor = Connect("editor", current.c_str());
        CursorPtr c = Cursor(*editor);
        EXPECT_EQ(c->ChangePasswd("Fresh2x"), 0) << m_log.All();
    }
    DbPtr probe(new SycDBWin(&m_log));
    EXPECT_EQ(probe->Login("proddb", "editor", "Fresh2x", m_server.c_str()), 0) << m_log.All();
    DbPtr old(new SycDBWin(&m_log));
    EXPECT_NE(old->Login("proddb", "editor", current.c_str(), m_server.c_str()), 0);
    DbPtr other(new SycDBWin(&m_log));
    EXPECT_NE(other->Login("proddb", "editor", "Other9x", m_server.c_str()), 0);
}

TEST_F(SybaseTest, CursorsBorrowTheMainHandleOrGetTheirOwn) {
    DbPtr db = Connect();
    auto &s = Standin::Get();
    EXPECT_EQ(s.Sent("use proddb"), 1); // the main handle, lent to the login's cursor
    CursorPtr first = Cursor(*db);
    EXPECT_EQ(s.Sent("use proddb"), 1);
    CursorPtr second = Cursor(*db);
    EXPECT_EQ(s.Sent("use proddb"), 2);
    first.reset();
    CursorPtr third = Cursor(*db);
    EXPECT_EQ(s.Sent("use proddb"), 2);
    CursorPtr fourth = Cursor(*db);
    EXPECT_EQ(s.Sent("use proddb"), 3);
    EXPECT_EQ(s.Sent("set char_convert off"), 5); // every attachment, the login's cursor too
    for (SQLAccess *c : {second.get(), third.get(), fourth.get()})
        EXPECT_EQ(Count(*c, "select 3"), 3);
}

TEST_F(SybaseTest, TransactionsRunOnEveryCursorAndReachNewOnes) {
    DbPtr db = Connect();
    CursorPtr a = Cursor(*db);
    ASSERT_EQ(Exec(*a, "create table t (k int primary key)"), 0);
    auto &s = Standin::Get();
    EXPECT_EQ(a->IsAutoCommit(), 1);
    ASSERT_EQ(a->BeginWork(), 0);
    EXPECT_EQ(a->IsAutoCommit(), 0);
    EXPECT_EQ(s.Sent("BEGIN TRANSACTION "), 1);
    CursorPtr b = Cursor(*db);
    EXPECT_EQ(s.Sent("BEGIN TRANSACTION "), 2);
    ASSERT_EQ(Exec(*b, "insert into t values (1)"), 0);
    ASSERT_EQ(a->Rollback(), 0) << m_log.All();
    EXPECT_EQ(s.Sent("ROLLBACK TRANSACTION "), 2);
    EXPECT_EQ(Count(*a, "select count(*) from t"), 0);

    ASSERT_EQ(b->BeginWork(), 0);
    ASSERT_EQ(Exec(*a, "insert into t values (2)"), 0);
    ASSERT_EQ(b->Commit(), 0) << m_log.All();
    EXPECT_EQ(s.Sent("COMMIT TRANSACTION "), 2);
    EXPECT_EQ(a->IsAutoCommit(), 1);
    DbPtr other = Connect();
    CursorPtr o = Cursor(*other);
    EXPECT_EQ(Count(*o, "select count(*) from t where k = 2"), 1);
}

TEST_F(SybaseTest, ServerErrorsBecomeResultCodes) {
    DbPtr db = Connect();
    CursorPtr c = Cursor(*db);
    ASSERT_EQ(Exec(*c, "create table t (k int primary key)"), 0);
    ASSERT_EQ(Exec(*c, "insert into t values (1)"), 0);
    EXPECT_EQ(Exec(*c, "insert into t values (1)"), ZTErr::SQL_NOUNIQ);
    // An unmapped message with a text: the text goes to the handler as the message.
    EXPECT_EQ(Exec(*c, "select k from missing"), ZTErr::ERR_SUBSYS);
    EXPECT_NE(S(m_log.GetMessageText()).find("missing"), std::string::npos) << S(m_log.GetMessageText());
    ZTString text;
    ASSERT_EQ(db->GetErrorText(208, text), 0);
    EXPECT_NE(S(text).find("missing"), std::string::npos);
    ASSERT_EQ(db->GetErrorText(4711, text), 0);
    EXPECT_EQ(S(text), "Sybase Error 4711");
    EXPECT_EQ(m_log.Count("Sybase(proddb) DoExec: Object not found: no such table: missing (208)"), 1) << m_log.All();
    // The cursor is ready for the next statement.
    EXPECT_EQ(Count(*c, "select count(*) from t"), 1);
}

TEST_F(SybaseTest, BrokenConnectionIsTakenUpAndTheStatementSentOnce) {
    DbPtr db = Connect();
    CursorPtr c = Cursor(*db);
    ASSERT_EQ(Exec(*c, "create table t (k int)"), 0);
    auto &s = Standin::Get();
    ASSERT_EQ(s.inject("execute", "lost-session", 1), 0);
    EXPECT_EQ(c->ExecuteDirect("insert into t values (1)"), 0) << m_log.All();
    EXPECT_EQ(s.Sent("insert into t values (1)"), 2);
    EXPECT_GT(m_log.Count("Error - Disconnect"), 0);
    EXPECT_TRUE(db->IsConnected());
    EXPECT_EQ(Count(*c, "select count(*) from t"), 1);

    // A second break (here of the reconnection's "use") is returned.
    ASSERT_EQ(s.inject("execute", "lost-session", 3), 0);
    EXPECT_EQ(Exec(*c, "insert into t values (2)"), ZTErr::SQL_DISCON);
    ASSERT_EQ(s.inject("execute", "lost-session", 0), 0);
    EXPECT_EQ(Count(*c, "select count(*) from t"), 1);
}

// Work of a transaction goes with a broken connection: the rest of it must not run in
// autocommit on a new connection, so every statement fails until the caller rolls back.
TEST_F(SybaseTest, BrokenConnectionInsideATransactionFailsUntilRollback) {
    DbPtr db = Connect();
    CursorPtr c = Cursor(*db);
    ASSERT_EQ(Exec(*c, "create table t (k int)"), 0);
    ASSERT_EQ(c->BeginWork(), 0);
    ASSERT_EQ(Exec(*c, "insert into t values (1)"), 0);
    ASSERT_EQ(Standin::Get().inject("execute", "lost-session", 1), 0);
    EXPECT_EQ(Exec(*c, "insert into t values (2)"), ZTErr::SQL_DISCON);
    EXPECT_EQ(Exec(*c, "insert into t values (3)"), ZTErr::SQL_DISCON);
    EXPECT_EQ(c->Commit(), ZTErr::SQL_DISCON);
    EXPECT_EQ(Exec(*c, "insert into t values (4)"), ZTErr::SQL_DISCON);
    EXPECT_EQ(c->Rollback(), 0);
    EXPECT_EQ(Count(*c, "select count(*) from t"), 0) << m_log.All();
    EXPECT_EQ(Standin::Get().Sent("insert into t values (3)"), 0);
}

TEST_F(SybaseTest, FailedCancelClosesAndCursorsReattach) {
    DbPtr db = Connect();
    CursorPtr c = Cursor(*db);
    ASSERT_EQ(Exec(*c, "create table t (k int primary key)"), 0);
    ASSERT_EQ(Exec(*c, "insert into t values (1)"), 0);
    ASSERT_EQ(Standin::Get().inject("cancel", "other", 1), 0);
    ZTDb::SetTraceLevel(ZTDb::kTraceOps);
    EXPECT_EQ(Exec(*c, "insert into t values (1)"), ZTErr::SQL_NOUNIQ);
    EXPECT_FALSE(db->IsConnected());
    EXPECT_EQ(Count(*c, "select count(*) from t"), 1) << m_log.All();
    EXPECT_EQ(m_log.Count("automatic Reconnect"), 1);
    EXPECT_TRUE(db->IsConnected());
}

TEST_F(SybaseTest, DialectCommandsOfTheServer) {
    DbPtr db = Connect();
    CursorPtr c = Cursor(*db);
    ZTStrArr users;
    ASSERT_EQ(c->GetConnectedUsers(users), 0) << m_log.All();
    bool found = false;
    for (int32_t i = 0; i < users.GetCount(); ++i)
        found = found || S(users.GetAt(i)) == "sa";
    EXPECT_TRUE(found);
    EXPECT_EQ(c->IsUserConnected("sa"), 1);
    EXPECT_EQ(c->IsUserConnected("nobody"), 0);
    ZTDatum now;
    now.SetNow();
    ZTDatum server;
    ASSERT_EQ(c->GetCurrentDate(server), 0) << m_log.All();
    EXPECT_LE(std::abs(server.GetDayNumber() - now.GetDayNumber()), 1);
}

} // namespace syc_db_test
} // namespace sybtest
