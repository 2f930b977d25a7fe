// Component order rows: the grouped inserts and updates with their sorting, statement sizes and
// transaction, the list loads, and the group insert on the stand-in database.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/gkoData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "managers/sql/GkoCompare.h"
#include "managers/sql/SimpleGkoMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/sql/SqlClassesDatabase.h"
#include "tests/managers/support/RecordingCursor.h"
#include "tests/managers/support/SqlText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace component_order_test {

using mgrtest::ColumnList;
using mgrtest::RecordingCursor;
using mgrtest::Reply;
using Strings = std::vector<std::string>;

// The parameters run order, component, variant, while the SQL texts name component and variant
// first: Order(5, 1, 12) is order number 5 for component 1 in variant 12. Other columns keep the
// gkoData defaults.
gkoData Order(int32_t order, int32_t component, int32_t variant) {
    gkoData row;
    row.gkoordi = order;
    row.gkokomkeyi = component;
    row.gkokavkeyi = variant;
    return row;
}

// (order, component, variant) of every row, in array order.
std::vector<std::vector<int32_t>> Triples(const ZTObjArr &rows) {
    std::vector<std::vector<int32_t>> out;
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        // The cast is unchecked, so the array may hold nothing but gkoData rows.
        const auto &r = *static_cast<const gkoData *>(rows.GetAt(i));
        out.push_back({r.gkoordi, r.gkokomkeyi, r.gkokavkeyi});
    }
    return out;
}

// Counts the value pairs of a grouped order update by its opening parentheses. With "( gkokomkeyi,
// gkokavkeyi ) IN ( ( 2, 10 ), ( 3, 10 ) )" there are four, so the result is 2. The statement must
// have this form; with fewer than two parentheses the unsigned subtraction wraps around.
size_t Pairs(const std::string &sql) {
    return size_t(std::count(sql.begin(), sql.end(), '(')) - 2; // "( gkokomkeyi, ..." and the IN list
}

TEST(ComponentOrderTest, GroupInsertSortsAndGroups) {
    RecordingCursor cursor;
    ZTObjArr rows;
    // The variants are added as 12, 10, 11 so that the sorted result differs from the input order.
    rows.Add(Order(5, 1, 12));
    rows.Add(Order(5, 1, 10));
    rows.Add(Order(5, 1, 11));
    ASSERT_EQ(SimpleGkoMgr(&cursor, nullptr).InsertMany(rows), 0);
    // InsertMany sorts the caller's own array, so callers can't rely on their row positions
    // afterwards.
    EXPECT_EQ(Triples(rows), (std::vector<std::vector<int32_t>>{{5, 1, 10}, {5, 1, 11}, {5, 1, 12}}));
    ASSERT_EQ(cursor.statements.size(), 1u);
    // Rows with the same order number and component become one statement. The variants stand in
    // the text as literals, and NOT EXISTS keeps rows that are already there from being inserted
    // again.
    EXPECT_EQ(cursor.statements[0].sql,
              "INSERT INTO gko ( gkokomkeyi, gkokavkeyi, gkoordi ) SELECT DISTINCT komkeyi, prokavkeyi, :2 FROM kom, "
              "pro WHERE komkeyi = :1 AND prokeyi = komprokeyi AND prokavkeyi IN ( 10, 11, 12 ) AND NOT EXISTS ( "
              "SELECT 1 FROM gko g2 WHERE g2.gkokomkeyi = kom.komkeyi AND g2.gkokavkeyi = pro.prokavkeyi )");
    // Binds are listed by placeholder number and not by place in the text: :1 is component 1 and
    // :2 is order number 5, although :2 comes first in the SELECT.
    EXPECT_EQ(cursor.statements[0].binds, (Strings{"int 1", "int 5"}));
    EXPECT_EQ(cursor.events, (Strings{"BEGIN", "COMMIT"}));

    // One row per group: each by the plain insert; a row without variant writes nothing.
    RecordingCursor plain;
    ZTObjArr single;
    // The rows sort by order number first, giving (6, 3), (6, 4), (7, 2) as order and component.
    // No two share both numbers, so no group reaches two rows.
    single.Add(Order(7, 2, 10));
    single.Add(Order(6, 3, 10));
    single.Add(Order(6, 4, 0));
    ASSERT_EQ(SimpleGkoMgr(&plain, nullptr).InsertMany(single), 0);
    // Three rows give two statements: the row with variant 0 is skipped without an error, and the
    // call still returns 0.
    ASSERT_EQ(plain.statements.size(), 2u);
    // The plain insert binds component, variant, order. Order 6 was added after order 7 but is
    // written first because of the sort.
    EXPECT_EQ(plain.statements[0].binds, (Strings{"int 3", "int 10", "int 6"}));
    EXPECT_EQ(plain.statements[1].binds, (Strings{"int 2", "int 10", "int 7"}));
}

