// The scoped writes run for real on the stand-in Oracle client over one set of catalogues:
// which variants each scope reaches, the element's and the price's scoped updates with their
// version guard and transaction, the property copies into an article's variants, and the
// fields carried into the reference catalogue.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "datamodel/aezData.h"
#include "datamodel/artData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/pflData.h"
#include "datamodel/proData.h"
#include "datamodel/prsData.h"
#include "db/ZTStmtTemplate.h"
#include "managers/config/ScopeFields.h"
#include "managers/config/VariantScopes.h"
#include "managers/sql/SimplePflMgr.h"
#include "managers/sql/SimpleProMgr.h"
#include "managers/sql/SimplePrsMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/sql/ScopeCataloguesDatabase.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace scoped_writes_database_test {

using scope_catalogues::Fields;
using scope_catalogues::kAllVariants;
using scope_catalogues::Variants;

class ScopedWritesDatabaseTest : public scope_catalogues::ScopeCataloguesDatabase {};

TEST_F(ScopedWritesDatabaseTest, EachScopeReachesItsVariants) {
    struct Case {
        int32_t scope;
        int32_t from;
        Variants reached;
    };
    const std::vector<Case> cases = {
        {0, 101, {101}},
        {1, 101, {101, 102, 103, 201, 202, 401}}, // every catalogue but the done one
        {2, 101, {101, 102, 103}},
        {2, 301, {301, 302}}, // the own catalogue, done or not
        {3, 101, {101, 201, 401}},
        {4, 101, {101, 102, 103, 201, 202}},
        {4, 401, {401}}, // no group: the own catalogue
        {5, 101, {101, 201}},
        {5, 401, {}}, // no group: nothing
        {6, 101, {101, 102, 201, 401}},
        {6, 103, {}}, // no cluster: nothing
        {7, 101, {101, 102, 201}},
    };
    for (const Case &c : cases) {
        Sql("DELETE FROM art");
        for (int32_t v : kAllVariants)
            Article(7, v);
        Article(8, c.from); // another article stays untouched
        artData row;
        row.artkeyi = 7;
        row.artkavkeyi = c.from;
        row.artbezc = ZTWString(u"new");
        ZTKeyArr set;
        set.Add(7);
        int32_t count = -1;
        ASSERT_EQ(
            UpdateInScope(cursor.get(), row, c.scope, 1, &count, &set, nullptr, ", artvnrs = artvnrs + 1 ", 0, nullptr),
            0)
            << c.scope << m_log.All();
        EXPECT_EQ(Where("art", "artkavkeyi", "artbezc = 'new'"), c.reached) << c.scope << " from " << c.from;
        EXPECT_EQ(Where("art", "artkavkeyi", "artvnrs = 1"), c.reached) << c.scope;
        EXPECT_EQ(count, static_cast<int32_t>(c.reached.size())) << c.scope;
        EXPECT_EQ(Count("SELECT COUNT(*) FROM art WHERE artkeyi = 8 AND artbezc = 'old'"), 1);
    }
}

// An empty date of a column that may hold NULL is stored as NULL and reads back empty; a scoped
// update under the change test still reaches rows whose date is NULL, and empties it again.
TEST_F(ScopedWritesDatabaseTest, EmptyDatesAreStoredAsNullAndScopedUpdatesReachThem) {
    for (int32_t v : {101, 102, 103})
        Article(7, v);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM art WHERE artkeyi = 7 AND artvfrd IS NULL AND artdlad IS NULL"), 3);
    artData row;
    row.artkeyi = 7;
    row.artkavkeyi = 101;
    ASSERT_EQ(LoadDataSetByKey(row, cursor.get()), 0) << m_log.All();
    EXPECT_TRUE(row.artvfrd.IsNull());

    constexpr int32_t kValidFrom = 25; // artvfrd
    ZTKeyArr set;
    set.Add(kValidFrom);
    ASSERT_EQ(row.artvfrd.SetFromTm(126, 11, 24, 0, 0, 0), 0);
    int32_t count = 0;
    ASSERT_EQ(UpdateInScope(cursor.get(), row, 2, 1, &count, &set, nullptr, nullptr, 1, nullptr), 0) << m_log.All();
    EXPECT_EQ(count, 3);
    EXPECT_EQ(Where("art", "artkavkeyi", "artkeyi = 7 AND artvfrd IS NOT NULL"), (Variants{101, 102, 103}));
    artData stored;
    stored.artkeyi = 7;
    stored.artkavkeyi = 103;
    ASSERT_EQ(LoadDataSetByKey(stored, cursor.get()), 0) << m_log.All();
    EXPECT_EQ(stored.artvfrd.Compare(row.artvfrd), 0);

    row.artvfrd.SetNull();
    ASSERT_EQ(UpdateInScope(cursor.get(), row, 2, 1, &count, &set, nullptr, nullptr, 1, nullptr), 0) << m_log.All();
    EXPECT_EQ(count, 3);
    EXPECT_EQ(Where("art", "artkavkeyi", "artkeyi = 7 AND artvfrd IS NULL"), (Variants{101, 102, 103}));
}

