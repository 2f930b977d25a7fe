// Article tagging: the delete statement of every scope mode and the tags shared with an article
// (recording cursor); on the stand-in Oracle client the tags an attribute's value gives, kept in
// line when the value changes, copied into the variants of a scope, and the configuration that
// names an attribute without field type.
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/aflData.h"
#include "datamodel/artData.h"
#include "datamodel/gozData.h"
#include "datamodel/gtaData.h"
#include "managers/config/VariantScopes.h"
#include "managers/sql/SimpleGozMgr.h"
#include "managers/sql/SimpleGtaMgr.h"
#include "managers/sql/SqlVariantScopes.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/sql/SqlClassesDatabase.h"
#include "tests/managers/support/RecordingCursor.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace article_tagging_test {

using mgrtest::RecordingCursor;
using mgrtest::Reply;
using mgrtest::Row;

constexpr const char *kHead = "DELETE /*+ INDEX(goz pk_goz) */ FROM goz WHERE gozgtakeyi IN ( SELECT /*+ Ordered "
                              "INDEX(fty pk_fty) INDEX(gta gta_i2) */ gtakeyi FROM fty, gta WHERE ftykeyi = :1 AND "
                              "gtatagc = ftybezc ) AND gozobjkeyi = :2 AND goztyps = :3";

