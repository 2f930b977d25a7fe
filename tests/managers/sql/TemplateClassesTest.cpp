// Document templates and their variant data: statement texts and binds on the recording
// cursor, and real runs on the stand-in Oracle client for the cluster condition, templates in
// use, the template lock (table and cache), unassigned names, the guarded inserts and the
// deletion of a template's variant data.
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "datamodel/KeyNameData.h"
#include "datamodel/cltData.h"
#include "datamodel/dvaData.h"
#include "datamodel/katData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/ohzData.h"
#include "datamodel/tvdData.h"
#include "datamodel/vgbData.h"
#include "managers/sql/SimpleTvdMgr.h"
#include "managers/sql/SimpleVgbMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/sql/SqlClassesDatabase.h"
#include "tests/managers/support/RecordingCursor.h"
#include "tests/managers/support/SqlText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace template_classes_test {

using mgrtest::ColumnList;
using mgrtest::RecordingCursor;
using mgrtest::Reply;
using mgrtest::Row;
using Strings = std::vector<std::string>;

// Reads the first column of each element as a 32-bit integer, keeping the array's order, so a
// comparison with the result checks order as well as content. It serves key objects and full rows
// alike, since both are reached through ZTDataSet2. The casts are unchecked: the array must hold
// only such objects, and their column 0 must be a 32-bit key.
std::vector<int32_t> Keys(const ZTObjArr &rows) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        out.push_back(*static_cast<const int32_t *>(static_cast<ZTDataSet2 *>(rows.GetAt(i))->ColumnAddress(0)));
    return out;
}

