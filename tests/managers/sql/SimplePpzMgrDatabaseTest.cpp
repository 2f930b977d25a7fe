// The sub-element assignment class run for real on the stand-in Oracle client: loads from both
// sides, the checked insert and deletes that leave no stale rows in the object cache.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "datamodel/ppzData.h"
#include "datamodel/proData.h"
#include "managers/sql/SimplePpzMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/sql/SqlClassesDatabase.h"

#include <gtest/gtest.h>

namespace simple_ppz_mgr_database_test {

ppzData Assignment(int32_t element, int32_t sub, int32_t variant) {
    ppzData row;
    row.ppzprokeyi = element;
    row.ppzsubkeyi = sub;
    row.ppzkavkeyi = variant;
    return row;
}

class SimplePpzMgrDatabaseTest : public sqlclasses_db::SqlClassesDatabase {};

TEST_F(SimplePpzMgrDatabaseTest, AssignmentsFromBothSidesAndTheCache) {
    ZTObjHashTable cache;
    SimplePpzMgr mgr(cursor.get(), &cache);
    EXPECT_EQ(mgr.Insert(Assignment(5, 0, 7)), VESKNGERR_PRO_NOT_IN_DB);
    ASSERT_EQ(mgr.Insert(Assignment(5, 9, 7)), 0) << m_log.All();
    ASSERT_EQ(mgr.Insert(Assignment(5, 10, 7)), 0);
    ASSERT_EQ(mgr.Insert(Assignment(6, 9, 7)), 0);
    ASSERT_EQ(mgr.Insert(Assignment(6, 9, 8)), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM ppz"), 4);

    ZTObjArr rows;
    ZTKeyArr elements;
    elements.Add(5);
    elements.Add(6);
    ASSERT_EQ(mgr.LoadByElementKeys(elements, 8, rows), 0) << m_log.All();
    EXPECT_EQ(rows.GetCount(), 1);
    ASSERT_EQ(mgr.LoadByElementKeys(elements, 0, rows), 0);
    EXPECT_EQ(rows.GetCount(), 4);
    ASSERT_EQ(mgr.LoadBySubElement(proKeyObj(9, 7), rows), 0) << m_log.All();
    EXPECT_EQ(rows.GetCount(), 2);

    // The rows are cached by the inserts; the delete by sub-element takes them out of it.
    ASSERT_EQ(mgr.DeleteBySubElement(proKeyObj(9, 7)), 0) << m_log.All();
    ppzData row;
    ASSERT_EQ(mgr.LoadByKey(ppzKeyObj(5, 9, 7), row), 0);
    EXPECT_EQ(row.ppzprokeyi, 0);
    ASSERT_EQ(mgr.DeleteByElement(proKeyObj(5, 7)), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM ppz"), 1);
}

} // namespace simple_ppz_mgr_database_test
