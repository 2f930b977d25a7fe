// Catchwords, their assignments and characteristic entries: statement texts and binds, the
// checks before the inserts of one catchword in several variant types, the name lists with
// their child flags; and on the stand-in database the tree, the deletes and the cache.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/KeyNameData.h"
#include "datamodel/artData.h"
#include "datamodel/chaData.h"
#include "datamodel/cozData.h"
#include "datamodel/cwoData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/proData.h"
#include "managers/sql/SimpleChaMgr.h"
#include "managers/sql/SimpleCozMgr.h"
#include "managers/sql/SimpleCwoMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/sql/SqlClassesDatabase.h"
#include "tests/managers/support/RecordingCursor.h"
#include "tests/managers/support/SqlText.h"
#include "tests/managers/support/StatementCases.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace catchwords_test {

using mgrtest::ColumnList;
using mgrtest::RecordingCursor;
using mgrtest::Reply;
using mgrtest::Row;
using mgrtest::SortedFirstKeys;
using Strings = std::vector<std::string>;

// Builds a row from its identifying fields and a name. The variant type comes before the project
// type here, while manager calls such as LoadByChaList take the project type first; all four
// numbers are int32_t, so a swap compiles silently. A key of 0 marks a row that still needs a key,
// and a parent of 0 makes it a root.
cwoData Catchword(int32_t key, int32_t kvt, int32_t kty, int32_t parent, const char16_t *name = u"c") {
    cwoData row;
    row.cwokeyi = key;
    row.cwokvtkeyi = kvt;
    row.cwoktykeyi = kty;
    row.cwocwokeyi = parent;
    row.cwobezc = name;
    return row;
}

