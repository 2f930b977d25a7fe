/*
 * Checks a history row class in two ways. Its column descriptor is compared with the live element
 * class, so a column added to the element without a history counterpart fails here. Its assignment
 * function is then run on a partly filled row and on a row assigned to itself, with 0 as the
 * success code.
 */
#include "datamodel/prohRow.h"

#include "datamodel/proData.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace proh_row_test {

TEST(ProhRowTest, DescriptorIsTheChangeColumnsThenTheElementColumns) {
    const ZTTableDesc &desc = prohRow::Descriptor();
    EXPECT_STREQ(desc.name, "proh");
    // Fatal on a mismatch, because the checks below index into the column array.
    ASSERT_EQ(desc.columnCount, 63);
    EXPECT_EQ(desc.keyCount, 0);
    const char *first[] = {"prohaccs", "prohatsd", "prohainc", "prohkeyi", "prohkatkeyi", "prohkavkeyi"};
    for (int i = 0; i < 6; ++i)
        EXPECT_STREQ(desc.columns[i].name, first[i]);
    // Every element column reappears under the history prefix with its type.
    proData element;
    for (int32_t i = 0; i < element.ColumnCount(); ++i) {
        // Skips the element's three-letter prefix and puts the history prefix in its place:
        // prokeyi would be looked up as prohkeyi.
        std::string name = "proh" + std::string(element.ColumnName(i).GetText() + 3);
        bool found = false;
        // The first three columns describe the change itself, so the search starts behind them.
        for (int32_t j = 3; j < desc.columnCount; ++j) {
            if (name == desc.columns[j].name) {
                found = true;
                EXPECT_EQ(desc.columns[j].type, element.ColumnType(i)) << name;
                EXPECT_EQ(desc.columns[j].flags & ZTColumnFlags::Key, 0) << name;
            }
        }
        EXPECT_TRUE(found) << name;
    }
}

TEST(ProhRowTest, AssignCopiesEveryColumn) {
    prohRow fresh;
    EXPECT_EQ(fresh.prohaccs, 0);
    EXPECT_EQ(fresh.prohraaf, 0.0);
    EXPECT_TRUE(fresh.prohainc.IsEmpty());

    prohRow source;
    source.prohaccs = 2;
    source.prohainc = u"changed";
    source.prohkeyi = 17;
    source.prohprsnums = -3;
    source.prohraaf = 1.5;
    source.prohbezc = u"name";
    prohRow target;
    target.prohvnrs = 9;
    EXPECT_EQ(AssignProhRow(target, source), 0);
    EXPECT_EQ(target.prohaccs, 2);
    EXPECT_EQ(target.prohkeyi, 17);
    EXPECT_EQ(target.prohprsnums, -3);
    EXPECT_EQ(target.prohraaf, 1.5);
    // The 9 set beforehand must give way to the source's untouched 0, so cleared columns are
    // copied too.
    EXPECT_EQ(target.prohvnrs, 0);
    EXPECT_TRUE(target.prohainc == source.prohainc);
    source.prohbezc = u"other";
    EXPECT_TRUE(target.prohbezc == ZTWString(u"name"));

    EXPECT_EQ(AssignProhRow(target, target), 0);
    EXPECT_EQ(target.prohkeyi, 17);
    EXPECT_TRUE(target.prohbezc == ZTWString(u"name"));
}

} // namespace proh_row_test