TEST_F(ScopedWritesDatabaseTest, ElementUpdateWritesItsOwnRowUnderTheVersionGuardAndTheScopesInOneGo) {
    for (int32_t v : {101, 102, 103})
        Element(1, v);
    Element(2, 101);
    ZTObjHashTable cache;
    SimpleProMgr mgr(cursor.get(), &cache);
    proData row;
    ASSERT_EQ(mgr.LoadByKey(proKeyObj(1, 101), row), 0) << m_log.All();
    row.probezc = ZTWString(u"new name");
    row.provf1c = ZTWString(u"shared");
    ZTObjArr scopes;
    scopes.Add(Fields(0, {11})); // probezc
    scopes.Add(kavKeyObj(1));    // not a scope entry: skipped
    scopes.Add(Fields(2, {27})); // provf1c in every variant of the catalogue
    int32_t count = 0;
    ASSERT_EQ(mgr.UpdateWithScopes(row, scopes, 0, count), 0) << m_log.All();
    EXPECT_EQ(count, 1 + 3);
    EXPECT_EQ(Where("pro", "prokavkeyi", "prokeyi = 1 AND probezc = 'new name'"), (Variants{101}));
    EXPECT_EQ(Where("pro", "prokavkeyi", "prokeyi = 1 AND provf1c = 'shared'"), (Variants{101, 102, 103}));
    // The own row's version rose twice: by its own update and as a row of the scope.
    EXPECT_EQ(Count("SELECT provnrs FROM pro WHERE prokeyi = 1 AND prokavkeyi = 101"), 2);
    EXPECT_EQ(Count("SELECT provnrs FROM pro WHERE prokeyi = 1 AND prokavkeyi = 102"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM pro WHERE prokeyi = 1 AND prodlad IS NOT NULL"), 3);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM pro WHERE prokeyi = 2 AND provf1c = 'shared'"), 0);
    // The cache no longer answers with the row as it was.
    proData again;
    ASSERT_EQ(mgr.LoadByKey(proKeyObj(1, 101), again), 0);
    EXPECT_EQ(again.provnrs, 2);

    // The same, outdated row: a version conflict that writes nothing, the scope part included.
    row.provf1c = ZTWString(u"lost");
    EXPECT_EQ(mgr.UpdateWithScopes(row, scopes, 0, count), VESKNGERR_PRO_VERSDIFF);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM pro WHERE provf1c = 'lost'"), 0);
    EXPECT_EQ(Count("SELECT provnrs FROM pro WHERE prokeyi = 1 AND prokavkeyi = 101"), 2);
    // Without the guard the row is written whatever its version.
    ASSERT_EQ(mgr.UpdateWithScopes(row, scopes, 1, count), 0) << m_log.All();
    EXPECT_EQ(Where("pro", "prokavkeyi", "prokeyi = 1 AND provf1c = 'lost'"), (Variants{101, 102, 103}));
    // No row at all without the guard: the record is not there.
    row.prokeyi = 99;
    EXPECT_EQ(mgr.UpdateWithScopes(row, scopes, 1, count), ZTErr::SQL_NOUPD);
}

