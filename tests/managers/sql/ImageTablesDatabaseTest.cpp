// Image usages, image assignments, object blobs and variant groups run for real on the stand-in
// Oracle client: which rows each statement finds, the copy of an image's assignments, the writes
// that fall back on each other.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/adcData.h"
#include "datamodel/avzData.h"
#include "datamodel/bldData.h"
#include "datamodel/bloData.h"
#include "datamodel/bozData.h"
#include "datamodel/bvwData.h"
#include "datamodel/cltData.h"
#include "datamodel/katData.h"
#include "datamodel/komData.h"
#include "datamodel/ktyData.h"
#include "datamodel/proData.h"
#include "datamodel/vgbData.h"
#include "managers/sql/SimpleAdcMgr.h"
#include "managers/sql/SimpleAvzMgr.h"
#include "managers/sql/SimpleBloMgr.h"
#include "managers/sql/SimpleBozMgr.h"
#include "managers/sql/SimpleBvwMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/sql/SqlClassesDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace image_tables_database_test {

using Boz = std::tuple<int32_t, int32_t, int32_t>; // image, object, type

std::vector<Boz> Assignments(const ZTObjArr &rows) {
    std::vector<Boz> out;
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const auto *r = static_cast<const bozData *>(rows.GetAt(i));
        out.emplace_back(r->bozbldkeyi, r->bozobjkeyi, r->boztyps);
    }
    return out;
}

std::vector<Boz> Sorted(std::vector<Boz> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// Usages as (object, type, variant, image), sorted.
std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t>> Usages(const ZTObjArr &rows) {
    std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t>> out;
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const auto *r = static_cast<const bvwData *>(rows.GetAt(i));
        out.emplace_back(r->bvwobjkeyi, r->bvwtyps, r->bvwkavkeyi, r->bvwbldkeyi);
    }
    std::sort(out.begin(), out.end());
    return out;
}

class ImageTablesDatabaseTest : public sqlclasses_db::SqlClassesDatabase {
protected:
    // Images 1 (visible), 2 (hidden), 3 (hidden flag NULL); element 10 on pages 7-12 and element 11
    // on pages 9-12 of project 5, element 10 with article 20 in variant 1.
    void Images() {
        Sql("INSERT INTO bld ( bldkeyi, bldbtykeyi, bldbezc, bldvnrs, bldhids ) VALUES ( 1, 31, 'a', 1, 0 )");
        Sql("INSERT INTO bld ( bldkeyi, bldbtykeyi, bldbezc, bldvnrs, bldhids ) VALUES ( 2, 31, 'b', 1, 1 )");
        Sql("INSERT INTO bld ( bldkeyi, bldbtykeyi, bldbezc, bldvnrs, bldhids ) VALUES ( 3, 31, 'c', 1, NULL )");
        Sql("INSERT INTO pro ( prokeyi, prokavkeyi, prokatkeyi, proetykeyi, provnrs, prosnei, prosnli, proptys ) "
            "VALUES ( 10, 1, 5, 1, 1, 7, 12, 0 )");
        Sql("INSERT INTO pro ( prokeyi, prokavkeyi, prokatkeyi, proetykeyi, provnrs, prosnei, prosnli, proptys ) "
            "VALUES ( 11, 1, 5, 1, 1, 9, 12, 0 )");
        Sql("INSERT INTO aez ( aezprokeyi, aezkavkeyi, aezartkeyi ) VALUES ( 10, 1, 20 )");
        for (const Boz &b : std::vector<Boz>{{1, 10, 1}, {2, 10, 1}, {3, 10, 1}, {1, 11, 1}, {2, 20, 2}, {3, 20, 2}})
            Assign(std::get<0>(b), std::get<1>(b), std::get<2>(b), 0);
    }
    void Assign(int32_t image, int32_t object, int32_t type, int32_t number) {
        Sql("INSERT INTO boz ( bozbldkeyi, bozobjkeyi, boztyps, boznums, bozctys ) VALUES ( " + std::to_string(image) +
            ", " + std::to_string(object) + ", " + std::to_string(type) + ", " + std::to_string(number) + ", 4 )");
    }
};

