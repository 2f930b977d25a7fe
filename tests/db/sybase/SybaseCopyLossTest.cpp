// A table copy into a Sybase connection that breaks inside the caller's transaction: the rows
// went with the connection and must not be reported as written, and the connection stays
// failed until the caller rolls back.
#include "base/core/misc/ZTProgressThrottle.h"
#include "db/ZTDataSetCopy.h"
#include "db/ZTStmtTemplate.h"
#include "tests/db/TestRow.h"
#include "tests/db/sybase/SybaseTestSupport.h"

namespace sybase_copy_loss_test {

using sybtest::CursorPtr;
using sybtest::DbPtr;
using sybtest::Exec;
using sybtest::Standin;

dbtest::TestRow AbcRow() {
    return dbtest::TestRow(9001, "abc",
                           {{ZTCOL_KEY, SQL_BIND_INT, "abckeyi"},
                            {ZTCOL_NULLABLE, SQL_BIND_STRING, "abcnamc"},
                            {ZTCOL_NULLABLE, SQL_BIND_SHORT, "abcvnrs"}});
}

// Breaks the target's connection at the first statement after the given progress report.
class BreakAfter : public ZTProgressThrottle {
public:
    explicit BreakAfter(int32_t rows) : m_rows(rows) {}
    int32_t Report(const char *, int32_t) override {
        if (++m_reports == m_rows + 1)
            Standin::Get().inject("execute", "lost-session", 1);
        return 0;
    }
    int32_t Deliver(const char *, int16_t) override { return 0; }

private:
    int32_t m_rows;
    int32_t m_reports = 0; // the first report comes before any row
};

class SybaseCopyLossTest : public sybtest::SybaseTest {
protected:
    void SetUp() override {
        SybaseTest::SetUp();
        if (HasFatalFailure())
            return;
        std::filesystem::create_directory(m_dir + "/target");
        m_targetServer = m_dir + "/target/proddb.db";
        ASSERT_EQ(Standin::Get().create(m_targetServer.c_str(), kAdmin, kAdminPassword), 0);
        m_src = Connect();
        m_dst.reset(new SycDBWin(&m_log));
        ASSERT_EQ(m_dst->Login("proddb", kAdmin, kAdminPassword, m_targetServer.c_str()), 0) << m_log.All();
        m_in = Cursor(*m_src);
        m_out = Cursor(*m_dst);
        for (SQLAccess *c : {m_in.get(), m_out.get()})
            ASSERT_EQ(Exec(*c, "create table abc (abckeyi int primary key, abcnamc varchar(40) null, "
                               "abcvnrs smallint null)"),
                      0);
        for (int k = 1; k <= 6; ++k)
            ASSERT_EQ(Exec(*m_in, ("insert into abc values (" + std::to_string(k) + ", 'n', 1)").c_str()), 0);
        m_copy.SetCursors(m_out.get(), m_in.get());
    }
    void TearDown() override {
        m_in.reset();
        m_out.reset();
        m_src.reset();
        m_dst.reset();
        SybaseTest::TearDown();
    }

    std::string m_targetServer;
    DbPtr m_src;
    DbPtr m_dst;
    CursorPtr m_in;
    CursorPtr m_out;
    ZTDataSetCopy m_copy;
};

TEST_F(SybaseCopyLossTest, RowsOfALostTransactionAreNotReportedAsWritten) {
    ASSERT_EQ(m_out->BeginWork(), 0);
    BreakAfter breaker(2);
    m_copy.progress = &breaker;
    m_copy.progressInterval = 1;
    m_copy.flags = ZTDataSetCopy::kProgress;
    dbtest::TestRow row = AbcRow();
    int32_t written = -1;
    EXPECT_EQ(m_copy.CopyTable(row, &written), ZTErr::SQL_DISCON) << m_log.All();
    EXPECT_EQ(written, 0);

    // Still inside the lost transaction: nothing runs in autocommit on a new connection.
    EXPECT_EQ(m_out->IsAutoCommit(), 0);
    EXPECT_EQ(Exec(*m_out, "insert into abc values (99, 'late', 1)"), ZTErr::SQL_DISCON);
    EXPECT_EQ(m_out->Rollback(), 0);
    EXPECT_EQ(m_out->IsAutoCommit(), 1);
    EXPECT_EQ(sybtest::Count(*m_out, "select count(*) from abc"), 0) << m_log.All();
}

// Without a transaction of its own, a break is taken up again and every row arrives.
TEST_F(SybaseCopyLossTest, BreakOutsideATransactionIsTakenUp) {
    BreakAfter breaker(2);
    m_copy.progress = &breaker;
    m_copy.progressInterval = 1;
    m_copy.flags = ZTDataSetCopy::kProgress;
    dbtest::TestRow row = AbcRow();
    int32_t written = -1;
    EXPECT_EQ(m_copy.CopyTable(row, &written), 0) << m_log.All();
    EXPECT_EQ(written, 6);
    EXPECT_EQ(sybtest::Count(*m_out, "select count(*) from abc"), 6);
}

} // namespace sybase_copy_loss_test
