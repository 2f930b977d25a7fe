#include "db/ZTFetchAllRows.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "tests/db/FakeDb.h"
#include "tests/db/TestRow.h"

#include <gtest/gtest.h>

#include <memory>

namespace zt_fetch_all_rows_test {

using namespace dbtest;

const char *const kSelect = "SELECT abckeyi, abcnamc, abcnumi FROM abc";

TestRow Prototype() {
    return TestRow(9201, "abc", {{1, 2, "abckeyi"}, {0, 14, "abcnamc"}, {0, 1, "abcnumi"}});
}

// A prototype that cannot make rows.
class BarrenRow : public TestRow {
public:
    BarrenRow() : TestRow(Prototype()) {}
    ZTDataSet2 *NewInstance() const override { return nullptr; }
};

struct Fixture {
    Fixture() { cursor.reset(db.GetCursor()); }
    int32_t Run(const ZTDataSet2 &prototype) {
        EXPECT_EQ(cursor->Compile(kSelect), 0);
        EXPECT_EQ(cursor->Execute(), 0);
        return ZTFetchAllRows(cursor.get(), prototype, rows);
    }
    const TestRow &RowAt(int32_t i) { return *static_cast<TestRow *>(rows.GetAt(i)); }

    TestErrHand handler;
    FakeDb db{&handler};
    std::unique_ptr<SQLAccess> cursor;
    ZTObjArr rows;
};

TEST(ZTFetchAllRows, ReadsEveryRowInColumnOrder) {
    Fixture f;
    f.db.On(kSelect).rows = {{Cell::I(1), Cell::T("one"), Cell::I(10)}, {Cell::I(2), Cell::T("two"), Cell::I(20)}};
    EXPECT_EQ(f.Run(Prototype()), 0);
    ASSERT_EQ(f.rows.GetCount(), 2);
    EXPECT_EQ(f.RowAt(0).At(0).i, 1);
    EXPECT_TRUE(f.RowAt(0).At(1).wstr == ZTWString(u"one"));
    EXPECT_EQ(f.RowAt(1).At(2).s, 20);
    EXPECT_EQ(f.db.endSelects, 0);
}

TEST(ZTFetchAllRows, NoRowsIsSuccess) {
    Fixture f;
    EXPECT_EQ(f.Run(Prototype()), 0);
    EXPECT_EQ(f.rows.GetCount(), 0);
}

TEST(ZTFetchAllRows, ErrorsEndTheSelectAndKeepTheRowsRead) {
    struct Case {
        const char *what;
        std::vector<Row> rows;
        int32_t fetchError;
        int32_t expected;
        int32_t kept;
    } cases[] = {
        {"fetch fails after a row", {{Cell::I(1), Cell::T("a"), Cell::I(1)}}, ZTErr::SQL_DISCON, ZTErr::SQL_DISCON, 1},
        {"a column cannot be read",
         {{Cell::I(1), Cell::T("a"), Cell::I(1)}, {Cell::I(2), Cell::T("b"), Cell::I(70000)}},
         0,
         ZTErr::SQL_TRUNCATED,
         1},
    };
    for (const Case &c : cases) {
        Fixture f;
        f.db.On(kSelect).rows = c.rows;
        f.db.On(kSelect).fetchError = c.fetchError;
        EXPECT_EQ(f.Run(Prototype()), c.expected) << c.what;
        EXPECT_EQ(f.rows.GetCount(), c.kept) << c.what;
        EXPECT_EQ(f.db.endSelects, 1) << c.what;
    }
}

TEST(ZTFetchAllRows, APrototypeWithoutInstancesReportsMemory) {
    Fixture f;
    f.db.On(kSelect).rows = {{Cell::I(1), Cell::T("a"), Cell::I(1)}};
    EXPECT_EQ(f.Run(BarrenRow()), ZTErr::ALLOCERR);
    EXPECT_EQ(f.rows.GetCount(), 0);
    EXPECT_EQ(f.db.endSelects, 1);
}

} // namespace zt_fetch_all_rows_test
