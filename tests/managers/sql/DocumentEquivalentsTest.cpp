// Document equivalents: the statements chosen by form, level and variant on the recording
// cursor; the linked reads, the variant split and the deletes on the stand-in database.
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "datamodel/dokData.h"
#include "datamodel/dveData.h"
#include "datamodel/kavData.h"
#include "managers/sql/SimpleDveMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/sql/SqlClassesDatabase.h"
#include "tests/managers/support/RecordingCursor.h"
#include "tests/managers/support/SqlText.h"
#include "tests/managers/support/StatementCases.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace document_equivalents_test {

using mgrtest::ColumnList;
using mgrtest::RecordingCursor;
using mgrtest::SortedFirstKeys;
using Strings = std::vector<std::string>;

TEST(DocumentEquivalentsTest, StatementTextsAndBinds) {
    const std::string dveA = ColumnList(dveData(), "dve");
    const std::string dveI = ColumnList(dveData());
    ZTObjArr out;
    // Starts with a recognisable key to show below that a failed search doesn't change it.
    kavKeyObj variant(77);
    // In the linked reads the first number after the key is the level of the equivalent's row, the
    // second the level of the linking row, the third the form. Form 1 returns the equivalent's
    // rows, form 0 the linking rows themselves. Binds are listed by placeholder number, so :1
    // appears once even where the text uses it twice, and the variant bound as :3 comes last
    // although it stands before :2 in the text. A variant of 0 drops that condition.
    const std::vector<mgrtest::StatementCase> cases = {
        {"LoadLinked form set",
         [&](RecordingCursor &c) { return SimpleDveMgr(&c, nullptr).LoadLinked(dokKeyObj(5, 2), 1, 0, 1, out); },
         {"SELECT " + dveA +
          " FROM dve WHERE dvedokkeyi = :1 AND dvekavkeyi IN ( SELECT dvekvekeyi FROM dve WHERE dvedokkeyi = :1 AND "
          "dvekavkeyi = :2 AND dvelvls = :3 ) AND dvelvls = :4 "},
         {{"int 5", "int 2", "short 0", "short 1"}}},
        {"LoadKeysLinked form 0",
         [&](RecordingCursor &c) { return SimpleDveMgr(&c, nullptr).LoadKeysLinked(dokKeyObj(5, 2), 1, 0, 0, out); },
         {"SELECT " + dveI +
          " FROM dve d1 WHERE d1.dvedokkeyi = :1 AND d1.dvekavkeyi = :2 AND d1.dvelvls = :3 AND EXISTS ( SELECT 1 "
          "FROM dve d2 WHERE d2.dvedokkeyi = d1.dvedokkeyi AND d2.dvekavkeyi = d1.dvekvekeyi AND d2.dvelvls = :4 )"},
         {{"int 5", "int 2", "short 0", "short 1"}}},
        {"LoadByDokLevel with a variant",
         [&](RecordingCursor &c) { return SimpleDveMgr(&c, nullptr).LoadByDokLevel(dokKeyObj(5, 2), 3, out); },
         {"SELECT /*+ INDEX(dve PK_DVE) */ " + dveA +
          " FROM dve WHERE dvedokkeyi = :1 AND dvekavkeyi = :3 AND dvelvls = :2 "},
         {{"int 5", "short 3", "int 2"}}},
        {"LoadKeysByDokLevel without a variant",
         [&](RecordingCursor &c) { return SimpleDveMgr(&c, nullptr).LoadKeysByDokLevel(dokKeyObj(5, 0), 3, out); },
         {"SELECT /*+ INDEX(dve PK_DVE) */ " + dveA + " FROM dve WHERE dvedokkeyi = :1 AND dvelvls = :2 "},
         {{"int 5", "short 3"}}},
        {"LoadByDokKeys",
         [&](RecordingCursor &c) {
             // Document and variant go into the text as literal pairs, so no binds are expected.
             ZTObjArr doks;
             doks.Add(dokKeyObj(5, 1));
             doks.Add(dokKeyObj(6, 1));
             return SimpleDveMgr(&c, nullptr).LoadByDokKeys(doks, out);
         },
         {"SELECT " + dveA + " FROM dve WHERE (dvedokkeyi,dvekavkeyi) IN ( ( 5, 1 ), ( 6, 1 ) )"},
         {Strings{}}},
        {"DeleteUnlinkedRow",
         [&](RecordingCursor &c) { return SimpleDveMgr(&c, nullptr).DeleteUnlinkedRow(dokKeyObj(5, 2)); },
         {"DELETE FROM dve WHERE dvedokkeyi = :1 AND dvekavkeyi = :2 AND dvekvekeyi = :3 AND dvelvls = :4"},
         {{"int 5", "int 2", "int 0", "short 0"}}},
        {"FindEquivalent without a row",
         [&](RecordingCursor &c) { return SimpleDveMgr(&c, nullptr).FindEquivalent(5, kavKeyObj(3), 0, variant); },
         {"SELECT dvekavkeyi FROM dve WHERE dvekvekeyi = :1 AND dvedokkeyi = :2 AND dvelvls = :3"},
         {{"int 3", "int 5", "short 0"}},
         VESKNGERR_DVE_NOT_IN_DB},
    };
    // Must come before the check of the variant, because the FindEquivalent lambda runs in here
    // and writes through its reference.
    mgrtest::ExpectStatements(cases);
    EXPECT_EQ(variant.kavkeyi, 77); // left as it was
}