// Each case names a call, then gives the statement texts it must send and, per statement, the
// binds. Column lists come from ColumnList, not from literals, so they follow the data classes.
// One result array serves all cases, because the rows are not examined here.
TEST(CatchwordsTest, StatementTextsAndBinds) {
    const std::string cwo = ColumnList(cwoData(), "cwo");
    const std::string coz = ColumnList(cozData(), "coz");
    const std::string cha = ColumnList(chaData(), "cha");
    ZTObjArr out;
    ZTKeyArr flags;
    const std::vector<mgrtest::StatementCase> cases = {
        {"cwo LoadKeysByParent",
         [&](RecordingCursor &c) {
             // The parent key object carries both the parent 7 and the variant type 2. The binds
             // come out as 7, 1, 2: parent, project type, variant type, which is not the order of
             // the call's arguments.
             return SimpleCwoMgr(&c, nullptr).LoadKeysByParent(ktyKeyObj(1), cwoKeyObj(7, 2), out);
         },
         {"SELECT DISTINCT " + cwo + " FROM cwo WHERE cwocwokeyi = :1 AND cwoktykeyi = :2 AND cwokvtkeyi = :3 "},
         {{"int 7", "int 1", "int 2"}}},
        {"cwo LoadRoots",
         [&](RecordingCursor &c) { return SimpleCwoMgr(&c, nullptr).LoadRoots(ktyKeyObj(1), kvtKeyObj(2), out); },
         {"SELECT DISTINCT " + cwo +
          " FROM cwo WHERE cwoktykeyi = :1 AND cwokvtkeyi = :2 AND ( cwocwokeyi = 0 OR cwocwokeyi IS NULL ) "},
         {{"int 1", "int 2"}}},
        {"cwo LoadByKty",
         [&](RecordingCursor &c) { return SimpleCwoMgr(&c, nullptr).LoadKeysByKty(ktyKeyObj(1), out); },
         {"SELECT " + cwo + " FROM cwo WHERE cwoktykeyi = :1"},
         {{"int 1"}}},
        {"cwo LoadByChaList of 1200 entries reads them all, 1000 a statement",
         [&](RecordingCursor &c) {
             // With 1200 keys the list crosses the limit of 1000 per statement, so a load that
             // stopped after its first statement would be noticed.
             ZTKeyArr chas;
             for (int32_t k = 1; k <= 1200; ++k)
                 chas.Add(k);
             return SimpleCwoMgr(&c, nullptr).LoadByChaList(1, 2, chas, out);
         },
         [&] {
             // The lambda is called on the spot and spells out the two expected texts: keys 1 to
             // 1000, then 1001 to 1200. The keys are part of the text, so both statements carry
             // the same two binds.
             std::vector<std::string> texts;
             for (const auto &[first, last] : {std::pair{1, 1000}, std::pair{1001, 1200}}) {
                 std::string list = "( ";
                 // The last key closes the list and the others are followed by a comma: the first
                 // text ends in "999, 1000 )" and the second starts with "( 1001, ".
                 for (int32_t k = first; k <= last; ++k)
                     list += std::to_string(k) + (k < last ? ", " : " )");
                 texts.push_back(
                     "SELECT " + cwo +
                     " FROM cwo, chz WHERE cwoktykeyi = :1 AND cwokvtkeyi = :2 AND chzobjkeyi = cwokeyi AND "
                     "chzchakeyi IN " +
                     list);
             }
             return texts;
         }(),
         {{"int 1", "int 2"}, {"int 1", "int 2"}}},
        {"cwo LoadByChaList of none",
         [&](RecordingCursor &c) { return SimpleCwoMgr(&c, nullptr).LoadByChaList(1, 2, ZTKeyArr(), out); },
         {},
         {}},
        {"cwo LoadByKat",
         [&](RecordingCursor &c) { return SimpleCwoMgr(&c, nullptr).LoadByKat(9, 2, out); },
         {"SELECT /*+ Ordered */ cwo.*, cz2.* FROM kat, chz cz1, chz cz2, cwo WHERE katkeyi = :1 AND cz1.chzobjkeyi "
          "= katkeyi AND cz1.chztyps = 130 AND cz2.chzchakeyi = cz1.chzchakeyi AND cz2.chztyps = 490 AND "
          "cz2.chzobjkeyi = cwokeyi AND cwoktykeyi = katktykeyi AND cwokvtkeyi = :2"},
         {{"int 9", "int 2"}}},
        {"cwo DeleteByKeys",
         [&](RecordingCursor &c) {
             // Two keys give two statements with the same text and one bind each. Unlike the loads
             // by list, the delete does not gather its keys into an IN list.
             ZTKeyArr keys;
             keys.Add(4);
             keys.Add(5);
             return SimpleCwoMgr(&c, nullptr).DeleteByKeys(keys);
         },
         {"DELETE FROM cwo WHERE cwokeyi = :1 ", "DELETE FROM cwo WHERE cwokeyi = :1 "},
         {{"int 4"}, {"int 5"}}},
        {"coz LoadKeysByObject",
         [&](RecordingCursor &c) { return SimpleCozMgr(&c, nullptr).LoadKeysByObject(proKeyObj(30, 2), out); },
         {"SELECT DISTINCT " + coz + " FROM coz WHERE cozobjkeyi = :1 AND cozkavkeyi = :2 AND coztyps = :3 "},
         {{"int 30", "int 2", "short 170"}}},
        {"coz LoadByCwo",
         [&](RecordingCursor &c) { return SimpleCozMgr(&c, nullptr).LoadByCwo(cwoKeyObj(7, 2), out); },
         {"SELECT " + coz + " FROM coz WHERE cozcwokeyi = :1"},
         {{"int 7"}}},
        {"coz LoadByArtList queries each article once",
         [&](RecordingCursor &c) {
             // Article 5 appears in two variants, but the statement filters by the article key
             // alone. The three key objects therefore shrink to "( 5, 6 )", and the variants
             // appear neither in the text nor in the binds.
             ZTObjArr articles;
             articles.Add(artKeyObj(5, 1));
             articles.Add(artKeyObj(5, 2));
             articles.Add(artKeyObj(6, 1));
             return SimpleCozMgr(&c, nullptr).LoadByArtList(articles, out);
         },
         {"SELECT DISTINCT " + coz + " FROM coz WHERE coztyps = :1 AND cozobjkeyi IN ( 5, 6 )"},
         {{"short 210"}}},
        {"cha LoadByKty",
         [&](RecordingCursor &c) { return SimpleChaMgr(&c, nullptr).LoadByKty(ktyKeyObj(1), out); },
         {"SELECT DISTINCT " + cha + " FROM cha WHERE chaktykeyi = :1 "},
         {{"int 1"}}},
        {"cha LoadByKat",
         [&](RecordingCursor &c) { return SimpleChaMgr(&c, nullptr).LoadByKat(katKeyObj(9), out); },
         {"SELECT DISTINCT cha.chakeyi, cha.chaktykeyi, cha.chabezc, cha.chatyps FROM chz, cha WHERE chzobjkeyi = "
          ":1 AND chztyps = 130 AND chzchakeyi = chakeyi"},
         {{"int 9"}}},
    };
    // The calls run here, not where the table is built. The lambdas hold the result array by
    // reference, so the table must be used while that array is alive.
    mgrtest::ExpectStatements(cases);
}

