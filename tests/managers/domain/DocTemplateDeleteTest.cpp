// Deleting a document template on the demo database: every row that hangs off it goes but the
// placement-rule and component assignments, a neighbouring template's rows stay, a lock of another
// user or a document using the template refuses the deletion, and a failing statement leaves the
// template complete.
#include "datamodel/vgbData.h"
#include "managers/proxies/ClientVgbMgr.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace doc_template_delete_test {

// Two templates with the same set of rows; every key of a template's rows lies in its own band,
// so a row is counted for a template when its column below lies in the band.
constexpr int32_t kDeleted = 11500000;
constexpr int32_t kNeighbour = 11500100;
constexpr int32_t kBand = 100;

// table -> the column whose value places a row in a template's band
const std::map<std::string, std::string> kTableColumns = {
    {"vgb", "vgbkeyi"},    {"kyp", "kypkeyi"},    {"thi", "thikeyi"},    {"raf", "rafkeyi"},
    {"rkp", "rkpkeyi"},    {"rkr", "rkrrkpkeyi"}, {"ras", "raskeyi"},    {"rfp", "rfpraskeyi"},
    {"hir", "hirkeyi"},    {"ohz", "ohzobjkeyi"}, {"bvw", "bvwobjkeyi"}, {"blo", "bloobjkeyi"},
    {"thn", "thnobjkeyi"}, {"plf", "plfmaskeyi"}, {"pvg", "pvgvgbkeyi"}, {"stl", "stlkeyi"},
    {"tbf", "tbfkeyi"},    {"tvd", "tvdvgbkeyi"}, {"roz", "rozmaskeyi"}, {"tcz", "tczcobkeyi"},
};

class DocTemplateDeleteTest : public domaindoubles::DomainSession {
protected:
    void SetUp() override {
        DomainSession::SetUp();
        if (HasFatalFailure())
            return;
        Populate(kDeleted);
        Populate(kNeighbour);
    }

