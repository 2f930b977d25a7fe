/*
 * Checks how ReadMobileNews fills a VeskMobileNews from a news file: its pinboards with their
 * pages, and the export dates under requirements. NewsOf wraps a fragment into a complete file,
 * and Board gives access to a pinboard that was read. Whole results are compared through Tree,
 * parts of them through Columns. Where a read must fail, the news starts out as the full sample
 * and must still equal it afterwards.
 */
#include "modules/mobile/ReadMobileFiles.h"

#include "base/core/object/ZTErrors.h"
#include "datamodel/mobile/VeskMobileModel.h"
#include "tests/modules/mobile/MobileModelText.h"
#include "tests/modules/mobile/MobilePublicationSample.h"
#include "tests/modules/mobile/MobileReadSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace read_mobile_news_test {

using mobileread::MobileFiles;
using mobiletext::Tree;

class ReadMobileNewsTest : public MobileFiles {
protected:
    static std::string NewsOf(const std::string &content) {
        // The content is inserted unescaped; one test relies on this to leave a pinboard open.
        return std::string(mobilesample::kDeclaration) + "<news date=\"01/01/1900 00:00:00\">" + content + "</news>";
    }
    static const VeskMobilePinboard &Board(const VeskMobileNews &news, int32_t i) {
        // Unchecked cast: the caller asserts the number of pinboards first.
        return *static_cast<const VeskMobilePinboard *>(news.pinboards.GetAt(i));
    }
};

TEST_F(ReadMobileNewsTest, TheWrittenTextReadsBackIntoTheNewsItCameFrom) {
    VeskMobileNews news;
    // A currency and a pinboard are set beforehand, so the comparison shows that the read replaces
    // the news' own fields as well as its array and does not add to what was there.
    news._aCurrency = testsupport::W("$");
    VeskMobilePinboard stale;
    stale.nID = 5;
    ASSERT_EQ(news.pinboards.Add(stale), 0);
    ASSERT_EQ(ReadMobileNews(File("news.xml", mobilesample::NewsText()), news), 0);
    EXPECT_EQ(Tree(news), Tree(mobilesample::News()));
}

TEST_F(ReadMobileNewsTest, ThePinboardCodeFollowsTypeAndOrientation) {
    struct Case {
        const char *attributes;
        int32_t id;
    };
    // Only the five listed pairs of type and orientation have a code. The order of the two
    // attributes does not matter, their case does. A phone for all orientations has no code and
    // gives 0, as does a missing attribute.
    const Case cases[] = {
        {"type=\"pad\" orientation=\"portrait\"", 2},
        {"type=\"pad\" orientation=\"landscape\"", 3},
        {"orientation=\"all\" type=\"pad\"", 6},
        {"type=\"phone\" orientation=\"portrait\"", 4},
        {"type=\"phone\" orientation=\"landscape\"", 5},
        {"type=\"phone\" orientation=\"all\"", 0},
        {"type=\"Pad\" orientation=\"portrait\"", 0},
        {"type=\"pad\"", 0},
        {"", 0},
    };
    std::string boards;
    for (const Case &c : cases)
        boards += "<pinboard " + std::string(c.attributes) + "/>";
    VeskMobileNews news;
    ASSERT_EQ(ReadMobileNews(File("news.xml", NewsOf(boards)), news), 0);
    // A pinboard without a code is kept with nID 0, not dropped, so the rows and the pinboards
    // stay in step.
    ASSERT_EQ(news.pinboards.GetCount(), static_cast<int32_t>(std::size(cases)));
    for (int32_t i = 0; i < news.pinboards.GetCount(); ++i)
        EXPECT_EQ(Board(news, i).nID, cases[i].id) << cases[i].attributes;
}

TEST_F(ReadMobileNewsTest, ALaterAssetOfAPinboardPageReplacesTheEarlierOneWhole) {
    VeskMobileNews news;
    ASSERT_EQ(ReadMobileNews(File("news.xml", NewsOf("<pinboard type=\"pad\" orientation=\"all\"><page id=\"4\">"
                                                     "<asset id=\"1\" url=\"first.jpg\" type=\"thumbnail\"/>"
                                                     "<asset id=\"2\" url=\"second.jpg\"/></page></pinboard>")),
                             news),
              0);
    ASSERT_EQ(news.pinboards.GetCount(), 1);
    ASSERT_EQ(Board(news, 0).pages.GetCount(), 1);
    const auto &page = *static_cast<const VeskMobilePinboardPage *>(Board(news, 0).pages.GetAt(0));
    // A pinboard page holds one asset, not an array. The second asset names no type, so its
    // thumbnail flag must be 0: a reader that only overwrote the attributes present would leave
    // the 1 of the first.
    EXPECT_EQ(mobiletext::Columns(page.asset), mobiletext::Columns(mobilesample::Asset(2, u"second.jpg", 0, 0)));
}

TEST_F(ReadMobileNewsTest, AFileThatFailsLeavesTheNewsAsItWas) {
    // Inside requirements, media_list and shop only carry a date and refuse children, as coord and
    // asset do. In the last row the closing news tag meets a pinboard that is still open, which
    // makes the text malformed and gives the other code.
    const std::pair<std::string, int32_t> cases[] = {
        {std::string(mobilesample::kDeclaration) + "<shop/>", ZTErr::XML_TAGUNKNOWN},
        {NewsOf("<requirements><media_list date=\"01/01/1900 00:00:00\"><x/></media_list></requirements>"),
         ZTErr::XML_TAGUNKNOWN},
        {NewsOf("<requirements><shop date=\"01/01/1900 00:00:00\"><x/></shop></requirements>"), ZTErr::XML_TAGUNKNOWN},
        {NewsOf("<pinboard><page id=\"1\"><coord points=\"1\"><x/></coord></page></pinboard>"), ZTErr::XML_TAGUNKNOWN},
        {NewsOf("<pinboard><page id=\"1\"><asset id=\"1\"><x/></asset></page></pinboard>"), ZTErr::XML_TAGUNKNOWN},
        {NewsOf("<pinboard>"), ZTErr::XML_FATALERROR},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.first);
        // The full sample is the start here, so a loss in any part that Tree prints would show.
        VeskMobileNews news = mobilesample::News();
        EXPECT_EQ(ReadMobileNews(File("news.xml", c.first), news), c.second);
        EXPECT_EQ(Tree(news), Tree(mobilesample::News()));
    }
}

TEST_F(ReadMobileNewsTest, TheConstantRequirementsAreNotRead) {
    VeskMobileNews news;
    // The constants carry the same date as the shop, so the next checks would notice if one of
    // them were stored in a field of the news.
    ASSERT_EQ(ReadMobileNews(File("news.xml", NewsOf("<requirements><const_comm date=\"05/05/2015 10:00:00\"/>"
                                                     "<const_presentationData date=\"05/05/2015 10:00:00\"/>"
                                                     "<shop date=\"05/05/2015 10:00:00\"/></requirements>")),
                             news),
              0);
    EXPECT_TRUE(news._nMediaListExportDate.IsNull());
    // The expected news has nothing set but the shop's date: 10:00 in UTC is 12:00 in Berlin,
    // which is two hours ahead in May.
    EXPECT_EQ(mobiletext::Columns(news), mobiletext::Columns([] {
                  VeskMobileNews n;
                  n._nShopExportDate = mobilesample::Local(2015, 5, 5, 12, 0, 0);
                  return n;
              }()));
}

} // namespace read_mobile_news_test
