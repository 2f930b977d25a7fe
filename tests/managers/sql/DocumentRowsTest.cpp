// Document rows on the stand-in database: inserts under one key across variants (a failed
// insert hands out no key), the checked insert, the page-range read and write, the lookup
// through a document-variant file and forgetting cached documents.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "datamodel/dokData.h"
#include "datamodel/dvfData.h"
#include "datamodel/kavData.h"
#include "datamodel/stringData.h"
#include "datamodel/ktyData.h"
#include "managers/sql/SimpleDokMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/sql/SqlClassesDatabase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace document_rows_test {

// Runs SimpleDokMgr against real tables: a test seeds rows with Put, calls the manager on the
// fixture's cursor and checks the outcome through raw counts, so a wrong write cannot hide behind
// a good return code. A row is identified by document key and variant together, and one document
// key may cover several variant rows. Calls return 0 or an error code and hand results back
// through output arguments. Only the cache test gives the manager a hash table; the others pass
// null and work on the database alone.
class DocumentRowsTest : public sqlclasses_db::SqlClassesDatabase {
protected:
    // Project 4 and template 2 are filled in so that the parent checks of the inserts pass; a test
    // zeroes one of them to provoke a refusal. Key 0 leaves the choice of a key to the insert.
    dokData Document(int32_t key, int32_t variant, int32_t first, int32_t last) {
        dokData dok;
        dok.dokkeyi = key;
        dok.dokkavkeyi = variant;
        dok.dokkatkeyi = 4;
        dok.dokvgbkeyi = 2;
        dok.doksnei = first;
        dok.doksnli = last;
        dok.dokbenc = ZTWString(u"doc");
        return dok;
    }
    // The condition is pasted into the statement as it stands; "1 = 1" counts the whole table.
    int32_t Rows(const std::string &where) { return Count("SELECT COUNT(*) FROM dok WHERE " + where); }
};

TEST_F(DocumentRowsTest, InsertForVariantsSharesOneKey) {
    SimpleDokMgr mgr(cursor.get(), nullptr);
    ZTObjArr variants;
    for (int32_t v : {7, 8, 9})
        variants.Add(kavKeyObj(v));
    ZTObjArr keys;
    // The variant 0 in the row is only a placeholder: each entry of the list supplies the variant
    // of one inserted row.
    ASSERT_EQ(mgr.InsertForVariants(Document(0, 0, 1, 2), variants, keys), 0) << m_log.All();
    ASSERT_EQ(keys.GetCount(), 3);
    const int32_t key = static_cast<dokKeyObj *>(keys.GetAt(0))->dokkeyi;
    EXPECT_NE(key, 0);
    // Keys come back in the order of the variant list, so index 0 belongs to variant 7 and index 2
    // to variant 9.
    for (int32_t i = 0; i < 3; ++i) {
        const auto *k = static_cast<dokKeyObj *>(keys.GetAt(i));
        EXPECT_EQ(k->dokkeyi, key);
        EXPECT_EQ(k->dokkavkeyi, 7 + i);
    }
    EXPECT_EQ(Rows("dokkeyi = " + std::to_string(key)), 3);

    // Project 0 is refused before the first insert: the key list stays empty and the count remains
    // at the three rows made above.
    dokData noProject = Document(0, 0, 1, 2);
    noProject.dokkatkeyi = 0;
    ZTObjArr none;
    EXPECT_EQ(mgr.InsertForVariants(noProject, variants, none), VESKNGERR_KAT_NOT_IN_DB);
    EXPECT_EQ(none.GetCount(), 0);
    EXPECT_EQ(Rows("1 = 1"), 3);
}

// The second variant row exists already: its insert fails, the first row stays, and only the
// key of the row really inserted is handed out.
TEST_F(DocumentRowsTest, FailedVariantInsertHandsOutNoKey) {
    // With key 60 given instead of 0 the insert keeps it, so the row for variant 8 collides with
    // this one.
    dokData existing = Document(60, 8, 1, 2);
    Put(existing);
    SimpleDokMgr mgr(cursor.get(), nullptr);
    ZTObjArr variants;
    for (int32_t v : {7, 8, 9})
        variants.Add(kavKeyObj(v));
    ZTObjArr keys;
    EXPECT_NE(mgr.InsertForVariants(Document(60, 0, 1, 2), variants, keys), 0);
    ASSERT_EQ(keys.GetCount(), 1);
    EXPECT_EQ(static_cast<dokKeyObj *>(keys.GetAt(0))->dokkavkeyi, 7);
    // The two rows are the seeded one in variant 8 and the new one in variant 7.
    EXPECT_EQ(Rows("dokkeyi = 60"), 2);
    // The loop ends at the first error, so variant 9, which would have fitted, is not written.
    EXPECT_EQ(Rows("dokkeyi = 60 AND dokkavkeyi = 9"), 0);
}