// Every row is checked before the first insert: one row without variant type or project type
// refuses the whole catchword.
TEST(CatchwordsTest, VariantTypeInsertChecksEveryRowFirst) {
    // The fields stand in the order project type, variant type, the reverse of what the row
    // builder takes; the call below swaps them back.
    struct Case {
        int32_t kty, kvt, rc;
    };
    // The third case, where both are missing, fixes the order of the checks: the variant type is
    // reported before the project type.
    for (const Case c : {Case{0, 3, VESKNGERR_KTY_NOT_IN_DB}, Case{1, 0, VESKNGERR_KVT_NOT_IN_DB},
                         Case{0, 0, VESKNGERR_KVT_NOT_IN_DB}}) {
        RecordingCursor cursor;
        ZTObjArr rows, keys;
        // The first row is complete on purpose. A method that checked and inserted row by row
        // would already have sent a statement for it before it met the bad second row, and the
        // check for no statements would fail.
        rows.Add(Catchword(0, 2, 1, 0));
        rows.Add(Catchword(0, c.kvt, c.kty, 0));
        EXPECT_EQ(SimpleCwoMgr(&cursor, nullptr).InsertForVariantTypes(rows, keys), c.rc);
        EXPECT_TRUE(cursor.statements.empty());
        EXPECT_EQ(keys.GetCount(), 0);
    }
    RecordingCursor cursor;
    // A default assignment names no catchword. The variant list is empty as well, so the refusal
    // does not depend on there being something to insert.
    EXPECT_EQ(SimpleCozMgr(&cursor, nullptr).InsertForVariants(cozData(), ZTObjArr()), VESKNGERR_CWO_NOT_IN_DB);
    EXPECT_TRUE(cursor.statements.empty());
}

// The rows of one catchword go in together: a failing second insert rolls back the first and
// hands out no key.
TEST(CatchwordsTest, VariantTypeInsertIsOneTransaction) {
    RecordingCursor cursor;
    // Replies are used up in the order of the statements: this empty one lets the first insert
    // succeed, and the next one makes the second insert fail.
    cursor.Queue(Reply{});
    Reply broken;
    // The same uniqueness error is treated differently by the two managers: it ends the insert of
    // a catchword, but the insert of assignments further down accepts it.
    broken.executeError = ZTErr::SQL_NOUNIQ;
    cursor.Queue(broken);
    ZTObjArr rows, keys;
    // Both rows carry key 4 and differ in the variant type, 2 and 3: that is how one catchword is
    // stored for several variant types.
    rows.Add(Catchword(4, 2, 1, 0));
    rows.Add(Catchword(4, 3, 1, 0));
    EXPECT_EQ(SimpleCwoMgr(&cursor, nullptr).InsertForVariantTypes(rows, keys), ZTErr::SQL_NOUNIQ);
    // Without a COMMIT in the list, the first row cannot have stayed in the database although its
    // own insert succeeded.
    EXPECT_EQ(cursor.events, (Strings{"BEGIN", "ROLLBACK"}));
    EXPECT_EQ(keys.GetCount(), 0);

    // A duplicate assignment counts as there; the inserts commit together.
    RecordingCursor assignments;
    // A single reply is queued, so the insert for variant 11 meets the duplicate and the one for
    // variant 12 goes through.
    assignments.Queue(broken);
    ZTObjArr variants;
    variants.Add(kavKeyObj(11));
    variants.Add(kavKeyObj(12));
    cozData coz;
    coz.cozcwokeyi = 4;
    EXPECT_EQ(SimpleCozMgr(&assignments, nullptr).InsertForVariants(coz, variants), 0);
    // Two statements show that the loop goes on after the duplicate instead of stopping with
    // success.
    EXPECT_EQ(assignments.statements.size(), 2u);
    EXPECT_EQ(assignments.events, (Strings{"BEGIN", "COMMIT"}));
}

