// The article class run for real on the stand-in Oracle client: its rows by element, by variant
// and in a scope, the scoped update with its version guard, the fields carried to the reference
// catalogue's articles, its version, and the articles sharing a field's value.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTKeyValueMap.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "datamodel/artData.h"
#include "datamodel/kavData.h"
#include "datamodel/proData.h"
#include "managers/sql/SimpleArtMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/sql/ScopeCataloguesDatabase.h"

#include <gtest/gtest.h>

#include <set>

namespace articles_database_test {

using scope_catalogues::Fields;
using scope_catalogues::Variants;

// Each test seeds rows through the fixture, runs a SimpleArtMgr on the shared cursor and checks
// the outcome through returned lists, further loads or direct SQL. Scopes travel as Fields(scope,
// {field numbers}), and the update tests rely on which variants a scope reaches from the row's own
// one. Results are compared as sets of variant keys, which ignores row order but also merges
// duplicates, so a row count is checked separately where it matters.
Variants VariantsOf(const ZTObjArr &rows) {
    Variants out;
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        out.insert(static_cast<const artData *>(rows.GetAt(i))->artkavkeyi);
    return out;
}

class ArticlesDatabaseTest : public scope_catalogues::ScopeCataloguesDatabase {
protected:
    // Fills the type and number that the field-sharing test compares; the name is the same for
    // every row.
    void Typed(int32_t article, int32_t variant, int32_t type, const char16_t *number) {
        artData a;
        a.artkeyi = article;
        a.artkavkeyi = variant;
        a.artatykeyi = type;
        a.artbezc = ZTWString(u"old");
        a.artanrc = ZTWString(number);
        Put(a);
    }
};

TEST_F(ArticlesDatabaseTest, RowsByElementVariantAndScope) {
    for (int32_t v : {101, 102, 103, 201})
        Article(7, v);
    Article(8, 101);
    Shows(1, 101, 7);
    Shows(1, 101, 8);
    Shows(2, 102, 7);
    SimpleArtMgr mgr(cursor.get(), nullptr);
    ZTObjArr rows;
    ZTKeyArr elements;
    elements.Add(1);
    elements.Add(2);
    ASSERT_EQ(mgr.LoadByElements(elements, 0, rows), 0) << m_log.All();
    EXPECT_EQ(rows.GetCount(), 3);
    // The list still holds three rows from the call before, so a result of just 102 also shows
    // that the load replaces its contents.
    ASSERT_EQ(mgr.LoadByElements(elements, 102, rows), 0) << m_log.All();
    EXPECT_EQ(VariantsOf(rows), (Variants{102}));

    // An empty variant list means no restriction, not an empty result.
    ASSERT_EQ(mgr.LoadByKeyAndVariants(7, ZTObjArr(), rows), 0) << m_log.All();
    EXPECT_EQ(VariantsOf(rows), (Variants{101, 102, 103, 201}));
    ZTObjArr variants;
    variants.Add(kavKeyObj(103));
    variants.Add(kavKeyObj(201));
    ASSERT_EQ(mgr.LoadByKeyAndVariants(7, variants, rows), 0) << m_log.All();
    EXPECT_EQ(VariantsOf(rows), (Variants{103, 201}));

    ZTObjArr keys;
    // Scope 0 stands for the own row alone, and since the given key is left out, no key remains.
    ASSERT_EQ(mgr.LoadKeysInScope(artKeyObj(7, 101), 0, 0, keys), 0);
    EXPECT_EQ(keys.GetCount(), 0);
    ASSERT_EQ(mgr.LoadKeysInScope(artKeyObj(7, 101), 2, 0, keys), 0) << m_log.All();
    std::set<int32_t> found;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        found.insert(static_cast<const artKeyObj *>(keys.GetAt(i))->artkavkeyi);
    EXPECT_EQ(found, (std::set<int32_t>{102, 103})); // never the given variant itself
    ASSERT_EQ(mgr.LoadKeysInScope(artKeyObj(7, 101), 1, 0, keys), 0) << m_log.All();
    // Article 7 has four rows, so three fits 102, 103 and 201 without the given 101; unlike scope
    // 2, scope 1 also reaches variant 201.
    EXPECT_EQ(keys.GetCount(), 3);

    // Starts at -1 so that the 0 expected below must have been written by the call: a missing
    // article answers 0 with version 0, while LoadByKey reports an error for it.
    int16_t version = -1;
    ASSERT_EQ(mgr.LoadVersion(artKeyObj(9, 101), version), 0) << m_log.All();
    EXPECT_EQ(version, 0);
    artData missing;
    EXPECT_EQ(mgr.LoadByKey(artKeyObj(9, 101), missing), VESKNGERR_ART_NOT_IN_DB);
}

TEST_F(ArticlesDatabaseTest, ScopedUpdateUnderTheVersionGuard) {
    for (int32_t v : {101, 102, 103})
        Article(7, v);
    ZTObjHashTable cache;
    SimpleArtMgr mgr(cursor.get(), &cache);
    artData row;
    ASSERT_EQ(mgr.LoadByKey(artKeyObj(7, 101), row), 0) << m_log.All();
    row.artbezc = ZTWString(u"Tea");
    ZTObjArr own;
    own.Add(Fields(0, {7}));
    int32_t count = 0;
    ASSERT_EQ(mgr.UpdateByScopes(row, own, 0, count), 0) << m_log.All();
    EXPECT_EQ(count, 1);
    int16_t version = 0;
    ASSERT_EQ(mgr.LoadVersion(artKeyObj(7, 101), version), 0);
    EXPECT_EQ(version, 1);
    // Exactly one row has a recent date, so the update stamped 101 and left the siblings 102 and
    // 103 alone.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM art WHERE artdlad > '2000-01-01'"), 1); // the server's date
    // The same, now outdated row.
    EXPECT_EQ(mgr.UpdateByScopes(row, own, 0, count), VESKNGERR_ART_VERSDIFF);
    // The row object still carries version 0 while the database has 1. A third argument of 1 skips
    // the comparison that refused the row just before, and the version still rises, from 1 to 2.
    ASSERT_EQ(mgr.UpdateByScopes(row, own, 1, count), 0) << m_log.All();
    ASSERT_EQ(mgr.LoadVersion(artKeyObj(7, 101), version), 0);
    EXPECT_EQ(version, 2);

    // The own row and the catalogue's variants: the own version rises twice.
    ASSERT_EQ(mgr.LoadByKey(artKeyObj(7, 101), row), 0);
    // The reload is needed to pass the guard again; with a cache attached, a stale cached row
    // would show up here.
    EXPECT_EQ(row.artvnrs, 2);
    row.artvf1c = ZTWString(u"shared");
    ZTObjArr both;
    both.Add(Fields(0, {7}));
    both.Add(Fields(2, {13}));
    ASSERT_EQ(mgr.UpdateByScopes(row, both, 0, count), 0) << m_log.All();
    // Scope 0 writes row 101 once and scope 2 writes 101, 102 and 103, so the own row counts twice
    // and its version goes from 2 over 3 to 4.
    EXPECT_EQ(count, 1 + 3);
    EXPECT_EQ(Where("art", "artkavkeyi", "artvf1c = 'shared'"), (Variants{101, 102, 103}));
    ASSERT_EQ(mgr.LoadVersion(artKeyObj(7, 101), version), 0);
    EXPECT_EQ(version, 4);
}

TEST_F(ArticlesDatabaseTest, FieldsCarriedToTheArticleOnTheReferenceCatalogue) {
    Element(1, 101, u"A-1");
    Element(5, 201, u"A-1");
    Element(6, 201, u"B-2");
    Article(7, 101);
    Article(7, 201);
    Shows(1, 101, 7);
    Shows(5, 201, 7);
    Shows(6, 201, 7);
    SimpleArtMgr mgr(cursor.get(), nullptr);
    artData row;
    ASSERT_EQ(mgr.LoadByKey(artKeyObj(7, 101), row), 0);
    row.artbezc = ZTWString(u"carried");
    row.artanrc = ZTWString(u"own");
    ZTObjArr scopes;
    scopes.Add(Fields(0, {7}));
    scopes.Add(Fields(3, {9}));
    // With 3 as second argument there is nothing to carry to: the call still answers 0 and no row
    // changes. The next call differs only in that argument.
    ASSERT_EQ(mgr.UpdateParallelArticles(1, 3, row, scopes), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM art WHERE artbezc = 'carried'"), 0);
    ASSERT_EQ(mgr.UpdateParallelArticles(1, 2, row, scopes), 0) << m_log.All();
    // Only the row in 201 gets the name; the source row in 101 is not written, although the passed
    // object holds the new value.
    EXPECT_EQ(Where("art", "artkavkeyi", "artbezc = 'carried'"), (Variants{201}));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM art WHERE artanrc = 'own'"), 0); // scope 3 stays
}

TEST_F(ArticlesDatabaseTest, ArticlesSharingAFieldValue) {
    // Elements 1 and 2 in variant 101; articles 7 and 8 on element 1, 9 and 10 on element 2.
    Element(1, 101);
    Element(2, 101);
    Sql("UPDATE pro SET prosnei = 4, prosnli = 5 WHERE prokeyi = 1");
    Sql("UPDATE pro SET prosnei = 30, prosnli = 30 WHERE prokeyi = 2");
    Typed(7, 101, 1, u"N-1");
    Typed(8, 101, 1, u"N-1");
    Typed(9, 101, 1, u"N-2");
    Typed(10, 101, 2, u"N-1");
    Shows(1, 101, 7);
    Shows(1, 101, 8);
    Shows(2, 101, 9);
    Shows(2, 101, 7);
    Shows(2, 101, 10);
    SimpleArtMgr mgr(cursor.get(), nullptr);

    ZTKeyValueMap pairs;
    ASSERT_EQ(mgr.MatchArticlesByField(proKeyObj(1, 101), proKeyObj(2, 101), ZTWString(u"artanrc"), pairs), 0)
        << m_log.All();
    int32_t value = 0;
    // Article 8 is shown on element 1 only, so finding it as a key shows that keys come from the
    // first element. Its number N-1 occurs on element 2 at articles 7 and 10.
    EXPECT_EQ(pairs.Lookup(8, value), 1);
    EXPECT_EQ(pairs.GetCount(), 2); // articles 7 and 8, each paired with 7 or 10
    EXPECT_EQ(mgr.MatchArticlesByField(proKeyObj(0, 101), proKeyObj(2, 101), ZTWString(u"artanrc"), pairs),
              VESKNGERR_PRO_NOT_IN_DB);
    // The field name has to match exactly; other text, even the uppercase spelling, answers 0 with
    // an empty map rather than an error.
    for (const char16_t *field : {u"artanrc = artanrc OR 1", u"", u"ARTANRC"}) {
        ASSERT_EQ(mgr.MatchArticlesByField(proKeyObj(1, 101), proKeyObj(2, 101), ZTWString(field), pairs), 0);
        EXPECT_EQ(pairs.GetCount(), 0);
    }
    // An element compared with itself gives no pairs, though its articles 7 and 8 share N-1.
    ASSERT_EQ(mgr.MatchArticlesByField(proKeyObj(1, 101), proKeyObj(1, 101), ZTWString(u"artanrc"), pairs), 0);
    EXPECT_EQ(pairs.GetCount(), 0);

    // Article 7: on pages 4-5 beside 8 (same type and number); page 30 adds 10 (another type: no).
    ZTObjArr rows;
    const int32_t number = 9;
    ASSERT_EQ(mgr.LoadSameFieldOnPages(artKeyObj(7, 101), number, kavKeyObj(101), 1, 10, rows), 0) << m_log.All();
    ASSERT_EQ(rows.GetCount(), 1);
    EXPECT_EQ(static_cast<const artData *>(rows.GetAt(0))->artkeyi, 8);
    // Pages 1 to 40 also take in element 2, but article 9 has another number and 10 another type,
    // so only 8 remains.
    ASSERT_EQ(mgr.LoadSameFieldOnPages(artKeyObj(7, 101), number, kavKeyObj(101), 1, 40, rows), 0);
    EXPECT_EQ(rows.GetCount(), 1);
    ASSERT_EQ(mgr.LoadSameFieldOnPages(artKeyObj(7, 101), 29, kavKeyObj(101), 1, 40, rows), 0);
    EXPECT_EQ(rows.GetCount(), 0);
}

} // namespace articles_database_test
