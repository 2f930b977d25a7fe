// Document reads past the cache, document inserts with their references, and the page rows of
// documents, all through the client proxies over a demo session.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/dokData.h"
#include "datamodel/dpgData.h"
#include "datamodel/dvfData.h"
#include "datamodel/dvsData.h"
#include "datamodel/kavData.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientDpgMgr.h"
#include "managers/proxies/ClientDvsMgr.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace document_writes_test {

using demosession::BackEnd;
using demosession::S;
using demosession::W;

// Runs the document, page and spread proxies against a demo database after logging in as EDITOR.
// Changes made through a proxy are mostly checked with direct SQL, and rows changed by SQL are
// read back through a proxy, which separates what is stored from what is cached. Lists and rows
// are deliberately reused between calls, so the expected counts also show whether a call replaces
// or extends what it is given. A failed login ends SetUp with a fatal assertion, and gtest then
// skips the test body.
class DocumentWritesTest : public demosession::DemoSession {
protected:
    void SetUp() override {
        DemoSession::SetUp();
        AddConfiguration("demo", BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
    }
};

// Turns each row into "name@variant", such as "Cover@100", so that one vector comparison checks
// count, order and variant together. The casts are unchecked: the list must hold dokData objects.
std::vector<std::string> Names(const ZTObjArr &rows) {
    std::vector<std::string> out;
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        out.push_back(S(static_cast<const dokData *>(rows.GetAt(i))->dokbenc) + "@" +
                      std::to_string(static_cast<const dokData *>(rows.GetAt(i))->dokkavkeyi));
    return out;
}

TEST_F(DocumentWritesTest, DocumentsOfAnElementsProjectAndVariant) {
    ClientDokMgr documents(factory);
    ZTObjArr rows, keys;
    EXPECT_EQ(documents.LoadByElementProject(2001, rows), 0);
    EXPECT_EQ(Names(rows), (std::vector<std::string>{"Inside@100"}));
    // The list still holds "Inside" from the previous call; expecting just "Cover" shows that a
    // load replaces the contents.
    EXPECT_EQ(documents.LoadByElementProject(2000, rows), 0);
    EXPECT_EQ(Names(rows), (std::vector<std::string>{"Cover@100"}));
    EXPECT_EQ(documents.KeysByElementProject(2000, keys), 0);
    ASSERT_EQ(keys.GetCount(), 1);
    EXPECT_EQ(static_cast<const dokKeyObj *>(keys.GetAt(0))->dokkeyi, 1000);
    // An unknown element is no error: the call returns 0 and empties the list.
    EXPECT_EQ(documents.LoadByElementProject(424242, rows), 0);
    EXPECT_EQ(rows.GetCount(), 0);
}

TEST_F(DocumentWritesTest, TheFreshFlagReadsPastTheCachedRow) {
    ClientDokMgr documents(factory);
    dokData row;
    ASSERT_EQ(documents.LoadByKey(dokKeyObj(1000, 100), row, 0), 0) << log.All();
    EXPECT_EQ(S(row.dokbenc), "Cover");
    // Goes around the proxy, so the cached row is not told of the change. It has to follow the
    // first load, which puts "Cover" in the cache.
    Sql("UPDATE dok SET dokbenc = 'Renamed' WHERE dokkeyi = 1000 AND dokkavkeyi = 100");
    EXPECT_EQ(documents.LoadByKey(dokKeyObj(1000, 100), row, 0), 0);
    EXPECT_EQ(S(row.dokbenc), "Cover");
    EXPECT_EQ(documents.LoadByKey(dokKeyObj(1000, 100), row, 1), 0);
    EXPECT_EQ(S(row.dokbenc), "Renamed");
    // The fresh read leaves the cached row as it was.
    EXPECT_EQ(documents.LoadByKey(dokKeyObj(1000, 100), row, 0), 0);
    EXPECT_EQ(S(row.dokbenc), "Cover");

    for (int32_t fresh : {0, 1}) {
        // Fills the row with old content so that the checks below prove a miss clears it. Variant
        // 999 does not exist, and both the cached and the fresh path must answer 0xE000F.
        row.dokbenc = W("stale");
        EXPECT_EQ(documents.LoadByKey(dokKeyObj(1000, 999), row, fresh), 0xE000F) << fresh;
        EXPECT_EQ(row.dokkeyi, 0) << fresh;
        EXPECT_EQ(S(row.dokbenc), "") << fresh;
    }
}

TEST_F(DocumentWritesTest, TheDocumentOfAFileRowIsThatOfItsVariant) {
    // The file row names document variant 60 and variant 101 but no document, so document 1000 has
    // to be found by way of the document variant.
    Sql("INSERT INTO dvf (dvfkeyi, dvfdvakeyi, dvfkavkeyi, dvfbenc, dvfnlbc, dvfvnrs) "
        "VALUES (70, 60, 101, 'north.vdoc', '', 1)");
    ClientDokMgr documents(factory);
    for (int32_t fresh : {0, 1}) {
        dokData row;
        ASSERT_EQ(documents.LoadByFile(dvfKeyObj(70), row, fresh), 0) << log.All();
        EXPECT_EQ(row.dokkeyi, 1000);
        EXPECT_EQ(row.dokkavkeyi, 101);
        EXPECT_EQ(S(row.dokinfc), "Front pages north");
        // Reuses the row filled by the hit above, so key 0 shows that a miss clears it.
        EXPECT_EQ(documents.LoadByFile(dvfKeyObj(71), row, fresh), 0xE000F);
        EXPECT_EQ(row.dokkeyi, 0);
    }
}

TEST_F(DocumentWritesTest, InsertRefusesRowsWithoutTheirReferences) {
    ClientDokMgr documents(factory);
    struct Case {
        int32_t project, variant, templ, code;
    };
    // Each case leaves out one reference and sets the other two, which ties each code to its
    // cause: 0xE0016 for the project, 0xE0017 for the variant, 0xE0035 for the template.
    for (const Case &c : {Case{0, 100, 5, 0xE0016}, Case{10, 0, 5, 0xE0017}, Case{10, 100, 0, 0xE0035}}) {
        dokData row;
        row.dokkatkeyi = c.project;
        row.dokkavkeyi = c.variant;
        row.dokvgbkeyi = c.templ;
        row.dokbenc = W("Refused");
        EXPECT_EQ(documents.Insert(row), c.code) << c.project << "/" << c.variant << "/" << c.templ;
    }
    // A refusal must come without a row left behind, not just with an error code.
    EXPECT_EQ(Text("SELECT count(*) FROM dok WHERE dokbenc = 'Refused'"), "0");

    dokData row;
    row.dokkatkeyi = 10;
    row.dokkavkeyi = 100;
    row.dokvgbkeyi = 5;
    row.dokbenc = W("Back");
    row.doksnei = 7;
    row.doksnli = 8;
    ASSERT_EQ(documents.Insert(row), 0) << log.All();
    EXPECT_NE(row.dokkeyi, 0); // the drawn key lands in the caller's row
    ZTObjArr rows;
    // The document spans 7 to 8 and the range asked for is 7 to 9, so it lies wholly inside.
    EXPECT_EQ(documents.LoadByProjectPages(katKeyObj(10), 7, 9, rows), 0);
    ASSERT_EQ(Names(rows), (std::vector<std::string>{"Back@100"}));
    EXPECT_NE(static_cast<const dokData *>(rows.GetAt(0))->dokkeyi, 0);
}

TEST_F(DocumentWritesTest, InsertForVariantsSharesOneKeyAcrossTheVariants) {
    ClientDokMgr documents(factory);
    ZTObjArr variants;
    ASSERT_EQ(variants.Add(kavKeyObj(100)), 0);
    ASSERT_EQ(variants.Add(kavKeyObj(101)), 0);
    ZTObjArr keys;
    dokData orphan;
    orphan.dokbenc = W("No project");
    // A missing project is refused before any key is handed out, so the list stays empty for the
    // real insert.
    EXPECT_EQ(documents.InsertForVariants(orphan, variants, keys), 0xE0016);
    EXPECT_EQ(keys.GetCount(), 0);

    // The variant is left unset because the list supplies it. No template is set either, and the
    // insert still succeeds, whereas Insert answers 0xE0035 without one.
    dokData row;
    row.dokkatkeyi = 10;
    row.dokbenc = W("Flyer");
    row.doksnei = 11;
    row.doksnli = 12;
    ASSERT_EQ(documents.InsertForVariants(row, variants, keys), 0) << log.All();
    ASSERT_EQ(keys.GetCount(), 2);
    const auto *first = static_cast<const dokKeyObj *>(keys.GetAt(0));
    const auto *second = static_cast<const dokKeyObj *>(keys.GetAt(1));
    EXPECT_NE(first->dokkeyi, 0);
    EXPECT_EQ(second->dokkeyi, first->dokkeyi);
    EXPECT_EQ(first->dokkavkeyi, 100);
    EXPECT_EQ(second->dokkavkeyi, 101);
    ZTObjArr rows;
    // Searches by the number alone and so finds the rows of both variants, 100 and 101.
    EXPECT_EQ(documents.LoadByDocumentKey(first->dokkeyi, rows), 0);
    EXPECT_EQ(Names(rows).size(), 2u);

    // The same variant twice collides on the shared key: the first row stays (the caller owns
    // the transaction) and only its key is handed out, after the keys already in the list.
    dokData again(row);
    // Clears the number in the copy so that this insert draws its own and cannot collide with the
    // first flyer's rows.
    again.dokkeyi = 0;
    ZTObjArr clash;
    ASSERT_EQ(clash.Add(kavKeyObj(100)), 0);
    ASSERT_EQ(clash.Add(kavKeyObj(100)), 0);
    EXPECT_NE(documents.InsertForVariants(again, clash, keys), 0);
    // Two keys from the first insert plus the one written before the collision make three; the new
    // key is therefore at index 2.
    ASSERT_EQ(keys.GetCount(), 3);
    const int32_t drawn = static_cast<const dokKeyObj *>(keys.GetAt(2))->dokkeyi;
    EXPECT_NE(drawn, first->dokkeyi);
    EXPECT_EQ(Text("SELECT count(*) FROM dok WHERE dokkeyi = " + std::to_string(drawn)), "1");
}

TEST_F(DocumentWritesTest, UpdateWritesTheRowBack) {
    ClientDokMgr documents(factory);
    dokData row;
    // Loads the whole row first, so that the update changes one column and writes the others back
    // as they were.
    ASSERT_EQ(documents.LoadByKey(dokKeyObj(1001, 100), row, 0), 0);
    row.dokinfc = W("Inner pages, reworked");
    ASSERT_EQ(documents.Update(0, row), 0) << log.All();
    EXPECT_EQ(Text("SELECT dokinfc FROM dok WHERE dokkeyi = 1001 AND dokkavkeyi = 100"), "Inner pages, reworked");
    // Document 1000 in the same variant keeps its text, which shows that the update is confined to
    // its key.
    EXPECT_EQ(Text("SELECT dokinfc FROM dok WHERE dokkeyi = 1000 AND dokkavkeyi = 100"), "Front pages");
}

TEST_F(DocumentWritesTest, PageRowsOfADocument) {
    ClientDpgMgr pages(factory);
    dpgData orphan;
    orphan.dpgsnrs = 1;
    ZTObjArr keys;
    // Without a document key both ways of inserting are refused, and the second adds nothing to
    // the key list.
    EXPECT_EQ(pages.Insert(orphan), 0xE000F);
    EXPECT_EQ(pages.InsertAndKey(orphan, keys), 0xE000F);
    EXPECT_EQ(keys.GetCount(), 0);

    for (int16_t page : {int16_t(0), int16_t(1), int16_t(2)}) {
        dpgData row;
        row.dpgdokkeyi = 1000;
        row.dpgkavkeyi = 100;
        row.dpgsnrs = page;
        // Page 0 gets no raster, so raster 77 is on pages 1 and 2 of variant 100 and, through the
        // row added below, on page 1 of variant 101.
        row.dpgraskeyi = page == 0 ? 0 : 77;
        row.dpggrdkeyi = 5;
        ASSERT_EQ(pages.InsertAndKey(row, keys), 0) << log.All();
    }
    EXPECT_EQ(keys.GetCount(), 3);
    dpgData other;
    other.dpgdokkeyi = 1000;
    other.dpgkavkeyi = 101;
    other.dpgsnrs = 1;
    other.dpgraskeyi = 77;
    ASSERT_EQ(pages.Insert(other), 0);

    ZTObjArr rows;
    EXPECT_EQ(pages.LoadByDocument(dokKeyObj(1000, 100), rows), 0);
    EXPECT_EQ(rows.GetCount(), 3);
    // Variant 0 stands for every variant here: three pages of variant 100 and one of 101 give 4.
    // The list held three keys before, so it is replaced, not extended.
    EXPECT_EQ(pages.KeysByDocument(dokKeyObj(1000, 0), keys), 0);
    EXPECT_EQ(keys.GetCount(), 4);
    // Starts at -1 so that a count the call never wrote cannot pass for a result.
    int32_t count = -1;
    EXPECT_EQ(pages.CountByRaster(rasKeyObj(77), count), 0);
    EXPECT_EQ(count, 3);

    // Takes the raster out of the rows but keeps the rows themselves; page 1 is still found
    // afterwards, with raster 0.
    EXPECT_EQ(pages.ClearRaster(rasKeyObj(77)), 0);
    EXPECT_EQ(pages.CountByRaster(rasKeyObj(77), count), 0);
    EXPECT_EQ(count, 0);
    dpgData read;
    EXPECT_EQ(pages.LoadByKey(dpgKeyObj(1000, 100, 1), read), 0);
    EXPECT_EQ(read.dpgraskeyi, 0);
    // A missing page answers 0xE000E, not the 0xE000F given for a missing document key.
    EXPECT_EQ(pages.LoadByKey(dpgKeyObj(1000, 100, 9), read), 0xE000E);

    EXPECT_EQ(pages.ClearGrid(grdKeyObj(5)), 0);
    EXPECT_EQ(Text("SELECT count(*) FROM dpg WHERE dpggrdkeyi = 5"), "0");

    EXPECT_EQ(pages.DeleteByDocument(dokKeyObj(0, 100)), 0xE000F);
    // Does not empty the document: of the three rows of variant 100, two are still there
    // afterwards. They go through LoadByDocument and DeleteMany below.
    EXPECT_EQ(pages.DeleteByDocument(dokKeyObj(1000, 100)), 0);
    EXPECT_EQ(Text("SELECT count(*) FROM dpg WHERE dpgdokkeyi = 1000 AND dpgkavkeyi = 100"), "2");
    EXPECT_EQ(pages.LoadByDocument(dokKeyObj(1000, 100), rows), 0);
    EXPECT_EQ(pages.DeleteMany(rows), 0);
    // The row left over is page 1 of variant 101, which neither delete touches.
    EXPECT_EQ(Text("SELECT count(*) FROM dpg WHERE dpgdokkeyi = 1000"), "1");
}

TEST_F(DocumentWritesTest, SpreadsOfADocumentVariant) {
    ClientDvsMgr spreads(factory);
    int32_t key = -1;
    std::vector<int32_t> made;
    for (int16_t spread : {int16_t(1), int16_t(2)}) {
        dvsData row;
        row.dvsdvakeyi = 60;
        row.dvskavkeyi = 101;
        row.dvsspns = spread;
        ASSERT_EQ(spreads.InsertGetKey(row, key), 0) << log.All();
        EXPECT_NE(key, 0);
        made.push_back(key);
    }
    // Both rows share document variant and variant and differ in the spread, yet each gets a key
    // of its own.
    EXPECT_NE(made[0], made[1]);

    dvsData row;
    EXPECT_EQ(spreads.LoadBySpread(dvaKeyObj(60), kavKeyObj(101), 2, row), 0);
    EXPECT_EQ(row.dvskeyi, made[1]);
    // A spread that is not found returns 0 with a cleared row, so a caller has to test dvskeyi and
    // cannot rely on the return code.
    EXPECT_EQ(spreads.LoadBySpread(dvaKeyObj(60), kavKeyObj(100), 2, row), 0);
    EXPECT_EQ(row.dvskeyi, 0);

    EXPECT_EQ(spreads.LoadByKey(dvsKeyObj(made[0]), row), 0);
    EXPECT_EQ(row.dvsspns, 1);
    row.dvsvnrs = 4;
    EXPECT_EQ(spreads.Update(0, row), 0);
    EXPECT_EQ(Text("SELECT dvsvnrs FROM dvs WHERE dvskeyi = " + std::to_string(made[0])), "4");

    ZTObjArr rows;
    EXPECT_EQ(spreads.LoadByDocVariant(dvaKeyObj(60), rows), 0);
    // Has to be fatal, because the next check reads index 0. Spread 1 is expected first.
    ASSERT_EQ(rows.GetCount(), 2);
    EXPECT_EQ(static_cast<const dvsData *>(rows.GetAt(0))->dvsspns, 1);
    EXPECT_EQ(spreads.DeleteMany(rows), 0);
    // The list still holds the two deleted rows, so a count of 0 shows both that they are gone and
    // that the load emptied it.
    EXPECT_EQ(spreads.LoadByDocVariant(dvaKeyObj(60), rows), 0);
    EXPECT_EQ(rows.GetCount(), 0);
}

} // namespace document_writes_test
