// The project class: the statement texts and binds of its hand-written reads on the recording
// cursor, the guards that read nothing, and on the stand-in database who sees which projects,
// the name lists with structure flags, the rights-free projects and forgetting cached rows.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "datamodel/KeyNameData.h"
#include "datamodel/bnuData.h"
#include "datamodel/cltData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/ktyData.h"
#include "datamodel/obzData.h"
#include "datamodel/saiData.h"
#include "managers/sql/SimpleKatMgr.h"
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

namespace projects_test {

using mgrtest::ColumnList;
using mgrtest::RecordingCursor;
using Strings = std::vector<std::string>;

// The name matches the obz row that ProjectsWithoutObjectRights inserts; changing it here alone
// would break that test.
const bnuKeyObj kUser(ZTWString(u"anna"));

// The keys are sorted so that a comparison does not depend on the order of the rows. The entries
// must be project key objects, as the cast is unchecked.
std::vector<int32_t> Keys(const ZTObjArr &keys) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(static_cast<katKeyObj *>(keys.GetAt(i))->katkeyi);
    std::sort(out.begin(), out.end());
    return out;
}

// Each case holds a name, the call, the expected text and the expected binds. The calls capture
// the arrays by reference and run only in ExpectSingleStatements at the end, so the arrays have to
// live until then.
TEST(ProjectsTest, HandWrittenStatementsAndBinds) {
    using Case = mgrtest::SingleStatementCase;
    ZTObjArr out;
    ZTKeyArr kinds;
    ZTKeyArr flags;
    ZTKeyArr elements;
    elements.Add(12);
    elements.Add(13);
    elements.Add(14);
    // The column list is built from the row class, so a new column in katData changes the expected
    // text along with it. The name list and the element query write out their own columns.
    const std::string cols = ColumnList(katData(), "kat");
    const std::vector<Case> cases = {
        {"keys by cluster, any entry",
         [&](SQLAccess *a) { return SimpleKatMgr(a, nullptr).LoadKeysByClt(cltKeyObj(4), saiKeyObj(0), out); },
         "SELECT " + cols + " FROM kat where katcltkeyi = :1",
         {"int 4"}},
        {"keys by cluster and entry",
         [&](SQLAccess *a) { return SimpleKatMgr(a, nullptr).LoadKeysByClt(cltKeyObj(4), saiKeyObj(6), out); },
         "SELECT " + cols + " FROM kat where katcltkeyi = :1 and katsaikeyi = :2",
         {"int 4", "int 6"}},
        {"names by cluster and entry",
         [&](SQLAccess *a) {
             // The two halves of the UNION tell projects with structure rows, flag 1, from those
             // without, flag 0. Both use :1 and :2, yet each value is bound once, so two binds
             // serve four places.
             return SimpleKatMgr(a, nullptr).LoadKeyNamesByClt(cltKeyObj(4), saiKeyObj(6), out, kinds, flags);
         },
         "SELECT katkeyi, katbezc, katspes, 1 FROM kat WHERE katcltkeyi = :1 AND katsaikeyi = :2 AND katkeyi IN "
         "(SELECT strkatkeyi FROM str) UNION SELECT katkeyi, katbezc, katspes, 0 FROM kat WHERE katcltkeyi = :1 AND "
         "katsaikeyi = :2 AND katkeyi NOT IN (SELECT strkatkeyi FROM str) ORDER BY katbezc",
         {"int 4", "int 6"}},
        {"projects by elements",
         [&](SQLAccess *a) {
             // Project type and variant are bound, while the element keys stand in the text.
             // DISTINCT is needed because several elements may carry the same provf10c and would
             // repeat the project.
             return SimpleKatMgr(a, nullptr).LoadKeysByKtyKavPros(ktyKeyObj(3), kavKeyObj(8), elements, out);
         },
         "SELECT DISTINCT katkeyi FROM kat, pro WHERE katktykeyi = :1 AND katinac = provf10c AND provf10c != '' AND "
         "provf10c IS NOT NULL AND prokavkeyi = :2 AND prokeyi IN (12,13,14)",
         {"int 3", "int 8"}},
    };
    mgrtest::ExpectSingleStatements(cases);
}

