#include "modules/mobile/export/MobileExporter.h"

#include "base/core/string/ZTWString.h"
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
    ASSERT_EQ(exporter.GetShopPath(entry, 102, path), 0) << log.All();
    EXPECT_EQ(testsupport::Narrow(path), "12-31-57");
    entry.shokeyi = 12;
    entry.shoshokeyi = 0;
    ASSERT_EQ(exporter.GetShopPath(entry, 102, path), 0);
    EXPECT_EQ(testsupport::Narrow(path), "12");
    // A parent found under neither key.
    entry.shokeyi = 90;
    entry.shoshokeyi = 99;
    EXPECT_EQ(exporter.GetShopPath(entry, 102, path), 0xE0070);
}

} // namespace mobileshoppathtest
