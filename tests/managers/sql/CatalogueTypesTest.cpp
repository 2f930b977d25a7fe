// The project-type, variant-type and variant classes: their statement texts and binds on the
// recording cursor, the guards that read nothing, and on the stand-in database the variant
// types a user sees through clusters, the general template set once, and the insert checks.
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/bczData.h"
#include "datamodel/bnuData.h"
#include "datamodel/cltData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/obzData.h"
#include "datamodel/vgbData.h"
#include "managers/sql/SimpleKavMgr.h"
#include "managers/sql/SimpleKtyMgr.h"
#include "managers/sql/SimpleKvtMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/sql/SqlClassesDatabase.h"
#include "tests/managers/support/RecordingCursor.h"
#include "tests/managers/support/SqlText.h"
#include "tests/managers/support/StatementCases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace catalogue_types_test {

using mgrtest::ColumnList;
using mgrtest::RecordingCursor;
using Strings = std::vector<std::string>;

// Checks three managers in two ways. On a recording cursor, tables of calls are compared with the
// single statement each should send, or with none where a guard or check answers first. On a real
// schema, a fixture seeds variant types, clusters and user assignments and the tests look at which
// rows come back and what was stored. The two halves belong together: the long cluster condition
// is fixed as text in the first and shown by its effect on three users in the second.
const bnuKeyObj kUser(ZTWString(u"anna"));

TEST(CatalogueTypesTest, StatementTextsAndBinds) {
    using Case = mgrtest::SingleStatementCase;
    // Shared by the cases of this table, because only the statement and its binds are compared.
    ZTObjArr out;
    const std::string kty = ColumnList(ktyData(), "kty");
    const std::string kvt = ColumnList(kvtData(), "kvt");
    const std::string kav = ColumnList(kavData(), "kav");
    // A right counts when it is held by the user directly or by a group the user belongs to
    // through baz. :1 stands twice in the text but is listed once in the binds, so both places
    // share one value.
    const std::string rights = "obz WHERE ktykeyi = obzobjkeyi AND obztyps = 0 AND obzvarkeyi = 0 AND ( obzbnunamc = "
                               ":1 OR EXISTS ( SELECT 1 FROM baz WHERE bazbnunamc = :1 AND bazagrkeyi = "
                               "obz.obzagrkeyi ) )";
    // The cluster condition of LoadByKtyForUser has three branches: the user has no cluster, no
    // cluster exists that the user lacks, or the variant type's own nonzero cluster is one of the
    // user's. :2 is used in all of them and bound once. The kty cases for rows and for keys expect
    // the same text, so loading keys reads the full column list as well.
    const std::vector<Case> cases = {
        {"kty LoadByUser",
         [&](SQLAccess *a) { return SimpleKtyMgr(a, nullptr).LoadByUser(kUser, out); },
         "SELECT " + kty + " FROM kty, " + rights,
         {"text 'anna'"}},
        {"kty LoadKeysByUser",
         [&](SQLAccess *a) { return SimpleKtyMgr(a, nullptr).LoadKeysByUser(kUser, out); },
         "SELECT " + kty + " FROM kty, " + rights,
         {"text 'anna'"}},
        {"kty LoadKeyNamesByUser",
         [&](SQLAccess *a) { return SimpleKtyMgr(a, nullptr).LoadKeyNamesByUser(kUser, out); },
         "SELECT ktykeyi, ktybezc FROM kty, " + rights,
         {"text 'anna'"}},
        {"kty LoadAllKeyNames",
         [&](SQLAccess *a) { return SimpleKtyMgr(a, nullptr).LoadAllKeyNames(out); },
         "SELECT ktykeyi, ktybezc FROM kty",
         {}},
        {"kty LoadByUserDocuments",
         [&](SQLAccess *a) { return SimpleKtyMgr(a, nullptr).LoadByUserDocuments(kUser, out); },
         "SELECT " + kty +
             " FROM kty WHERE ktykeyi IN ( SELECT katktykeyi FROM kat WHERE katkeyi IN ( SELECT dokkatkeyi FROM dok "
             "WHERE dokkeyi IN ( SELECT obzobjkeyi FROM obz WHERE obztyps = 150 AND ( obzbnunamc = :1 OR obzagrkeyi "
             "IN ( SELECT bazagrkeyi FROM baz WHERE bazbnunamc = :1 ) ) ) ) )",
         {"text 'anna'"}},
        {"kvt LoadByKtyForUser",
         [&](SQLAccess *a) { return SimpleKvtMgr(a, nullptr).LoadByKtyForUser(ktyKeyObj(3), kUser, out); },
         "SELECT " + kvt +
             " FROM kvt WHERE kvtktykeyi = :1 AND ( ( NOT EXISTS ( SELECT 1 FROM bcz WHERE bczbnunamc = :2 ) OR ( "
             "NOT EXISTS ( SELECT 1 FROM clt WHERE cltkeyi NOT IN ( SELECT bczcltkeyi FROM bcz WHERE bczbnunamc = :2 "
             ") ) ) ) OR  ( kvtcltkeyi != 0 AND kvtcltkeyi IN ( SELECT bczcltkeyi FROM bcz WHERE bczbnunamc = :2 ) ) "
             ")",
         {"int 3", "text 'anna'"}},
        {"kvt LoadByClt",
         [&](SQLAccess *a) { return SimpleKvtMgr(a, nullptr).LoadByClt(cltKeyObj(4), out); },
         "SELECT /*+ INDEX(kvt kvtcltkeyi_FK) */ " + kvt + " FROM kvt WHERE kvtcltkeyi = :1",
         {"int 4"}},
        {"kav LoadByKty",
         [&](SQLAccess *a) { return SimpleKavMgr(a, nullptr).LoadByKty(ktyKeyObj(3), out); },
         "SELECT " + kav + " FROM kav WHERE kavkvtkeyi IN ( SELECT kvtkeyi FROM kvt WHERE kvtktykeyi = :1 )",
         {"int 3"}},
        {"kav LoadAll",
         [&](SQLAccess *a) { return SimpleKavMgr(a, nullptr).LoadAll(out); },
         "SELECT " + kav + " FROM kav",
         {}},
    };
    mgrtest::ExpectSingleStatements(cases);
}