class DocumentEquivalentsDatabaseTest : public sqlclasses_db::SqlClassesDatabase {
protected:
    void SetUp() override {
        SqlClassesDatabase::SetUp();
        // A fatal failure in the base SetUp leaves that function only, not this one. Without the
        // return, the Put calls below would run on a database that was not set up.
        if (HasFatalFailure())
            return;
        // Document 5 in variants 1 (A), 2 (B) and 3 (C); A is equivalent to B at level 0, and
        // B has a level-1 row towards C; A has its unlinked row.
        for (int32_t variant : {1, 2, 3}) {
            dokData dok;
            dok.dokkeyi = 5;
            dok.dokkavkeyi = variant;
            Put(dok);
        }
        Equivalent(1, 2, 0);
        Equivalent(2, 3, 1);
        Equivalent(1, 0, 0);
    }
    // Adds one row for document 5. An equivalent of 0 makes the unlinked row, which
    // DeleteUnlinkedRow finds by equivalent 0 and level 0.
    void Equivalent(int32_t variant, int32_t equivalent, int16_t level) {
        dveData row;
        row.dvedokkeyi = 5;
        row.dvekavkeyi = variant;
        row.dvekvekeyi = equivalent;
        row.dvelvls = level;
        Put(row);
    }
};

TEST_F(DocumentEquivalentsDatabaseTest, LinkedReadsAndTheVariantSplit) {
    ZTObjArr rows;
    ASSERT_EQ(SimpleDveMgr(cursor.get(), nullptr).LoadLinked(dokKeyObj(5, 1), 1, 0, 1, rows), 0) << m_log.All();
    ASSERT_EQ(rows.GetCount(), 1);
    // Form 1 follows variant 1 at level 0 to its equivalent 2 and returns the level-1 row of
    // variant 2.
    EXPECT_EQ(static_cast<const dveData *>(rows.GetAt(0))->dvekavkeyi, 2);
    ASSERT_EQ(SimpleDveMgr(cursor.get(), nullptr).LoadLinked(dokKeyObj(5, 1), 1, 0, 0, rows), 0) << m_log.All();
    ASSERT_EQ(rows.GetCount(), 1);
    // Form 0 returns the row that makes the link, 1 to 2, because variant 2 has a level-1 row. The
    // unlinked row of variant 1 has no partner and drops out. The count of one also shows that the
    // array is emptied before each load.
    EXPECT_EQ(static_cast<const dveData *>(rows.GetAt(0))->dvekvekeyi, 2);

    ASSERT_EQ(SimpleDveMgr(cursor.get(), nullptr).LoadByDokLevel(dokKeyObj(5, 0), 0, rows), 0);
    // Without a variant both level-0 rows of the document count: 1 to 2 and the unlinked row of
    // variant 1.
    EXPECT_EQ(rows.GetCount(), 2);
    ASSERT_EQ(SimpleDveMgr(cursor.get(), nullptr).LoadByDokLevel(dokKeyObj(5, 2), 0, rows), 0);
    // The only row of variant 2 is at level 1, so a search at level 0 finds nothing and still
    // returns 0.
    EXPECT_EQ(rows.GetCount(), 0);

    ZTObjArr without, with;
    ASSERT_EQ(SimpleDveMgr(cursor.get(), nullptr).LoadVariantSplit(5, without, with), 0) << m_log.All();
    // Variant 1 has an equivalent at level 0. Variant 3 counts as without one although a level-1
    // row points to it. Variant 2 appears in neither list.
    EXPECT_EQ(SortedFirstKeys(with), (std::vector<int32_t>{1}));
    EXPECT_EQ(SortedFirstKeys(without), (std::vector<int32_t>{3}));

    kavKeyObj variant;
    ASSERT_EQ(SimpleDveMgr(cursor.get(), nullptr).FindEquivalent(5, kavKeyObj(2), 0, variant), 0);
    // The search goes backwards: it takes the equivalent, 2, and returns the variant whose row
    // points to it, 1.
    EXPECT_EQ(variant.kavkeyi, 1);
}