// A failing group rolls back the groups written before it.
TEST(ComponentOrderTest, FailingGroupRollsBack) {
    RecordingCursor cursor;
    // The replies are meant for the statements in turn: an empty one lets the first group succeed,
    // the second one carries the error.
    cursor.Queue(Reply{});
    Reply broken;
    broken.executeError = ZTErr::SQL_TYPMIS;
    cursor.Queue(broken);
    ZTObjArr rows;
    // Different order numbers put the rows in two groups, which is what makes a second statement,
    // and so a failure after a successful write, possible.
    rows.Add(Order(1, 2, 10));
    rows.Add(Order(2, 2, 10));
    EXPECT_EQ(SimpleGkoMgr(&cursor, nullptr).InsertMany(rows), ZTErr::SQL_TYPMIS);
    // There is one transaction around all groups. The error ends it with a rollback, no COMMIT
    // follows, and the caller gets the cursor's error code unchanged.
    EXPECT_EQ(cursor.events, (Strings{"BEGIN", "ROLLBACK"}));

    // Component 0 is refused before anything is sent, so the error code comes from the check and
    // not from the database.
    RecordingCursor refused;
    EXPECT_EQ(SimpleGkoMgr(&refused, nullptr).InsertChecked(Order(1, 0, 10)), VESKNGERR_KOM_NOT_IN_DB);
    EXPECT_TRUE(refused.statements.empty());
}

TEST(ComponentOrderTest, OrderUpdatesOfAThousandPairs) {
    RecordingCursor cursor;
    ZTObjArr rows;
    // Components are added from 2500 down to 1, so the ascending pairs expected below can come
    // only from sorting.
    for (int32_t i = 2500; i >= 1; --i)
        rows.Add(Order(3, i, 10));
    ASSERT_EQ(SimpleGkoMgr(&cursor, nullptr).UpdateOrderMany(rows), 0);
    ASSERT_EQ(cursor.statements.size(), 3u);
    // An IN list takes at most 1000 pairs: 2500 pairs of one order number are split into 1000,
    // 1000 and 500.
    EXPECT_EQ((std::vector<size_t>{Pairs(cursor.statements[0].sql), Pairs(cursor.statements[1].sql),
                                   Pairs(cursor.statements[2].sql)}),
              (std::vector<size_t>{1000, 1000, 500}));
    // rfind with start position 0 can match at the beginning only, so a result of 0 means "starts
    // with". The long rest of the list is left out of the comparison.
    EXPECT_EQ(cursor.statements[0].sql.rfind("UPDATE gko SET gkoordi = :1 WHERE ( gkokomkeyi, gkokavkeyi ) IN ( "
                                             "( 1, 10 ), ( 2, 10 ),",
                                             0),
              0u);
    EXPECT_EQ(cursor.statements[0].binds, (Strings{"int 3"}));
    // The update sorts the caller's array too: position 0 held component 2500 before the call.
    EXPECT_EQ(static_cast<const gkoData *>(rows.GetAt(0))->gkokomkeyi, 1);
    // The three partial statements share one transaction, so a split list is still written as a
    // whole or not at all.
    EXPECT_EQ(cursor.events, (Strings{"BEGIN", "COMMIT"}));

    // Two order numbers: one statement each; a group of one row is the generic update.
    RecordingCursor two;
    ZTObjArr mixed;
    // Order 9 is added first but sorts behind order 4, so the group of two pairs is statement 0
    // and the single row is statement 1.
    mixed.Add(Order(9, 1, 10));
    mixed.Add(Order(4, 2, 10));
    mixed.Add(Order(4, 3, 10));
    ASSERT_EQ(SimpleGkoMgr(&two, nullptr).UpdateOrderMany(mixed), 0);
    ASSERT_EQ(two.statements.size(), 2u);
    EXPECT_EQ(two.statements[0].sql,
              "UPDATE gko SET gkoordi = :1 WHERE ( gkokomkeyi, gkokavkeyi ) IN ( ( 2, 10 ), ( 3, 10 ) )");
    EXPECT_EQ(two.statements[1].sql.rfind("UPDATE gko SET gkoordi = ", 0), 0u);
}

