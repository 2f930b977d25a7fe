// A deleted document template takes its page-layout hierarchies (master type 2, detail type 10)
// with their nodes and assignments along; its object rights (obz type 3), rights of other object
// types under the same number, hierarchies of other masters and a neighbouring template's rows
// stay.
#include "datamodel/vgbData.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "tests/managers/objects/DomainDoubles.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace doc_template_delete_rights_test {

constexpr int32_t kDeleted = 11900600, kNeighbour = 11900700;

class DocTemplateDeleteRightsTest : public domaindoubles::DomainSession {
protected:
    void SetUp() override {
        DomainSession::SetUp();
        if (HasFatalFailure())
            return;
        Populate(kDeleted);
        Populate(kNeighbour);
    }

    // Template t with a page layout, rights of a user and of a workgroup, a page-layout
    // hierarchy of two nodes with an assignment of the page layout, and under the same number a
    // catalogue right and a hierarchy of another master type.
    void Populate(int32_t t) {
        const auto k = [t](int32_t offset) { return std::to_string(t + offset); };
        const std::string T = k(0);
        Sql("INSERT INTO vgb (vgbkeyi, vgbktykeyi, vgbcltkeyi, vgbbezc, vgbvnrs, vgbbenc, vgbspes) VALUES (" + T +
            ", 1, 0, 'Rights template', 1, NULL, 0)");
        Sql("INSERT INTO ras (raskeyi, rasvgbkeyi, rasbezc, rasvnrs, rasszls, rastyps) VALUES (" + k(50) + ", " + T +
            ", 'Page', 1, 2, 0)");
        Sql("INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc, obzrolkeyi, obzflgi) VALUES (" +
            T + ", 3, 0, 0, 'EDITOR', 0, 1)");
        Sql("INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc, obzrolkeyi, obzflgi) VALUES (" +
            T + ", 3, 0, 3, NULL, 0, 2)");
        Sql("INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc, obzrolkeyi, obzflgi) VALUES (" +
            T + ", 2, 0, 0, 'EDITOR', 0, 1)");
        Sql("INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi) VALUES (" +
            k(60) + ", 0, 0, 'Pages', " + T + ", 2, 10, 0)");
        Sql("INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi) VALUES (" +
            k(61) + ", 0, " + k(60) + ", 'Spreads', " + T + ", 2, 10, 0)");
        Sql("INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohznums, ohzafgs) VALUES (" + k(61) +
            ", 0, " + k(50) + ", 10, 1, 0)");
        Sql("INSERT INTO hir (hirkeyi, hirvarkeyi, hirhirkeyi, hirbezc, hirmaskeyi, hirmtys, hirdtys, hirnumi) VALUES (" +
            k(70) + ", 0, 0, 'Other master', " + T + ", 130, 10, 0)");
        Sql("INSERT INTO ohz (ohzhirkeyi, ohzvarkeyi, ohzobjkeyi, ohztyps, ohznums, ohzafgs) VALUES (" + k(70) +
            ", 0, " + k(50) + ", 10, 1, 0)");
    }

    // The rows of template t's number, by what they are.
    std::map<std::string, std::string> RowsOf(int32_t t) {
        const std::string T = std::to_string(t), low = std::to_string(t + 60), high = std::to_string(t + 69);
        return {
            {"template rights", Text("SELECT COUNT(*) FROM obz WHERE obztyps = 3 AND obzobjkeyi = " + T)},
            {"catalogue right", Text("SELECT COUNT(*) FROM obz WHERE obztyps = 2 AND obzobjkeyi = " + T)},
            {"page-layout nodes",
             Text("SELECT COUNT(*) FROM hir WHERE hirmaskeyi = " + T + " AND hirmtys = 2 AND hirdtys = 10")},
            {"their assignments", Text("SELECT COUNT(*) FROM ohz WHERE ohzhirkeyi BETWEEN " + low + " AND " + high)},
            {"other master", Text("SELECT COUNT(*) FROM hir WHERE hirmaskeyi = " + T + " AND hirmtys = 130")},
            {"its assignment", Text("SELECT COUNT(*) FROM ohz WHERE ohzhirkeyi = " + std::to_string(t + 70))},
        };
    }
};

TEST_F(DocTemplateDeleteRightsTest, PageLayoutHierarchiesGoWithTheTemplateAndItsRightsStay) {
    const std::map<std::string, std::string> populated = {
        {"template rights", "2"},   {"catalogue right", "1"}, {"page-layout nodes", "2"},
        {"their assignments", "1"}, {"other master", "1"},    {"its assignment", "1"},
    };
    ASSERT_EQ(RowsOf(kDeleted), populated);

    ASSERT_EQ(DocTemplateMgr(factory).DeleteTemplate(vgbKeyObj(kDeleted)), 0) << log.All();
    const std::map<std::string, std::string> left = {
        {"template rights", "2"},   {"catalogue right", "1"}, {"page-layout nodes", "0"},
        {"their assignments", "0"}, {"other master", "1"},    {"its assignment", "1"},
    };
    EXPECT_EQ(RowsOf(kDeleted), left);
    EXPECT_EQ(RowsOf(kNeighbour), populated);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM vgb WHERE vgbkeyi = " + std::to_string(kDeleted)), "0");
}

// A failure after the hierarchies were deleted brings them back with the rest.
TEST_F(DocTemplateDeleteRightsTest, RollbackKeepsRightsAndHierarchies) {
    const std::map<std::string, std::string> before = RowsOf(kDeleted);
    // The template row is deleted after the hierarchies; its deletion fails.
    Sql("CREATE TRIGGER keep_vgb BEFORE DELETE ON vgb BEGIN SELECT RAISE(ABORT, 'kept'); END");
    EXPECT_NE(DocTemplateMgr(factory).DeleteTemplate(vgbKeyObj(kDeleted)), 0);
    Sql("DROP TRIGGER keep_vgb");
    EXPECT_EQ(RowsOf(kDeleted), before);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM vgb WHERE vgbkeyi = " + std::to_string(kDeleted)), "1");
}

} // namespace doc_template_delete_rights_test
