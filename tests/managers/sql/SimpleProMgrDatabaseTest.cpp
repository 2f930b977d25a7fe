// The element class run for real on the stand-in Oracle client over the generated schema:
// inserts under one element number, page-range overlaps, lists past a thousand keys, shop
// order, the page information with folios, the version guard and the cascade deletion.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/KeyNameData.h"
#include "datamodel/ProSearchInfoData.h"
#include "datamodel/dokData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "datamodel/pagData.h"
#include "datamodel/proData.h"
#include "datamodel/shoData.h"
#include "datamodel/staData.h"
#include "datamodel/wobData.h"
#include "managers/sql/SimpleProMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/sql/SqlClassesDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace simple_pro_mgr_database_test {

proData Element(int32_t key, int32_t variant, int32_t first, int32_t last) {
    proData row;
    row.prokeyi = key;
    row.prokavkeyi = variant;
    row.prokatkeyi = 4;
    row.prosnei = first;
    row.prosnli = last;
    row.probezc = ZTWString(u"Element");
    return row;
}

std::vector<int32_t> ElementNumbers(const ZTObjArr &rows) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        out.push_back(*static_cast<const int32_t *>(static_cast<const ZTDataSet2 *>(rows.GetAt(i))->ColumnAddress(0)));
    return out;
}

class SimpleProMgrDatabaseTest : public sqlclasses_db::SqlClassesDatabase {
protected:
    ZTObjHashTable cache;
};

TEST_F(SimpleProMgrDatabaseTest, InsertsShareOneElementNumberAcrossVariants) {
    SimpleProMgr mgr(cursor.get(), &cache);
    ZTObjArr variants;
    for (int32_t v : {10, 11, 12})
        variants.Add(kavKeyObj(v));
    ZTObjArr keys;
    const proData fresh = Element(0, 0, 1, 2);
    ASSERT_EQ(mgr.InsertIntoVariants(fresh, variants, keys), 0) << m_log.All();
    ASSERT_EQ(keys.GetCount(), 3);
    const int32_t number = static_cast<proKeyObj *>(keys.GetAt(0))->prokeyi;
    EXPECT_NE(number, 0);
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(static_cast<proKeyObj *>(keys.GetAt(i))->prokeyi, number);
    EXPECT_EQ(Count("SELECT count(*) FROM pro WHERE prokeyi = " + std::to_string(number)), 3);

    // A row that brings its number keeps it in every variant.
    keys.Reset(0);
    ASSERT_EQ(mgr.InsertIntoVariants(Element(900, 0, 1, 2), variants, keys), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM pro WHERE prokeyi = 900"), 3);

    // Insert hands the drawn number to the caller's row; InsertReturningKey leaves it alone.
    proData own = Element(0, 10, 1, 2);
    ASSERT_EQ(mgr.Insert(own), 0);
    EXPECT_NE(own.prokeyi, 0);
    proData kept = Element(0, 10, 1, 2);
    keys.Reset(0);
    ASSERT_EQ(mgr.InsertReturningKey(kept, keys), 0);
    EXPECT_EQ(kept.prokeyi, 0);
    ASSERT_EQ(keys.GetCount(), 1);
    proData loaded;
    ASSERT_EQ(mgr.LoadByKey(*static_cast<proKeyObj *>(keys.GetAt(0)), loaded), 0);
    EXPECT_EQ(loaded.probezc, ZTWString(u"Element"));
}

// An element on pages 5 to 8 meets 8..10 and 1..5, not 9..12; variants narrow the result.
TEST_F(SimpleProMgrDatabaseTest, PageRangeFindsOverlappingElements) {
    proData a = Element(1, 10, 5, 8);
    proData b = Element(2, 11, 5, 8);
    proData c = Element(3, 10, 20, 22);
    Put(a);
    Put(b);
    Put(c);
    SimpleProMgr mgr(cursor.get(), nullptr);
    struct Case {
        int32_t first;
        int32_t last;
        std::vector<int32_t> variants;
        std::vector<int32_t> expected;
    };
    const std::vector<Case> cases = {
        {8, 10, {}, {1, 2}}, {1, 5, {}, {1, 2}}, {9, 12, {}, {}}, {1, 30, {11}, {2}}, {1, 30, {10}, {1, 3}}};
    for (const Case &k : cases) {
        ZTObjArr variants;
        for (int32_t v : k.variants)
            variants.Add(kavKeyObj(v));
        ZTObjArr rows;
        ASSERT_EQ(mgr.LoadByPageRange(katKeyObj(4), variants, k.first, k.last, rows), 0) << m_log.All();
        std::vector<int32_t> got = ElementNumbers(rows);
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, k.expected) << k.first << ".." << k.last;
        ZTObjArr keys;
        ASSERT_EQ(mgr.LoadKeysByPageRange(katKeyObj(4), variants, k.first, k.last, keys), 0);
        EXPECT_EQ(keys.GetCount(), static_cast<int32_t>(k.expected.size()));
    }
}

