// The price class run for real on the stand-in Oracle client: pairs of article and variant, the
// price number across variants, the prices of the articles that elements show, and the prices
// that share one field's value with a price on the same page range.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "datamodel/aezData.h"
#include "datamodel/kavData.h"
#include "datamodel/proData.h"
#include "datamodel/prsData.h"
#include "managers/sql/SimplePrsMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/sql/SqlClassesDatabase.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace prices_database_test {

using PriceKeys = std::set<std::tuple<int32_t, int32_t, int16_t>>;

// The rows become a set of article, variant and number, so a comparison ignores the order in which
// the database delivers them. A row delivered twice collapses into one entry; where the count
// matters, GetCount has to be checked as well.
PriceKeys KeysOf(const ZTObjArr &rows) {
    PriceKeys keys;
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        // The cast is unchecked, so the array must hold whole price rows; the key objects that
        // LoadKeysByArticleVariants delivers are counted directly instead.
        const auto *p = static_cast<const prsData *>(rows.GetAt(i));
        keys.insert({p->prsartkeyi, p->prskavkeyi, p->prsnums});
    }
    return keys;
}

class PricesDatabaseTest : public sqlclasses_db::SqlClassesDatabase {
protected:
    // Only the three key parts and the price text are set; the other columns keep what a new
    // prsData holds.
    void Price(int32_t article, int32_t variant, int16_t number, const char16_t *text) {
        prsData row;
        row.prsartkeyi = article;
        row.prskavkeyi = variant;
        row.prsnums = number;
        row.prsprsc = ZTWString(text);
        Put(row);
    }
    // The argument order is element, variant, article, while Price takes the article first:
    // Shows(100, 3, 12) lets element 100 show article 12 in variant 3.
    void Shows(int32_t element, int32_t variant, int32_t article) {
        aezData row;
        row.aezprokeyi = element;
        row.aezkavkeyi = variant;
        row.aezartkeyi = article;
        Put(row);
    }
    // The first and last page given here are what LoadWithSameFieldValue compares with its page
    // range.
    void Element(int32_t element, int32_t variant, int32_t first, int32_t last) {
        proData row;
        row.prokeyi = element;
        row.prokavkeyi = variant;
        row.prosnei = first;
        row.prosnli = last;
        Put(row);
    }
};

