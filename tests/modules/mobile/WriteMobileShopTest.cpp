/*
 * Checks the XML of the mobile shop, in which the tree of VeskMobileShopLevel nodes comes first,
 * written depth first, and the element list follows it. Two tests compare the whole document that
 * Written returns, one calls WriteMobileShopLevel on a writer that is already open, and one looks
 * at the error code of an output that cannot be stored. Level builds the nodes, and a node gets
 * its children before it is added to its parent.
 */
#include "modules/mobile/MobileShopWriters.h"

#include "base/core/object/ZTErrors.h"
#include "base/io/xml/ZTUTF8XMLStringWriter.h"
#include "datamodel/mobile/VeskMobileElement.h"
#include "datamodel/mobile/VeskMobileShop.h"
#include "datamodel/mobile/VeskMobileShopLevel.h"
#include "tests/modules/mobile/MobileWriterTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace writemobileshoptest {

using namespace mobiletest;

// key becomes the id attribute and element the element_id. An element of 0 leaves element_id out,
// while a negative one is written, as the -4 of level 112 shows.
VeskMobileShopLevel Level(int32_t key, const char16_t *name, int32_t element) {
    VeskMobileShopLevel level;
    level.shokeyi = key;
    level.shobezc = name;
    level.shoprokeyi = element;
    return level;
}

std::string Written(const VeskMobileShop &shop) {
    return WrittenBy(WriteMobileShop, shop);
}

// The element_list tag is written even when there are no elements, whereas missing levels leave no
// trace in the document.
TEST(WriteMobileShop, EmptyShopHoldsOnlyTheElementList) {
    BerlinTime berlin;
    VeskMobileShop shop;
    EXPECT_EQ(Written(shop), kDeclaration + "<shop date=\"01/01/1900 00:00:00\"><element_list/></shop>");
}

TEST(WriteMobileShop, LevelTreeDepthFirstThenTheElements) {
    BerlinTime berlin;
    VeskMobileShop shop;
    shop._aExportDate = Local(2013, 7, 5, 14, 7, 9);
    VeskMobileShopLevel women = Level(1, u"Damen", 0);
    // This level has children and an element of its own, so its element_id 700 and the two nested
    // levels must appear together.
    VeskMobileShopLevel jackets = Level(11, u"Jacken", 700);
    ASSERT_EQ(jackets.levels.Add(Level(111, u"Winter & Herbst", 0)), 0);
    ASSERT_EQ(jackets.levels.Add(Level(112, u"Fr\u00FChling", -4)), 0);
    ASSERT_EQ(women.levels.Add(jackets), 0);
    ASSERT_EQ(shop.levels.Add(women), 0);
    ASSERT_EQ(shop.levels.Add(Level(2, u"Herren", 0)), 0);
    VeskMobileElement element;
    element.prokeyi = 700;
    element.prokvtkeyi = 5;
    element.protitc = u"Jacke";
    ASSERT_EQ(element.assets.Add(Asset(9, u"j.jpg", 0, 1)), 0);
    ASSERT_EQ(shop.elements.Add(element), 0);

    EXPECT_EQ(Written(shop), kDeclaration + "<shop date=\"05/07/2013 12:07:09\">"
                                            "<level id=\"1\" name=\"Damen\">"
                                            "<level id=\"11\" name=\"Jacken\" element_id=\"700\">"
                                            "<level id=\"111\" name=\"Winter &amp; Herbst\"/>"
                                            "<level id=\"112\" name=\"Fr\xC3\xBChling\" element_id=\"-4\"/>"
                                            "</level>"
                                            "</level>"
                                            "<level id=\"2\" name=\"Herren\"/>"
                                            "<element_list>"
                                            "<element id=\"700-5\" title=\"Jacke\" subtitle=\"\" details-string=\"\""
                                            " flasharticle=\"\" department_ids=\"\"><asset id=\"9\" url=\"j.jpg\"/>"
                                            "</element>"
                                            "</element_list>"
                                            "</shop>");
}

// A level written on its own ends every level it opened.
TEST(WriteMobileShop, OneLevelOnAnOpenWriter) {
    VeskMobileShopLevel top = Level(1, u"a", 0);
    VeskMobileShopLevel middle = Level(2, u"b", 0);
    ASSERT_EQ(middle.levels.Add(Level(3, u"c", 0)), 0);
    ASSERT_EQ(top.levels.Add(middle), 0);
    // Writing into a string bypasses the file and its XML declaration, so the expected text starts
    // at the outer tag. If the level function left one of its tags open, the end of "outer" would
    // not match the open element and would fail.
    ZTString text;
    ZTUTF8XMLStringWriter output(text);
    ZTXMLWriter writer(&output);
    ASSERT_EQ(writer.StartElement("outer"), 0);
    ASSERT_EQ(WriteMobileShopLevel(top, writer), 0);
    ASSERT_EQ(writer.EndElement("outer"), 0);
    EXPECT_EQ(
        std::string(text.GetText(), text.GetLength()),
        "<outer><level id=\"1\" name=\"a\"><level id=\"2\" name=\"b\"><level id=\"3\" name=\"c\"/></level></level>"
        "</outer>");
}

TEST(WriteMobileShop, FailingOutputIsReported) {
    BerlinTime berlin;
    VeskMobileShop shop;
    VeskMobileShopLevel level = Level(1, u"", 0);
    level.shobezc = ZTWString(std::u16string(4000, u'x').c_str());
    // Twenty names of 4000 characters make at least 80,000 bytes of output. /dev/full is a Linux
    // device that refuses each write for lack of space, and that error has to come back through
    // the level tree as the result of WriteMobileShop.
    for (int i = 0; i < 20; ++i)
        ASSERT_EQ(shop.levels.Add(level), 0);
    EXPECT_EQ(WriteMobileShop(shop, testsupport::PathOf("/dev/full")), ZTErr::FILE_DISKFULL);
}

} // namespace writemobileshoptest
