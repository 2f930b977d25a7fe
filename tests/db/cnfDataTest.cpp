/*
 * Checks the row classes of the cnf and svw tables: column descriptions, key objects, copying and
 * the SQL built from them. Rows are filled through their column members and examined through the
 * ZTDataSet2 interface. A full row hands out a key object through NewKeyObj, while a cnf key
 * object has none to give. The last test sends a row through statement building and binding to a
 * FakeDb, which records what was executed.
 */
#include "db/cnfData.h"
#include "db/svwData.h"

#include "db/SQLAccess.h"
#include "db/ZTStmtTemplate.h"
#include "platform/sys/Memory.h"
#include "tests/db/FakeDb.h"
#include "tests/support/SelfAssign.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace cnf_data_test {

using namespace dbtest;

struct Column {
    const char *name;
    int32_t type;
    int32_t length;
    int16_t flags;
};

// The count is asserted first because it bounds the index into columns; a failed ASSERT ends this
// helper, not the calling test. At -1 and at ColumnCount() the address must be null.
void ExpectColumns(const ZTDataSet2 &row, const std::vector<Column> &columns) {
    ASSERT_EQ(row.ColumnCount(), int32_t(columns.size()));
    for (int32_t i = 0; i < row.ColumnCount(); ++i) {
        const Column &c = columns[size_t(i)];
        EXPECT_EQ(S(row.ColumnName(i)), c.name);
        EXPECT_EQ(row.ColumnType(i), c.type) << c.name;
        EXPECT_EQ(row.ColumnLength(i), c.length) << c.name;
        EXPECT_EQ(row.ColumnFlags(i), c.flags) << c.name;
        EXPECT_NE(row.ColumnAddress(i), nullptr) << c.name;
    }
    EXPECT_EQ(row.ColumnAddress(-1), nullptr);
    EXPECT_EQ(row.ColumnAddress(row.ColumnCount()), nullptr);
    EXPECT_EQ(row.ColumnType(row.ColumnCount()), 0);
}

const std::vector<Column> kCnfKey = {{"cnfnamc", 14, 20, 1}, {"cnfsecc", 14, 40, 1}, {"cnftagc", 14, 40, 1}};

TEST(cnfsvwRows, ColumnDescriptions) {
    struct Case {
        std::unique_ptr<ZTDataSet2> row;
        int32_t classId;
        const char *table;
        std::vector<Column> columns;
    };
    std::vector<Column> cnf = kCnfKey;
    cnf.push_back({"cnfvalc", 14, 2000, 0});
    // A plain array, because a vector's braced list would have to copy the move-only row pointers.
    Case cases[] = {
        {std::unique_ptr<ZTDataSet2>(new cnfData()), 1001, "cnf", cnf},
        {std::unique_ptr<ZTDataSet2>(new cnfKeyObj()), 1002, "cnf", kCnfKey},
        {std::unique_ptr<ZTDataSet2>(new svwData()), 1005, "svw", {{"svwtabc", 14, 20, 1}, {"svwmkyi", 2, 0, 0}}},
        {std::unique_ptr<ZTDataSet2>(new svwKeyObj()), 1006, "svw", {{"svwtabc", 14, 20, 1}}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.row->GetClassId(), c.classId);
        EXPECT_STREQ(c.row->TableName(), c.table);
        ExpectColumns(*c.row, c.columns);
        std::unique_ptr<ZTDataSet2> fresh(c.row->NewInstance());
        ASSERT_NE(fresh, nullptr);
        EXPECT_EQ(fresh->GetClassId(), c.classId);
    }
    EXPECT_EQ(cnfKeyObj().NewKeyObj(), nullptr);
}