TEST_F(PricesDatabaseTest, LoadsByPairsNumberAndElements) {
    Price(11, 3, 1, u"9,99");
    Price(11, 3, 2, u"8,99");
    Price(11, 4, 1, u"7,99");
    Price(12, 3, 1, u"6,99");
    Price(13, 4, 1, u"5,99");
    ZTObjHashTable cache;
    SimplePrsMgr mgr(cursor.get(), &cache);

    ZTObjArr pairs;
    // The number in a pair is no filter: (11, 3, 0) brings the numbers 1 and 2 of that article and
    // variant.
    pairs.Add(prsKeyObj(11, 3, 0));
    pairs.Add(prsKeyObj(13, 4, 0));
    ZTObjArr rows;
    ASSERT_EQ(mgr.LoadByArticleVariants(pairs, rows), 0) << m_log.All();
    EXPECT_EQ(KeysOf(rows), (PriceKeys{{11, 3, 1}, {11, 3, 2}, {13, 4, 1}}));
    // A loaded row is cached under its full key including the number, not under the pair it was
    // asked by.
    EXPECT_NE(cache.Find(prsKeyObj(13, 4, 1)), nullptr);
    ZTObjArr keys;
    ASSERT_EQ(mgr.LoadKeysByArticleVariants(pairs, keys), 0);
    // One key comes back for each price, so two pairs give three keys.
    EXPECT_EQ(keys.GetCount(), 3);

    ASSERT_EQ(mgr.LoadByArticle(prsKeyObj(11, 4, 0), rows), 0) << m_log.All();
    EXPECT_EQ(KeysOf(rows), (PriceKeys{{11, 4, 1}}));

    // An empty variant list means no restriction, so number 1 of article 11 comes from the
    // variants 3 and 4; with variant 4 listed below, one row remains.
    ASSERT_EQ(mgr.LoadByPriceNumber(11, 1, ZTObjArr(), rows), 0) << m_log.All();
    EXPECT_EQ(KeysOf(rows), (PriceKeys{{11, 3, 1}, {11, 4, 1}}));
    ZTObjArr variants;
    variants.Add(kavKeyObj(4));
    ASSERT_EQ(mgr.LoadByPriceNumber(11, 1, variants, rows), 0) << m_log.All();
    EXPECT_EQ(KeysOf(rows), (PriceKeys{{11, 4, 1}}));

    // Prices are found through the pair of article and variant in the aez row. Article 11 is shown
    // in variant 4 here, so its prices in variant 3 must stay out.
    Shows(100, 3, 12);
    Shows(101, 4, 11);
    ZTKeyArr elements;
    elements.Add(100);
    elements.Add(101);
    // Variant 0 takes the elements in any variant; 3 in the next load leaves just the price of
    // element 100.
    ASSERT_EQ(mgr.LoadByElementKeys(elements, 0, rows), 0) << m_log.All();
    EXPECT_EQ(KeysOf(rows), (PriceKeys{{12, 3, 1}, {11, 4, 1}}));
    ASSERT_EQ(mgr.LoadByElementKeys(elements, 3, rows), 0) << m_log.All();
    EXPECT_EQ(KeysOf(rows), (PriceKeys{{12, 3, 1}}));
    // Without elements the load succeeds and still empties the rows of the load before.
    ASSERT_EQ(mgr.LoadByElementKeys(ZTKeyArr(), 3, rows), 0);
    EXPECT_EQ(rows.GetCount(), 0);

    prsData row;
    EXPECT_EQ(mgr.LoadByKey(prsKeyObj(99, 3, 1), row), VESKNGERR_PRS_NOT_IN_DB);
    // A null cache is allowed; the row then comes straight from the database.
    ASSERT_EQ(SimplePrsMgr(cursor.get(), nullptr).LoadByKey(prsKeyObj(12, 3, 1), row), 0) << m_log.All();
    EXPECT_EQ(row.prsprsc, ZTWString(u"6,99"));
}

TEST_F(PricesDatabaseTest, PricesSharingAFieldValue) {
    // Article 11 in variant 3: numbers 1 and 2 share the price text, number 3 does not.
    Price(11, 3, 1, u"9,99");
    Price(11, 3, 2, u"9,99");
    Price(11, 3, 3, u"1,00");
    // Element 100 on pages 4-5 shows articles 11 and 12; element 200 on page 30 shows 11 and 13.
    Price(12, 3, 1, u"9,99");
    Price(12, 3, 2, u"2,00");
    Price(13, 3, 1, u"9,99");
    Element(100, 3, 4, 5);
    Element(200, 3, 30, 30);
    Shows(100, 3, 11);
    Shows(100, 3, 12);
    Shows(200, 3, 11);
    Shows(200, 3, 13);
    SimplePrsMgr mgr(cursor.get(), nullptr);
    // Columns count from 0 in the order of the row class, so 4 is prsprsc.
    const int32_t priceText = 4;
    ZTObjArr rows;
    // Pages 1 to 10 reach element 100 but not element 200 on page 30, so article 13 is missing.
    // The starting price (11, 3, 1) is not part of its own result.
    ASSERT_EQ(mgr.LoadWithSameFieldValue(prsKeyObj(11, 3, 1), priceText, kavKeyObj(3), 1, 10, rows), 0)
        << m_log.All();
    EXPECT_EQ(KeysOf(rows), (PriceKeys{{11, 3, 2}, {12, 3, 1}}));
    ASSERT_EQ(mgr.LoadWithSameFieldValue(prsKeyObj(11, 3, 1), priceText, kavKeyObj(3), 1, 40, rows), 0);
    EXPECT_EQ(KeysOf(rows), (PriceKeys{{11, 3, 2}, {12, 3, 1}, {13, 3, 1}}));
    // The row class has 27 columns, 0 to 26, so 27 names none: the call answers 0 and clears the
    // three rows found before.
    ASSERT_EQ(mgr.LoadWithSameFieldValue(prsKeyObj(11, 3, 1), 27, kavKeyObj(3), 1, 40, rows), 0);
    EXPECT_EQ(rows.GetCount(), 0);
}

} // namespace prices_database_test
