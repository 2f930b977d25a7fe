/*
 * Checks the XML that WriteMobileNews produces by filling a VeskMobileNews object in memory,
 * running the writer through Written and comparing the whole document as one string. The
 * comparison is exact, so a change in attribute order, in escaping or in which attributes are left
 * out makes a test fail. The tests fill an inner object before adding it to the outer one,
 * coordinates to a page, page to pinboard, pinboard to news. Each test first creates a BerlinTime
 * object, because the expected dates depend on a fixed local time zone.
 */
#include "modules/mobile/MobileNewsWriter.h"

#include "datamodel/mobile/VeskMobileNews.h"
#include "datamodel/mobile/VeskMobilePinboard.h"
#include "datamodel/mobile/VeskMobilePinboardCoords.h"
#include "datamodel/mobile/VeskMobilePinboardPage.h"
#include "tests/modules/mobile/MobileWriterTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace writemobilenewstest {

using namespace mobiletest;

std::string Written(const VeskMobileNews &news) {
    return WrittenBy(WriteMobileNews, news);
}

// A date that was never set is written as 01/01/1900 00:00:00, without a time zone shift, and the
// four entries are there even when none of their dates is known.
const std::string kNullRequirements = "<requirements><media_list date=\"01/01/1900 00:00:00\"/>"
                                      "<shop date=\"01/01/1900 00:00:00\"/>"
                                      "<const_comm date=\"01/01/1900 00:00:00\"/>"
                                      "<const_presentationData date=\"01/01/1900 00:00:00\"/></requirements>";

TEST(WriteMobileNews, EmptyNews) {
    BerlinTime berlin;
    VeskMobileNews news;
    EXPECT_EQ(Written(news), kDeclaration + "<news date=\"01/01/1900 00:00:00\" currency_symbol=\"\">" +
                                 kNullRequirements + "</news>");
}

TEST(WriteMobileNews, HeadRequirementsAndPinboards) {
    BerlinTime berlin;
    VeskMobileNews news;
    // Local times go out in UTC, day first. Berlin is two hours ahead in July, so 14:07:09 becomes
    // 12:07:09, and one hour in January, so 12:00 becomes 11:00. The shop date, 1 August 01:00,
    // falls back to 31 July 23:00 and so changes day and month as well.
    news._aExportDate = Local(2013, 7, 5, 14, 7, 9);
    news._aCurrency = u"\u20AC";
    news._nMediaListExportDate = Local(2013, 1, 15, 12, 0, 0);
    news._nShopExportDate = Local(2013, 8, 1, 1, 0, 0);

    VeskMobilePinboard pinboard;
    pinboard.nID = 3;
    VeskMobilePinboardPage page;
    page.nID = 1;
    page.asset.nUID = 7;
    page.asset.bldfilc = u"pin.jpg";
    page.asset.bBackground = 1;
    VeskMobilePinboardCoords all;
    all._nLovKey = 99; // not carried by the file
    all._nKatKey = 17;
    all._nProKey = 700;
    all._nProKvtKey = 5;
    all._aShopName = u"Jacken & M\u00E4ntel";
    for (int32_t v : {1, 2, 3, 4})
        ASSERT_EQ(all.points.Add(v), 0);
    ASSERT_EQ(page.coords.Add(all), 0);
    VeskMobilePinboardCoords none; // no catalogue, element or shop: only the points
    // _nProKvtKey without _nProKey gives no element_id, so this 8 does not reach the output. The
    // empty list still gives a points attribute, with no text in it.
    none._nProKvtKey = 8;
    ASSERT_EQ(page.coords.Add(none), 0);
    VeskMobilePinboardCoords element;
    // With _nProKvtKey left unset the second half of element_id is 0, hence 12-0. The point 0 is a
    // value and must not be dropped like a missing key.
    element._nProKey = 12;
    ASSERT_EQ(element.points.Add(0), 0);
    ASSERT_EQ(page.coords.Add(element), 0);
    ASSERT_EQ(pinboard.pages.Add(page), 0);
    VeskMobilePinboardPage unset; // an asset never set is still written
    unset.nID = 2;
    ASSERT_EQ(pinboard.pages.Add(unset), 0);
    ASSERT_EQ(news.pinboards.Add(pinboard), 0);

    EXPECT_EQ(Written(news), kDeclaration +
                                 "<news date=\"05/07/2013 12:07:09\" currency_symbol=\"\xE2\x82\xAC\">"
                                 "<requirements>"
                                 "<media_list date=\"15/01/2013 11:00:00\"/>"
                                 "<shop date=\"31/07/2013 23:00:00\"/>"
                                 "<const_comm date=\"01/01/1900 00:00:00\"/>"
                                 "<const_presentationData date=\"01/01/1900 00:00:00\"/>"
                                 "</requirements>"
                                 "<pinboard type=\"pad\" orientation=\"landscape\">"
                                 "<page id=\"1\"><asset id=\"7\" url=\"pin.jpg\" type=\"background\"/>"
                                 "<coord shop=\"Jacken &amp; M\xC3\xA4ntel\" media=\"17\" element_id=\"700-5\""
                                 " points=\"1,2,3,4\"/>"
                                 "<coord points=\"\"/>"
                                 "<coord element_id=\"12-0\" points=\"0\"/>"
                                 "</page>"
                                 "<page id=\"2\"><asset id=\"0\" url=\"\"/></page>"
                                 "</pinboard>"
                                 "</news>");
}