// 1,500 element numbers go in two IN lists; with a variant only that variant's rows return.
TEST_F(SimpleProMgrDatabaseTest, ElementListsPastAThousandKeys) {
    // Elements 1 to 1500, the even ones in variant 10 and the odd ones in variant 11.
    Sql("INSERT INTO pro ( prokeyi, prokavkeyi, prokatkeyi, proetykeyi, provnrs, prosnei, prosnli, proptys ) "
        "WITH RECURSIVE n(k) AS ( SELECT 1 FROM dual UNION ALL SELECT k + 1 FROM n WHERE k < 1500 ) "
        "SELECT k, 10 + MOD(k, 2), 4, 0, 0, 1, 1, 0 FROM n");
    SimpleProMgr mgr(cursor.get(), &cache);
    ZTKeyArr keys;
    for (int32_t key = 1; key <= 1500; ++key)
        keys.Add(key);
    ZTObjArr rows;
    ASSERT_EQ(mgr.LoadByElementKeys(keys, 0, rows), 0) << m_log.All();
    EXPECT_EQ(rows.GetCount(), 1500);
    ASSERT_EQ(mgr.LoadByElementKeys(keys, 10, rows), 0);
    EXPECT_EQ(rows.GetCount(), 750);
    ZTObjArr keyObjects;
    ASSERT_EQ(mgr.LoadKeysByElementKeys(keys, keyObjects), 0);
    EXPECT_EQ(keyObjects.GetCount(), 1500);
    EXPECT_EQ(keyObjects.GetAt(0)->GetClassId(), proKeyObj::kClassId);
    ZTObjArr pairs;
    ASSERT_EQ(mgr.LoadByKeyPairs(keyObjects, pairs), 0);
    EXPECT_EQ(pairs.GetCount(), 1500);
    EXPECT_EQ(cache.GetCount(), 0); // list loads bypass the cache
}

TEST_F(SimpleProMgrDatabaseTest, ShopEntryListsItsElementsInShopOrder) {
    for (int32_t key : {1, 2, 3}) {
        proData row = Element(key, 10, 1, 1);
        Put(row);
    }
    Sql("INSERT INTO psz VALUES (21, 3, 10, 1)");
    Sql("INSERT INTO psz VALUES (21, 1, 10, 2)");
    Sql("INSERT INTO psz VALUES (22, 2, 10, 1)");
    SimpleProMgr mgr(cursor.get(), &cache);
    ZTObjArr rows;
    ASSERT_EQ(mgr.LoadByShop(shoKeyObj(21, 0), ZTObjArr(), rows), 0) << m_log.All();
    EXPECT_EQ(ElementNumbers(rows), (std::vector<int32_t>{3, 1}));
    ZTObjArr otherVariant;
    otherVariant.Add(kavKeyObj(11));
    ASSERT_EQ(mgr.LoadByShop(shoKeyObj(21, 0), otherVariant, rows), 0);
    EXPECT_EQ(rows.GetCount(), 0);
}

