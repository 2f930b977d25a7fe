/*
 * Runs ReadMobileShop on XML texts handed over as shop.xml and checks both its return code and the
 * VeskMobileShop it fills. Whole models are compared through Tree, for the round trip and for
 * failed reads, while the nesting test walks the levels itself. A successful read replaces what
 * the shop held; a failed one leaves it untouched.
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

namespace read_mobile_shop_test {

using mobileread::MobileFiles;
using mobiletext::Tree;

class ReadMobileShopTest : public MobileFiles {
protected:
    static std::string ShopOf(const std::string &content) {
        return std::string(mobilesample::kDeclaration) + "<shop date=\"01/01/1900 00:00:00\">" + content + "</shop>";
    }
};

TEST_F(ReadMobileShopTest, TheWrittenTextReadsBackIntoTheShopItCameFrom) {
    VeskMobileShop shop;
    shop._aExportDate = mobilesample::Local(2013, 3, 3, 3, 3, 3);
    // This level and the date above must be gone after the read, so the comparison fails if the
    // reader appends to old content.
    ASSERT_EQ(shop.levels.Add(mobilesample::Level(77, "stale", 0)), 0);
    ASSERT_EQ(ReadMobileShop(File("shop.xml", mobilesample::ShopText()), shop), 0);
    EXPECT_EQ(Tree(shop), Tree(mobilesample::Shop()));
}

TEST_F(ReadMobileShopTest, LevelsNestAsDeepAsTheFileAndElementIdsDefaultToZero) {
    VeskMobileShop shop;
    // "x9" is not a number and gives 0, "-4" is kept, and level 3 has no element_id at all. The
    // unknown note inside a level is skipped without an error.
    ASSERT_EQ(ReadMobileShop(File("shop.xml", ShopOf("<level id=\"1\" name=\"a\" element_id=\"x9\"><note/>"
                                                     "<level id=\"2\" element_id=\"-4\"><level id=\"3\"/></level>"
                                                     "</level>")),
                             shop),
              0);
    ASSERT_EQ(shop.levels.GetCount(), 1);
    const auto *level = static_cast<const VeskMobileShopLevel *>(shop.levels.GetAt(0));
    const int32_t expected[][2] = {{1, 0}, {2, -4}, {3, 0}};
    for (const auto &e : expected) {
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->shokeyi, e[0]);
        EXPECT_EQ(level->shoprokeyi, e[1]);
        // Any child count other than one gives null, which stops the next round before it is
        // dereferenced. After level 3 null is the expected end.
        level =
            level->levels.GetCount() == 1 ? static_cast<const VeskMobileShopLevel *>(level->levels.GetAt(0)) : nullptr;
    }
    EXPECT_EQ(level, nullptr);
}

TEST_F(ReadMobileShopTest, AFileThatFailsLeavesTheShopAsItWas) {
    const std::pair<std::string, int32_t> cases[] = {
        {std::string(mobilesample::kDeclaration) + "<news/>", ZTErr::XML_TAGUNKNOWN},
        {ShopOf("<element_list><element id=\"1-1\"><property name=\"n\" value=\"v\"><level id=\"1\"/></property>"
                "</element></element_list>"),
         ZTErr::XML_TAGUNKNOWN},
        {ShopOf("<level id=\"1\">"), ZTErr::XML_FATALERROR},
        {ShopOf("<level id=\"1\"><?pi here?></level>"), ZTErr::XML_PROCINSTUNEXP},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.first);
        // A filled shop per case, so that a partly applied read would show.
        VeskMobileShop shop = mobilesample::Shop();
        EXPECT_EQ(ReadMobileShop(File("shop.xml", c.first), shop), c.second);
        EXPECT_EQ(Tree(shop), Tree(mobilesample::Shop()));
    }
}

} // namespace read_mobile_shop_test