TEST(ComponentOrderTest, LoadsForComponentLists) {
    const std::string gko = ColumnList(gkoData());
    RecordingCursor cursor;
    ZTObjArr koms;
    // Key 6 is there twice and ahead of 5; the IN list below must be free of duplicates and
    // ascending. The second number of each key object doesn't appear in the statements.
    koms.Add(komKeyObj(6, 1));
    koms.Add(komKeyObj(5, 1));
    koms.Add(komKeyObj(6, 1));
    ZTObjArr rows;
    ASSERT_EQ(SimpleGkoMgr(&cursor, nullptr).LoadByKoms(koms, rows), 0);
    ASSERT_EQ(SimpleGkoMgr(&cursor, nullptr).LoadByKomsAndKav(koms, 4, rows), 0);
    ASSERT_EQ(cursor.statements.size(), 2u);
    EXPECT_EQ(cursor.statements[0].sql,
              "SELECT /*+ INDEX(gko PK_GKO) */ " + gko + " FROM gko WHERE gkokomkeyi IN ( 5, 6 )");
    // The component keys are written into the text as literals, so this load has no binds. With a
    // variant, that number alone is bound, as :1.
    EXPECT_TRUE(cursor.statements[0].binds.empty());
    EXPECT_EQ(cursor.statements[1].sql,
              "SELECT /*+ INDEX(gko PK_GKO) */ " + gko + " FROM gko WHERE gkokomkeyi IN ( 5, 6 ) AND gkokavkeyi = :1");
    EXPECT_EQ(cursor.statements[1].binds, (Strings{"int 4"}));

    RecordingCursor many;
    ZTKeyArr keys;
    // 1001 keys are one more than a list of 1000 holds, the smallest number that needs a second
    // statement.
    for (int32_t k = 1; k <= 1001; ++k)
        keys.Add(k);
    ASSERT_EQ(SimpleGkoMgr(&many, nullptr).LoadByKomKeys(keys, 0, rows), 0);
    EXPECT_EQ(many.statements.size(), 2u);
}

class ComponentOrderDatabaseTest : public sqlclasses_db::SqlClassesDatabase {};

// The group insert writes the component's order only where its element exists and no order row
// is there yet.
TEST_F(ComponentOrderDatabaseTest, GroupInsertWritesOnlyMissingPairs) {
    // The group insert finds the variants through komprokeyi = prokeyi, so the component must
    // point to element 30 and that element needs a row for each variant to be written.
    komData kom;
    kom.komkeyi = 1;
    kom.komprokeyi = 30;
    Put(kom);
    // There is no element row for variant 12, so the third row of the insert below has nothing to
    // select.
    for (int32_t variant : {10, 11}) {
        proData pro;
        pro.prokeyi = 30;
        pro.prokavkeyi = variant;
        Put(pro);
    }
    // Variant 11 already has an order row with number 2, which the insert must leave alone.
    gkoData existing = Order(2, 1, 11);
    Put(existing);
    ZTObjArr rows;
    rows.Add(Order(5, 1, 10));
    rows.Add(Order(5, 1, 11));
    rows.Add(Order(5, 1, 12));
    // The call returns 0 although just one of the three rows is written; skipped pairs are not
    // reported to the caller.
    ASSERT_EQ(SimpleGkoMgr(cursor.get(), nullptr).InsertMany(rows), 0) << m_log.All();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM gko WHERE gkokomkeyi = 1 AND gkokavkeyi = 10 AND gkoordi = 5"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM gko WHERE gkokomkeyi = 1 AND gkokavkeyi = 11 AND gkoordi = 2"), 1);
    // The total proves that variant 12 left no row: one new row for variant 10 and the old one for
    // variant 11.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM gko"), 2);

    ZTObjArr orders;
    orders.Add(Order(8, 1, 10));
    orders.Add(Order(8, 1, 11));
    ASSERT_EQ(SimpleGkoMgr(cursor.get(), nullptr).UpdateOrderMany(orders), 0) << m_log.All();
    // The update, unlike the insert, overwrites existing rows: numbers 5 and 2 both become 8.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM gko WHERE gkoordi = 8"), 2);

    // The row is filled beforehand so that the clearing can be seen: LoadByKey treats a missing
    // row as success and resets the object, so callers must look at the key and not at the return
    // code.
    gkoData row = Order(1, 1, 1);
    EXPECT_EQ(SimpleGkoMgr(cursor.get(), nullptr).LoadByKey(gkoKeyObj(1, 99), row), 0);
    EXPECT_EQ(row.gkokomkeyi, 0);
}

} // namespace component_order_test