TEST_F(DocumentRowsTest, InsertCheckedRefusesBeforeWriting) {
    struct Case {
        int32_t project, variant, templ, code;
    };
    // Each case fills in one more parent, which fixes the order of the checks: project, variant,
    // template. The first case lacks all three and still reports the project.
    const std::vector<Case> cases = {
        {0, 0, 0, VESKNGERR_KAT_NOT_IN_DB},
        {4, 0, 0, VESKNGERR_KAV_NOT_IN_DB},
        {4, 7, 0, VESKNGERR_VGB_NOT_IN_DB},
    };
    SimpleDokMgr mgr(cursor.get(), nullptr);
    for (const Case &c : cases) {
        dokData row = Document(0, c.variant, 1, 2);
        row.dokkatkeyi = c.project;
        row.dokvgbkeyi = c.templ;
        EXPECT_EQ(mgr.InsertChecked(row), c.code);
        // A refused row must not carry a key, or a caller could take it for a stored one.
        EXPECT_EQ(row.dokkeyi, 0);
    }
    EXPECT_EQ(Rows("1 = 1"), 0);
    dokData row = Document(0, 7, 1, 2);
    ASSERT_EQ(mgr.InsertChecked(row), 0) << m_log.All();
    EXPECT_NE(row.dokkeyi, 0);
    EXPECT_EQ(Rows("dokkeyi = " + std::to_string(row.dokkeyi) + " AND dokkavkeyi = 7"), 1);
}

// Document 50 covers pages 1 to 3 in variants 7 and 8; document 51 follows on page 17 in variant 8
// only.
TEST_F(DocumentRowsTest, PageRangeReadAndWrite) {
    for (dokData d : {Document(50, 7, 1, 3), Document(50, 8, 1, 3), Document(51, 8, 17, 20)})
        Put(d);
    SimpleDokMgr mgr(cursor.get(), nullptr);
    int32_t page = 0;
    ASSERT_EQ(mgr.GetLastFreePage(dokKeyObj(50, 7), page), 0) << m_log.All();
    // The page before the next document begins: 17 - 1 = 16. Document 51 has no row in variant 7,
    // so the search is not confined to the variant of the key.
    EXPECT_EQ(page, 16);
    ASSERT_EQ(mgr.GetLastFreePage(dokKeyObj(51, 8), page), 0) << m_log.All();
    // Nothing starts after document 51, and -1 stands for "no limit"; the call itself still
    // succeeds.
    EXPECT_EQ(page, -1);
    EXPECT_EQ(mgr.GetLastFreePage(dokKeyObj(50, 0), page), 0);
    EXPECT_EQ(page, -1);

    // Key 0 is reported as a missing document, and the pages 5 and 6 reach no row.
    EXPECT_EQ(mgr.UpdatePages(0, 5, 6), VESKNGERR_DOK_NOT_IN_DB);
    EXPECT_EQ(Rows("doksnei = 5"), 0);
    ASSERT_EQ(mgr.UpdatePages(50, 30, 31), 0) << m_log.All();
    // The update goes by document key alone, so both variant rows of 50 get the new range while 51
    // keeps its own.
    EXPECT_EQ(Rows("dokkeyi = 50 AND doksnei = 30 AND doksnli = 31"), 2);
    EXPECT_EQ(Rows("dokkeyi = 51 AND doksnei = 17"), 1);
}

