// The price reduction in the edition that has it, on a copy of the demo database: an element
// whose main price is reduced by 31 per cent with the levels 30,60 takes the second band, and its
// reduced-price component gets that band's template inside its stored layout, keeping its box
// name and its right edge.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/value/ZTBinary.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "datamodel/vgbData.h"
#include "host/values/layout/IxBoxInImpl.h"
#include "host/values/layout/IxLayObjInImpl.h"
#include "host/values/text/IxStoryInImpl.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxHostKind.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxSessionSettings.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/objects/Document.h"
#include "modules/components/HWPriceReduction.h"
#include "tests/support/DemoSession.h"
#include "tests/support/SqliteFile.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

namespace price_reduction_demo_test {

// The flyer's template and variant, its element "Fruit stand" (main price: article 18902002,
// number 1), and the rows this test adds: a layout-object category, its two templates and the
// element's component.
constexpr int32_t kTemplate = 7700001, kVariant = 18900200, kFruitStand = 18901000;
constexpr int32_t kCategory = 17300001, kUpTo30 = 17300011, kUpTo60 = 17300012, kLabel = 17300021;
constexpr int32_t kPoint = 65536;

class PriceReductionDemoTest : public demosession::DemoSession {
protected:
    void SetUp() override {
        DemoSession::SetUp();
        if (HasFatalFailure())
            return;
        Sql("UPDATE cnf SET cnfvalc = 'Harnwold' WHERE cnfnamc = 'VESK' AND cnfsecc = 'Admin' AND cnftagc = "
            "'Customer';");
        for (const auto &[key, value] : {std::pair<const char *, const char *>{"Categories", "Reduced price"},
                                         {"Reduced price_Levels", "30,60"},
                                         {"Reduced price_AlignRight", "1"},
                                         {"Reduced price_Level1_Template", "Up to 30"},
                                         {"Reduced price_Level2_Template", "Up to 60"}})
            Sql(std::string("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', "
                            "'HarnwoldPriceReduction', '") +
                key + "', '" + value + "');");
        Sql("INSERT INTO rak (rakkeyi, rakktykeyi, rakbezc, rakvnrs, raktyps, rakbrei, rakhoei, rakflgi) VALUES (" +
            std::to_string(kCategory) + ", 7700001, 'Reduced price', 1, 2, 100, 20, 0);");
        Sql(Template(kUpTo30, "Up to 30", 100));
        Sql(Template(kUpTo60, "Up to 60", 110));
        Sql("INSERT INTO kom (komkeyi, komkavkeyi, komprokeyi, komkypkeyi, komrakkeyi, kombezc, komvnrs, komtyps, "
            "komlf1i, komordi, kompoxi, kompoyi, komwidi, komheii, komsnrs, kompfls, kombfls) VALUES (" +
            std::to_string(kLabel) + ", " + std::to_string(kVariant) + ", " + std::to_string(kFruitStand) + ", " +
            std::to_string(kUpTo30) + ", " + std::to_string(kCategory) + ", 'Saving', 2, 2, 0, 1, " +
            std::to_string(200 * kPoint) + ", 0, " + std::to_string(100 * kPoint) + ", " + std::to_string(20 * kPoint) +
            ", 0, 0, 0);");
        Sql("UPDATE prs SET prsvf4c = '31' WHERE prsartkeyi = 18902002 AND prskavkeyi = 18900200 AND prsnums = 1;");
        AddConfiguration("demo", demosession::BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
    }

    void TearDown() override {
        if (stand)
            ZTDiscard(DocumentMgr(factory).UnloadElementDocument(proKeyObj(kFruitStand, kVariant)),
                      "the session ends next");
        DemoSession::TearDown();
    }

    static std::string Template(int32_t key, const char *name, int32_t width) {
        return "INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypbezc, kyptyps, kypvnrs, kypflgi, "
               "kypwidi, kypheii) VALUES (" +
               std::to_string(key) + ", 0, " + std::to_string(kTemplate) + ", " + std::to_string(kCategory) + ", '" +
               name + "', 2, 1, 0, " + std::to_string(width * kPoint) + ", " + std::to_string(20 * kPoint) + ");";
    }

    // The template's stored layout, a blob row of kind 1 as the template maker writes it.
    void StoreTemplateLayout(int32_t key, const ZTBinary &bytes) {
        testsupport::sqlitefile::Use file(m_file.c_str());
        ASSERT_NE(file.Db(), nullptr);
        sqlite3_stmt *st = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(file.Db(),
                                     "INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi, bloblob) VALUES (?1, 1, 0, ?2)",
                                     -1, &st, nullptr),
                  SQLITE_OK);
        sqlite3_bind_int(st, 1, key);
        sqlite3_bind_blob(st, 2, bytes.GetData(), static_cast<int>(bytes.GetSize()), SQLITE_TRANSIENT);
        EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
        sqlite3_finalize(st);
    }