// A zero project type, an empty user, a zero project or a zero variant key read nothing and
// answer 0; the insert checks refuse before any statement, project first.
TEST(CatalogueTypesTest, GuardsAndChecksSendNothing) {
    struct Case {
        const char *name;
        std::function<int32_t(SQLAccess *, ZTObjArr &)> run;
        int32_t code;
    };
    // Both the project and the type are missing here, so expecting the project's code fixes the
    // order of the two checks.
    kavData noProject;
    noProject.kavkvtkeyi = 0;
    // Project 5 passes the first check without a statement, which shows that the check looks at
    // the key in the row and does not ask the database.
    kavData noType;
    noType.kavkatkeyi = 5;
    kvtData noKty;
    const std::vector<Case> cases = {
        {"zero type",
         [](SQLAccess *a, ZTObjArr &o) { return SimpleKvtMgr(a, nullptr).LoadByKtyForUser(ktyKeyObj(0), kUser, o); },
         0},
        {"empty user",
         [](SQLAccess *a, ZTObjArr &o) {
             return SimpleKvtMgr(a, nullptr).LoadKeysByKtyForUser(ktyKeyObj(3), bnuKeyObj(), o);
         },
         0},
        {"zero project", [](SQLAccess *a, ZTObjArr &o) { return SimpleKavMgr(a, nullptr).LoadByKat(katKeyObj(0), o); },
         0},
        {"variant without project",
         [&](SQLAccess *a, ZTObjArr &) { return SimpleKavMgr(a, nullptr).InsertChecked(noProject); },
         VESKNGERR_KAT_NOT_IN_DB},
        {"variant without type",
         [&](SQLAccess *a, ZTObjArr &) { return SimpleKavMgr(a, nullptr).InsertChecked(noType); },
         VESKNGERR_KVT_NOT_IN_DB},
        {"variant type without project type",
         [&](SQLAccess *a, ZTObjArr &) { return SimpleKvtMgr(a, nullptr).InsertKeyed(noKty); },
         VESKNGERR_KTY_NOT_IN_DB},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCursor recording;
        ZTObjArr out;
        // Put in beforehand so that the later count of 0 shows a guard emptying the list instead
        // of merely leaving it alone.
        out.Add(kavKeyObj(1));
        EXPECT_EQ(c.run(&recording, out), c.code);
        EXPECT_TRUE(recording.statements.empty());
        // Only the guarded loads take the list; the insert checks ignore it, so its entry stays
        // and is not looked at.
        if (c.code == 0) {
            EXPECT_EQ(out.GetCount(), 0);
        }
    }
    RecordingCursor recording;
    kavData row;
    row.kavbezc = ZTWString(u"stale");
    // Key 0 answers 0 with an emptied row, unlike an unknown nonzero key, which gives an error. A
    // caller cannot conclude from 0 alone that a variant was read.
    EXPECT_EQ(SimpleKavMgr(&recording, nullptr).LoadByKey(kavKeyObj(0), row), 0);
    EXPECT_EQ(row.kavbezc.GetLength(), 0);
    EXPECT_TRUE(recording.statements.empty());
}

