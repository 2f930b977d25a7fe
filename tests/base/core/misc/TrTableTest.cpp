#include "base/core/misc/TrTable.h"

#include "base/core/object/ZTErrors.h"
#include "platform/sys/Memory.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace tr_table_test {

using testsupport::S;

TEST(TrTable, ARealTranslationIsKeptAndAPlaceholderReplaced) {
    TrTable table(4);
    ASSERT_EQ(table.Set("A", "x"), 0);
    ASSERT_EQ(table.Set("A", "y"), 0);
    EXPECT_EQ(S(table.Translate("A")), "x");

    ASSERT_EQ(table.Set("B", "B"), 0);
    ASSERT_EQ(table.Set("B", "z"), 0);
    EXPECT_EQ(S(table.Translate("B")), "z");

    ASSERT_EQ(table.Set("C", ""), 0);
    ASSERT_EQ(table.Set("C", "w"), 0);
    EXPECT_EQ(S(table.Translate("C")), "w");
    EXPECT_EQ(table.GetCount(), 3);
}

TEST(TrTable, LookupIsExactAndInOrder) {
    TrTable table;
    ASSERT_EQ(table.Set("X-Priority", "3 (Normal)"), 0);
    ASSERT_EQ(table.Set("Content-Type", "text/plain"), 0);
    EXPECT_EQ(table.FindFrom("Content-Type"), 1);
    EXPECT_EQ(table.FindFrom("content-type"), -1);
    EXPECT_EQ(table.FindFrom("X-Priority "), -1);
    EXPECT_EQ(S(table.Translate("missing")), "");
    EXPECT_EQ(S(table.GetFromAt(0)), "X-Priority");
    EXPECT_EQ(S(table.GetToAt(0)), "3 (Normal)");
    EXPECT_EQ(S(table.GetToAt(5)), "");

    table.RemoveAt(0);
    EXPECT_EQ(table.GetCount(), 1);
    EXPECT_EQ(table.FindFrom("Content-Type"), 0);
    table.RemoveAt(7);
    EXPECT_EQ(table.GetCount(), 1);
}

TEST(TrTable, SetMakesTheEntryArrayWhenTheConstructorCouldNot) {
    std::unique_ptr<TrTable> table;
    {
        psys::ScopedAllocFailure failure(0);
        table = std::make_unique<TrTable>(8);
        EXPECT_EQ(table->GetCount(), 0);
        EXPECT_EQ(table->Set("a", "b"), ZTErr::ALLOCERR);
    }
    EXPECT_EQ(table->Set("a", "b"), 0);
    EXPECT_EQ(S(table->Translate("a")), "b");
}

} // namespace tr_table_test