    // A template t with a component template, a folder, an element layout with two category
    // assignments (one without component template) and their placement rules, a page layout with
    // a field, a hierarchy of component templates, image usages, blobs, thumbnails, placeholder
    // rows, styles, table formats, variant data and a component's assignment to the component
    // template.
    void Populate(int32_t t) {
        const auto k = [t](int32_t offset) { return std::to_string(t + offset); };
        const std::string T = k(0), kyp = k(10), thi = k(20), raf = k(30), rkp = k(40), rkp0 = k(41), ras = k(50),
                          hir = k(60), stl = k(70), tbf = k(80);
        Sql("INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes) VALUES (" + T +
            ", 1, 0, 'Doomed', 1, NULL, 0)");
        Sql("INSERT INTO thi (thikeyi, thivgbkeyi, thithikeyi, thibezc) VALUES (" + thi + ", " + T + ", 0, 'Folder')");
        Sql("INSERT INTO kyp (kypkeyi, kypkvtkeyi, kypvgbkeyi, kyprakkeyi, kypthikeyi, kypbezc, kyptyps) VALUES (" +
            kyp + ", 0, " + T + ", 0, " + thi + ", 'Box', 0)");
        Sql("INSERT INTO raf (rafkeyi, rafvgbkeyi, rafrszkeyi, rafbezc, rafvnrs, rafbrei, rafhoei) VALUES (" + raf +
            ", " + T + ", 0, 'Layout', 1, 10, 10)");
        for (const auto &[key, comp] : {std::pair{rkp, kyp}, std::pair{rkp0, std::string("0")}})
            Sql("INSERT INTO rkp (rkpkeyi, rkprafkeyi, rkprakkeyi, rkpkypkeyi, rkpnums, rkppoxi, rkppoyi) VALUES (" +
                key + ", " + raf + ", 0, " + comp + ", 1, 0, 0)");
        Sql("INSERT INTO rkr (rkrrkpkeyi, rkrtyps, rkrrefi) VALUES (" + rkp + ", 1, 5)");
        Sql("INSERT INTO ras (raskeyi, rasvgbkeyi, rasbezc, rasvnrs, rasszls, rastyps) VALUES (" + ras + ", " + T +
            ", 'Page', 1, 2, 0)");
        Sql("INSERT INTO rfp (rfpraskeyi, rfprfns, rfprafkeyi, rfpdepkeyi, rfppoxi, rfppoyi, rfpsnrs) VALUES (" + ras +
            ", 1, " + raf + ", 0, 0, 0, 1)");
        Sql("INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi) "
            "VALUES (" +
            hir + ", 0, 0, 'Tree', " + T + ", 2, 4, 0)");
        Sql("INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohznums, ohzafgs) VALUES (" + hir + ", 0, " +
            kyp + ", 4, 1, 0)");
        Sql("INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohznums, ohzafgs) VALUES (" + k(61) +
            ", 0, " + T + ", 17, 1, 0)");
        for (const std::string &values : {kyp + ", 1", T + ", 3"})
            Sql("INSERT INTO bvw (bvwobjkeyi, bvwtyps, bvwkavkeyi, bvwbldkeyi) VALUES (" + values + ", 0, 0)");
        for (const std::string &values : {kyp + ", 1", kyp + ", 6", kyp + ", 9", rkp + ", 8", T + ", 0"})
            Sql("INSERT INTO blo (bloobjkeyi, blotyps, blokavkeyi) VALUES (" + values + ", 0)");
        for (const std::string &values : {kyp + ", 4", rkp + ", 7"})
            Sql("INSERT INTO thn (thnobjkeyi, thntyps, thnkavkeyi) VALUES (" + values + ", 0)");
        for (const std::string &values : {"3, " + kyp, "1, " + T})
            Sql("INSERT INTO plf (plfmtys, plfmaskeyi, plftyps, plfftykeyi) VALUES (" + values + ", 1, 0)");
        Sql("INSERT INTO pvg (pvgvgbkeyi, pvgkvtkeyi, pvgfldc) VALUES (" + T + ", 0, 'Price')");
        Sql("INSERT INTO stl (stlkeyi, stlkvtkeyi, stlvgbkeyi) VALUES (" + stl + ", 0, " + T + ")");
        Sql("INSERT INTO tbf (tbfkeyi, tbfkvtkeyi, tbfvgbkeyi, tbftbmkeyi, tbfbezc) VALUES (" + tbf + ", 0, " + T +
            ", 0, 'Grid')");
        Sql("INSERT INTO tvd (tvdvgbkeyi, tvdkvtkeyi) VALUES (" + T + ", 0)");
        // Placement rules of both category assignments, and a component assigned to the
        // component template.
        Sql("INSERT INTO roz (rozmaskeyi, rozmtys, rozprukeyi, rozobjkeyi, rozvarkeyi) VALUES (" + rkp + ", 410, 0, " +
            kyp + ", 0), (" + rkp0 + ", 411, 0, 0, 0)");
        Sql("INSERT INTO tcz (tczcobkeyi, tcztyps, tczvarkeyi, tcztobkeyi) VALUES (" + kyp + ", 320, 0, " + k(90) +
            ")");
    }

    // The rows of each table that lie in the template's band.
    std::map<std::string, int> RowsOf(int32_t t) {
        std::map<std::string, int> out;
        for (const auto &[table, column] : kTableColumns)
            out[table] = std::stoi(Text("SELECT COUNT(*) FROM " + table + " WHERE " + column + " BETWEEN " +
                                        std::to_string(t) + " AND " + std::to_string(t + kBand - 1)));
        return out;
    }

    int32_t Delete(int32_t t) { return DocTemplateMgr(factory).DeleteTemplate(vgbKeyObj(t)); }
};