TEST(cnfsvwRows, KeyObjectsCarryTheKeyColumns) {
    svwData svw;
    svw.svwtabc = u"dok";
    svw.svwmkyi = 51;
    std::unique_ptr<ZTDataSet2> key(svw.NewKeyObj());
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->GetClassId(), svwKeyObj::kClassId);
    EXPECT_TRUE(static_cast<svwKeyObj &>(*key).svwtabc == ZTWString(u"dok"));
    // svwmkyi is not part of the key, so a row holding 51 there still compares as 0 with its key
    // object.
    EXPECT_EQ(svw.CompareKeys(*key), 0);

    cnfData cnf;
    cnf.cnfnamc = u"Global";
    cnf.cnfsecc = u"Database";
    cnf.cnftagc = u"KeyMgr";
    cnf.cnfvalc = u"svw";
    std::unique_ptr<ZTDataSet2> cnfKey(cnf.NewKeyObj());
    ASSERT_NE(cnfKey, nullptr);
    auto &k = static_cast<cnfKeyObj &>(*cnfKey);
    EXPECT_TRUE(k.cnfnamc == cnf.cnfnamc && k.cnfsecc == cnf.cnfsecc && k.cnftagc == cnf.cnftagc);
}

TEST(cnfsvwRows, CloneAssignAndClear) {
    cnfData cnf;
    cnf.cnfnamc = u"Global";
    cnf.cnfsecc = u"Database";
    cnf.cnftagc = u"PWCrypt";
    cnf.cnfvalc = u"Y";
    std::unique_ptr<cnfData> clone(cnf.Clone());
    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(clone->IsEqual(static_cast<const ZTObject &>(cnf)));
    // Changing only the non-key column shows that IsEqual looks beyond the key and that the clone
    // does not share the value with its source.
    clone->cnfvalc = u"N";
    EXPECT_FALSE(clone->IsEqual(static_cast<const ZTObject &>(cnf)));
    EXPECT_TRUE(cnf.cnfvalc == ZTWString(u"Y"));

    cnfData copy;
    copy = cnf;
    testsupport::AssignToItself(copy);
    EXPECT_TRUE(copy.IsEqual(static_cast<const ZTObject &>(cnf)));
    copy.Clear();
    EXPECT_TRUE(copy.cnfnamc.IsEmpty() && copy.cnfvalc.IsEmpty());

    svwData svw;
    svw.svwtabc = u"abc";
    svw.svwmkyi = 9;
    svwData other;
    other = svw;
    EXPECT_EQ(other.svwmkyi, 9);
    other.Clear();
    EXPECT_EQ(other.svwmkyi, 0);
    EXPECT_TRUE(other.svwtabc.IsEmpty());

    // Allocations fail from here to the end of the scope, so this comes after the steps that need
    // memory. Both calls must report the failure as null.
    psys::ScopedAllocFailure failure(0);
    EXPECT_EQ(cnf.Clone(), nullptr);
    EXPECT_EQ(svw.NewKeyObj(), nullptr);
}

TEST(cnfsvwRows, StatementsOfTheCounterTable) {
    svwData svw;
    svw.svwtabc = u"abc";
    svw.svwmkyi = 4;
    ZTString sql;
    // Kind 1 selects by key and kind 3 inserts. Only svwtabc reaches the WHERE clause, while the
    // insert numbers its placeholders from :1 in column order.
    EXPECT_EQ(BuildStatement(svw, 1, sql), 0);
    EXPECT_EQ(S(sql), "SELECT svw.svwtabc, svw.svwmkyi FROM svw WHERE svwtabc = :1");
    EXPECT_EQ(BuildStatement(svw, 3, sql), 0);
    EXPECT_EQ(S(sql), "INSERT INTO svw ( svwtabc, svwmkyi ) VALUES ( :1, :2 )");

    // The counter update of the key manager: table name at :1, increment at :2.
    FakeDb db;
    std::unique_ptr<SQLAccess> cursor(db.GetCursor());
    // In the text :2 stands before :1, yet svwtabc goes to :1 and svwmkyi, here 4, to :2.
    ASSERT_EQ(
        CompileBindExecute(svw, cursor.get(), ZTString("UPDATE %T SET svwmkyi = svwmkyi + :2 WHERE svwtabc = :1"), 2),
        0);
    EXPECT_EQ(db.executed[0].binds, "\"abc\", 4(int32)");
}

} // namespace cnf_data_test
