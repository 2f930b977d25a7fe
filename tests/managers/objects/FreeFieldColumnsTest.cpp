// The column names of the numbered free fields of documents and pages, checked against the
// columns the row classes really have.
#include "datamodel/dokData.h"
#include "datamodel/dpgData.h"
#include "managers/objects/FreeFieldColumns.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>

namespace free_field_columns_test {

using testsupport::U;

// The column names are ASCII.
std::string A(const ZTWString &text) {
    // The range constructor narrows each char16_t to a char, so a unit above 0xFF would lose its
    // high bits without any error.
    const std::u16string wide = U(text);
    return std::string(wide.begin(), wide.end());
}

TEST(FreeFieldColumnsTest, PrefixNumberAndC) {
    // The number goes into the name unchecked: 0 gives dokvf0c and -2 gives dpgvf-2c, names with
    // no column behind them. Whoever passes a number has to keep it in range.
    struct Case {
        bool document;
        int32_t number;
        const char16_t *expected;
    } cases[] = {
        {true, 1, u"dokvf1c"}, {true, 10, u"dokvf10c"}, {false, 1, u"dpgvf1c"},
        {false, 5, u"dpgvf5c"}, {true, 0, u"dokvf0c"}, {false, -2, u"dpgvf-2c"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(U(c.document ? DocumentFreeFieldColumn(c.number) : PageFreeFieldColumn(c.number)),
                  std::u16string(c.expected))
            << c.number;
}

TEST(FreeFieldColumnsTest, EveryFreeFieldNamesAColumnOfItsRow) {
    dokData document;
    for (int32_t n = 1; n <= 10; ++n)
        EXPECT_GE(document.FindColumn(A(DocumentFreeFieldColumn(n)).c_str()), 0) << n;
    // A negative index means the row has no such column. Eleven is the first number past the ten
    // document fields, so this pins the upper end of the range.
    EXPECT_LT(document.FindColumn(A(DocumentFreeFieldColumn(11)).c_str()), 0);
    dpgData page;
    for (int32_t n = 1; n <= 5; ++n)
        EXPECT_GE(page.FindColumn(A(PageFreeFieldColumn(n)).c_str()), 0) << n;
    // Pages end at five free fields, half as many as documents, so 6 must already miss.
    EXPECT_LT(page.FindColumn(A(PageFreeFieldColumn(6)).c_str()), 0);
}

} // namespace free_field_columns_test