TEST(TemplateClassesTest, StatementTextsAndBinds) {
    // One call and what it must send to the cursor. The texts stand in the order of execution, and
    // binds[i] belongs to sql[i], so a method that runs two statements needs two bind lists.
    struct Case {
        const char *name;
        std::function<int32_t(SimpleVgbMgr &)> run;
        Strings sql;
        std::vector<Strings> binds;
    };
    // The full-row cases take their column list from the row class, so only the key-only and name
    // statements spell their columns out here.
    const std::string all = ColumnList(vgbData(), "vgb");
    const std::string unassigned = "SELECT vgbkeyi, vgbbezc FROM vgb WHERE vgbktykeyi = :1 AND ";
    // The hierarchy test takes the third bind, after type and cluster. The value expected there is
    // the short 17, the same object type that UnassignedNamesOrderedByName stores.
    const std::string notInHierarchy = " AND NOT EXISTS (SELECT 1 FROM ohz WHERE ohztyps = :3 AND ohzobjkeyi = vgbkeyi)";
    // The lambdas below capture these two by reference and all cases share them. Only statements
    // and binds are compared here; the database tests look at the results.
    ZTObjArr out;
    int32_t changed = 0;
    // Bind lists follow the placeholder numbers, not their place in the text: taking the lock
    // names :2 before :1, yet the key 9 is expected first. Cluster 0 keeps its bind and widens the
    // condition with IS NULL, in brackets so that the type condition still applies to both halves.
    const std::vector<Case> cases = {
        {"LoadKeysByTypeAndCluster with a cluster",
         [&](SimpleVgbMgr &m) { return m.LoadKeysByTypeAndCluster(ktyKeyObj(3), cltKeyObj(4), out); },
         {"SELECT vgbkeyi FROM vgb WHERE vgbktykeyi = :1 AND vgbcltkeyi = :2"},
         {{"int 3", "int 4"}}},
        {"LoadKeysByTypeAndCluster without cluster",
         [&](SimpleVgbMgr &m) { return m.LoadKeysByTypeAndCluster(ktyKeyObj(3), cltKeyObj(0), out); },
         {"SELECT vgbkeyi FROM vgb WHERE vgbktykeyi = :1 AND (vgbcltkeyi = :2 OR vgbcltkeyi IS NULL)"},
         {{"int 3", "int 0"}}},
        {"LoadByTypeAndCluster without cluster",
         [&](SimpleVgbMgr &m) { return m.LoadByTypeAndCluster(ktyKeyObj(3), cltKeyObj(0), out); },
         {"SELECT " + all + " FROM vgb WHERE vgbktykeyi = :1 AND (vgbcltkeyi = :2 OR vgbcltkeyi IS NULL)"},
         {{"int 3", "int 0"}}},
        {"LoadByKeys holds a repeated key once",
         [&](SimpleVgbMgr &m) {
             // Keys 9, 8, 9 become the list 9, 8: the first appearance decides the position and
             // the repetition is dropped. The keys are written into the text itself, which is why
             // this case expects an empty bind list.
             ZTObjArr keys;
             keys.Add(vgbKeyObj(9));
             keys.Add(vgbKeyObj(8));
             keys.Add(vgbKeyObj(9));
             return m.LoadByKeys(keys, out);
         },
         {"SELECT " + all + " FROM vgb WHERE vgbkeyi IN ( 9, 8 )"},
         {Strings{}}},
        {"LoadUsedKeysByCatalogType",
         [&](SimpleVgbMgr &m) { return m.LoadUsedKeysByCatalogType(ktyKeyObj(3), out); },
         {"SELECT vgbkeyi FROM vgb WHERE vgbktykeyi = :1 AND EXISTS (SELECT * FROM dva WHERE dva.dvavgbkeyi = "
          "vgb.vgbkeyi)",
          "SELECT vgbkeyi FROM vgb WHERE vgbktykeyi = :1 AND EXISTS (SELECT * FROM kat WHERE kat.katvgbkeyi = "
          "vgb.vgbkeyi)"},
         {{"int 3"}, {"int 3"}}},
        {"LoadKeysByCatalog",
         [&](SimpleVgbMgr &m) { return m.LoadKeysByCatalog(katKeyObj(5), out); },
         {"SELECT DISTINCT vgbkeyi FROM vgb, kvz WHERE kvzvgbkeyi = vgbkeyi AND kvzkatkeyi = :1"},
         {{"int 5"}}},
        {"SetLockUser takes the lock",
         [&](SimpleVgbMgr &m) { return m.SetLockUser(vgbKeyObj(9), ZTWString(u"anna"), 1, changed); },
         {"UPDATE vgb SET vgbbenc = :2 WHERE vgbkeyi = :1 AND (vgbbenc = '' OR vgbbenc IS NULL)"},
         {{"int 9", "text 'anna'"}}},
        {"SetLockUser gives it back",
         [&](SimpleVgbMgr &m) { return m.SetLockUser(vgbKeyObj(9), ZTWString(u"anna"), 0, changed); },
         {"UPDATE vgb SET vgbbenc = '' WHERE vgbkeyi = :1 AND vgbbenc = :2"},
         {{"int 9", "text 'anna'"}}},
        {"LoadUnassignedNames of a cluster without special templates",
         [&](SimpleVgbMgr &m) { return m.LoadUnassignedNames(ktyKeyObj(3), cltKeyObj(4), 0, out); },
         {unassigned + "vgbcltkeyi = :2" + notInHierarchy + " AND vgbspes = 0 ORDER BY vgbbezc"},
         {{"int 3", "int 4", "short 17"}}},
        {"LoadUnassignedNames without cluster, special ones included",
         [&](SimpleVgbMgr &m) { return m.LoadUnassignedNames(ktyKeyObj(3), cltKeyObj(0), 1, out); },
         {unassigned + "( vgbcltkeyi = :2 OR vgbcltkeyi IS NULL )" + notInHierarchy + " ORDER BY vgbbezc"},
         {{"int 3", "int 0", "short 17"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new cursor for each case keeps the recorded statements of one call apart from those of
        // the next. The manager gets no cache, so nothing can be answered without a statement.
        RecordingCursor recording;
        SimpleVgbMgr mgr(&recording, nullptr);
        EXPECT_EQ(c.run(mgr), 0);
        // This has to be an ASSERT: the loop below indexes the recorded statements by the expected
        // binds, and with fewer statements than expected it would read past the end.
        ASSERT_EQ(recording.Texts(), c.sql);
        for (size_t i = 0; i < c.binds.size(); ++i)
            EXPECT_EQ(recording.statements[i].binds, c.binds[i]);
    }
}

// Inserts without their parent are refused before any statement.
TEST(TemplateClassesTest, InsertsWithoutParentAreRefused) {
    RecordingCursor recording;
    SimpleVgbMgr vgb(&recording, nullptr);
    SimpleTvdMgr tvd(&recording, nullptr);
    // The row names no catalogue type and the tvdData rows below name no template. Each class
    // reports its own missing parent: the type for a template, the template for variant data.
    vgbData orphan;
    ZTObjArr keys;
    EXPECT_EQ(vgb.Insert(orphan), VESKNGERR_KTY_NOT_IN_DB);
    EXPECT_EQ(vgb.InsertAndCollectKey(orphan, keys), VESKNGERR_KTY_NOT_IN_DB);
    EXPECT_EQ(tvd.Insert(tvdData()), VESKNGERR_VGB_NOT_IN_DB);
    EXPECT_EQ(tvd.InsertAndCollectKey(tvdData(), keys), VESKNGERR_VGB_NOT_IN_DB);
    // Nothing at all was recorded, so the refusal comes before the insert and also before any
    // statement that would draw a key.
    EXPECT_TRUE(recording.statements.empty());
    // A refused InsertAndCollectKey leaves the caller's key array as it was, so the array never
    // gains a key without a row.
    EXPECT_EQ(keys.GetCount(), 0);
}

// Template key 0 is the cleared row without a statement; another key not found is the template's
// not-found code.
TEST(TemplateClassesTest, KeyZeroLoadsTheClearedRowWithoutAStatement) {
    RecordingCursor recording;
    SimpleVgbMgr vgb(&recording, nullptr);
    vgbData row;
    // Key and name are filled beforehand; on a fresh row, a call that left the row untouched would
    // pass the checks below as well.
    row.vgbkeyi = 7;
    row.vgbbezc = ZTWString(u"kept");
    EXPECT_EQ(vgb.LoadByKey(vgbKeyObj(0), row), 0);
    EXPECT_EQ(row.vgbkeyi, 0);
    EXPECT_TRUE(row.vgbbezc.IsEmpty());
    EXPECT_TRUE(recording.statements.empty());
    // No reply is queued, so the query for key 9 finds no row. The count of one below therefore
    // belongs to this call alone, and key 0 added nothing to it.
    EXPECT_EQ(vgb.LoadByKey(vgbKeyObj(9), row), VESKNGERR_VGB_NOT_IN_DB);
    EXPECT_EQ(recording.statements.size(), 1u);
}

// Adds a short way to store templates to the shared database fixture, which supplies the cursor,
// the log and the Put and Count helpers used below.
class TemplateClassesDatabaseTest : public sqlclasses_db::SqlClassesDatabase {
protected:
    // Stores the row with Put and not through the manager under test, so the test chooses the key
    // itself and a fault in Insert cannot disturb the loading tests.
    void Template(int32_t key, int32_t type, int32_t cluster, const char16_t *name, int16_t special = 0) {
        vgbData row;
        row.vgbkeyi = key;
        row.vgbktykeyi = type;
        row.vgbcltkeyi = cluster;
        row.vgbbezc = ZTWString(name);
        row.vgbspes = special;
        Put(row);
    }
};

// Cluster 0 also finds templates stored with a NULL cluster (the column is nullable when 0).
TEST_F(TemplateClassesDatabaseTest, ClusterZeroTakesTemplatesWithoutCluster) {
    Template(1, 3, 0, u"free");
    Template(2, 3, 4, u"in cluster");
    // Guards the brackets around the cluster condition. Without them the OR would bind more
    // loosely than the AND, and this template of type 5 would be found through its NULL cluster
    // although type 3 was asked for.
    Template(3, 5, 0, u"other type");
    SimpleVgbMgr mgr(cursor.get(), nullptr);
    ZTObjArr out;
    ASSERT_EQ(mgr.LoadKeysByTypeAndCluster(ktyKeyObj(3), cltKeyObj(0), out), 0) << m_log.All();
    EXPECT_EQ(Keys(out), std::vector<int32_t>{1});
    // The array still holds template 1 from the call before. The expected {2} shows that a load
    // replaces the content; an appending load would give {1, 2}.
    ASSERT_EQ(mgr.LoadByTypeAndCluster(ktyKeyObj(3), cltKeyObj(4), out), 0);
    EXPECT_EQ(Keys(out), std::vector<int32_t>{2});
}

// Used by a document variant and a catalogue, template 1 appears once; 2 only by a catalogue.
TEST_F(TemplateClassesDatabaseTest, TemplatesInUseOnceEach) {
    Template(1, 3, 0, u"a");
    Template(2, 3, 0, u"b");
    Template(4, 3, 0, u"unused");
    dvaData dva;
    dva.dvakeyi = 70;
    dva.dvavgbkeyi = 1;
    Put(dva);
    // Catalogue 10 uses template 1 and catalogue 11 uses template 2. The statement on dva thus
    // finds {1} and the one on kat finds {1, 2}; the merged result has to be {1, 2} and not {1, 1,
    // 2}. Template 4 has no user and stays out.
    for (auto [cat, tpl] : {std::pair{10, 1}, std::pair{11, 2}}) {
        katData kat;
        kat.katkeyi = cat;
        kat.katvgbkeyi = tpl;
        Put(kat);
    }
    SimpleVgbMgr mgr(cursor.get(), nullptr);
    ZTObjArr out;
    ASSERT_EQ(mgr.LoadUsedKeysByCatalogType(ktyKeyObj(3), out), 0) << m_log.All();
    EXPECT_EQ(Keys(out), (std::vector<int32_t>{1, 2}));
}

// Only one user gets a free lock; giving it back needs the holder; the cache follows the table.
TEST_F(TemplateClassesDatabaseTest, LockIsTakenByOneUserAndCacheFollows) {
    Template(1, 3, 0, u"a");
    // The manager keeps working with this table through the pointer, so it is declared first and
    // outlives the manager.
    ZTObjHashTable cache;
    SimpleVgbMgr mgr(cursor.get(), &cache);
    vgbData row;
    // Loads the row before the lock changes, so that a cached copy with an empty lock could exist.
    // Without this step the later loads could not show a cache that missed the change.
    ASSERT_EQ(mgr.LoadByKey(vgbKeyObj(1), row), 0) << m_log.All();
    // Starts at a value that neither outcome uses, so the 1 below must have been written by the
    // call.
    int32_t changed = -1;
    ASSERT_EQ(mgr.SetLockUser(vgbKeyObj(1), ZTWString(u"anna"), 1, changed), 0) << m_log.All();
    EXPECT_EQ(changed, 1);
    // A lock held by someone else is no error: the return code is 0 and only the count tells that
    // nothing was changed. A caller has to look at both.
    ASSERT_EQ(mgr.SetLockUser(vgbKeyObj(1), ZTWString(u"bert"), 1, changed), 0);
    EXPECT_EQ(changed, 0);
    ZTWString user;
    ASSERT_EQ(mgr.GetLockUser(vgbKeyObj(1), user), 0);
    EXPECT_EQ(user, ZTWString(u"anna"));
    ASSERT_EQ(mgr.LoadByKey(vgbKeyObj(1), row), 0);
    EXPECT_EQ(row.vgbbenc, ZTWString(u"anna"));

    // Giving back compares the stored user with the given one. The row holds anna, so bert's call
    // matches no row and the lock stays.
    ASSERT_EQ(mgr.SetLockUser(vgbKeyObj(1), ZTWString(u"bert"), 0, changed), 0);
    EXPECT_EQ(changed, 0);
    ASSERT_EQ(mgr.SetLockUser(vgbKeyObj(1), ZTWString(u"anna"), 0, changed), 0);
    EXPECT_EQ(changed, 1);
    ASSERT_EQ(mgr.LoadByKey(vgbKeyObj(1), row), 0);
    EXPECT_TRUE(row.vgbbenc.IsEmpty());
    // Once anna has given the lock back the column is empty again, and the condition for a free
    // lock accepts the next user.
    ASSERT_EQ(mgr.SetLockUser(vgbKeyObj(1), ZTWString(u"bert"), 1, changed), 0);
    EXPECT_EQ(changed, 1);

    // An unknown template counts as unlocked and not as an error. The variable still held anna
    // from above, so the call must also clear it.
    ASSERT_EQ(mgr.GetLockUser(vgbKeyObj(99), user), 0);
    EXPECT_TRUE(user.IsEmpty());
}

// Templates assigned to a hierarchy and special ones are left out; the rest ordered by name.
TEST_F(TemplateClassesDatabaseTest, UnassignedNamesOrderedByName) {
    Template(1, 3, 0, u"zeta");
    Template(2, 3, 0, u"alpha");
    // The filter asks for vgbspes = 0, so the value 2 is as special as 1 would be.
    Template(3, 3, 0, u"special", 2);
    Template(4, 3, 0, u"assigned");
    ohzData ohz;
    ohz.ohzhirkeyi = 50;
    ohz.ohzobjkeyi = 4;
    // The type has to be 17, the value the statement binds. An assignment of another type with the
    // same object key would leave template 4 in the list.
    ohz.ohztyps = 17;
    Put(ohz);
    SimpleVgbMgr mgr(cursor.get(), nullptr);
    ZTObjArr out;
    ASSERT_EQ(mgr.LoadUnassignedNames(ktyKeyObj(3), cltKeyObj(0), 0, out), 0) << m_log.All();
    ASSERT_EQ(out.GetCount(), 2);
    EXPECT_EQ(static_cast<KeyNameData *>(out.GetAt(0))->_aName, ZTWString(u"alpha"));
    // Key 1 is zeta, stored first but sorted behind alpha, so the order comes from the name and
    // not from the key.
    EXPECT_EQ(static_cast<KeyNameData *>(out.GetAt(1))->_nKey, 1);
    // With the flag set the special template joins alpha and zeta, which makes three. Template 4
    // stays out because the hierarchy condition applies either way.
    ASSERT_EQ(mgr.LoadUnassignedNames(ktyKeyObj(3), cltKeyObj(0), 1, out), 0);
    EXPECT_EQ(out.GetCount(), 3);
}

// The drawn key lands in the caller's row; the version guard refuses a stale version.
TEST_F(TemplateClassesDatabaseTest, InsertFillsKeyAndVersionGuards) {
    SimpleVgbMgr mgr(cursor.get(), nullptr);
    vgbData row;
    row.vgbktykeyi = 3;
    row.vgbbezc = ZTWString(u"new");
    row.vgbvnrs = 1;
    ASSERT_EQ(mgr.Insert(row), 0) << m_log.All();
    ASSERT_NE(row.vgbkeyi, 0);
    // The row carries the new version, while the last argument of UpdateWithVersion is the version
    // the caller believes is stored.
    row.vgbvnrs = 2;
    ASSERT_EQ(mgr.UpdateWithVersion(0, row, 1), 0) << m_log.All();
    row.vgbvnrs = 3;
    // The table is at 2 after the first update, but the caller still names 1. The call returns an
    // error code, and the row keeps version 2 instead of taking the 3.
    EXPECT_EQ(mgr.UpdateWithVersion(0, row, 1), 0x7002F);
    EXPECT_EQ(Count("SELECT vgbvnrs FROM vgb WHERE vgbkeyi = " + std::to_string(row.vgbkeyi)), 2);
}

// Three variant types give three rows; deleting the template's data leaves none, cached or stored.
TEST_F(TemplateClassesDatabaseTest, VariantDataFanOutAndDeletion) {
    ZTObjHashTable cache;
    SimpleTvdMgr mgr(cursor.get(), &cache);
    tvdData row;
    // The row is a pattern: template and text are set once and the variant type is left open,
    // since InsertForVariantTypes supplies it for each entry of types.
    row.tvdvgbkeyi = 1;
    row.tvdvkvc = ZTWString(u"text");
    ZTObjArr types;
    for (int32_t t : {5, 6, 7})
        types.Add(kvtKeyObj(t));
    ZTObjArr keys;
    ASSERT_EQ(mgr.InsertForVariantTypes(row, types, keys), 0) << m_log.All();
    ASSERT_EQ(keys.GetCount(), 3);
    EXPECT_EQ(Count("SELECT count(*) FROM tvd WHERE tvdvgbkeyi = 1 AND tvdvkvc = 'text'"), 3);
    tvdData loaded;
    // The key consists of template and variant type. Reading through the manager before the
    // deletion also gives the cache a chance to hold this row.
    ASSERT_EQ(mgr.LoadByKey(tvdKeyObj(1, 6), loaded), 0);
    EXPECT_EQ(loaded.tvdkvtkeyi, 6);
    ASSERT_EQ(mgr.DeleteByTemplate(vgbKeyObj(1)), 0) << m_log.All();
    EXPECT_EQ(Count("SELECT count(*) FROM tvd"), 0);
    // The table is already known to be empty, so an answer other than not found could only come
    // from an entry left in the cache.
    EXPECT_EQ(mgr.LoadByKey(tvdKeyObj(1, 6), loaded), VESKNGERR_TVD_NOT_IN_DB);
}

} // namespace template_classes_test
