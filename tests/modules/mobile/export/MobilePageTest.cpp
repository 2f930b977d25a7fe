/*
 * Runs MobileExporter::BuildPageOfDocument against a changed copy of the demo database and
 * compares the resulting page as text. SetUp writes the rows first, then logs in and loads the
 * document, and fills the dok and dvf records that the call takes. Build flattens the page and the
 * caller's type list into one string with '|' between its parts, and the test cuts that string up
 * while it varies the context's settings.
 */
#include "modules/mobile/export/MobileExportContext.h"
#include "modules/mobile/export/MobileExporter.h"

#include "base/core/container/ZTKeyArr.h"
#include "datamodel/dokData.h"
#include "datamodel/dvfData.h"
#include "datamodel/lanData.h"
#include "datamodel/mobile/VeskMobileModel.h"
#include "managers/objects/Document.h"
#include "managers/proxies/DocumentMgr.h"
#include "tests/support/DemoSession.h"
#include "tests/support/TestText.h"
#include "tests/support/TextApp.h"

#include <gtest/gtest.h>

#include <string>

namespace mobilepagetest {

using testsupport::Narrow;

// The demo's cover (document 1000 in variant 101 of project 10, file version 600, version 3;
// pages 1 and 2) whose equivalents at level 0 are South (type 5) and itself (North, type 3 in
// the copy); two document fields and one page field, one of them not marked for the export.
class MobilePageTest : public demosession::DemoSession {
protected:
    void SetUp() override {
        DemoSession::SetUp();
        // A fatal assertion leaves just the function it stands in, so without this check the
        // statements below would run against a database that was not set up.
        if (HasFatalFailure())
            return;
        Sql("UPDATE kav SET kavkvtkeyi = 3 WHERE kavkeyi = 101");
        Sql("UPDATE dok SET dokvf3c = 'Spring', dokvf5c = 'hidden' WHERE dokkeyi = 1000 AND dokkavkeyi = 101");
        // Takes out earlier definitions of the three fields, so that the rows inserted next are
        // the ones that decide.
        Sql("DELETE FROM fdf WHERE fdfobjkeyi = 1 AND fdfmtys = 0 AND fdffldc IN ('dokvf3c', 'dokvf5c', 'dpgvf2c')");
        // The last number goes into fdfflgi: 64 for the two fields expected among the page's
        // properties, 0 for the one expected to be left out.
        for (const char *f : {"'dokvf3c', 'Season', 1, 64", "'dokvf5c', 'Internal', 1, 0", "'dpgvf2c', 'Theme', 1, 64"})
            Sql(std::string("INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfbezc, fdftyps, fdfflgi) VALUES (1, 0, ") +
                f + ")");
        Sql("INSERT INTO dpg (dpgdokkeyi, dpgkavkeyi, dpgsnrs, dpggrdkeyi, dpgraskeyi, dpgspns, dpgspos, dpgvf1c, "
            "dpgvf2c, dpgvf3c) VALUES (1000, 101, 1, 0, 0, 1, 1, '', 'calm', '')");
        // Variant 102 is written before 101, yet the page lists the types as "3 5"; the caller's
        // list gets 5 alone, without the document's own type.
        for (const char *variant : {"102", "101"})
            Sql(std::string("INSERT INTO dve (dvedokkeyi, dvekavkeyi, dvekvekeyi, dvelvls) VALUES (1000, 101, ") +
                variant + ", 0)");
        AddConfiguration("demo", demosession::BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
        ASSERT_EQ(DocumentMgr(factory).LoadDocumentModel(dvfKeyObj(600)), 0) << log.All();
        document = DocumentMgr(factory).FindDocument(dvfKeyObj(600));
        ASSERT_NE(document, nullptr);
        dok.dokkeyi = 1000;
        dok.dokkavkeyi = 101;
        // Pages 1 and 2 are the range over which the page field is repeated, hence Theme_page1 and
        // Theme_page2 in the result.
        dok.doksnei = 1;
        dok.doksnli = 2;
        dok.dokvf3c = testsupport::W("Spring");
        dvf.dvfkeyi = 600;
        dvf.dvfvnrs = 3;
    }
    // The result reads "code key/page/type [title] [types] caller: types | properties | assets",
    // with "/t" after a thumbnail. The tests find the first '|' for the head and the last one for
    // the assets.
    std::string Build(VeskMobilePage &page, ZTKeyArr &types) {
        testsupport::TextApp app(factory);
        const int32_t rc =
            MobileExporter(&app).BuildPageOfDocument(*document, context, dok, dvf, lanKeyObj(0), page, types);
        std::string out = std::to_string(rc) + " " + std::to_string(page.dvfkeyi) + "/" +
                          std::to_string(page.doksnei) + "/" + std::to_string(page.dokkvtkeyi) + " [" +
                          Narrow(page.dokbezc) + "] [" + Narrow(page.dokkvtlistc) + "] caller:";
        for (int32_t i = 0; i < types.GetCount(); ++i)
            out += " " + std::to_string(types.GetAt(i));
        out += " |";
        for (int32_t i = 0; i < page.properties.GetCount(); ++i) {
            const auto &p = *static_cast<const VeskMobileProperty *>(page.properties.GetAt(i));
            out += " " + Narrow(p.name) + "=" + Narrow(p.value);
        }
        out += " |";
        for (int32_t i = 0; i < page.assets.GetCount(); ++i) {
            const auto &a = *static_cast<const VeskMobileAsset *>(page.assets.GetAt(i));
            out += " " + Narrow(a.bldfilc) + (a.bThumbnail ? "/t" : "");
        }
        return out;
    }

    Document *document = nullptr;
    MobileExportContext context;
    dokData dok;
    dvfData dvf;
};

TEST_F(MobilePageTest, KeysTitleVariantTypesFieldsAndFileNames) {
    VeskMobilePage page;
    ZTKeyArr types;
    context.PageTitleField = ZTString("dokvf3c");
    context.ExportJpg = 1;
    const std::string built = Build(page, types);
    EXPECT_EQ(built.substr(0, built.find('|')), "0 600/1/3 [Spring] [3 5] caller: 5 ") << built;
    // The marked document field, the marked page field once per page; the unmarked one not.
    EXPECT_NE(built.find("| Season=Spring Theme_page1= Theme_page2=calm |"), std::string::npos) << built;
    // The names are put together from the file version key 600 and the version number 3. The
    // thumbnail comes last, and with ExportJpg set the picture stands before it.
    EXPECT_EQ(built.substr(built.rfind('|')), "| page-600-3.jpg page-600-3-thumb.jpg/t") << built;

    // A title setting without "dok", then only the thumbnail, then both outputs.
    context.PageTitleField = ZTString("prokey");
    context.ExportJpg = 0;
    // The same page object is filled again. That the full asset list is now one thumbnail shows
    // that the earlier assets were dropped and not added to.
    const std::string thumbOnly = Build(page, types);
    EXPECT_NE(thumbOnly.find("[] [3 5]"), std::string::npos) << thumbOnly;
    EXPECT_EQ(thumbOnly.substr(thumbOnly.rfind('|')), "| page-600-3-thumb.jpg/t");
    context.ExportJpg = context.ExportPdf = 1;
    const std::string both = Build(page, types);
    EXPECT_EQ(both.substr(both.rfind('|')), "| page-600-3.jpg page-600-3.pdf page-600-3-thumb.jpg/t");
}

} // namespace mobilepagetest
