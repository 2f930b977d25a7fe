// A scoped update of an article attribute writes the own row, the rows of the scope's other
// variants and the tags as one unit: when a later statement fails, the own row keeps its value.
#include "datamodel/aflData.h"
#include "managers/sql/SimpleAflMgr.h"
#include "tests/managers/sql/ScopeCataloguesDatabase.h"

#include <gtest/gtest.h>

namespace scoped_update_transaction_test {

using scope_catalogues::Variants;

class ScopedUpdateTransactionTest : public scope_catalogues::ScopeCataloguesDatabase {
protected:
    void Attribute(int32_t variant, const char16_t *value) {
        aflData a;
        a.aflartkeyi = 7600500;
        a.aflkavkeyi = variant;
        a.aflftykeyi = 31;
        a.aflfldc = ZTWString(value);
        Put(a);
    }
    static aflData Row(int32_t variant, const char16_t *value) {
        aflData a;
        a.aflartkeyi = 7600500;
        a.aflkavkeyi = variant;
        a.aflftykeyi = 31;
        a.aflfldc = ZTWString(value);
        return a;
    }
};

TEST_F(ScopedUpdateTransactionTest, AFailingScopeStatementLeavesTheOwnRowAsItWas) {
    for (int32_t v : {101, 102, 103})
        Attribute(v, u"old");
    // The scope of the variant type's cluster reads the variant types: without them its
    // statement fails after the own row was written.
    Sql("DROP TABLE kvt");
    SimpleAflMgr mgr(cursor.get(), nullptr);
    int32_t count = -1;
    EXPECT_NE(mgr.UpdateInScope(Row(101, u"new"), 6, count), 0);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(Where("afl", "aflkavkeyi", "aflfldc = 'new'"), Variants{});
    EXPECT_EQ(Where("afl", "aflkavkeyi", "aflfldc = 'old'"), (Variants{101, 102, 103}));

    // A scope that does not need them still writes its variants.
    ASSERT_EQ(mgr.UpdateInScope(Row(101, u"new"), 2, count), 0) << m_log.All();
    EXPECT_EQ(count, 3);
    EXPECT_EQ(Where("afl", "aflkavkeyi", "aflfldc = 'new'"), (Variants{101, 102, 103}));
}

} // namespace scoped_update_transaction_test