// An element on pages 5 to 6 of a document that starts on page 1 and whose folio prints
// page 3 first stands on printed pages 7 to 8; without a folio number it gets 0 and 0.
TEST_F(SimpleProMgrDatabaseTest, PageInfoReadsStatusAndPrintedPages) {
    katData kat;
    kat.katkeyi = 4;
    kat.katpavkeyi = 30;
    kat.katbezc = ZTWString(u"Spring");
    Put(kat);
    staData sta;
    sta.stakeys = 2;
    sta.staabpkeyi = 1;
    sta.stabezc = ZTWString(u"In layout");
    Put(sta);
    for (int32_t doc : {50, 51}) {
        dokData dok;
        dok.dokkeyi = doc;
        dok.dokkavkeyi = doc == 50 ? 10 : 11;
        dok.dokkatkeyi = 4;
        dok.doksnei = 1;
        dok.doksnli = 16;
        Put(dok);
        wobData wob;
        wob.wobkeyi = doc + 100;
        wob.wobabpkeyi = 1;
        wob.wobstakeys = 2;
        wob.wobobjkeyi = doc;
        wob.wobtyps = 150;
        wob.wobvarkeyi = dok.dokkavkeyi;
        Put(wob);
    }
    pagData pag;
    pag.pagdokkeyi = 50;
    pag.pagkavkeyi = 10;
    pag.pagpavkeyi = 30;
    pag.pagpags = 3;
    pag.pagprec = ZTWString(u"S");
    Put(pag);
    proData printed = Element(1, 10, 5, 6);
    proData unprinted = Element(2, 11, 5, 6);
    Put(printed);
    Put(unprinted);

    SimpleProMgr mgr(cursor.get(), &cache);
    ZTObjArr elements;
    elements.Add(proKeyObj(1, 10));
    elements.Add(proKeyObj(2, 11));
    ZTObjArr out;
    ASSERT_EQ(mgr.LoadPageInfo(elements, out), 0) << m_log.All();
    ASSERT_EQ(out.GetCount(), 2);
    const auto *first = static_cast<ProSearchInfoData *>(out.GetAt(0));
    EXPECT_EQ(first->prokeyi, 1);
    EXPECT_EQ(first->stabez, ZTWString(u"In layout"));
    EXPECT_EQ(first->pagfrom, 7);
    EXPECT_EQ(first->pagto, 8);
    EXPECT_EQ(first->pagpre, ZTWString(u"S"));
    const auto *second = static_cast<ProSearchInfoData *>(out.GetAt(1));
    EXPECT_EQ(second->prokeyi, 2);
    EXPECT_EQ(second->pagfrom, 0);
    EXPECT_EQ(second->pagto, 0);

    ZTObjArr names;
    ASSERT_EQ(mgr.LoadCatalogNames(elements, names), 0);
    ASSERT_EQ(names.GetCount(), 1);
    EXPECT_EQ(static_cast<KeyNameData *>(names.GetAt(0))->_aName, ZTWString(u"Spring"));
}