    // A layout of one picture box of the width given, named so.
    void Layout(double width, const char16_t *name, ZTBinary &bytes, int32_t &checksum) {
        IxLayObj layout(IxHostKind::Host);
        ASSERT_NE(layout.GetData(), nullptr);
        IxBox box(IxHostKind::Host);
        ASSERT_EQ(box.SetShape(ZTRealRect(0.0, 0.0, width, 20.0), 2, 1), 0);
        box.SetName(ZTWString(name));
        ASSERT_EQ(layout.AddBox(box), 0);
        ASSERT_EQ(ClientBlobMgr(factory).WriteObject(*layout.GetData(), bytes), 0) << log.All();
        checksum = static_cast<int32_t>(layout.GetData()->GetChecksum());
    }

    Document *stand = nullptr;
    testsupport::ScopedSetting<int32_t> hostKind{IxSettings().hostKind, IxHostKind::Host};
    testsupport::ScopedSlot<IxImplFamily<IIxLayObj>> layObjs{IxLayObjHostSlot, IxLayObjInImplFamily};
    testsupport::ScopedSlot<IxImplFamily<IIxStory>> stories{IxStoryHostSlot, IxStoryInImplFamily};
    testsupport::ScopedSlot<IxImplFamily<IIxBox>> boxes{IxBoxHostSlot, IxBoxInImplFamily};
};

TEST_F(PriceReductionDemoTest, AReductionOf31TakesTheSecondBandsTemplateKeepingNameAndRightEdge) {
    ZTBinary stored, wider;
    int32_t storedSum = 0, widerSum = 0;
    ASSERT_NO_FATAL_FAILURE(Layout(100.0, u"Price box", stored, storedSum));
    ASSERT_NO_FATAL_FAILURE(Layout(110.0, u"Template box", wider, widerSum));
    ASSERT_NO_FATAL_FAILURE(StoreTemplateLayout(kUpTo60, wider));
    // The element's components, as an element document loads them.
    ASSERT_EQ(DocumentMgr(factory).LoadElementDocument(vgbKeyObj(kTemplate), proKeyObj(kFruitStand, kVariant), nullptr,
                                                       &stand, 2, 63),
              0)
        << log.All();
    ClientComponentMgr components(factory);
    LComponent *label = components.FindComponent(komKeyObj(kLabel, kVariant), 0);
    ASSERT_NE(label, nullptr) << log.All();
    ASSERT_EQ(label->WriteLayoutBlob(stored, storedSum, 0), 0) << log.All();

    HWPriceReduction reduction(nullptr, factory);
    ZTKeyArr categories;
    ASSERT_EQ(reduction.GetCategoryKeys(ktyKeyObj(7700001), categories), 0) << log.All();
    ASSERT_EQ(categories.GetCount(), 1);
    EXPECT_EQ(categories.GetAt(0), kCategory);
    ASSERT_EQ(reduction.GetBands().GetCount(), 2) << "the level 100 added has no template";

    ASSERT_EQ(reduction.ApplyToElement(proKeyObj(kFruitStand, kVariant), vgbKeyObj(kTemplate)), 0) << log.All();
    const komData &row = label->GetData();
    EXPECT_EQ(row.komkypkeyi, kUpTo60);
    EXPECT_EQ(row.komwidi, 110 * kPoint);
    EXPECT_EQ(row.kompoxi, 200 * kPoint - 655360) << "the right edge stays where it was";
    EXPECT_EQ(row.komvnrs, 3);
    IxLayObj now(IxHostKind::Host);
    ASSERT_NE(now.GetData(), nullptr);
    ASSERT_EQ(label->LoadLayoutBlob(*now.GetData()), 0) << log.All();
    ASSERT_EQ(now.CountPageItems(-1), 1);
    IxBox box(IxHostKind::Host);
    ASSERT_EQ(now.GetPageItemAt(0, box), 0);
    EXPECT_EQ(box.GetName().Compare(u"Price box"), 0) << "the component's box keeps its name";
    ZTRealRect bounds;
    now.GetBounds(bounds);
    EXPECT_NEAR(bounds.right - bounds.left, 110.0, 0.01) << "the template's layout";

    // Already on the band's template: nothing is written again.
    ASSERT_EQ(reduction.ApplyToElement(proKeyObj(kFruitStand, kVariant), vgbKeyObj(kTemplate)), 0) << log.All();
    EXPECT_EQ(label->GetData().komvnrs, 3);
}

} // namespace price_reduction_demo_test
