// An asset made into an asset component: the row the image gives and the project variant the
// component gets from the document's project type and the rights.
#include "base/core/container/LBArray2.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "modules/compcmds/CmdPutImageIntoDoc.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <string>

namespace image_place_test {

// Checks two helpers of the image command that need no command object, document or database.
// MakeComponentRow fills a komData row for an asset, and ComponentVariant picks the project
// variant key it belongs to. Each test walks a table of cases and reports a failure under the
// case's name.
TEST(ImageComponentRowTest, TheRowIsAnAssetOfTheImageNamedFreeOfTheElementsComponents) {
    LBArray2 taken;
    ASSERT_EQ(taken.Add(ZTWString(u"Pears.jpg"), 1), 0);
    struct Case {
        const char *name;
        const char16_t *imageName;
        int32_t placed;
        std::string rowName;
    };
    const Case cases[] = {
        {"a free name, placed", u"Apples.jpg", 1, "Apples.jpg"},
        {"a taken name gets a number", u"Pears.jpg", 1, "Pears.jpg_1"},
        {"no name, no position: made only", u"", 0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        komData row;
        // Both keys start non-zero, so the zeros expected below prove that the call overwrites
        // them instead of leaving what the row held before.
        row.komkeyi = 5;
        row.komkavkeyi = 7;
        CmdPutImageIntoDoc::MakeComponentRow(4711, proKeyObj(11100101, 11100011), ZTWString(c.imageName), taken,
                                             c.placed, row);
        EXPECT_EQ(row.komkeyi, 0);
        EXPECT_EQ(row.komtyps, 3);
        EXPECT_EQ(row.komlf1i, 4711);
        EXPECT_EQ(row.komprokeyi, 11100101);
        EXPECT_EQ(row.komkavkeyi, 0);
        EXPECT_EQ(row.komplas, c.placed);
        EXPECT_EQ(testsupport::Narrow(row.kombezc), c.rowName);
    }
}

// A result of 0 means global. With 11100011 as the document's variant, the flags 1, 1, 1 give 0,
// while 1, 1, 0 and 1, 0, 1 both fall back to 11100011.
TEST(ImageComponentRowTest, AComponentIsGlobalOnlyWhereTheRightsAllowGlobalComponents) {
    struct Case {
        const char *name;
        int32_t typed, granted, global, variant;
    };
    const Case cases[] = {
        {"no project type", 0, 0, 0, 0},
        {"granted and global allowed", 1, 1, 1, 0},
        {"granted, no global components", 1, 1, 0, 11100011},
        {"not granted", 1, 0, 1, 11100011},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CmdPutImageIntoDoc::ComponentVariant(c.typed, c.granted, c.global, 11100011), c.variant) << c.name;
}

} // namespace image_place_test
