// The Transact-SQL side of the engine: rewriting, nested transactions, the database switch and
// the system procedures.
#include "platform/sqlengine/Engine.h"
#include "platform/sqlengine/Session.h"
#include "platform/sqlengine/SqlText.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

namespace sybase_dialect_test {

using namespace psql;

// Keeps only the SQL text of the rewrite, so the cases compare whole strings, spacing included;
// the other result used here, implicitCommit, is checked on its own below.
std::string Rewritten(const char *sql) {
    return RewriteDialect(Tokenize(sql), Dialect::Sybase).sql;
}

TEST(SybaseDialect, Rewrites) {
    struct Case {
        const char *in;
        const char *out;
    };
    // NULL after an equals sign is a test in a WHERE condition but an assignment in a SET list, so
    // SET a = NULL must survive while WHERE c = NULL becomes IS NULL. A subselect inside SET
    // brings its own WHERE, which is rewritten again. Hex with an odd digit count gains a leading
    // zero, 0xABC giving X'0ABC', an empty string becomes one blank, and text inside a literal
    // such as 'k = NULL' is left as it is.
    const Case cases[] = {
        {"SELECT a FROM t WHERE k = NULL AND n <> NULL OR m != null",
         "SELECT a FROM t WHERE k IS NULL AND n IS NOT NULL OR m IS NOT NULL"},
        {"UPDATE t SET a = NULL, b = 1 WHERE c = NULL", "UPDATE t SET a = NULL, b = 1 WHERE c IS NULL"},
        {"UPDATE t SET a = (SELECT x FROM y WHERE z = NULL) WHERE c = NULL",
         "UPDATE t SET a = (SELECT x FROM y WHERE z IS NULL) WHERE c IS NULL"},
        {"INSERT INTO t VALUES (0x0A0b, 0x, 0xABC, 10)", "INSERT INTO t VALUES (X'0A0b', X'', X'0ABC', 10)"},
        {"INSERT INTO t VALUES ('', 'a''b', 'k = NULL')", "INSERT INTO t VALUES (' ', 'a''b', 'k = NULL')"},
        {"SELECT 7 / 2, 'C:\\x' FROM t", "SELECT 7 / 2, 'C:\\x' FROM t"},
        // A row-value IN list gets its first column's list in front, for the index.
        {"SELECT a FROM t WHERE (k, v) IN ((1, ''), (2, NULL)) AND w = NULL",
         "SELECT a FROM t WHERE ( k IN ( 1, 2 ) AND (k, v) IN ((1, ' '), (2, NULL)) ) AND w IS NULL"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Rewritten(c.in), c.out) << c.in;
    // In this dialect a CREATE TABLE is not flagged as committing, so it does not by itself end a
    // transaction that is open.
    EXPECT_FALSE(RewriteDialect(Tokenize("CREATE TABLE t (a int)"), Dialect::Sybase).implicitCommit);
}

TEST(SybaseDialect, ErrorsCarryServerNumbersAndSeverities) {
    const Error dup = MakeError(Dialect::Sybase, ErrorKind::UniqueViolation, "t.k");
    EXPECT_EQ(dup.native, 2601);
    EXPECT_EQ(dup.severity, 14);
    const Error lost = MakeError(Dialect::Sybase, ErrorKind::LostSession);
    EXPECT_EQ(lost.native, 84083974);
    // With the kind Other the detail text itself becomes the message; the severity must still lie
    // above 10, the level that the notice of a database switch carries further down.
    const Error other = MakeError(Dialect::Sybase, ErrorKind::Other, "disk I/O error");
    EXPECT_EQ(other.message, "disk I/O error");
    EXPECT_GT(other.severity, 10);
    // The Oracle dialect is unchanged.
    EXPECT_EQ(MakeError(Dialect::Oracle, ErrorKind::UniqueViolation).native, 1);
    EXPECT_EQ(MakeError(Dialect::Oracle, ErrorKind::UniqueViolation).severity, 0);
}

// Gives each test a new database file and an administrator's session on it. The login sa and its
// password Secret1 are fixed here because the tests pass that password again when the
// administrator changes another login's.
class SybaseSessionTest : public ::testing::Test {
protected:
    std::unique_ptr<testsupport::TempFolder> m_tempFolder;
    void SetUp() override {
        m_tempFolder = std::make_unique<testsupport::TempFolder>("vesk-tsql");
        ASSERT_TRUE(m_tempFolder->Ok());
        m_dir = m_tempFolder->Path();
        m_file = m_dir + "/proddb.db";
        ASSERT_FALSE(CreateDatabase(m_file, "sa", "Secret1", Dialect::Sybase).Failed());
        m_session = Open("sa", "Secret1");
        ASSERT_NE(m_session, nullptr);
    }
    // The session goes first, because its database file lies in the folder that is removed next.
    void TearDown() override {
        m_session.reset();
        m_tempFolder.reset();
    }
    // The error is dropped on purpose of brevity: a refused login shows as a null session, and
    // that is what the tests compare.
    std::unique_ptr<Session> Open(const char *user, const char *password) {
        Error e;
        return Session::Open(m_file, user, password, Dialect::Sybase, e);
    }
    // Prepares and executes on the administrator's session and returns whichever step's error came
    // last. When keep is given it receives the statement, which is null if preparing failed, so
    // callers check the error before they read rows, notices or the return status.
    Error Run(const char *sql, std::unique_ptr<Statement> *keep = nullptr) {
        Error e;
        std::unique_ptr<Statement> st = m_session->Prepare(sql, e);
        // The flag is worked out just before the call, so BEGIN TRANSACTION itself still runs with
        // true and the statements after it with false.
        if (st)
            e = st->Execute(!m_session->InTransaction());
        if (keep)
            *keep = std::move(st);
        return e;
    }
    // Reads the first column of the first row. A failure or an empty result gives -1, which no
    // count can equal; the error is tested first because the statement may be null then.
    int64_t Count(const char *sql) {
        std::unique_ptr<Statement> st;
        const Error e = Run(sql, &st);
        return e.Failed() || st->Rows().empty() ? -1 : st->Rows()[0][0].integer;
    }

    std::string m_dir;
    std::string m_file;
    std::unique_ptr<Session> m_session;
};

TEST_F(SybaseSessionTest, NestedTransactionsCommitAtTheOutermost) {
    ASSERT_FALSE(Run("create table t (k int)").Failed());
    ASSERT_FALSE(Run("BEGIN TRANSACTION").Failed());
    // A transaction may carry a name, and keywords are accepted in either case.
    ASSERT_FALSE(Run("begin tran inner").Failed());
    ASSERT_FALSE(Run("insert into t values (1)").Failed());
    ASSERT_FALSE(Run("COMMIT TRANSACTION").Failed());
    // Two BEGINs make the depth 2, and the first COMMIT only lowers it to 1, so the insert is not
    // final yet.
    EXPECT_TRUE(m_session->InTransaction());
    ASSERT_FALSE(Run("COMMIT TRAN").Failed());
    EXPECT_FALSE(m_session->InTransaction());
    EXPECT_FALSE(Run("COMMIT TRANSACTION").Failed()); // nothing open: nothing to do

    ASSERT_FALSE(Run("BEGIN TRANSACTION").Failed());
    ASSERT_FALSE(Run("BEGIN TRANSACTION").Failed());
    ASSERT_FALSE(Run("insert into t values (2)").Failed());
    ASSERT_FALSE(Run("ROLLBACK TRANSACTION").Failed());
    // Unlike COMMIT, a single ROLLBACK ends both levels at once, and a further one with nothing
    // open is no error.
    EXPECT_FALSE(m_session->InTransaction());
    EXPECT_FALSE(Run("ROLLBACK TRANSACTION").Failed());
    // Only the row with 1 is left: the row with 2 went with the rollback of the second round.
    EXPECT_EQ(Count("select count(*) from t"), 1);
}

TEST_F(SybaseSessionTest, DatabaseSwitchAndSessionOptions) {
    std::unique_ptr<Statement> st;
    // The name is the stem of proddb.db from SetUp. Switching to it succeeds, and the message
    // comes as a notice on the statement, not as an error.
    ASSERT_FALSE(Run("use proddb", &st).Failed());
    ASSERT_EQ(st->Notices().size(), 1u);
    EXPECT_EQ(st->Notices()[0].native, 5701);
    EXPECT_EQ(st->Notices()[0].severity, 10);
    const Error e = Run("use otherdb");
    EXPECT_EQ(e.native, 911);
    EXPECT_FALSE(Run("set char_convert off").Failed());
    // Both the column and the table are missing here; the number reported is the one for the
    // table.
    EXPECT_EQ(Run("select nosuch from nowhere").native, 208);
}

TEST_F(SybaseSessionTest, SystemProceduresManageLogins) {
    // The refused password must leave no login behind, or the next call with the same name would
    // fail as a duplicate, as the third one does with 15025.
    EXPECT_EQ(Run("sp_addlogin 'Editor', 'short'").native, 573);
    ASSERT_FALSE(Run("sp_addlogin 'Editor', 'Start1x', 'proddb'").Failed());
    EXPECT_EQ(Run("sp_addlogin 'Editor', 'Start1x'").native, 15025);
    ASSERT_FALSE(Run("EXECUTE sp_adduser 'Editor'").Failed());
    // Logins are case-sensitive.
    EXPECT_EQ(Open("editor", "Start1x"), nullptr);
    // This second session stays open on purpose: the two rows of sp_who and the refusal to drop
    // the login both depend on it.
    std::unique_ptr<Session> editor = Open("Editor", "Start1x");
    ASSERT_NE(editor, nullptr);

    std::unique_ptr<Statement> st;
    ASSERT_FALSE(Run("sp_who", &st).Failed());
    ASSERT_TRUE(st->HasReturnStatus());
    EXPECT_EQ(st->ReturnStatus(), 0);
    ASSERT_EQ(st->Columns().size(), 6u);
    EXPECT_EQ(st->Columns()[2].name, "loginame");
    EXPECT_EQ(st->Rows().size(), 2u);
    EXPECT_EQ(Run("sp_droplogin 'Editor'").native, 15431); // still connected

    // Own password with the current one; another login's with the administrator's.
    Error e;
    // These statements are prepared on the editor's own session, not through Run, because the
    // rights of the caller decide the outcome.
    std::unique_ptr<Statement> change = editor->Prepare("sp_password 'wrong1', 'Other22'", e);
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->Execute(true).native, 4002);
    change = editor->Prepare("sp_password 'Start1x', 'Other22'", e);
    EXPECT_FALSE(change->Execute(true).Failed());
    // The third argument names another login. The editor's own password is right by now, so the
    // refusal comes from the missing administrator's right.
    change = editor->Prepare("sp_password 'Other22', 'Third33', 'sa'", e);
    EXPECT_EQ(change->Execute(true).native, 10330);
    // The first password is the caller's, here the administrator's, so Editor's old one is not
    // needed, and the change works while Editor is connected.
    ASSERT_FALSE(Run("sp_password 'Secret1', 'Fourth4', 'Editor'").Failed());
    // Closed so that the drop at the end can succeed; the session opened two lines further on is a
    // temporary and is gone again when its statement ends.
    editor.reset();
    EXPECT_EQ(Open("Editor", "Other22"), nullptr);
    EXPECT_NE(Open("Editor", "Fourth4"), nullptr);
    ASSERT_FALSE(Run("sp_role 'grant', sa_role, 'Editor'").Failed());
    ASSERT_FALSE(Run("GRANT create table, create view TO Editor").Failed());
    // Neither the role nor the granted rights keep the login from being dropped.
    ASSERT_FALSE(Run("sp_droplogin 'Editor'").Failed());
    EXPECT_EQ(Open("Editor", "Fourth4"), nullptr);
}

} // namespace sybase_dialect_test
