// The working pages the page number dialog accepts: digits only, inside some document's range.
#include "modules/fields/WorkingPageRanges.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

namespace working_page_ranges_test {

TEST(WorkingPageRangesTest, OnlyDigitsInsideADocumentsRangeAreAccepted) {
    WorkingPageRanges ranges;
    // The ranges are added out of order and touch at 16 and 17; a page counts when any one of them
    // holds it.
    ranges.Add(17, 32);
    ranges.Add(1, 16);
    const struct {
        const char16_t *text;
        bool valid;
        int32_t number;
    } cases[] = {
        {u"17", true, 17},          {u"1", true, 1}, {u"32", true, 32}, {u"000017", true, 17}, {u"33", false, 0},
        {u"0", false, 0},           {u"", false, 0}, {u"1a", false, 0}, {u"-5", false, 0},     {u" 5", false, 0},
        {u"99999999999", false, 0},
    };
    for (const auto &c : cases) {
        // Starts at -1, a value no case expects, so the 0 of a refused text shows that IsValidPage
        // writes the number in that case too.
        int32_t number = -1;
        EXPECT_EQ(ranges.IsValidPage(ZTWString(c.text), number), c.valid) << ZTWString(c.text).GetLength();
        EXPECT_EQ(number, c.number);
    }
}

TEST(WorkingPageRangesTest, TheFirstDocumentOfAStartPageKeepsItsEndAndTheRangesAreSorted) {
    WorkingPageRanges ranges;
    ranges.Add(5, 8);
    ranges.Add(1, 4);
    // A second range starting at 5 is not merged: the end stays 8 instead of 12, so the count is 2
    // and page 9 below is refused.
    ranges.Add(5, 12);
    ASSERT_EQ(ranges.GetCount(), 2);
    EXPECT_EQ(ranges.GetFirst(0), 1);
    EXPECT_EQ(ranges.GetLast(0), 4);
    EXPECT_EQ(ranges.GetFirst(1), 5);
    EXPECT_EQ(ranges.GetLast(1), 8);
    int32_t number = 0;
    EXPECT_FALSE(ranges.IsValidPage(ZTWString(u"9"), number));
    EXPECT_TRUE(ranges.IsValidPage(ZTWString(u"5"), number));
    EXPECT_EQ(number, 5);
    // After Clear no range is left, and page 5, accepted a moment ago, is refused.
    ranges.Clear();
    EXPECT_FALSE(ranges.IsValidPage(ZTWString(u"5"), number));
}

} // namespace working_page_ranges_test

namespace working_page_ranges_test {

using WorkingPageRangesDemoTest = demosession::EditorSession;

// The placeholder project's two documents: pages 1 to 4 and 5 to 8.
TEST_F(WorkingPageRangesDemoTest, TheProjectsDocumentsGiveTheirRanges) {
    WorkingPageRanges ranges;
    // Load fills the ranges from the project's key and returns 0 on success; the log is printed
    // otherwise.
    ASSERT_EQ(ranges.Load(factory, 18900100), 0) << log.All();
    ASSERT_EQ(ranges.GetCount(), 2);
    EXPECT_EQ(ranges.GetFirst(0), 1);
    EXPECT_EQ(ranges.GetLast(0), 4);
    EXPECT_EQ(ranges.GetFirst(1), 5);
    EXPECT_EQ(ranges.GetLast(1), 8);
    const struct {
        const char16_t *text;
        bool valid;
        int32_t number;
    } cases[] = {{u"5", true, 5}, {u"000005", true, 5}, {u"9", false, 0}, {u"", false, 0}, {u"1a", false, 0}};
    for (const auto &c : cases) {
        // Preset to -1 again, so that a number left unwritten cannot pass for the expected 0.
        int32_t number = -1;
        EXPECT_EQ(ranges.IsValidPage(ZTWString(c.text), number), c.valid);
        EXPECT_EQ(number, c.number);
    }
}

} // namespace working_page_ranges_test