TEST(ArticleTaggingTest, DeleteByFieldTypeInEveryScopeMode) {
    struct Case {
        int32_t mode;
        std::string tail;
    };
    const std::vector<Case> cases = {
        {0, " AND gozvarkeyi = :4"},
        {1, ""},
        {2,
         " AND gozvarkeyi IN ( SELECT /*+ Ordered INDEX(v1 pk_kav) INDEX(v2 kav_i2) */ v2.kavkeyi FROM kav v1, kav v2 "
         "WHERE v1.kavkeyi = :4 AND v2.kavkatkeyi = v1.kavkatkeyi )"},
        {6,
         " AND gozvarkeyi IN ( SELECT /*+ INDEX(v1 kavkvtkeyi_FK) */ kavkeyi FROM kav v1 WHERE kavkvtkeyi IN ( SELECT "
         "/*+ Ordered INDEX(v2 pk_kav) INDEX(t1 pk_kvt) INDEX(t2 kvtcltkeyi_FK) */ t2.kvtkeyi FROM kav v2, kvt t1, kvt "
         "t2 WHERE v2.kavkeyi = :4 AND t1.kvtkeyi = v2.kavkvtkeyi AND t2.kvtcltkeyi = t1.kvtcltkeyi ) )"},
        {9, " AND gozvarkeyi = :4"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        RecordingCursor recording;
        SimpleGozMgr mgr(&recording, nullptr);
        ASSERT_EQ(mgr.DeleteAttributeTags(aflKeyObj(10, 7, 31), c.mode), 0);
        ASSERT_EQ(recording.statements.size(), 1u);
        EXPECT_EQ(recording.statements[0].sql, kHead + c.tail);
        std::vector<std::string> binds = {"int 31", "int 10", "short 210"};
        if (c.mode != 1)
            binds.push_back("int 7");
        EXPECT_EQ(recording.statements[0].binds, binds);
    }
}

TEST(ArticleTaggingTest, SharedTagsKeepOnlyOtherObjects) {
    RecordingCursor recording;
    recording.Queue(Reply{{Row{int64_t{3}, int64_t{0}, int64_t{140}, int64_t{7}},
                           Row{int64_t{3}, int64_t{99}, int64_t{140}, int64_t{7}},
                           Row{int64_t{4}, int64_t{98}, int64_t{150}, int64_t{7}}}});
    SimpleGozMgr mgr(&recording, nullptr);
    ZTObjArr keys;
    keys.Add(gozKeyObj(1, 1, 1, 1));
    ASSERT_EQ(mgr.LoadByArticleTags(artKeyObj(10, 7), keys), 0);
    EXPECT_EQ(
        recording.statements[0].sql,
        " SELECT /*+ Ordered */ g2.gozgtakeyi, g2.gozobjkeyi, g2.goztyps, g2.gozvarkeyi FROM goz g1, goz g2 WHERE "
        "g1.gozobjkeyi = :1 AND g1.gozvarkeyi = :2 AND g1.goztyps = :3 AND g2.gozgtakeyi = g1.gozgtakeyi AND "
        "g2.goztyps = :4");
    EXPECT_EQ(recording.statements[0].binds, (std::vector<std::string>{"int 10", "int 7", "short 210", "short 140"}));
    ASSERT_EQ(keys.GetCount(), 1);
    EXPECT_TRUE(keys.GetAt(0)->IsEqual(gozKeyObj(3, 99, 140, 7)));
}

TEST(ArticleTaggingTest, TagsOfAnObjectNeedItsKeyAndType) {
    RecordingCursor recording;
    SimpleGtaMgr mgr(&recording, nullptr);
    ZTObjArr rows;
    rows.Add(gtaData());
    EXPECT_EQ(mgr.LoadByObject(5, 7, 0, rows), 0);
    EXPECT_EQ(mgr.LoadByObject(0, 7, 210, rows), 0);
    EXPECT_EQ(rows.GetCount(), 0);
    EXPECT_TRUE(recording.statements.empty());
    ASSERT_EQ(mgr.LoadByObject(5, 7, 210, rows), 0);
    ASSERT_EQ(recording.statements.size(), 1u);
    EXPECT_EQ(recording.statements[0].binds, (std::vector<std::string>{"int 5", "int 7", "short 210"}));
}

class ArticleTaggingDatabaseTest : public sqlclasses_db::SqlClassesDatabase {
protected:
    void SetUp() override {
        sqlclasses_db::SqlClassesDatabase::SetUp();
        if (HasFatalFailure())
            return;
        Setting("Attributes", "Colour, Size");
        Setting("Delimiter", ";");
        Sql("INSERT INTO fty (ftykeyi, ftyktykeyi, ftytyps, ftybezc) VALUES (31, 12, 0, 'Colour'), (32, 12, 0, "
            "'Size'), "
            "(33, 12, 0, 'Weight')");
        // One project with the variants 7 and 8, another with variant 9.
        Sql("INSERT INTO kat (katkeyi, katktykeyi, katspes) VALUES (1, 12, 0), (2, 12, 0)");
        Sql("INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi) VALUES (7, 1, 4), (8, 1, 5), (9, 2, 4)");
    }
    void Setting(const char *tag, const char *value) {
        Sql(std::string("INSERT INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'ArticleTagging', '") +
            tag + "', '" + value + "')");
    }
    aflData Attribute(int32_t variant, int32_t fieldType, const char16_t *value) {
        aflData row;
        row.aflartkeyi = 10;
        row.aflkavkeyi = variant;
        row.aflftykeyi = fieldType;
        row.aflfldc = ZTWString(value);
        return row;
    }
    // The tag values of the article in the variant, sorted.
    std::string Tags(int32_t variant) {
        std::string out;
        for (const char *value : {"blue", "green", "red"})
            if (Count("SELECT COUNT(*) FROM goz, gta WHERE gozgtakeyi = gtakeyi AND gozobjkeyi = 10 AND goztyps = 210 "
                      "AND gozvarkeyi = " +
                      std::to_string(variant) + " AND gtavalc = '" + value + "'") > 0)
                out += std::string(value) + " ";
        return out;
    }

    ZTObjHashTable cache{101};
};

TEST_F(ArticleTaggingDatabaseTest, TagsFollowTheAttributeValue) {
    SimpleGozMgr mgr(cursor.get(), &cache);
    // No tagging attribute: nothing touched.
    ASSERT_EQ(mgr.UpdateAttributeTags(Attribute(7, 33, u"heavy"), 0), 0) << m_log.All();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM gta"), 0);

    ASSERT_EQ(mgr.UpdateAttributeTags(Attribute(7, 31, u"red;green"), 0), 0) << m_log.All();
    EXPECT_EQ(Tags(7), "green red ");
    ASSERT_EQ(mgr.UpdateAttributeTags(Attribute(7, 31, u"red;blue;red"), 0), 0) << m_log.All();
    EXPECT_EQ(Tags(7), "blue red ");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM gta WHERE gtatagc = 'Colour'"), 3);
    EXPECT_EQ(Tags(8), "");

    // Adding an empty value changes nothing; updating to it removes every tag of the name.
    ASSERT_EQ(mgr.AddAttributeTags(Attribute(7, 31, u""), 0), 0);
    EXPECT_EQ(Tags(7), "blue red ");
    ASSERT_EQ(mgr.UpdateAttributeTags(Attribute(7, 31, u""), 0), 0);
    EXPECT_EQ(Tags(7), "");
}

TEST_F(ArticleTaggingDatabaseTest, TagsReachTheVariantsOfTheScope) {
    SimpleGozMgr mgr(cursor.get(), &cache);
    // The article has the attribute in variants 7 and 8 (one project) and 9 (another).
    for (int32_t variant : {7, 8, 9}) {
        aflData row = Attribute(variant, 31, u"red");
        Put(row);
    }
    ASSERT_EQ(mgr.UpdateAttributeTags(Attribute(7, 31, u"red"), 2), 0) << m_log.All();
    EXPECT_EQ(Tags(7), "red ");
    EXPECT_EQ(Tags(8), "red ");
    EXPECT_EQ(Tags(9), "");
    // Once more: the assignments exist, nothing is added twice.
    ASSERT_EQ(mgr.AddAttributeTags(Attribute(8, 31, u"red"), 2), 0) << m_log.All();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM goz"), 2);

    // Shared with an object of type 140 in the article's variant.
    Sql("INSERT INTO goz (gozgtakeyi, gozobjkeyi, goztyps, gozvarkeyi) SELECT gtakeyi, 99, 140, 7 FROM gta");
    ZTObjArr shared;
    ASSERT_EQ(mgr.LoadByArticleTags(artKeyObj(10, 7), shared), 0);
    ASSERT_EQ(shared.GetCount(), 1);
    EXPECT_EQ(static_cast<const gozKeyObj *>(shared.GetAt(0))->gozobjkeyi, 99);

    ASSERT_EQ(mgr.DeleteAttributeTags(aflKeyObj(10, 7, 31), 0), 0);
    EXPECT_EQ(Tags(7), "");
    EXPECT_EQ(Tags(8), "red ");
    ASSERT_EQ(mgr.DeleteAttributeTags(Attribute(7, 31, u"red"), 2), 0);
    EXPECT_EQ(Tags(8), "");
}

// The modes whose copies keep to projects in the states scopes reach: every variant, and the
// variants of the same variant type.
TEST_F(ArticleTaggingDatabaseTest, CopiesKeepToProjectsInScopedStates) {
    Sql("INSERT INTO kat (katkeyi, katktykeyi, katspes) VALUES (3, 12, 2)");
    Sql("INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi) VALUES (10, 3, 4)");
    for (int32_t variant : {7, 8, 9, 10}) {
        aflData row = Attribute(variant, 31, u"red");
        Put(row);
    }
    SimpleGozMgr mgr(cursor.get(), &cache);
    testsupport::ScopedSlot scopes(SqlVariantScopesSlot);
    EXPECT_EQ(mgr.UpdateAttributeTags(Attribute(7, 31, u"red"), 1), ZTErr::SQL_NOTIMPL);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM goz"), 0);

    scopes.Fill(RegistryVariantScopes);
    // Variant type 4: variants 7 and 9; variant 10 has it too, in a project of state 2.
    ASSERT_EQ(mgr.UpdateAttributeTags(Attribute(7, 31, u"red"), 3), 0) << m_log.All();
    EXPECT_EQ(Tags(7) + Tags(8) + Tags(9) + Tags(10), "red red ");
    EXPECT_EQ(Tags(9), "red ");
    ASSERT_EQ(mgr.UpdateAttributeTags(Attribute(8, 31, u"red"), 1), 0) << m_log.All();
    EXPECT_EQ(Tags(8), "red ");
    EXPECT_EQ(Tags(10), "");
    // The delete of mode 1 reaches every variant, whatever its project's state.
    Sql("INSERT INTO goz (gozgtakeyi, gozobjkeyi, goztyps, gozvarkeyi) SELECT gtakeyi, 10, 210, 10 FROM gta");
    ASSERT_EQ(mgr.UpdateAttributeTags(Attribute(7, 31, u""), 1), 0) << m_log.All();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM goz"), 0);
}

// Modes beyond the scope table write in the attribute's own variant, inserts and deletes alike.
TEST_F(ArticleTaggingDatabaseTest, UnknownScopeModesKeepToTheOwnVariant) {
    SimpleGozMgr mgr(cursor.get(), &cache);
    for (int32_t variant : {7, 8}) {
        aflData row = Attribute(variant, 31, u"red");
        Put(row);
    }
    ASSERT_EQ(mgr.UpdateAttributeTags(Attribute(7, 31, u"red"), 9), 0) << m_log.All();
    ASSERT_EQ(mgr.UpdateAttributeTags(Attribute(8, 31, u"red"), -1), 0) << m_log.All();
    EXPECT_EQ(Tags(7), "red ");
    EXPECT_EQ(Tags(8), "red ");
    ASSERT_EQ(mgr.UpdateAttributeTags(Attribute(7, 31, u"blue"), 12), 0) << m_log.All();
    EXPECT_EQ(Tags(7), "blue ");
    EXPECT_EQ(Tags(8), "red ");
}

TEST_F(ArticleTaggingDatabaseTest, AnAttributeWithoutFieldTypeIsReportedOnce) {
    Sql("UPDATE cnf SET cnfvalc = 'Colour, Shade ,Tint' WHERE cnftagc = 'Attributes'");
    SimpleGozMgr cached(cursor.get(), &cache);
    ASSERT_EQ(cached.UpdateAttributeTags(Attribute(7, 31, u"red"), 0), VESKNGERR_FTY_NOT_IN_DB);
    ZTString detail;
    ASSERT_NE(SubErrHand::GetInstance(), nullptr);
    SubErrHand::GetInstance()->GetErrorText(VESKNGERR_FTY_NOT_IN_DB, detail);
    EXPECT_EQ(std::string(detail.GetText(), detail.GetLength()), "ftybezc = \"Shade\", \"Tint\" )");
    EXPECT_EQ(Tags(7), "");
    // The list was kept: the attributes found are tagged from now on.
    ASSERT_EQ(cached.UpdateAttributeTags(Attribute(7, 31, u"red"), 0), 0);
    EXPECT_EQ(Tags(7), "red ");
    // Without the cache the list is read for every write, and every write is refused.
    SimpleGozMgr uncached(cursor.get(), nullptr);
    EXPECT_EQ(uncached.UpdateAttributeTags(Attribute(7, 31, u"blue"), 0), VESKNGERR_FTY_NOT_IN_DB);
    EXPECT_EQ(uncached.UpdateAttributeTags(Attribute(7, 31, u"blue"), 0), VESKNGERR_FTY_NOT_IN_DB);
    EXPECT_EQ(Tags(7), "red ");
}

} // namespace article_tagging_test