// Hidden images (bldhids set) are left out without the flag; NULL counts as visible.
TEST_F(ImageTablesDatabaseTest, AssignmentLoadsLeaveOutHiddenImagesWithoutTheFlag) {
    Images();
    SimpleBozMgr mgr(cursor.get(), nullptr);
    ZTObjArr rows;
    ASSERT_EQ(mgr.LoadByObject(10, 1, 0, rows), 0) << m_log.All();
    EXPECT_EQ(Sorted(Assignments(rows)), (std::vector<Boz>{{1, 10, 1}, {3, 10, 1}}));
    ASSERT_EQ(mgr.LoadByObject(10, 1, 1, rows), 0);
    EXPECT_EQ(Sorted(Assignments(rows)), (std::vector<Boz>{{1, 10, 1}, {2, 10, 1}, {3, 10, 1}}));
    ASSERT_EQ(mgr.LoadByImage(2, 1, 0, rows), 0);
    EXPECT_EQ(rows.GetCount(), 0);
    ASSERT_EQ(mgr.LoadByImage(2, 2, 1, rows), 0);
    EXPECT_EQ(Assignments(rows), (std::vector<Boz>{{2, 20, 2}}));
}

// Pages 5 to 8 meet element 10 (7-12), not element 11 (9-12).
TEST_F(ImageTablesDatabaseTest, PageLoadsFindElementsWhosePagesMeetTheRange) {
    Images();
    SimpleBozMgr mgr(cursor.get(), nullptr);
    ZTObjArr rows;
    ASSERT_EQ(mgr.LoadElementImagesOnPages(katKeyObj(5), 5, 8, 1, rows), 0) << m_log.All();
    EXPECT_EQ(Sorted(Assignments(rows)), (std::vector<Boz>{{1, 10, 1}, {2, 10, 1}, {3, 10, 1}}));
    ASSERT_EQ(mgr.LoadElementImagesOnPages(katKeyObj(5), 5, 8, 0, rows), 0);
    EXPECT_EQ(Sorted(Assignments(rows)), (std::vector<Boz>{{1, 10, 1}, {3, 10, 1}}));
    ASSERT_EQ(mgr.LoadArticleImagesOnPages(katKeyObj(5), 5, 8, 0, rows), 0) << m_log.All();
    EXPECT_EQ(Assignments(rows), (std::vector<Boz>{{3, 20, 2}}));
    ASSERT_EQ(mgr.LoadElementImagesOnPages(katKeyObj(5), 13, 20, 1, rows), 0);
    EXPECT_EQ(rows.GetCount(), 0);
}

TEST_F(ImageTablesDatabaseTest, ElementListsGiveElementImagesBeforeArticleImages) {
    Images();
    SimpleBozMgr mgr(cursor.get(), nullptr);
    ZTKeyArr elements;
    elements.Add(10);
    elements.Add(11);
    ZTObjArr rows;
    ASSERT_EQ(mgr.LoadByElements(elements, 0, rows), 0) << m_log.All();
    const std::vector<Boz> found = Assignments(rows);
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(Sorted({found.begin(), found.begin() + 3}), (std::vector<Boz>{{1, 10, 1}, {1, 11, 1}, {3, 10, 1}}));
    EXPECT_EQ(found[3], Boz(3, 20, 2));
    ASSERT_EQ(mgr.LoadByElements(elements, 1, rows), 0);
    EXPECT_EQ(rows.GetCount(), 6);

    // The element with its articles in its own variant, hidden images included.
    ASSERT_EQ(mgr.LoadByElement(proKeyObj(10, 1), rows), 0) << m_log.All();
    EXPECT_EQ(Sorted(Assignments(rows)),
              (std::vector<Boz>{{1, 10, 1}, {2, 10, 1}, {2, 20, 2}, {3, 10, 1}, {3, 20, 2}}));
}