// Adds the two steps the cluster test repeats: seeding a variant type and asking which ones a user
// sees.
class CatalogueTypesDatabaseTest : public sqlclasses_db::SqlClassesDatabase {
protected:
    // Cluster 0 means that the variant type belongs to no cluster.
    void VariantType(int32_t key, int32_t type, int32_t cluster) {
        kvtData row;
        row.kvtkeyi = key;
        row.kvtktykeyi = type;
        row.kvtcltkeyi = cluster;
        row.kvtbezc = ZTWString(u"type");
        Put(row);
    }
    // Lists the variant type keys of project type 3 for a user. The result is sorted because the
    // statement has no ORDER BY. The check is an EXPECT because gtest's ASSERT macros return
    // without a value and do not compile in a function that returns one.
    std::vector<int32_t> Visible(const char16_t *user) {
        SimpleKvtMgr mgr(cursor.get(), nullptr);
        ZTObjArr keys;
        EXPECT_EQ(mgr.LoadKeysByKtyForUser(ktyKeyObj(3), bnuKeyObj(ZTWString(user)), keys), 0) << m_log.All();
        std::vector<int32_t> out;
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            out.push_back(static_cast<kvtKeyObj *>(keys.GetAt(i))->kvtkeyi);
        std::sort(out.begin(), out.end());
        return out;
    }
};

// A user in no cluster sees every variant type of the project type; a user in some clusters
// only those of his clusters (not the ones without cluster); a user in every cluster all.
TEST_F(CatalogueTypesDatabaseTest, VariantTypesFollowTheUsersClusters) {
    VariantType(1, 3, 0);
    VariantType(2, 3, 10);
    VariantType(3, 3, 11);
    // Belongs to project type 9 but shares cluster 10, so it would appear for 'some' and 'every'
    // if the project type were not part of the condition.
    VariantType(4, 9, 10);
    Sql("INSERT INTO clt (cltkeyi, cltktykeyi, cltkvtkeyi, cltvgbkeyi, cltbezc) VALUES (10, 0, 0, 0, 'a')");
    // With 10 and 11 the clt table is complete for this test. 'every' counts as being in all
    // clusters only while both have a bcz row; a further cluster here would change the last
    // expectation.
    Sql("INSERT INTO clt (cltkeyi, cltktykeyi, cltkvtkeyi, cltvgbkeyi, cltbezc) VALUES (11, 0, 0, 0, 'b')");
    Sql("INSERT INTO bcz (bczbnunamc, bczcltkeyi) VALUES ('some', 10)");
    Sql("INSERT INTO bcz (bczbnunamc, bczcltkeyi) VALUES ('every', 10)");
    Sql("INSERT INTO bcz (bczbnunamc, bczcltkeyi) VALUES ('every', 11)");
    EXPECT_EQ(Visible(u"none"), (std::vector<int32_t>{1, 2, 3}));
    // Type 2 lies in cluster 10. Type 3 lies in 11, and type 1 has cluster 0, which the condition
    // excludes for a user with only some clusters.
    EXPECT_EQ(Visible(u"some"), (std::vector<int32_t>{2}));
    // Type 1 comes back although it has no cluster, so this result cannot come from matching
    // clusters; it needs the branch for users who lack none.
    EXPECT_EQ(Visible(u"every"), (std::vector<int32_t>{1, 2, 3}));

    SimpleKvtMgr mgr(cursor.get(), nullptr);
    ZTObjArr rows;
    // Without a user the clusters play no part, and the three variant types of project type 3 all
    // load.
    ASSERT_EQ(mgr.LoadByKty(ktyKeyObj(3), rows), 0) << m_log.All();
    EXPECT_EQ(rows.GetCount(), 3);
}