// After the deletion no row of the template is left but its placement-rule assignments and the
// component's assignment to the component template, which the deletion does not reach; the
// neighbour keeps all of its rows, and a second deletion finds nothing and succeeds.
TEST_F(DocTemplateDeleteTest, DeletesEveryRowOfTheTemplateAndNothingElse) {
    const std::map<std::string, int> before = RowsOf(kDeleted);
    const std::map<std::string, int> expected = {
        {"vgb", 1}, {"kyp", 1}, {"thi", 1}, {"raf", 1}, {"rkp", 2}, {"rkr", 1}, {"ras", 1}, {"rfp", 1}, {"hir", 1},
        {"ohz", 2}, {"bvw", 2}, {"blo", 5}, {"thn", 2}, {"plf", 2}, {"pvg", 1}, {"stl", 1}, {"tbf", 1}, {"tvd", 1},
        {"roz", 2}, {"tcz", 1},
    };
    ASSERT_EQ(before, expected);
    const std::string treeAssignment = "SELECT COUNT(*) FROM ohz WHERE ohzhirkeyi = " + std::to_string(kDeleted + 60);
    ASSERT_EQ(Text(treeAssignment), "1");

    // Read once, so the session caches the row.
    vgbData row;
    ASSERT_EQ(ClientVgbMgr(factory).LoadByKey(vgbKeyObj(kDeleted), row), 0);

    ASSERT_EQ(Delete(kDeleted), 0) << log.All();
    EXPECT_EQ(ClientVgbMgr(factory).LoadByKey(vgbKeyObj(kDeleted), row), VESKNGERR_VGB_NOT_IN_DB);
    const std::map<std::string, int> kept = {{"roz", 2}, {"tcz", 1}};
    for (const auto &[table, count] : RowsOf(kDeleted))
        EXPECT_EQ(count, kept.count(table) ? kept.at(table) : 0) << table;
    EXPECT_EQ(Text(treeAssignment), "0");
    EXPECT_EQ(RowsOf(kNeighbour), expected);
    // Rows of the demo's own templates are untouched too.
    EXPECT_EQ(Text("SELECT COUNT(*) FROM vgb WHERE vgbkeyi IN (20, 21, 22)"), "3");
    EXPECT_EQ(Delete(kDeleted), 0);
}

// A lock of another user or a document or variant laid out with the template refuses the
// deletion with its code and deletes nothing; the login user's own lock does not.
TEST_F(DocTemplateDeleteTest, LockOfAnotherUserOrDocumentsUsingTheTemplateRefuse) {
    const std::string T = std::to_string(kDeleted);
    const struct {
        const char *what;
        std::string setup;
        std::string undo;
        int32_t rc;
    } cases[] = {
        {"locked by another user", "UPDATE vgb SET vgbbenc = 'LAYOUT' WHERE vgbkeyi = " + T,
         "UPDATE vgb SET vgbbenc = NULL WHERE vgbkeyi = " + T, VESKNGERR_VGB_LOCKED},
        {"a document uses it",
         "INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokbenc, doksnei, doksnli, dokvnrs, dokvgbkeyi) "
         "VALUES (11500500, 100, 10, 'User', 1, 1, 1, " +
             T + ")",
         "DELETE FROM dok WHERE dokkeyi = 11500500", VESKNGERR_VGB_IN_USE},
        {"a document variant uses it",
         "INSERT INTO dva (dvakeyi, dvadokkeyi, dvakavkeyi, dvabezc, dvavgbkeyi) VALUES (11500501, 1000, 100, "
         "'Other layout', " +
             T + ")",
         "DELETE FROM dva WHERE dvakeyi = 11500501", VESKNGERR_VGB_IN_USE},
    };
    const std::map<std::string, int> before = RowsOf(kDeleted);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        Sql(c.setup);
        EXPECT_EQ(Delete(kDeleted), c.rc);
        EXPECT_EQ(RowsOf(kDeleted), before);
        Sql(c.undo);
    }
    Sql("UPDATE vgb SET vgbbenc = 'EDITOR' WHERE vgbkeyi = " + T);
    EXPECT_EQ(Delete(kDeleted), 0) << log.All();
    EXPECT_EQ(RowsOf(kDeleted)["vgb"], 0);
}

// A statement that fails late (its table is gone) rolls back every deletion before it.
TEST_F(DocTemplateDeleteTest, FailingStatementLeavesTheTemplateComplete) {
    const std::map<std::string, int> before = RowsOf(kDeleted);
    Sql("ALTER TABLE tbf RENAME TO tbf_away");
    EXPECT_NE(Delete(kDeleted), 0);
    Sql("ALTER TABLE tbf_away RENAME TO tbf");
    EXPECT_EQ(RowsOf(kDeleted), before);
}

} // namespace doc_template_delete_test