// The copy gives the new image every assignment of the old one with number, crop type and date,
// also when the new image has one of them already (which stays as it was).
TEST_F(ImageTablesDatabaseTest, CopyOfAssignmentsAddsWhatTheNewImageLacks) {
    Images();
    Assign(7, 11, 1, 9); // image 7 has element 11 already, with its own number
    SimpleBozMgr mgr(cursor.get(), nullptr);
    ASSERT_EQ(mgr.CopyAssignments(7, 1), 0) << m_log.All();
    ZTObjArr rows;
    ASSERT_EQ(mgr.LoadByImage(7, 1, 1, rows), 0);
    EXPECT_EQ(Sorted(Assignments(rows)), (std::vector<Boz>{{7, 10, 1}, {7, 11, 1}}));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM boz WHERE bozbldkeyi = 7 AND bozobjkeyi = 11 AND boznums = 9"), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM boz WHERE bozbldkeyi = 7 AND bozobjkeyi = 10 AND bozctys = 4"), 1);
    // Once more: everything is there already, which is no error.
    ASSERT_EQ(mgr.CopyAssignments(7, 1), 0) << m_log.All();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM boz WHERE bozbldkeyi = 7"), 2);
}

TEST_F(ImageTablesDatabaseTest, InsertOfAnExistingAssignmentIsSuccess) {
    Images();
    SimpleBozMgr mgr(cursor.get(), nullptr);
    bozData row;
    row.bozbldkeyi = 1;
    row.bozobjkeyi = 10;
    row.boztyps = 1;
    row.boznums = 5;
    EXPECT_EQ(mgr.InsertIgnoringDuplicate(row), 0) << m_log.All();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM boz WHERE bozbldkeyi = 1 AND bozobjkeyi = 10 AND boznums = 0"), 1);
    row.bozobjkeyi = 12;
    EXPECT_EQ(mgr.InsertIgnoringDuplicate(row), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM boz WHERE bozbldkeyi = 1 AND bozobjkeyi = 12 AND boznums = 5"), 1);
}

TEST_F(ImageTablesDatabaseTest, UsageFamiliesAddressTheirTypeAndVariant) {
    SimpleBvwMgr mgr(cursor.get(), nullptr);
    // Component 40 in variants 4 and 0, component template 41 of variant type 4, template 42.
    for (const auto &[object, type, variant, image] : std::vector<std::tuple<int32_t, int16_t, int32_t, int32_t>>{
             {40, 0, 4, 1}, {40, 0, 0, 2}, {40, 0, 5, 3}, {41, 1, 4, 1}, {42, 3, 0, 1}, {42, 4, 0, 2}}) {
        ASSERT_EQ(mgr.InsertAsIs(bvwKeyObj(object, type, variant, image)), 0) << m_log.All();
    }
    ZTObjArr rows;
    ASSERT_EQ(mgr.LoadKomUsages(komKeyObj(40, 4), rows), 0) << m_log.All();
    EXPECT_EQ(Usages(rows), (decltype(Usages(rows)){{40, 0, 4, 1}}));
    ASSERT_EQ(mgr.LoadVgbUsages(vgbKeyObj(42), rows), 0);
    EXPECT_EQ(Usages(rows), (decltype(Usages(rows)){{42, 3, 0, 1}}));
    ASSERT_EQ(mgr.LoadUsagesType4(vgbKeyObj(42), rows), 0);
    EXPECT_EQ(Usages(rows), (decltype(Usages(rows)){{42, 4, 0, 2}}));

    // Variant 4: its own usages and those without variant; variant 0: all of them.
    ZTKeyArr components;
    components.Add(40);
    ASSERT_EQ(mgr.LoadKomUsagesByKeys(components, 4, rows), 0) << m_log.All();
    EXPECT_EQ(Usages(rows), (decltype(Usages(rows)){{40, 0, 0, 2}, {40, 0, 4, 1}}));
    ASSERT_EQ(mgr.LoadKomUsagesByKeys(components, 0, rows), 0);
    EXPECT_EQ(rows.GetCount(), 3);

    ASSERT_EQ(mgr.DeleteVgbUsages(vgbKeyObj(42)), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM bvw WHERE bvwobjkeyi = 42"), 1);
    ASSERT_EQ(mgr.DeleteByBld(bldKeyObj(1)), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM bvw WHERE bvwbldkeyi = 1"), 0);
}

// An element's components of its own variant and those without variant.
TEST_F(ImageTablesDatabaseTest, ElementUsagesTakeComponentsOfTheVariantAndWithoutOne) {
    Sql("INSERT INTO pro ( prokeyi, prokavkeyi, prokatkeyi, proetykeyi, provnrs, prosnei, prosnli, proptys ) VALUES ( "
        "10, 4, 5, 1, 1, 1, 1, 0 )");
    Sql("INSERT INTO kom ( komkeyi, komkavkeyi, komprokeyi, komtyps, komvnrs ) VALUES ( 50, 4, 10, 0, 1 )");
    Sql("INSERT INTO kom ( komkeyi, komkavkeyi, komprokeyi, komtyps, komvnrs ) VALUES ( 51, 0, 10, 0, 1 )");
    Sql("INSERT INTO kom ( komkeyi, komkavkeyi, komprokeyi, komtyps, komvnrs ) VALUES ( 52, 6, 10, 0, 1 )");
    SimpleBvwMgr mgr(cursor.get(), nullptr);
    for (const auto &[object, variant] : std::vector<std::pair<int32_t, int32_t>>{{50, 4}, {51, 0}, {52, 6}})
        ASSERT_EQ(mgr.InsertAsIs(bvwKeyObj(object, 0, variant, 9)), 0) << m_log.All();
    ZTObjArr elements;
    elements.Add(proKeyObj(10, 4));
    ZTObjArr rows;
    ASSERT_EQ(mgr.LoadKomUsagesByProList(elements, rows), 0) << m_log.All();
    EXPECT_EQ(Usages(rows), (decltype(Usages(rows)){{50, 0, 4, 9}, {51, 0, 0, 9}}));
}

TEST_F(ImageTablesDatabaseTest, BlobsOfTemplatesComeByTypeAndWritesFallBack) {
    // Template 60 with component templates 61 and 62; blobs of types 9, 1 and 6 and one of type 2.
    Sql("INSERT INTO kyp ( kypkeyi, kypkvtkeyi, kypvgbkeyi, kypbezc, kyptyps ) VALUES ( 61, 0, 60, 'k', 0 )");
    Sql("INSERT INTO kyp ( kypkeyi, kypkvtkeyi, kypvgbkeyi, kypbezc, kyptyps ) VALUES ( 62, 0, 60, 'l', 0 )");
    SimpleBloMgr mgr(cursor.get(), nullptr);
    for (const auto &[object, type] : std::vector<std::pair<int32_t, int16_t>>{{61, 9}, {62, 1}, {61, 6}, {61, 2}}) {
        bloData row;
        row.bloobjkeyi = object;
        row.blotyps = type;
        ASSERT_EQ(mgr.InsertOrUpdate(row), 0) << m_log.All();
    }
    ZTObjArr rows;
    ASSERT_EQ(mgr.LoadComponentTemplateBlobs(vgbKeyObj(60), rows), 0) << m_log.All();
    std::vector<int32_t> types;
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        types.push_back(static_cast<const bloData *>(rows.GetAt(i))->blotyps);
    EXPECT_EQ(types, (std::vector<int32_t>{1, 6, 9}));

    // Objects and variants: one statement per pair of chunks; an empty object list selects by variant.
    ZTKeyArr objects;
    objects.Add(61);
    ASSERT_EQ(mgr.LoadByObjects(6, objects, ZTKeyArr(), rows), 0) << m_log.All();
    EXPECT_EQ(rows.GetCount(), 1);
    ZTKeyArr variants;
    variants.Add(0);
    ASSERT_EQ(mgr.LoadByObjects(9, ZTKeyArr(), variants, rows), 0) << m_log.All();
    EXPECT_EQ(rows.GetCount(), 1);

    // UpdateOrInsert of a missing row inserts it; InsertOrUpdate of an existing one updates it.
    bloData row;
    row.bloobjkeyi = 70;
    row.blotyps = 8;
    row.blokavkeyi = 3;
    ASSERT_EQ(mgr.UpdateOrInsert(0, row), 0) << m_log.All();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM blo WHERE bloobjkeyi = 70 AND blotyps = 8 AND blokavkeyi = 3"), 1);
    ASSERT_EQ(mgr.InsertOrUpdate(row), 0) << m_log.All();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM blo WHERE bloobjkeyi = 70"), 1);
    bloData loaded;
    ASSERT_EQ(mgr.LoadByKey(bloKeyObj(70, 8, 3), loaded), 0);
    EXPECT_EQ(loaded.bloobjkeyi, 70);
    EXPECT_EQ(mgr.LoadByKey(bloKeyObj(71, 8, 3), loaded), VESKNGERR_BLO_NOT_IN_DB);

    ASSERT_EQ(mgr.DeleteComponentTemplateBlobs(vgbKeyObj(60)), 0) << m_log.All();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM blo WHERE bloobjkeyi IN ( 61, 62 )"), 1);
    EXPECT_EQ(mgr.DeleteComponentTemplateBlobs(vgbKeyObj(99)), 0);
}

TEST_F(ImageTablesDatabaseTest, VariantGroupsOfATypeInTheClusterOrInNone) {
    // Groups of project type 4 in cluster 5, 0, NULL and 6, and one of project type 3.
    Sql("INSERT INTO adc ( adckeyi, adcktykeyi, adccltkeyi, adckvtkeyi, adcbezc ) VALUES ( 1, 4, 5, 0, 'a' )");
    Sql("INSERT INTO adc ( adckeyi, adcktykeyi, adccltkeyi, adckvtkeyi, adcbezc ) VALUES ( 2, 4, 0, 0, 'b' )");
    Sql("INSERT INTO adc ( adckeyi, adcktykeyi, adccltkeyi, adckvtkeyi, adcbezc ) VALUES ( 3, 4, NULL, 0, 'c' )");
    Sql("INSERT INTO adc ( adckeyi, adcktykeyi, adccltkeyi, adckvtkeyi, adcbezc ) VALUES ( 4, 4, 6, 0, 'd' )");
    Sql("INSERT INTO adc ( adckeyi, adcktykeyi, adccltkeyi, adckvtkeyi, adcbezc ) VALUES ( 5, 3, 5, 0, 'e' )");
    Sql("INSERT INTO avz ( avzkeyi, avzadckeyi, avzkvtkeyi, avznums ) VALUES ( 11, 1, 7, 1 )");
    Sql("INSERT INTO avz ( avzkeyi, avzadckeyi, avzkvtkeyi, avznums ) VALUES ( 12, 1, 8, 2 )");
    SimpleAdcMgr groups(cursor.get(), nullptr);
    ZTObjArr rows;
    ASSERT_EQ(groups.LoadByKtyAndClt(ktyKeyObj(4), cltKeyObj(5), rows), 0) << m_log.All();
    std::vector<int32_t> keys;
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        keys.push_back(static_cast<const adcData *>(rows.GetAt(i))->adckeyi);
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<int32_t>{1, 2, 3}));

    ZTObjArr all;
    ZTObjArr allKeys;
    ASSERT_EQ(groups.LoadAll(all), 0);
    ASSERT_EQ(groups.LoadAllKeys(allKeys), 0);
    ASSERT_EQ(all.GetCount(), allKeys.GetCount());
    for (int32_t i = 0; i < all.GetCount(); ++i)
        EXPECT_EQ(static_cast<const adcKeyObj *>(allKeys.GetAt(i))->adckeyi,
                  static_cast<const adcData *>(all.GetAt(i))->adckeyi);

    adcData group;
    EXPECT_EQ(groups.LoadByKey(adcKeyObj(99), group), VESKNGERR_ADC_NOT_IN_DB);
    EXPECT_EQ(group.adckeyi, 0);

    SimpleAvzMgr members(cursor.get(), nullptr);
    ASSERT_EQ(members.LoadByAdc(adcKeyObj(1), rows), 0) << m_log.All();
    EXPECT_EQ(rows.GetCount(), 2);
    ASSERT_EQ(members.LoadByAdc(adcKeyObj(2), rows), 0);
    EXPECT_EQ(rows.GetCount(), 0);
    avzData member;
    EXPECT_EQ(members.LoadByKey(avzKeyObj(99), member), VESKNGERR_AVZ_NOT_IN_DB);
    ASSERT_EQ(members.LoadByKey(avzKeyObj(12), member), 0);
    EXPECT_EQ(member.avzkvtkeyi, 8);
}

} // namespace image_tables_database_test
