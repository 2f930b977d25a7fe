// The component class run for real on the stand-in Oracle client: one key shared by the rows
// of several variants, the variant conditions of the loads, unplacing, the cascade deletion
// by variant or whole component, and the plain update of a row that is gone.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/dokData.h"
#include "datamodel/kavData.h"
#include "datamodel/kazData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "managers/sql/SimpleKomMgr.h"
#include "tests/managers/sql/SqlClassesDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace simple_kom_mgr_database_test {

komData Component(int32_t key, int32_t variant, int32_t element) {
    komData row;
    row.komkeyi = key;
    row.komkavkeyi = variant;
    row.komprokeyi = element;
    row.kombezc = ZTWString(u"Component");
    return row;
}

std::vector<int32_t> Variants(const ZTObjArr &rows) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        out.push_back(static_cast<komData *>(rows.GetAt(i))->komkavkeyi);
    std::sort(out.begin(), out.end());
    return out;
}

class SimpleKomMgrDatabaseTest : public sqlclasses_db::SqlClassesDatabase {};

// Three variants share one new key; a failing second insert leaves the first row standing.
TEST_F(SimpleKomMgrDatabaseTest, InsertForVariantsSharesOneKey) {
    SimpleKomMgr mgr(cursor.get(), nullptr);
    ZTObjArr variants;
    for (int32_t v : {7, 8, 9})
        variants.Add(kavKeyObj(v));
    ZTObjArr keys;
    ASSERT_EQ(mgr.InsertForVariants(Component(0, 0, 5), variants, keys), 0) << m_log.All();
    ASSERT_EQ(keys.GetCount(), 3);
    const int32_t key = static_cast<komKeyObj *>(keys.GetAt(0))->komkeyi;
    EXPECT_NE(key, 0);
    EXPECT_EQ(Count("SELECT count(*) FROM kom WHERE komkeyi = " + std::to_string(key)), 3);
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(static_cast<komKeyObj *>(keys.GetAt(i))->komkeyi, key);

    ZTObjArr twice;
    twice.Add(kavKeyObj(1));
    twice.Add(kavKeyObj(1));
    keys.Reset(0);
    EXPECT_EQ(mgr.InsertForVariants(Component(0, 0, 5), twice, keys), ZTErr::SQL_NOUNIQ);
    ASSERT_EQ(keys.GetCount(), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM kom WHERE komkavkeyi = 1"), 1);

    komData own = Component(0, 4, 5);
    keys.Reset(0);
    ASSERT_EQ(mgr.InsertReturningKey(own, keys), 0);
    EXPECT_EQ(own.komkeyi, 0);
    ASSERT_EQ(keys.GetCount(), 1);
    komData loaded;
    ASSERT_EQ(mgr.LoadByKey(*static_cast<komKeyObj *>(keys.GetAt(0)), loaded), 0);
    EXPECT_EQ(loaded.komprokeyi, 5);
}

// A variant's loads return its own rows and the master rows (variant 0), no others.
TEST_F(SimpleKomMgrDatabaseTest, VariantLoadsAddTheMasterRows) {
    for (int32_t v : {0, 7, 8}) {
        komData row = Component(60, v, 5);
        Put(row);
    }
    komData other = Component(61, 7, 6);
    Put(other);
    SimpleKomMgr mgr(cursor.get(), nullptr);
    ZTObjArr rows;
    ZTKeyArr elements;
    elements.Add(5);
    elements.Add(6);
    ASSERT_EQ(mgr.LoadByProList(elements, 7, rows), 0) << m_log.All();
    EXPECT_EQ(Variants(rows), (std::vector<int32_t>{0, 7, 7}));
    ASSERT_EQ(mgr.LoadByProList(elements, 0, rows), 0);
    EXPECT_EQ(rows.GetCount(), 4);
    ZTKeyArr components;
    components.Add(60);
    ASSERT_EQ(mgr.LoadByKeyList(components, 8, rows), 0);
    EXPECT_EQ(Variants(rows), (std::vector<int32_t>{0, 8}));

    ZTObjArr asked;
    asked.Add(proKeyObj(5, 8));
    asked.Add(proKeyObj(6, 0));
    ASSERT_EQ(mgr.LoadByProKeys(asked, rows), 0) << m_log.All();
    EXPECT_EQ(Variants(rows), (std::vector<int32_t>{0, 8}));
    ZTObjArr keys;
    ASSERT_EQ(mgr.LoadKeysByProKeys(asked, keys), 0);
    ASSERT_EQ(keys.GetCount(), 2);
    EXPECT_EQ(keys.GetAt(0)->GetClassId(), komKeyObj::kClassId);
}

TEST_F(SimpleKomMgrDatabaseTest, UnplacingClearsTheDocumentOfPlacedComponents) {
    for (int32_t v : {7, 8}) {
        komData row = Component(60, v, 5);
        row.komdokkeyi = 50;
        row.komplas = 1;
        Put(row);
    }
    dokData dok;
    dok.dokkeyi = 50;
    dok.dokkavkeyi = 7;
    dok.dokkatkeyi = 4;
    Put(dok);
    SimpleKomMgr mgr(cursor.get(), nullptr);
    int32_t placed = 0;
    ASSERT_EQ(mgr.CountPlacedByPro(proKeyObj(5, 7), placed), 0);
    EXPECT_EQ(placed, 1);
    // The document exists, so only its own variant's component is unplaced.
    ASSERT_EQ(mgr.UnplaceByDok(dokKeyObj(50, 7)), 0) << m_log.All();
    EXPECT_EQ(Count("SELECT count(*) FROM kom WHERE komplas = 2 AND komdokkeyi = 0"), 1);
    ASSERT_EQ(mgr.UnplaceByPro(proKeyObj(5, 0)), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM kom WHERE komplas = 2 AND komdokkeyi = 0"), 2);
    ASSERT_EQ(mgr.CountPlacedByPro(proKeyObj(5, 8), placed), 0);
    EXPECT_EQ(placed, 0);
}

// One variant of two goes with its own rows and keeps the article assignments; the last
// variant takes the whole component with its assignments.
TEST_F(SimpleKomMgrDatabaseTest, CascadeDeletionByVariantAndWhole) {
    for (int32_t v : {7, 8}) {
        komData row = Component(60, v, 5);
        Put(row);
        kazData kaz;
        kaz.kazkomkeyi = 60;
        kaz.kazartkeyi = 300;
        kaz.kazkavkeyi = v;
        Put(kaz);
    }
    SimpleKomMgr mgr(cursor.get(), nullptr);
    ASSERT_EQ(mgr.DeleteCascade(60, 7), 0) << m_log.All();
    EXPECT_EQ(Count("SELECT count(*) FROM kom WHERE komkeyi = 60"), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM kaz WHERE kazkomkeyi = 60"), 2);
    ZTObjArr keys;
    keys.Add(komKeyObj(60, 8));
    ASSERT_EQ(mgr.DeleteCascadeMany(keys), 0) << m_log.All();
    EXPECT_EQ(Count("SELECT count(*) FROM kom WHERE komkeyi = 60"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM kaz WHERE kazkomkeyi = 60"), 0);
    EXPECT_EQ(mgr.DeleteCascade(60, 8), 0);

    komData gone = Component(60, 8, 5);
    EXPECT_EQ(mgr.Update(komKeyObj(60, 8), gone), ZTErr::SQL_NOUPD);
}

} // namespace simple_kom_mgr_database_test