// The names and the child flags run in step; a failing fetch empties both.
TEST(CatchwordsTest, NameListsWithChildFlags) {
    RecordingCursor cursor;
    // Each row delivers the key, the name and the child flag in this order; the method splits them
    // into the name list and the flag list.
    cursor.Queue(Reply{{Row{int64_t{4}, std::string("A"), int64_t{1}}, Row{int64_t{5}, std::string("B"), int64_t{0}}}});
    ZTObjArr names;
    ZTKeyArr flags;
    ASSERT_EQ(SimpleCwoMgr(&cursor, nullptr).LoadRootNames(ktyKeyObj(1), kvtKeyObj(2), names, flags), 0);
    // These checks stop the test on a mismatch, because the lines below read both arrays by index.
    ASSERT_EQ(names.GetCount(), 2);
    ASSERT_EQ(flags.GetCount(), 2);
    EXPECT_EQ(static_cast<const KeyNameData *>(names.GetAt(0))->_nKey, 4);
    EXPECT_EQ(flags.GetAt(0), 1);
    EXPECT_EQ(flags.GetAt(1), 0);
    EXPECT_EQ(cursor.statements[0].binds, (Strings{"int 1", "int 2"}));

    Reply broken{{Row{int64_t{4}, std::string("A"), int64_t{1}}, Row{int64_t{5}, std::string("B"), int64_t{0}}}};
    // The position counts from 0: the first row is delivered and the fetch of the second fails.
    // Both arrays still hold the entries of the previous load, so the counts of 0 below show that
    // old and half-read entries are gone alike.
    broken.failAtFetch = 1;
    broken.fetchError = ZTErr::SQL_TRUNCATED;
    cursor.Queue(broken);
    EXPECT_EQ(SimpleCwoMgr(&cursor, nullptr).LoadChildNames(ktyKeyObj(1), cwoKeyObj(4, 2), names, flags),
              ZTErr::SQL_TRUNCATED);
    EXPECT_EQ(names.GetCount(), 0);
    EXPECT_EQ(flags.GetCount(), 0);
    // The parent key 4 is bound first, then project type 1 and variant type 2, the same order as
    // in LoadKeysByParent.
    EXPECT_EQ(cursor.statements[1].binds, (Strings{"int 4", "int 1", "int 2"}));

    // A failing count answers "no children".
    Reply failing;
    // HasChildren returns the answer itself and no error code, so its caller cannot tell a failed
    // statement from a catchword without children.
    failing.executeError = ZTErr::SQL_TYPMIS;
    cursor.Queue(failing);
    EXPECT_EQ(SimpleCwoMgr(&cursor, nullptr).HasChildren(ktyKeyObj(1), cwoKeyObj(4, 2)), 0);
}