TEST_F(DocumentEquivalentsDatabaseTest, DeletesAndTheCache) {
    // Each manager object below is a temporary one; the cache outlives them and carries rows from
    // one call to the next.
    ZTObjHashTable cache;
    dveData row;
    ASSERT_EQ(SimpleDveMgr(cursor.get(), &cache).LoadByKey(dveKeyObj(5, 1, 0, 0), row), 0);
    // The load must have put the row into the cache, otherwise the check after the delete would
    // prove nothing. The key parts are document, variant, equivalent and level.
    ASSERT_NE(cache.Find(dveKeyObj(5, 1, 0, 0)), nullptr);
    ASSERT_EQ(SimpleDveMgr(cursor.get(), &cache).DeleteUnlinkedRow(dokKeyObj(5, 1)), 0);
    // The delete has to remove the cache entry as well, or the next LoadByKey would return a row
    // that no longer exists.
    EXPECT_EQ(cache.Find(dveKeyObj(5, 1, 0, 0)), nullptr);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM dve WHERE dvedokkeyi = 5"), 2);
    // For this class a missing row is an error code, unlike the order rows, where LoadByKey
    // returns 0 with a cleared object.
    EXPECT_EQ(SimpleDveMgr(cursor.get(), &cache).LoadByKey(dveKeyObj(5, 1, 0, 0), row), VESKNGERR_DVE_NOT_IN_DB);

    dveData pattern;
    // LoadByDok takes its search values from a data row; document and variant are set here.
    pattern.dvedokkeyi = 5;
    pattern.dvekavkeyi = 1;
    ZTObjArr rows;
    ASSERT_EQ(SimpleDveMgr(cursor.get(), &cache).LoadByDok(pattern, rows), 0);
    // The unlinked row is gone, so variant 1 has just its row towards variant 2 left, and that one
    // is deleted next.
    ASSERT_EQ(rows.GetCount(), 1);
    ASSERT_EQ(SimpleDveMgr(cursor.get(), &cache).DeleteOne(*static_cast<const dveData *>(rows.GetAt(0))), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM dve WHERE dvedokkeyi = 5"), 1);

    ZTObjArr doks;
    doks.Add(dokKeyObj(5, 2));
    doks.Add(dokKeyObj(5, 3));
    ASSERT_EQ(SimpleDveMgr(cursor.get(), &cache).LoadByDokKeys(doks, rows), 0);
    // Variant 3 has no row of its own and is skipped without an error; the row from variant 2 to 3
    // is the last one in the table.
    EXPECT_EQ(rows.GetCount(), 1);
    // List loads fill the cache too: the row is found under its full key, with equivalent 3 and
    // level 1, though the search used document and variant alone.
    EXPECT_NE(cache.Find(dveKeyObj(5, 2, 3, 1)), nullptr);
}

} // namespace document_equivalents_test