TEST_F(ScopedWritesDatabaseTest, ScopeOneOfTheElementReachesTheActiveCataloguesWithoutBindingTheVariant) {
    for (int32_t v : kAllVariants)
        Element(1, v);
    SimpleProMgr mgr(cursor.get(), nullptr);
    proData row;
    ASSERT_EQ(mgr.LoadByKey(proKeyObj(1, 101), row), 0);
    row.provf1c = ZTWString(u"everywhere");
    ZTObjArr scopes;
    scopes.Add(Fields(1, {27}));
    int32_t count = 0;
    ASSERT_EQ(mgr.UpdateWithScopes(row, scopes, 0, count), 0) << m_log.All();
    EXPECT_EQ(Where("pro", "prokavkeyi", "provf1c = 'everywhere'"), (Variants{101, 102, 103, 201, 202, 401}));
    EXPECT_EQ(count, 6);
    // Nothing but the scope entries: no own update, the scope statement alone.
    ZTObjArr none;
    EXPECT_EQ(mgr.UpdateWithScopes(row, none, 0, count), 0);
    EXPECT_EQ(count, 0);
}

TEST_F(ScopedWritesDatabaseTest, ElementFieldsReachTheReferenceCatalogue) {
    // Element 1 in catalogue 10 refers through free field 4 to element 5 of catalogue 20; its
    // variant 201 has the same variant type as 101.
    Element(1, 101, u"A-1", 2);
    Element(5, 201, u"A-1");
    Element(5, 202, u"A-1");
    Element(6, 201, u"B-2");
    SimpleProMgr mgr(cursor.get(), nullptr);
    proData row;
    ASSERT_EQ(mgr.LoadByKey(proKeyObj(1, 101), row), 0);
    row.probezc = ZTWString(u"carried");
    row.provf1c = ZTWString(u"too");
    ZTObjArr scopes;
    scopes.Add(Fields(0, {11}));
    scopes.Add(Fields(2, {27}));
    ASSERT_EQ(mgr.UpdateReferencedElements(row, scopes), 0) << m_log.All();
    EXPECT_EQ(Where("pro", "prokavkeyi", "prokeyi = 5 AND probezc = 'carried'"), (Variants{201}));
    EXPECT_EQ(Where("pro", "prokavkeyi", "prokeyi = 5 AND provf1c = 'too'"), (Variants{201, 202}));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM pro WHERE prokeyi IN (1, 6) AND probezc = 'carried'"), 0);
    row.prorefs = 3;
    row.probezc = ZTWString(u"never");
    EXPECT_EQ(mgr.UpdateReferencedElements(row, scopes), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM pro WHERE probezc = 'never'"), 0);
}

TEST_F(ScopedWritesDatabaseTest, PriceScopesKeysAndReferencedPrices) {
    for (int32_t v : kAllVariants)
        Price(7, v, 1);
    Price(7, 101, 2);
    SimplePrsMgr mgr(cursor.get(), nullptr);
    ZTObjArr keys;
    keys.Add(prsKeyObj(1, 1, 1));
    ASSERT_EQ(mgr.LoadKeysInScope(prsKeyObj(7, 101, 1), 0, 0, keys), 0);
    EXPECT_EQ(keys.GetCount(), 0);
    ASSERT_EQ(mgr.LoadKeysInScope(prsKeyObj(7, 101, 1), 2, 0, keys), 0) << m_log.All();
    Variants found;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *k = static_cast<const prsKeyObj *>(keys.GetAt(i));
        EXPECT_EQ(k->prsnums, 1);
        found.insert(k->prskavkeyi);
    }
    EXPECT_EQ(found, (Variants{102, 103}));
    ASSERT_EQ(mgr.LoadKeysInScope(prsKeyObj(7, 101, 1), 1, 0, keys), 0) << m_log.All();
    EXPECT_EQ(keys.GetCount(), 5);

    prsData row;
    ASSERT_EQ(mgr.LoadByKey(prsKeyObj(7, 101, 1), row), 0);
    row.prsprsc = ZTWString(u"9,99");
    row.prsvf1c = ZTWString(u"sale");
    ZTObjArr scopes;
    scopes.Add(Fields(0, {4}));
    scopes.Add(Fields(1, {5}));
    int32_t count = 0;
    ASSERT_EQ(mgr.UpdateWithScopes(row, scopes, count), 0) << m_log.All();
    EXPECT_EQ(Where("prs", "prskavkeyi", "prsprsc = '9,99'"), (Variants{101}));
    EXPECT_EQ(Where("prs", "prskavkeyi", "prsnums = 1 AND prsvf1c = 'sale'"), (Variants{101, 102, 103, 201, 202, 401}));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM prs WHERE prsnums = 2 AND prsvf1c = 'sale'"), 0);
    EXPECT_EQ(count, 1 + 6);

    // Element 1 (variant 101) refers to element 5 of catalogue 20; both show article 7.
    Element(1, 101, u"A-1", 2);
    Element(5, 201, u"A-1");
    Shows(1, 101, 7);
    Shows(5, 201, 7);
    row.prsprsc = ZTWString(u"5,55");
    row.prsvf1c = ZTWString(u"kept");
    ASSERT_EQ(mgr.UpdateReferencedPrices(1, 3, row, scopes), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM prs WHERE prsprsc = '5,55'"), 0);
    ASSERT_EQ(mgr.UpdateReferencedPrices(1, 2, row, scopes), 0) << m_log.All();
    EXPECT_EQ(Where("prs", "prskavkeyi", "prsprsc = '5,55'"), (Variants{201}));
    // Scope-1 fields stay the referenced price's own.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM prs WHERE prsvf1c = 'kept'"), 0);
}

TEST_F(ScopedWritesDatabaseTest, PropertyValuesCopiedIntoTheArticlesVariantsThatLackThem) {
    for (int32_t v : {101, 102, 201, 301})
        Article(7, v);
    pflData existing;
    existing.pflobjkeyi = 7;
    existing.pfltyps = 211;
    existing.pflvarkeyi = 102;
    existing.pflosckeyi = 3;
    existing.pflptykeyi = 4;
    existing.pflfldc = ZTWString(u"own");
    Put(existing);
    SimplePflMgr mgr(cursor.get(), nullptr);
    pflData row;
    row.pflobjkeyi = 7;
    row.pfltyps = 211;
    row.pflvarkeyi = 101;
    row.pflosckeyi = 3;
    row.pflptykeyi = 4;
    row.pflfldc = ZTWString(u"red");
    int32_t count = 0;
    // Scope 1: the open variants 101 (the row itself) and 201; 102 has its own value, 301 is done.
    ASSERT_EQ(mgr.InsertInScope(row, 1, count), 0) << m_log.All();
    EXPECT_EQ(count, 2);
    EXPECT_EQ(Where("pfl", "pflvarkeyi", "pflfldc = 'red'"), (Variants{101, 201}));
    EXPECT_EQ(Where("pfl", "pflvarkeyi", "pflfldc = 'own'"), (Variants{102}));

    Sql("DELETE FROM pfl WHERE pflfldc = 'red'");
    ASSERT_EQ(mgr.InsertInScope(row, 2, count), 0) << m_log.All();
    EXPECT_EQ(count, 1); // 102 already has one
    ASSERT_EQ(mgr.InsertInScope(row, 0, count), ZTErr::SQL_NOUNIQ);
    EXPECT_EQ(count, 0);

    // Updates: the value itself, then the same value in the scope's variants.
    row.pflfldc = ZTWString(u"blue");
    ASSERT_EQ(mgr.UpdateInScope(row, 0, count), 0) << m_log.All();
    EXPECT_EQ(count, 1);
    EXPECT_EQ(Where("pfl", "pflvarkeyi", "pflfldc = 'blue'"), (Variants{101}));
    ASSERT_EQ(mgr.UpdateInScope(row, 2, count), 0) << m_log.All();
    EXPECT_EQ(count, 2);
    EXPECT_EQ(Where("pfl", "pflvarkeyi", "pflfldc = 'blue'"), (Variants{101, 102}));
    row.pflvarkeyi = 401; // no such value: nothing else is written
    row.pflfldc = ZTWString(u"green");
    EXPECT_EQ(mgr.UpdateInScope(row, 2, count), ZTErr::SQL_NOUPD);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM pfl WHERE pflfldc = 'green'"), 0);
}

} // namespace scoped_writes_database_test