// Guards answer 0 with every out array emptied and send nothing; the insert refuses a project
// without project type before any statement.
TEST(ProjectsTest, GuardsSendNothing) {
    struct Case {
        const char *name;
        std::function<int32_t(SimpleKatMgr &, ZTObjArr &, ZTKeyArr &, ZTKeyArr &)> run;
        int32_t code;
    };
    // The empty list serves the case without elements. The list with one key serves the case with
    // variant 0, so that there the variant alone can be what stops the read.
    ZTKeyArr none;
    ZTKeyArr one;
    one.Add(1);
    const std::vector<Case> cases = {
        {"zero cluster", [](SimpleKatMgr &m, ZTObjArr &o, ZTKeyArr &, ZTKeyArr &) {
             // Cluster 0 stops the read, whereas entry 0 means any entry, as the first statement
             // case shows. The two zeros must not be treated alike.
             return m.LoadKeysByClt(cltKeyObj(0), saiKeyObj(0), o); }, 0},
        {"negative entry", [](SimpleKatMgr &m, ZTObjArr &o, ZTKeyArr &, ZTKeyArr &) {
             // Cluster 4 is valid, so the negative entry alone has to stop this read.
             return m.LoadKeysByClt(cltKeyObj(4), saiKeyObj(-1), o); }, 0},
        {"names of negative cluster", [](SimpleKatMgr &m, ZTObjArr &o, ZTKeyArr &k, ZTKeyArr &f) {
             return m.LoadKeyNamesByClt(cltKeyObj(-2), saiKeyObj(0), o, k, f); }, 0},
        {"no user", [](SimpleKatMgr &m, ZTObjArr &o, ZTKeyArr &, ZTKeyArr &) {
             return m.LoadKeysWithoutObjectRights(bnuKeyObj(), o); }, 0},
        {"no elements", [&](SimpleKatMgr &m, ZTObjArr &o, ZTKeyArr &, ZTKeyArr &) {
             return m.LoadKeysByKtyKavPros(ktyKeyObj(3), kavKeyObj(8), none, o); }, 0},
        {"zero variant", [&](SimpleKatMgr &m, ZTObjArr &o, ZTKeyArr &, ZTKeyArr &) {
             return m.LoadKeysByKtyKavPros(ktyKeyObj(3), kavKeyObj(0), one, o); }, 0},
        {"no project types", [](SimpleKatMgr &m, ZTObjArr &o, ZTKeyArr &, ZTKeyArr &) {
             // The user is given, so the empty type list is the reason here. Without this guard
             // the IN list would have no entries.
             return m.LoadByKtysForUser(kUser, ZTObjArr(), o); }, 0},
        {"insert without type", [](SimpleKatMgr &m, ZTObjArr &, ZTKeyArr &, ZTKeyArr &) {
             return m.InsertKeyed(katData()); }, VESKNGERR_KTY_NOT_IN_DB},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCursor recording;
        SimpleKatMgr mgr(&recording, nullptr);
        ZTObjArr out;
        // Each array starts with one entry; otherwise an array that the guard never touched would
        // look the same as one it emptied.
        out.Add(katKeyObj(1));
        ZTKeyArr kinds;
        kinds.Add(1);
        ZTKeyArr flags;
        flags.Add(1);
        EXPECT_EQ(c.run(mgr, out, kinds, flags), c.code);
        EXPECT_TRUE(recording.statements.empty());
        // The refused insert gets no out array to clear, so its entry stays and the check is left
        // to the reads.
        if (c.code == 0) {
            EXPECT_EQ(out.GetCount(), 0);
        }
    }
    RecordingCursor recording;
    ZTObjArr out;
    ZTKeyArr kinds;
    kinds.Add(5);
    ZTKeyArr flags;
    flags.Add(5);
    // The loop above looks only at the first array. This call checks that the name load also
    // empties the kinds and flags, which callers read by the same index as the names.
    EXPECT_EQ(SimpleKatMgr(&recording, nullptr).LoadKeyNamesByClt(cltKeyObj(0), saiKeyObj(0), out, kinds, flags), 0);
    EXPECT_EQ(kinds.GetCount(), 0);
    EXPECT_EQ(flags.GetCount(), 0);

    // A zero project key names no project: success with the row cleared, nothing read.
    katData row;
    row.katkeyi = 9;
    row.katbezc = ZTWString(u"stale");
    EXPECT_EQ(SimpleKatMgr(&recording, nullptr).LoadByKey(katKeyObj(0), row), 0);
    EXPECT_EQ(row.katkeyi, 0);
    EXPECT_TRUE(row.katbezc.IsEmpty());
    EXPECT_TRUE(recording.statements.empty());
}