class CatchwordsDatabaseTest : public sqlclasses_db::SqlClassesDatabase {
protected:
    void SetUp() override {
        SqlClassesDatabase::SetUp();
        // A fatal failure in the base class's SetUp leaves only that function. Without this test
        // the inserts below would run on a database that was not set up.
        if (HasFatalFailure())
            return;
        // Project type 1, variant type 2: roots A (4, with child 6) and B (5); project 9 shares
        // entry 70 with catchword 6.
        for (const cwoData &row : {Catchword(4, 2, 1, 0, u"A"), Catchword(5, 2, 1, 0, u"B"),
                                   Catchword(6, 2, 1, 4, u"C"), Catchword(4, 3, 1, 0, u"A3")}) {
            // Elements of an initializer list are const, so a modifiable copy is handed on.
            cwoData copy(row);
            Put(copy);
        }
        katData kat;
        kat.katkeyi = 9;
        // The project needs project type 1, because LoadByKat accepts only catchwords whose
        // project type equals that of the project.
        kat.katktykeyi = 1;
        Put(kat);
        chaData cha;
        cha.chakeyi = 70;
        cha.chaktykeyi = 1;
        Put(cha);
        // These two links form the path that LoadByKat follows: project 9 leads by type 130 to
        // entry 70, and entry 70 leads by type 490 to catchword 6. Without either one the join
        // finds nothing.
        Sql("INSERT INTO chz (chzchakeyi, chzobjkeyi, chztyps) VALUES (70, 9, 130)");
        Sql("INSERT INTO chz (chzchakeyi, chzobjkeyi, chztyps) VALUES (70, 6, 490)");
    }
};

TEST_F(CatchwordsDatabaseTest, TreeNamesAndEntries) {
    ZTObjArr names;
    ZTKeyArr flags;
    ASSERT_EQ(SimpleCwoMgr(cursor.get(), nullptr).LoadRootNames(ktyKeyObj(1), kvtKeyObj(2), names, flags), 0)
        << m_log.All();
    ASSERT_EQ(names.GetCount(), 2);
    // The order of the roots is left open. The expected flag is derived from the key found at each
    // position: 1 for key 4, which has child 6, and 0 for key 5.
    for (int32_t i = 0; i < names.GetCount(); ++i)
        EXPECT_EQ(flags.GetAt(i), static_cast<const KeyNameData *>(names.GetAt(i))->_nKey == 4 ? 1 : 0);
    EXPECT_EQ(SimpleCwoMgr(cursor.get(), nullptr).HasChildren(ktyKeyObj(1), cwoKeyObj(4, 2)), 1);
    EXPECT_EQ(SimpleCwoMgr(cursor.get(), nullptr).HasChildren(ktyKeyObj(1), cwoKeyObj(5, 2)), 0);

    ZTObjArr rows;
    ASSERT_EQ(SimpleCwoMgr(cursor.get(), nullptr).LoadByKat(9, 2, rows), 0) << m_log.All();
    EXPECT_EQ(SortedFirstKeys(rows), (std::vector<int32_t>{6}));
    ZTKeyArr chas;
    chas.Add(70);
    // The array still holds catchword 6 from the load before. The expected result is {6} and not
    // {6, 6}, so the load replaces the content and does not append.
    ASSERT_EQ(SimpleCwoMgr(cursor.get(), nullptr).LoadByChaList(1, 2, chas, rows), 0);
    EXPECT_EQ(SortedFirstKeys(rows), (std::vector<int32_t>{6}));
    ASSERT_EQ(SimpleChaMgr(cursor.get(), nullptr).LoadByKat(katKeyObj(9), rows), 0) << m_log.All();
    EXPECT_EQ(SortedFirstKeys(rows), (std::vector<int32_t>{70}));
    ASSERT_EQ(SimpleCwoMgr(cursor.get(), nullptr).LoadByParent(ktyKeyObj(1), cwoKeyObj(4, 2), rows), 0);
    EXPECT_EQ(SortedFirstKeys(rows), (std::vector<int32_t>{6}));
}

