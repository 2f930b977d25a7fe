// Page numbers of items found from where they lie, along a text thread too.
#include "host/core/InPageUtils.h"

#include <map>
#include <vector>

#include "host/core/InUIDRefConvert.h"
#include "platform/hostsim/model/documents/HostDocuments.h"
#include "platform/hostsim/model/common/HostLayout.h"
#include "tests/support/HostDriver.h"

#include <gtest/gtest.h>

namespace in_page_utils_page_numbers_test {

using Layout = hostsim::HostLayout;

// A document whose spreads after the first hold three pages each; every page by its number.
class InPageUtilsPageNumbersTest : public testing::Test {
protected:
    void SetUp() override {
        doc = host.NewDocument("numbers");
        host.AddSpread(doc, 3);
        host.AddSpread(doc, 3);
        spreads = host.Spreads(doc);
        for (size_t s = 0; s < spreads.size(); ++s)
            for (const UID page : Layout::GetPages(doc, spreads[s])) {
                IxLayObjInfo info;
                ASSERT_EQ(InPageUtils::GetPagePosition(H(page), info), 0);
                pages[info.GetPageNum()] = {page, static_cast<int32_t>(s)};
            }
    }
    IxUIDRef H(UID uid) const { return UIDRefToIxUIDRef(UIDRef(doc, uid)); }
    // A text frame inside the page of the number.
    UID FrameOn(int32_t number) {
        const auto &[page, s] = pages.at(number);
        const PMRect b = Layout::GetPasteboardBounds(doc, page);
        return host.TextFrame(doc, host.LayerOf(doc, s),
                              PMRect(b.Left() + 20, b.Top() + 20, b.Left() + 120, b.Top() + 80));
    }

    testsupport::HostDriver host;
    IDataBase *doc = nullptr;
    std::vector<UID> spreads;
    std::map<int32_t, std::pair<UID, int32_t>> pages;
};

TEST_F(InPageUtilsPageNumbersTest, AThreadsFirstPageNumberIsItsLowestWithTheThreadFlag) {
    ASSERT_GE(pages.size(), 6u);
    const UID a = FrameOn(4), b = FrameOn(5), c = FrameOn(6);
    ASSERT_TRUE(host.ThreadFrames(doc, a, b));
    ASSERT_TRUE(host.ThreadFrames(doc, b, c));
    EXPECT_EQ(InPageUtils::GetPageNumber(H(c)), 6);
    EXPECT_EQ(InPageUtils::GetFirstPageNumber(H(c), 1), 4);
    EXPECT_EQ(InPageUtils::GetFirstPageNumber(H(c), 0), 6);
    // From the middle both directions are walked.
    EXPECT_EQ(InPageUtils::GetFirstPageNumber(H(b), 1), 4);
    EXPECT_EQ(InPageUtils::GetFirstPageNumber(H(a), 1), 4);
}

TEST_F(InPageUtilsPageNumbersTest, AnItemsPageInfoIsThePageUnderTheTopLeftOfItsBounds) {
    const UID frame = FrameOn(5);
    IxLayObjInfo info;
    ASSERT_EQ(InPageUtils::GetItemPageInfo(H(frame), 0, info, 0), 0);
    EXPECT_EQ(IxUIDRefToUIDRef(info.GetPage()).GetUID(), pages.at(5).first);
    EXPECT_EQ(info.GetPageNum(), 5);
    EXPECT_EQ(IxUIDRefToUIDRef(info.GetSpread()).GetUID(), spreads[pages.at(5).second]);

    // Grouped with a frame on the page before: the outermost group's corner lies there.
    ASSERT_EQ(pages.at(5).second, pages.at(6).second);
    const UID after = FrameOn(6);
    ASSERT_NE(Layout::Group(testsupport::HostDriver::List(doc, {frame, after})), kInvalidUID);
    for (const auto &[outermost, number] : {std::pair{0, 6}, std::pair{1, 5}}) {
        SCOPED_TRACE(outermost);
        IxLayObjInfo grouped;
        ASSERT_EQ(InPageUtils::GetItemPageInfo(H(after), outermost, grouped, 1), 0);
        EXPECT_EQ(grouped.GetPageNum(), number);
    }
}

TEST_F(InPageUtilsPageNumbersTest, ASpreadsPageRangeCountsInTheDocumentsPages) {
    for (const auto &[number, where] : pages) {
        SCOPED_TRACE(number);
        const UID spread = spreads[where.second];
        int32_t first = -1, last = -1;
        ASSERT_EQ(InPageUtils::GetSpreadPageRange(H(spread), first, last), 0);
        const int32_t count = static_cast<int32_t>(Layout::GetPages(doc, spread).size());
        EXPECT_EQ(last - first + 1, count);
        EXPECT_LE(first, number - 1);
        EXPECT_GE(last, number - 1);
    }
    // Not a spread: no range, and no page number.
    int32_t first = 7, last = 7;
    EXPECT_EQ(InPageUtils::GetSpreadPageRange(H(doc->GetRootUID()), first, last), 0x90002);
    EXPECT_EQ(first, 7);
    EXPECT_EQ(InPageUtils::GetPageNumber(H(kInvalidUID)), 0);
}

// The first page number comes from the document's first section: a document with pages but no
// sections gives no page position and leaves the record as it was.
TEST_F(InPageUtilsPageNumbersTest, APagePositionNeedsTheDocumentsSections) {
    IxLayObjInfo numbered;
    ASSERT_EQ(InPageUtils::GetPagePosition(H(pages.at(1).first), numbered), 0);
    EXPECT_EQ(numbered.GetSecPgNum(), 1);

    IDataBase *bare = hostsim::HostDocuments::Get().New("bare");
    ASSERT_NE(bare, nullptr);
    Layout::SetUpNewDocument(bare);
    const auto bareSpreads = Layout::GetSpreads(bare);
    ASSERT_FALSE(bareSpreads.empty());
    const auto barePages = Layout::GetPages(bare, bareSpreads.front());
    ASSERT_FALSE(barePages.empty());
    IxLayObjInfo info;
    info.SetPageNum(42);
    info.SetSecPgNum(7);
    EXPECT_EQ(InPageUtils::GetPagePosition(UIDRefToIxUIDRef(UIDRef(bare, barePages.front())), info), 0x90002);
    EXPECT_EQ(info.GetPageNum(), 42);
    EXPECT_EQ(info.GetSecPgNum(), 7);
    EXPECT_TRUE(info.GetPage().IsNull());
    EXPECT_TRUE(hostsim::HostDocuments::Get().Close(bare));
}

} // namespace in_page_utils_page_numbers_test