class ProjectsDatabaseTest : public sqlclasses_db::SqlClassesDatabase {
protected:
    // The numbers are key, project type, cluster and entry, in that order. A cluster of 0 means
    // the project belongs to none.
    void Project(int32_t key, int32_t type, int32_t cluster, int32_t entry, const char16_t *name, int16_t kind = 0) {
        katData row;
        row.katkeyi = key;
        row.katktykeyi = type;
        row.katcltkeyi = cluster;
        row.katsaikeyi = entry;
        row.katbezc = ZTWString(name);
        row.katspes = kind;
        Put(row);
    }
    // User some is a member of cluster 10 alone. User free gets no bcz row and so counts as
    // unrestricted, and cluster 11 has no member.
    void Clusters() {
        Sql("INSERT INTO clt (cltkeyi, cltktykeyi, cltkvtkeyi, cltvgbkeyi, cltbezc) VALUES (10, 0, 0, 0, 'a')");
        Sql("INSERT INTO clt (cltkeyi, cltktykeyi, cltkvtkeyi, cltvgbkeyi, cltbezc) VALUES (11, 0, 0, 0, 'b')");
        Sql("INSERT INTO bcz (bczbnunamc, bczcltkeyi) VALUES ('some', 10)");
    }
};

// A user restricted to cluster 10 sees the project without cluster through the named-entry
// read, not through the plain cluster read; a user in no cluster sees them all.
TEST_F(ProjectsDatabaseTest, ProjectsWithoutClusterOnlyThroughTheEntryRead) {
    Clusters();
    Project(1, 3, 0, 7, u"none");
    Project(2, 3, 10, 7, u"mine");
    Project(3, 3, 11, 7, u"other");
    SimpleKatMgr mgr(cursor.get(), nullptr);
    const bnuKeyObj some(ZTWString(u"some"));
    ZTObjArr keys;
    // Project 3 lies in cluster 11 and is hidden from this user; project 1 has no cluster and is
    // let through.
    ASSERT_EQ(mgr.LoadKeysBySaiForUser(some, saiKeyObj(7), keys), 0) << m_log.All();
    EXPECT_EQ(Keys(keys), (std::vector<int32_t>{1, 2}));
    ZTObjArr rows;
    // The same user now gets project 2 alone: this read asks for membership in the project's
    // cluster, and project 1 has none.
    ASSERT_EQ(mgr.LoadByUser(some, rows), 0) << m_log.All();
    ASSERT_EQ(rows.GetCount(), 1);
    EXPECT_EQ(static_cast<katData *>(rows.GetAt(0))->katkeyi, 2);
    ASSERT_EQ(mgr.LoadKeysByKtyForUser(bnuKeyObj(ZTWString(u"free")), ktyKeyObj(3), keys), 0) << m_log.All();
    EXPECT_EQ(Keys(keys), (std::vector<int32_t>{1, 2, 3}));
}

// Several project types: 1001 keys make two statements whose rows come back together; none of
// them enters the cache.
TEST_F(ProjectsDatabaseTest, ProjectsOfManyTypesInChunks) {
    Project(1, 5, 0, 0, u"a");
    Project(2, 1001, 0, 0, u"b");
    Project(3, 2000, 0, 0, u"c");
    ZTObjArr types;
    // The keys 1 to 1001 cover the types 5 and 1001 but not 2000, so project 3 must stay out. Type
    // 1001 is the last key and falls into the second statement, so a lost remainder would show as
    // a missing project 2.
    for (int32_t k = 1; k <= 1001; ++k)
        types.Add(ktyKeyObj(k));
    ZTObjHashTable cache;
    SimpleKatMgr mgr(cursor.get(), &cache);
    ZTObjArr rows;
    ASSERT_EQ(mgr.LoadByKtysForUser(bnuKeyObj(ZTWString(u"free")), types, rows), 0) << m_log.All();
    ASSERT_EQ(rows.GetCount(), 2);
    // The positions are checked without sorting: rows of the first statement stand before those of
    // the second.
    EXPECT_EQ(static_cast<katData *>(rows.GetAt(0))->katkeyi, 1);
    EXPECT_EQ(static_cast<katData *>(rows.GetAt(1))->katkeyi, 2);
    // The manager was given a cache, so an empty one shows that this load leaves it alone, unlike
    // LoadByKty in DropCachedForgetsOnlyProjects.
    EXPECT_EQ(cache.FirstEntry(), nullptr);
}