// Type and orientation are derived from nID alone: 2 to 6 give both attributes, while 0, 1, 7 and
// -2 give neither and still count as success. Only the pad has a code for the orientation "all".
TEST(WriteMobileNews, PinboardCodeGivesDeviceAndOrientation) {
    BerlinTime berlin;
    const struct {
        int32_t id;
        const char *start;
    } cases[] = {
        {0, "<pinboard/>"},
        {1, "<pinboard/>"},
        {2, "<pinboard type=\"pad\" orientation=\"portrait\"/>"},
        {3, "<pinboard type=\"pad\" orientation=\"landscape\"/>"},
        {4, "<pinboard type=\"phone\" orientation=\"portrait\"/>"},
        {5, "<pinboard type=\"phone\" orientation=\"landscape\"/>"},
        {6, "<pinboard type=\"pad\" orientation=\"all\"/>"},
        {7, "<pinboard/>"},
        {-2, "<pinboard/>"},
    };
    for (const auto &c : cases) {
        // A new news object for each code keeps the document at one pinboard; a shared one would
        // gather those of the earlier passes.
        VeskMobileNews news;
        VeskMobilePinboard pinboard;
        pinboard.nID = c.id;
        ASSERT_EQ(news.pinboards.Add(pinboard), 0);
        EXPECT_EQ(Written(news), kDeclaration + "<news date=\"01/01/1900 00:00:00\" currency_symbol=\"\">" +
                                     kNullRequirements + c.start + "</news>")
            << c.id;
    }
}

// Pages of an unknown code still follow inside the pinboard.
TEST(WriteMobileNews, PagesOfAPinboardWithoutKind) {
    BerlinTime berlin;
    VeskMobileNews news;
    VeskMobilePinboard pinboard;
    pinboard.nID = 7;
    VeskMobilePinboardPage page;
    page.nID = 4;
    page.asset.nUID = 3;
    page.asset.bldfilc = u"t.jpg";
    // This flag gives the type "thumbnail", as bBackground gives "background"; an asset with
    // neither flag has no type attribute.
    page.asset.bThumbnail = 1;
    ASSERT_EQ(pinboard.pages.Add(page), 0);
    ASSERT_EQ(news.pinboards.Add(pinboard), 0);
    EXPECT_EQ(Written(news), kDeclaration + "<news date=\"01/01/1900 00:00:00\" currency_symbol=\"\">" +
                                 kNullRequirements +
                                 "<pinboard><page id=\"4\"><asset id=\"3\" url=\"t.jpg\" type=\"thumbnail\"/></page>"
                                 "</pinboard></news>");
}

} // namespace writemobilenewstest
