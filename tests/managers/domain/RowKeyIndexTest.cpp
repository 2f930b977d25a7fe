// The key lookup of a save's change lists: it answers as a walk over the list with the key
// comparison would, for lists that grow between lookups and lists emptied and refilled.
#include "managers/domain/documents/RowKeyIndex.h"

#include "base/core/container/ZTObjArr.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "base/core/value/ZTDataSetKeyComparator.h"

#include <gtest/gtest.h>

namespace row_key_index_test {

proData Row(int32_t key, int32_t variant, int16_t number = 0) {
    proData row;
    row.prokeyi = key;
    row.prokavkeyi = variant;
    row.propnrs = number;
    return row;
}

TEST(RowKeyIndexTest, AnswersAsTheWalkWithTheKeyComparison) {
    ZTObjArr rows;
    ASSERT_EQ(rows.Add(Row(5, 1, 1)), 0);
    ASSERT_EQ(rows.Add(komKeyObj(6, 1)), 0);
    ASSERT_EQ(rows.Add(Row(6, 1, 2)), 0);
    ASSERT_EQ(rows.Add(Row(5, 1, 3)), 0);
    ASSERT_EQ(rows.Add(Row(1, 5)), 0);
    RowKeyIndex index(rows);
    const ZTDataSetKeyComparator comparator;
    const struct {
        proKeyObj key;
        int32_t expected;
    } cases[] = {
        {proKeyObj(5, 1), 0}, {proKeyObj(6, 1), 2}, {proKeyObj(1, 5), 4}, {proKeyObj(1, 6), -1}, {proKeyObj(5, 2), -1}};
    for (const auto &c : cases) {
        EXPECT_EQ(index.Find(c.key), c.expected) << c.key.prokeyi << "/" << c.key.prokavkeyi;
        EXPECT_EQ(rows.FindWith(c.key, &comparator), c.expected);
    }
    // Another table's key with the same numbers is found only as itself.
    EXPECT_EQ(index.Find(komKeyObj(6, 1)), 1);
    EXPECT_EQ(index.Find(komKeyObj(5, 1)), -1);
    // A key object and its row class hash alike.
    EXPECT_EQ(RowKeyIndex::KeyHash(proKeyObj(6, 1)), RowKeyIndex::KeyHash(Row(6, 1, 9)));
}

TEST(RowKeyIndexTest, FollowsTheListWhenItGrowsOrIsRefilled) {
    ZTObjArr rows;
    RowKeyIndex index(rows);
    EXPECT_EQ(index.Find(proKeyObj(7, 1)), -1);
    ASSERT_EQ(index.AddIfMissing(rows, proKeyObj(7, 1)), 0);
    ASSERT_EQ(index.AddIfMissing(rows, proKeyObj(7, 1)), 0);
    ASSERT_EQ(rows.GetCount(), 1);
    // Rows appended past the index are found by the next lookup.
    ASSERT_EQ(rows.Add(Row(8, 1)), 0);
    EXPECT_EQ(index.Find(proKeyObj(8, 1)), 1);
    ASSERT_EQ(index.AddIfMissing(rows, Row(8, 1, 4)), 0);
    EXPECT_EQ(rows.GetCount(), 2);
    // Emptied and refilled with fewer rows: nothing of the old contents is answered.
    while (rows.GetCount() > 0)
        rows.DeleteAt(0);
    ASSERT_EQ(rows.Add(Row(8, 1)), 0);
    EXPECT_EQ(index.Find(proKeyObj(7, 1)), -1);
    EXPECT_EQ(index.Find(proKeyObj(8, 1)), 0);
}

} // namespace row_key_index_test
