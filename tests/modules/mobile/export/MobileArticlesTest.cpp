/*
 * Checks how MobileExporter::BuildArticles turns the prices of an article into nodes of a
 * VeskMobileElement. The fixture changes the demo database by SQL and then logs in. The test calls
 * BuildArticles three times on the same element, each time through a new MobileExporter, so what
 * adds up between the calls is held in the element and not in the exporter. Articles flattens the
 * nodes into text, so that one comparison covers keys, prices and properties.
 */
#include "modules/mobile/export/MobileExportContext.h"
#include "modules/mobile/export/MobileExporter.h"

#include "datamodel/artData.h"
#include "datamodel/lanData.h"
#include "datamodel/mobile/VeskMobileModel.h"
#include "tests/support/DemoSession.h"
#include "tests/support/TestText.h"
#include "tests/support/TextApp.h"

#include <gtest/gtest.h>

#include <string>

namespace mobilearticlestest {

using testsupport::Narrow;

// The demo's crocus (article 8200060 in variant 8200030) with two prices, its fields marked for
// the mobile export in the copy before the login.
class MobileArticlesTest : public demosession::DemoSession {
protected:
    void SetUp() override {
        DemoSession::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function; without this check
        // the statements below would run on a session that was not set up.
        if (HasFatalFailure())
            return;
        Sql("UPDATE fdf SET fdfflgi = 64 WHERE fdfobjkeyi = 8200001 AND fdffldc = 'prsvf1c'");
        // The third value is fdftyps and the last is fdfflgi: 64 lets a field out and 0 holds it
        // back, so Hidden is missing from the expected text. For these article fields type 6 means
        // an amount in hundredths, which turns the 1250 stored for Size into 12.50.
        for (const char *f : {"'artbezc', 'Article', 1, 64", "'artvf1c', 'Size', 6, 64", "'artvf2c', 'Hidden', 1, 0"})
            Sql(std::string("INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfbezc, fdftyps, fdfflgi) VALUES "
                            "(8200001, 1, ") +
                f + ")");
        Sql("UPDATE art SET artvf1c = '1250', artvf2c = 'internal' WHERE artkeyi = 8200060");
        Sql("UPDATE prs SET prsvf2c = '1,999' WHERE prsartkeyi = 8200060 AND prsnums = 1");
        Sql("UPDATE prs SET prsvf2c = '2499' WHERE prsartkeyi = 8200060 AND prsnums = 4");
        // The same flag decides here: Deposit goes out, its 25 written as 0.25, while Stock with
        // the flag 0 stays out although it has a value.
        Sql("INSERT INTO fty (ftykeyi, ftyktykeyi, ftybezc, ftytyps, ftyflgi) VALUES (8299001, 0, 'Deposit', 6, 64)");
        Sql("INSERT INTO fty (ftykeyi, ftyktykeyi, ftybezc, ftytyps, ftyflgi) VALUES (8299002, 0, 'Stock', 1, 0)");
        Sql("INSERT INTO afl (aflartkeyi, aflkavkeyi, aflftykeyi, aflfldc, aflnums) VALUES (8200060, 8200030, 8299001, "
            "'25', 1)");
        Sql("INSERT INTO afl (aflartkeyi, aflkavkeyi, aflftykeyi, aflfldc, aflnums) VALUES (8200060, 8200030, 8299002, "
            "'400', 1)");
        AddConfiguration("demo", demosession::BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
    }
};

std::string Articles(const VeskMobileElement &node) {
    std::string out;
    for (int32_t i = 0; i < node.articles.GetCount(); ++i) {
        // The cast is unchecked, so the list must hold VeskMobileArticle objects.
        const auto &a = *static_cast<const VeskMobileArticle *>(node.articles.GetAt(i));
        out += std::to_string(a.nUID) + " " + std::to_string(a.artkeyi) + "-" + std::to_string(a.artkavkeyi) + "-" +
               std::to_string(a.artprsnums) + " " + Narrow(a.artbezc) + " " + Narrow(a.artprsc) + " [" +
               Narrow(a.artrecprsc) + "]";
        for (int32_t p = 0; p < a.properties.GetCount(); ++p) {
            const auto &property = *static_cast<const VeskMobileProperty *>(a.properties.GetAt(p));
            out += " " + Narrow(property.name) + "=" + Narrow(property.value);
        }
        out += "\n";
    }
    return out;
}

TEST_F(MobileArticlesTest, OneNodePerPriceWithAmountsFromHundredths) {
    testsupport::GlobalTextApp app(factory);
    MobileExportContext context;
    context.PriceRecommendedField = ZTString("prsvf2c");
    VeskMobileElement node;
    ASSERT_EQ(MobileExporter(&app).BuildArticles(artKeyObj(8200060, 8200030), 12, context, lanKeyObj(0), node), 0)
        << log.All();
    // The id is the article key times 100 plus the price number: 8200060 * 100 + 1 = 820006001.
    // The reference joins the article key, the 12 passed in and the price number. The comma in the
    // stored recommended price does not count as a decimal point, so 1,999 is read as 1999
    // hundredths and gives 19.99.
    EXPECT_EQ(Articles(node), "820006001 8200060-12-1 Crocus 1.99 [19.99] Name=Crocus Size=12.50 Deposit=0.25 "
                              "Pack=10 bulbs\n"
                              "820006004 8200060-12-4 Crocus 8.99 [24.99] Name=Crocus Size=12.50 Deposit=0.25 "
                              "Pack=50 bulbs\n");
    // The element's article reference is the first article node's.
    EXPECT_EQ(Narrow(node.proartc), "8200060-12-1");

    // A second article appends its nodes and leaves the reference; without a configured column
    // of the price row there is no recommended price.
    context.PriceRecommendedField = ZTString("artvf1c");
    ASSERT_EQ(MobileExporter(&app).BuildArticles(artKeyObj(8200061, 8200030), 12, context, lanKeyObj(0), node), 0)
        << log.All();
    ASSERT_EQ(node.articles.GetCount(), 4);
    EXPECT_EQ(Narrow(static_cast<const VeskMobileArticle *>(node.articles.GetAt(2))->artrecprsc), "");
    EXPECT_EQ(Narrow(node.proartc), "8200060-12-1");
    // A null article key is no error: the call returns 0 and the four nodes stay as they are.
    EXPECT_EQ(MobileExporter(&app).BuildArticles(artKeyObj(0, 0), 12, context, lanKeyObj(0), node), 0);
    EXPECT_EQ(node.articles.GetCount(), 4);
}

} // namespace mobilearticlestest
