/*
 * Checks page range conversion both ways against one six-page document: page UIDs to text of
 * 1-based positions, and such text back to UIDs.
 */
#include "platform/hostsim/model/documents/PageRange.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace PageRangeTest {

using hostsim::PageRange;

// UIDs differ from positions (position 2 is UID 12), so mixing up the two fails the cases.
const std::vector<UID> kPages{11, 12, 13, 14, 15, 16};

TEST(HostPageRange, TheTextNamesRunsOfNeighboursAndReadsBackToTheSamePages) {
    struct Case {
        std::vector<UID> pages;
        std::u16string text;
    };
    const Case cases[] = {
        {{12, 13, 14}, u"2-4"}, {{11, 13, 14, 15}, u"1,3-5"}, {{16, 11}, u"1,6"}, {{13}, u"3"}, {{}, u""},
    };
    for (const Case &c : cases) {
        UIDList list(nullptr);
        for (UID page : c.pages)
            list.Append(page);
        EXPECT_EQ(PageRange::Text(kPages, list), c.text);
        // The text drops the order of the list: {16, 11} gives "1,6", which reads back as 11, 16.
        std::vector<UID> sorted = c.pages;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(PageRange::Pages(kPages, c.text), sorted) << std::string(c.text.begin(), c.text.end());
    }
    // A page the document lacks is left out.
    UIDList foreign(nullptr);
    foreign.Append(99);
    foreign.Append(12);
    EXPECT_EQ(PageRange::Text(kPages, foreign), u"2");
}

TEST(HostPageRange, ATextThatIsNoRangeOfTheDocumentNamesNoPages) {
    // One bad end rejects the whole text: "2-9" is not cut down to 2-6.
    for (const std::u16string text : {u"0", u"7", u"2-9", u"4-2", u"a", u"1;2", u"-3", u"1-", u"99999999"})
        EXPECT_TRUE(PageRange::Pages(kPages, text).empty()) << std::string(text.begin(), text.end());
    // Page 3 is named twice but returned once, and the result is in page order.
    EXPECT_EQ(PageRange::Pages(kPages, u"5,2-3,3"), (std::vector<UID>{12, 13, 15}));
}

} // namespace PageRangeTest
