// The page range of a new document: the free ranges its catalogue's documents leave, and the
// page edits that may make a document (both numbers given, in order, within the host's limits).
#include "modules/docpalette/dialogs/NewDocumentPages.h"

#include "base/core/container/ZTObjArr.h"
#include "datamodel/dokData.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace new_document_pages_test {

using Ranges = std::vector<std::pair<int32_t, int32_t>>;

Ranges Free(const Ranges &used) {
    ZTObjArr documents;
    for (const auto &[first, last] : used) {
        dokData row;
        row.Clear();
        row.doksnei = first;
        row.doksnli = last;
        EXPECT_EQ(documents.Add(row), 0);
    }
    ZTKeyArr firsts, lasts;
    EXPECT_EQ(newdocumentpages::FreePageRanges(documents, firsts, lasts), 0);
    Ranges out;
    for (int32_t i = 0; i < firsts.GetCount() && i < lasts.GetCount(); ++i)
        out.emplace_back(firsts.GetAt(i), lasts.GetAt(i));
    EXPECT_EQ(firsts.GetCount(), lasts.GetCount());
    return out;
}

TEST(NewDocumentPagesTest, TheFreeRangesLieBetweenTheUsedOnesUpToTheLastWorkingPage) {
    EXPECT_EQ(Free({}), (Ranges{{1, 999999}}));
    EXPECT_EQ(Free({{1, 4}, {9, 12}}), (Ranges{{5, 8}, {13, 999999}}));
    EXPECT_EQ(Free({{9, 12}, {3, 4}}), (Ranges{{1, 2}, {5, 8}, {13, 999999}})) << "read in any order";
    // Two documents on the same first page: the first read stands for both.
    EXPECT_EQ(Free({{1, 4}, {1, 8}, {9, 12}}), (Ranges{{5, 8}, {13, 999999}}));
    EXPECT_EQ(Free({{1, 999999}}), Ranges{});
    EXPECT_EQ(testsupport::Narrow(newdocumentpages::RangeText(ZTWString(u"WP"), 13, 999999)), "WP 13 - 999999");
}

// Mended: a page edit left empty or holding letters never passes as page 0 with OK enabled.
TEST(NewDocumentPagesTest, OnlyTwoPageNumbersInOrderWithinTheLimitsMakeADocument) {
    using newdocumentpages::PageCheck;
    struct Case {
        const char16_t *first, *last;
        PageCheck want;
    } cases[] = {
        {u"5", u"8", PageCheck::Valid},          {u"999999", u"1009998", PageCheck::Valid},
        {u"1000000", u"1000001", PageCheck::BeyondLimit}, {u"5", u"1009999", PageCheck::BeyondLimit},
        {u"", u"8", PageCheck::Incomplete},      {u"5", u"", PageCheck::Incomplete},
        {u"5a", u"8", PageCheck::Incomplete},    {u"0", u"8", PageCheck::Incomplete},
        {u"9", u"8", PageCheck::Incomplete},     {u"-5", u"8", PageCheck::Incomplete},
        {u"99999999999", u"x", PageCheck::BeyondLimit},
    };
    for (const Case &c : cases) {
        int32_t first = -1, last = -1;
        const PageCheck got = newdocumentpages::CheckPages(ZTWString(c.first), ZTWString(c.last), first, last);
        EXPECT_EQ(got, c.want) << testsupport::Narrow(ZTWString(c.first)) << " - "
                               << testsupport::Narrow(ZTWString(c.last));
        if (c.want == PageCheck::Valid) {
            EXPECT_EQ(std::to_string(first) + "-" + std::to_string(last),
                      testsupport::Narrow(ZTWString(c.first)) + "-" + testsupport::Narrow(ZTWString(c.last)));
        } else {
            EXPECT_EQ(first, -1);
            EXPECT_EQ(last, -1);
        }
    }
}

} // namespace new_document_pages_test