TEST_F(CatchwordsDatabaseTest, InsertsDeletesAndTheCache) {
    ZTObjHashTable cache;
    ZTObjArr rows, keys;
    // Three rows with key 0, one for each of the variant types 2, 3 and 4, describe one new
    // catchword.
    for (int32_t kvt : {2, 3, 4})
        rows.Add(Catchword(0, kvt, 1, 0, u"new"));
    ASSERT_EQ(SimpleCwoMgr(cursor.get(), &cache).InsertForVariantTypes(rows, keys), 0) << m_log.All();
    ASSERT_EQ(keys.GetCount(), 3);
    // Reading the first key is enough: the count of 3 rows under it shows that all variant types
    // share the one new key.
    const int32_t made = static_cast<const cwoKeyObj *>(keys.GetAt(0))->cwokeyi;
    EXPECT_NE(made, 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM cwo WHERE cwokeyi = " + std::to_string(made)), 3);

    // The assignment exists in variant 11 already: only variant 12 is added.
    cozData coz;
    coz.cozcwokeyi = 4;
    coz.cozobjkeyi = 30;
    // LoadByObject with a project element key looks for assignments of type 170, so the reading
    // below depends on this value.
    coz.coztyps = 170;
    coz.cozkavkeyi = 11;
    Put(coz);
    ZTObjArr variants;
    variants.Add(kavKeyObj(11));
    variants.Add(kavKeyObj(12));
    ASSERT_EQ(SimpleCozMgr(cursor.get(), &cache).InsertForVariants(coz, variants), 0) << m_log.All();
    // Two rows, for variants 11 and 12: the duplicate was passed over and did not undo the new
    // one.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM coz WHERE cozcwokeyi = 4"), 2);
    // The row for variant 12 is found under object 30, so the insert took the object from the
    // template row and replaced just the variant.
    ASSERT_EQ(SimpleCozMgr(cursor.get(), &cache).LoadByObject(proKeyObj(30, 12), rows), 0);
    EXPECT_EQ(rows.GetCount(), 1);

    cwoData row;
    ASSERT_EQ(SimpleCwoMgr(cursor.get(), &cache).LoadByKey(cwoKeyObj(4, 2), row), 0);
    ASSERT_EQ(SimpleCwoMgr(cursor.get(), &cache).LoadByKey(cwoKeyObj(5, 2), row), 0);
    // This makes sure that the key was cached at all; otherwise the check for its absence after
    // the delete would prove nothing.
    ASSERT_NE(cache.Find(cwoKeyObj(5, 2)), nullptr);
    ZTKeyArr gone;
    gone.Add(4);
    gone.Add(made);
    ASSERT_EQ(SimpleCwoMgr(cursor.get(), &cache).DeleteByKeys(gone), 0);
    // Seven rows existed, four from SetUp and three new ones. Key 4 takes two of them, in variant
    // types 2 and 3, and the new key takes three, which leaves keys 5 and 6.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM cwo"), 2);
    // Key 5 was not deleted, yet its cached row is gone: the delete clears more from the cache
    // than the keys it was given.
    EXPECT_EQ(cache.Find(cwoKeyObj(5, 2)), nullptr);
    // This row had been cached too. A stale entry would answer with 0 here instead of the error.
    EXPECT_EQ(SimpleCwoMgr(cursor.get(), &cache).LoadByKey(cwoKeyObj(4, 2), row), VESKNGERR_CWO_NOT_IN_DB);

    ASSERT_EQ(SimpleCozMgr(cursor.get(), &cache).DeleteByCwoKeys(gone), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM coz"), 0);
    cozData none;
    // The value 1 is set beforehand so that the 0 below proves a reset. A missing assignment is no
    // error for this LoadByKey, unlike a missing catchword: it returns 0 and an emptied row.
    none.cozobjkeyi = 1;
    EXPECT_EQ(SimpleCozMgr(cursor.get(), &cache).LoadByKey(cozKeyObj(4, 30, 170, 11), none), 0);
    EXPECT_EQ(none.cozobjkeyi, 0);
}

} // namespace catchwords_test