TEST_F(DocumentRowsTest, SingleRowReads) {
    SimpleDokMgr mgr(cursor.get(), nullptr);
    // Filled with nines so that the reset by a failed read shows: the key must be 0 afterwards,
    // not 9.
    dokData row = Document(9, 9, 9, 9);
    EXPECT_EQ(mgr.LoadOneByDvf(dvfKeyObj(5), row), VESKNGERR_DOK_NOT_IN_DB) << m_log.All();
    EXPECT_EQ(row.dokkeyi, 0);
    dokData stored = Document(50, 7, 1, 3);
    Put(stored);
    // The document exists, but only in variant 7; both parts of the key have to match.
    EXPECT_EQ(mgr.LoadByKey(dokKeyObj(50, 8), row), VESKNGERR_DOK_NOT_IN_DB);
    ASSERT_EQ(mgr.LoadByKey(dokKeyObj(50, 7), row), 0) << m_log.All();
    EXPECT_EQ(row.doksnli, 3);
}

TEST_F(DocumentRowsTest, DropCachedDocumentsKeepsOtherRows) {
    for (dokData d : {Document(50, 7, 1, 3), Document(50, 8, 1, 3), Document(51, 8, 17, 20)})
        Put(d);
    ZTObjHashTable cache;
    SimpleDokMgr mgr(cursor.get(), &cache);
    dokData row;
    // Reading through a manager that has a cache also stores the row there, which the later
    // lookups rely on.
    for (const dokKeyObj &k : {dokKeyObj(50, 7), dokKeyObj(50, 8), dokKeyObj(51, 8)})
        ASSERT_EQ(mgr.LoadByKey(k, row), 0) << m_log.All();
    ktyData other;
    // Same number as the document but another type: dropping document 50 must not take this entry
    // along.
    other.ktykeyi = 50;
    ASSERT_EQ(mgr.CacheAdd(other), 0);
    ZTKeyArr list;
    // The list holds bare document keys, so a single 50 removes the entries of both variants.
    list.Add(50);
    EXPECT_EQ(mgr.DropCachedDocuments(&list), 0);
    EXPECT_EQ(cache.Find(dokKeyObj(50, 7)), nullptr);
    EXPECT_EQ(cache.Find(dokKeyObj(50, 8)), nullptr);
    EXPECT_NE(cache.Find(dokKeyObj(51, 8)), nullptr);
    // A null list means every cached document, yet entries of other types stay.
    EXPECT_EQ(mgr.DropCachedDocuments(nullptr), 0);
    EXPECT_EQ(cache.Find(dokKeyObj(51, 8)), nullptr);
    EXPECT_NE(cache.Find(ktyKeyObj(50)), nullptr);
}

// A and B hold rights with role R (B through a workgroup), C with role S; D has a role but no
// right on the document.
TEST_F(DocumentRowsTest, RoleUsersOneRecordPerRole) {
    Sql("INSERT INTO rol (rolkeyi, rolbezc) VALUES (1, 'R')");
    Sql("INSERT INTO rol (rolkeyi, rolbezc) VALUES (2, 'S')");
    for (const char *assign : {"'A', 1", "'B', 1", "'C', 2", "'D', 2"})
        Sql(std::string("INSERT INTO brz (brzbnunamc, brzrolkeyi) VALUES (") + assign + ")");
    Sql("INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc) VALUES (50, 150, 7, 0, 'A')");
    Sql("INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc) VALUES (50, 150, 7, 0, 'C')");
    // A right given to workgroup 3 has a blank user; the baz row below turns it into user B.
    Sql("INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc) VALUES (50, 150, 7, 3, ' ')");
    // D's right is on variant 8, so asking for variant 7 must leave D out although D has role S.
    Sql("INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc) VALUES (50, 150, 8, 0, 'D')");
    Sql("INSERT INTO baz (bazagrkeyi, bazbnunamc) VALUES (3, 'B')");
    SimpleDokMgr mgr(cursor.get(), nullptr);
    ZTObjArr roles;
    ASSERT_EQ(mgr.LoadRoleUsers(dokKeyObj(50, 7), roles), 0) << m_log.All();
    ASSERT_EQ(roles.GetCount(), 2);
    // One record per role: the role's name, then its users, joined by semicolons.
    EXPECT_EQ(static_cast<stringData *>(roles.GetAt(0))->value, ZTWString(u"R;A;B"));
    EXPECT_EQ(static_cast<stringData *>(roles.GetAt(1))->value, ZTWString(u"S;C"));
    // The array still holds the two records from before; a read without a match empties it.
    ASSERT_EQ(mgr.LoadRoleUsers(dokKeyObj(51, 7), roles), 0) << m_log.All();
    EXPECT_EQ(roles.GetCount(), 0);
}

} // namespace document_rows_test