// The version guard: an update that expects a version no longer stored changes nothing.
TEST_F(SimpleProMgrDatabaseTest, VersionGuardRefusesAStaleUpdate) {
    proData row = Element(7, 10, 1, 2);
    row.provnrs = 3;
    Put(row);
    SimpleProMgr mgr(cursor.get(), &cache);
    int16_t version = 0;
    ASSERT_EQ(mgr.ReadVersion(proKeyObj(7, 10), version), 0);
    EXPECT_EQ(version, 3);

    const int16_t versionColumn = static_cast<int16_t>(row.FindColumn("provnrs"));
    proData changed(row);
    changed.probezc = ZTWString(u"Renamed");
    changed.provnrs = 4;
    ASSERT_EQ(mgr.UpdateWithVersion(changed, versionColumn, 3), 0);
    proData stale(row);
    stale.probezc = ZTWString(u"Lost");
    stale.provnrs = 4;
    EXPECT_EQ(mgr.UpdateWithVersion(stale, versionColumn, 3), ZTErr::SQL_NOUPD);
    proData loaded;
    ASSERT_EQ(mgr.LoadByKey(proKeyObj(7, 10), loaded), 0);
    EXPECT_EQ(loaded.probezc, ZTWString(u"Renamed"));
    ASSERT_EQ(mgr.ReadVersion(proKeyObj(7, 10), version), 0);
    EXPECT_EQ(version, 4);
    ASSERT_EQ(mgr.UpdateAreaValues(proKeyObj(7, 10), 12.5, 3.0), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM pro WHERE proaraf = 12.5 AND proarrf = 3"), 1);
    // The cached row of the element was dropped: the next load shows the new areas.
    ASSERT_EQ(mgr.LoadByKey(proKeyObj(7, 10), loaded), 0);
    EXPECT_EQ(loaded.proaraf, 12.5);
}

// Deleting one variant of an element in two leaves the other variant and its components;
// deleting the last variant removes the element everywhere, its workflow object too. The
// cache forgets what was deleted.
TEST_F(SimpleProMgrDatabaseTest, CascadeDeletionRemovesWhatHangsOnTheElement) {
    for (int32_t variant : {10, 11}) {
        proData row = Element(40, variant, 1, 2);
        Put(row);
        komData kom;
        kom.komkeyi = 60;
        kom.komkavkeyi = variant;
        kom.komprokeyi = 40;
        kom.kombezc = ZTWString(u"Component");
        Put(kom);
        Sql("INSERT INTO psz VALUES (21, 40, " + std::to_string(variant) + ", 1)");
    }
    wobData wob;
    wob.wobkeyi = 70;
    wob.wobabpkeyi = 1;
    wob.wobobjkeyi = 40;
    wob.wobtyps = 170;
    wob.wobvarkeyi = 10;
    Put(wob);
    SimpleProMgr mgr(cursor.get(), &cache);
    proData loaded;
    ASSERT_EQ(mgr.LoadByKey(proKeyObj(40, 10), loaded), 0);
    ASSERT_EQ(mgr.LoadByKey(proKeyObj(40, 11), loaded), 0);
    ASSERT_EQ(cache.GetCount(), 2);

    ASSERT_EQ(mgr.DeleteCascade(proKeyObj(40, 10)), 0) << m_log.All();
    EXPECT_EQ(Count("SELECT count(*) FROM pro WHERE prokeyi = 40"), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM kom WHERE komprokeyi = 40 AND komkavkeyi = 11"), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM kom WHERE komprokeyi = 40"), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM psz WHERE pszprokeyi = 40"), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM wob WHERE wobobjkeyi = 40"), 1);
    EXPECT_EQ(mgr.LoadByKey(proKeyObj(40, 10), loaded), VESKNGERR_PRO_NOT_IN_DB);
    EXPECT_EQ(cache.GetCount(), 1);

    ASSERT_EQ(mgr.DeleteCascade(proKeyObj(40, 11)), 0) << m_log.All();
    EXPECT_EQ(Count("SELECT count(*) FROM pro WHERE prokeyi = 40"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM kom WHERE komprokeyi = 40"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM psz WHERE pszprokeyi = 40"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM wob WHERE wobobjkeyi = 40"), 0);
    EXPECT_EQ(cache.GetCount(), 0);
    EXPECT_EQ(mgr.LoadByKey(proKeyObj(40, 11), loaded), VESKNGERR_PRO_NOT_IN_DB);
}

// A deletion that fails half-way (here: a table of the list is missing) takes back what it had
// deleted: the element keeps its components and its row, and the cache is left alone.
TEST_F(SimpleProMgrDatabaseTest, FailedCascadeDeletionLeavesTheElementWhole) {
    proData row = Element(40, 10, 1, 2);
    Put(row);
    komData kom;
    kom.komkeyi = 60;
    kom.komkavkeyi = 10;
    kom.komprokeyi = 40;
    Put(kom);
    Sql("DROP TABLE icf");
    SimpleProMgr mgr(cursor.get(), &cache);
    proData loaded;
    ASSERT_EQ(mgr.LoadByKey(proKeyObj(40, 10), loaded), 0);
    EXPECT_NE(mgr.DeleteAllVariantsCascade(40), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM kom WHERE komprokeyi = 40"), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM pro WHERE prokeyi = 40"), 1);
    EXPECT_EQ(cache.GetCount(), 1);
}

} // namespace simple_pro_mgr_database_test