// The general template is written once; a second one is refused and the first stays.
TEST_F(CatalogueTypesDatabaseTest, GeneralTemplateIsSetOnce) {
    SimpleKtyMgr mgr(cursor.get(), nullptr);
    // The project type is not inserted yet, so the call reports it as missing rather than creating
    // it.
    EXPECT_EQ(mgr.SetGeneralVgb(ktyKeyObj(3), vgbKeyObj(70)), VESKNGERR_KTY_NOT_IN_DB);
    ktyData type;
    type.ktykeyi = 3;
    type.ktybezc = ZTWString(u"Spring");
    ASSERT_EQ(mgr.Insert(type), 0) << m_log.All();
    // The new row was inserted without a template, which is the state in which one can be set.
    ASSERT_EQ(mgr.SetGeneralVgb(ktyKeyObj(3), vgbKeyObj(70)), 0) << m_log.All();
    EXPECT_EQ(mgr.SetGeneralVgb(ktyKeyObj(3), vgbKeyObj(71)), VESKNGERR_KTY_HASALREADYGENVGB);
    // Reads the stored value directly: still 70, so the refused call with 71 wrote nothing.
    EXPECT_EQ(Count("SELECT count(*) FROM kty WHERE ktykeyi = 3 AND ktyvgbkeyi = 70"), 1);
}

// A checked variant insert draws its key; the variants of a project, of a project type and by
// key come back; a missing key gives the variant's own code.
TEST_F(CatalogueTypesDatabaseTest, VariantsInsertAndLoad) {
    // LoadKeysByKty finds variants through their variant type, so type 8 must exist under project
    // type 3 for the later lookup.
    VariantType(8, 3, 0);
    SimpleKavMgr mgr(cursor.get(), nullptr);
    // kavkeyi is left unset; the insert supplies it, and the test learns it by loading the
    // variants of project 5.
    kavData row;
    row.kavkatkeyi = 5;
    row.kavkvtkeyi = 8;
    row.kavbezc = ZTWString(u"North");
    ASSERT_EQ(mgr.InsertChecked(row), 0) << m_log.All();
    ZTObjArr rows;
    ASSERT_EQ(mgr.LoadByKat(katKeyObj(5), rows), 0) << m_log.All();
    ASSERT_EQ(rows.GetCount(), 1);
    const int32_t key = static_cast<kavData *>(rows.GetAt(0))->kavkeyi;
    EXPECT_NE(key, 0);
    ZTObjArr keys;
    ASSERT_EQ(mgr.LoadKeysByKty(ktyKeyObj(3), keys), 0) << m_log.All();
    ASSERT_EQ(keys.GetCount(), 1);
    EXPECT_EQ(static_cast<kavKeyObj *>(keys.GetAt(0))->kavkeyi, key);
    kavData loaded;
    EXPECT_EQ(mgr.LoadByKey(kavKeyObj(key), loaded), 0);
    EXPECT_EQ(loaded.kavkvtkeyi, 8);
    // This test inserts a single variant, so a key 100 higher is one it has not used.
    EXPECT_EQ(mgr.LoadByKey(kavKeyObj(key + 100), loaded), VESKNGERR_KAV_NOT_IN_DB);
}

} // namespace catalogue_types_test
