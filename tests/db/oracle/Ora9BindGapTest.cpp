// Statements whose markers leave a gap (":1" and ":3", no ":2") run; a marker the text holds
// must still be bound.
#include "base/core/object/ZTErrors.h"
#include "tests/db/oracle/OracleTestSupport.h"

#include <gtest/gtest.h>

namespace ora9_bind_gap_test {

using namespace oratest;

TEST_F(OracleTest, PositionsWithoutAMarkerInTheTextMayStayUnbound) {
    DbPtr db = Connect(false);
    CursorPtr c = Cursor(*db);
    ASSERT_EQ(Exec(*c, "CREATE TABLE t(a NUMBER(5), b VARCHAR2(20))"), 0);
    ASSERT_EQ(c->Compile("INSERT INTO t VALUES(:1, :3)"), 0);
    ASSERT_EQ(c->BindInt(0, 1), 0);
    ASSERT_EQ(c->BindString(2, ZTString("one")), 0);
    EXPECT_EQ(c->Execute(0), 0) << m_log.All();
    // ":1" is in the text but ":10" is not what it is: position 9 left unbound is fine, position 0 is not.
    ASSERT_EQ(c->Compile("INSERT INTO t VALUES(:10, :2)"), 0);
    ASSERT_EQ(c->BindString(1, ZTString("two")), 0);
    EXPECT_EQ(c->Execute(0), ZTErr::SQL_BNDNUL);
    ASSERT_EQ(c->Compile("INSERT INTO t VALUES(:10, :2)"), 0);
    ASSERT_EQ(c->SetBindCount(10), 0);
    ASSERT_EQ(c->BindString(1, ZTString("two")), 0);
    ASSERT_EQ(c->BindInt(9, 2), 0);
    EXPECT_EQ(c->Execute(0), 0) << m_log.All();
    EXPECT_EQ(Count(*c, "SELECT COUNT(*) FROM t"), 2);
}

} // namespace ora9_bind_gap_test
