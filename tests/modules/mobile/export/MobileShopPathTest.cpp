/*
 * Checks two questions that MobileExporter answers about shop entries: the path of keys from the
 * root to an entry, and the catalogue variants an entry covers. The fixture adds a chain of three
 * entries to the demo database before it logs in, and the tests fill the entries they pass by
 * hand.
 */
#include "modules/mobile/export/MobileExporter.h"

#include "base/core/string/ZTWString.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/kavData.h"
#include "datamodel/shoData.h"
#include "tests/support/DemoSession.h"
#include "tests/support/TestText.h"
#include "tests/support/TextApp.h"

#include <gtest/gtest.h>

#include <string>

namespace mobileshoppathtest {

// Shop entries 12, 31 (found only in variant 102) and 57 below each other, added to the copy.
class MobileShopPathTest : public demosession::DemoSession {
protected:
    void SetUp() override {
        DemoSession::SetUp();
        if (HasFatalFailure())
            return;
        // The third value is the parent's key: 57 hangs below 31, and 31 below 12, whose parent 0
        // ends the chain.
        for (const char *row : {"12, 0, 0, 'Garden'", "31, 102, 12, 'Tools'", "57, 0, 31, 'Spades'"})
            Sql(std::string("INSERT INTO sho (shokeyi, shovarkeyi, shoshokeyi, shobezc, shomaskeyi, shomtys, shonumi, "
                            "shogfgs) VALUES (") +
                row + ", 0, 0, 0, 0)");
        AddConfiguration("demo", demosession::BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
    }
};

TEST_F(MobileShopPathTest, KeysFromTheRootDownToTheEntry) {
    testsupport::TextApp app(factory);
    MobileExporter exporter(&app);
    shoData entry;
    entry.shokeyi = 57;
    entry.shoshokeyi = 31;
    ZTWString path;
    // Entry 57 names parent 31, which is stored under variant 102; that one names 12, which is
    // stored under variant 0. The keys are joined from the root: "12-31-57".
    ASSERT_EQ(exporter.GetShopPath(entry, 102, path), 0) << log.All();
    EXPECT_EQ(testsupport::Narrow(path), "12-31-57");
    entry.shokeyi = 12;
    entry.shoshokeyi = 0;
    ASSERT_EQ(exporter.GetShopPath(entry, 102, path), 0);
    EXPECT_EQ(testsupport::Narrow(path), "12");
    // A parent found under neither key.
    entry.shokeyi = 90;
    entry.shoshokeyi = 99;
    // The entry's own key 90 is not in the table either, but the call fails on the missing parent
    // 99.
    EXPECT_EQ(exporter.GetShopPath(entry, 102, path), 0xE0070);
}

TEST_F(MobileShopPathTest, TheVariantsAnEntryCovers) {
    testsupport::TextApp app(factory);
    MobileExporter exporter(&app);
    const struct {
        int32_t variant, master;
        int16_t masterType;
        const char *variants;
    } cases[] = {
        {5, 1, 100, "102 "},    // the flyer type's variants of variant type 5
        {101, 10, 130, "101 "}, // the entry's own catalogue variant
        {0, 1, 100, ""},        // no variant: none
        {5, 1, 7, ""},          // another master: none
    };
    for (const auto &c : cases) {
        shoData entry;
        entry.shokeyi = 12;
        entry.shovarkeyi = c.variant;
        entry.shomaskeyi = c.master;
        entry.shomtys = c.masterType;
        // A fresh list for each case, so keys of an earlier case cannot show up in a later one.
        ZTObjArr variants;
        ASSERT_EQ(exporter.GetShopVariants(entry, variants), 0) << log.All();
        std::string keys;
        // A blank follows each key, which is why the expected texts end in one and an empty list
        // gives an empty string.
        for (int32_t i = 0; i < variants.GetCount(); ++i)
            keys += std::to_string(static_cast<const kavKeyObj *>(variants.GetAt(i))->kavkeyi) + " ";
        EXPECT_EQ(keys, c.variants) << c.masterType << "/" << c.variant;
    }
}

} // namespace mobileshoppathtest