// The name list holds both projects with and without structure rows, sorted by name, with the
// kinds and flags in the same order.
TEST_F(ProjectsDatabaseTest, NameListsCarryKindAndStructureFlag) {
    // The names run against the keys: zeta has key 1 and alpha key 2. A list sorted by key would
    // therefore fail the checks below.
    Project(1, 3, 10, 0, u"zeta", 4);
    Project(2, 3, 10, 0, u"alpha", 2);
    Project(3, 3, 11, 0, u"beta", 9);
    // This single structure row belongs to project 1, which gives zeta flag 1 and alpha flag 0.
    Sql("INSERT INTO str (strkeyi, strkatkeyi, strbezc) VALUES (40, 1, 's')");
    SimpleKatMgr mgr(cursor.get(), nullptr);
    ZTObjArr names;
    ZTKeyArr kinds;
    ZTKeyArr flags;
    ASSERT_EQ(mgr.LoadKeyNamesByClt(cltKeyObj(10), saiKeyObj(0), names, kinds, flags), 0) << m_log.All();
    // The three arrays belong together by index, so equal counts come first; the reads by position
    // below rely on them.
    ASSERT_EQ(names.GetCount(), 2);
    ASSERT_EQ(kinds.GetCount(), 2);
    ASSERT_EQ(flags.GetCount(), 2);
    const auto *first = static_cast<KeyNameData *>(names.GetAt(0));
    const auto *second = static_cast<KeyNameData *>(names.GetAt(1));
    EXPECT_EQ(first->_nKey, 2);
    EXPECT_EQ(first->_aName, ZTWString(u"alpha"));
    EXPECT_EQ(kinds.GetAt(0), 2);
    EXPECT_EQ(flags.GetAt(0), 0);
    EXPECT_EQ(second->_nKey, 1);
    EXPECT_EQ(kinds.GetAt(1), 4);
    EXPECT_EQ(flags.GetAt(1), 1);
    // This load goes by project type 3 and not by cluster, so beta from cluster 11 joins the other
    // two. User free is in no cluster and sees them all.
    ASSERT_EQ(mgr.LoadKeyNamesByKtyForUser(bnuKeyObj(ZTWString(u"free")), ktyKeyObj(3), names, kinds, flags), 0)
        << m_log.All();
    EXPECT_EQ(names.GetCount(), 3);
    EXPECT_EQ(flags.GetCount(), 3);
}

// Without any workgroup right of object type 2 nothing is returned; with one, every project
// that has no right of type 2 of its own.
TEST_F(ProjectsDatabaseTest, ProjectsWithoutObjectRights) {
    Project(1, 3, 0, 0, u"open");
    Project(2, 3, 0, 0, u"guarded");
    // This right on project 2 is held by the user and has workgroup 0, so it does not count as a
    // workgroup right.
    Sql("INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc) VALUES (2, 2, 0, 0, 'anna')");
    SimpleKatMgr mgr(cursor.get(), nullptr);
    ZTObjArr keys;
    // The old key 99 must disappear even though the read finds nothing to return.
    keys.Add(katKeyObj(99));
    ASSERT_EQ(mgr.LoadKeysWithoutObjectRights(kUser, keys), 0) << m_log.All();
    EXPECT_EQ(keys.GetCount(), 0);
    // The right of workgroup 7 is for object 50, which is neither of the two projects. Its
    // existence is enough to open the list, and project 2 still stays out because of its own
    // right.
    Sql("INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc) VALUES (50, 2, 0, 7, ' ')");
    ASSERT_EQ(mgr.LoadKeysWithoutObjectRights(kUser, keys), 0) << m_log.All();
    EXPECT_EQ(Keys(keys), (std::vector<int32_t>{1}));
}

// Forgetting cached projects keeps other cached rows; with a list only the listed projects go.
TEST_F(ProjectsDatabaseTest, DropCachedForgetsOnlyProjects) {
    Project(1, 3, 0, 0, u"a");
    Project(2, 3, 0, 0, u"b");
    ZTObjHashTable cache;
    SimpleKatMgr mgr(cursor.get(), &cache);
    ZTObjArr rows;
    // This load puts both projects into the cache; the lookups after DropCached depend on that.
    ASSERT_EQ(mgr.LoadByKty(ktyKeyObj(3), rows), 0) << m_log.All();
    // A row of another class shares the cache. Its key 10 is not in the list, and it has to
    // survive the call without a list too.
    ktyData other;
    other.ktykeyi = 10;
    ASSERT_EQ(mgr.CacheAdd(other), 0);
    ZTKeyArr list;
    list.Add(2);
    // The list holds plain project keys and is passed by pointer: with key 2 in it, project 1
    // stays cached.
    EXPECT_EQ(mgr.DropCached(&list), 0);
    EXPECT_NE(cache.Find(katKeyObj(1)), nullptr);
    EXPECT_EQ(cache.Find(katKeyObj(2)), nullptr);
    // A null pointer means every cached project, which is not the same as passing a list of keys.
    EXPECT_EQ(mgr.DropCached(nullptr), 0);
    EXPECT_EQ(cache.Find(katKeyObj(1)), nullptr);
    EXPECT_NE(cache.Find(ktyKeyObj(10)), nullptr);
}

} // namespace projects_test
