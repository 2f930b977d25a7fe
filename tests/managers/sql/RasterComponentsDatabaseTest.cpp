// The raster-component, relation and placement-rule classes run for real on the stand-in Oracle
// client: counts, drawn and preset keys, the relation without reference, the checked insert of
// assignments and the deletion of a template's rows, with the object cache kept true.
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "datamodel/kypData.h"
#include "datamodel/rafData.h"
#include "datamodel/rkpData.h"
#include "datamodel/rkrData.h"
#include "datamodel/rozData.h"
#include "datamodel/vgbData.h"
#include "managers/sql/SimpleRkpMgr.h"
#include "managers/sql/SimpleRkrMgr.h"
#include "managers/sql/SimpleRozMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/sql/SqlClassesDatabase.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace raster_components_database_test {

// Builds two templates with one raster component apiece and checks what the component, relation
// and assignment managers load, refuse and delete for one of them. A component reaches its
// template by two routes, through its element layout (raf) and through its component template
// (kyp), and the data makes both agree. The second template is the control: its rows must survive
// deletes aimed at the first. Tests call Templates before anything else, as the expected counts
// build on components 20 and 21.
class RasterComponentsDatabaseTest : public sqlclasses_db::SqlClassesDatabase {
protected:
    // Template 3 with element layout 6 and component template 4; template 5 with layout 7 and
    // component template 8. Raster components 20 (layout 6, kyp 4) and 21 (layout 7, kyp 8).
    void Templates() {
        for (const auto &[key, vgb] : {std::pair{6, 3}, std::pair{7, 5}}) {
            rafData layout;
            layout.rafkeyi = key;
            layout.rafvgbkeyi = vgb;
            Put(layout);
        }
        for (const auto &[key, vgb] : {std::pair{4, 3}, std::pair{8, 5}}) {
            kypData kyp;
            kyp.kypkeyi = key;
            kyp.kypvgbkeyi = vgb;
            kyp.kypkvtkeyi = 1;
            Put(kyp);
        }
        Component(20, 6, 4);
        Component(21, 7, 8);
    }
    void Component(int32_t key, int32_t layout, int32_t kyp) {
        rkpData row;
        row.rkpkeyi = key;
        row.rkprafkeyi = layout;
        row.rkpkypkeyi = kyp;
        Put(row);
    }
    // The object may belong to another template than the master, which lets the tests tell the two
    // conditions of the delete apart.
    void Rule(int32_t master, int16_t type, int32_t object) {
        rozData row;
        row.rozmaskeyi = master;
        row.rozmtys = type;
        row.rozprukeyi = 1;
        row.rozobjkeyi = object;
        Put(row);
    }
};

TEST_F(RasterComponentsDatabaseTest, ComponentsCountsKeysAndCache) {
    Templates();
    ZTObjHashTable cache;
    SimpleRkpMgr mgr(cursor.get(), &cache);
    // The start value of -1 shows that the count is really written when no row matches.
    int32_t count = -1;
    ASSERT_EQ(mgr.CountByComponentTemplate(kypKeyObj(99, 0), count), 0) << m_log.All();
    EXPECT_EQ(count, 0);
    ZTObjArr keys;
    ASSERT_EQ(mgr.LoadKeysByElementLayout(rafKeyObj(6), keys), 0) << m_log.All();
    ASSERT_EQ(keys.GetCount(), 1);
    EXPECT_EQ(static_cast<rkpKeyObj *>(keys.GetAt(0))->rkpkeyi, 20);

    rkpData fresh;
    fresh.rkprafkeyi = 6;
    fresh.rkpkypkeyi = 4;
    // InsertReturningKey appends to the array, so key 20 from the load before has to go first;
    // otherwise the count below would be 3.
    keys.Reset(0);
    ASSERT_EQ(mgr.InsertReturningKey(fresh, keys), 0) << m_log.All();
    // A key that is already set is kept; with key 0, as in the insert before, a new one is drawn.
    fresh.rkpkeyi = 30;
    ASSERT_EQ(mgr.InsertReturningKey(fresh, keys), 0);
    ASSERT_EQ(keys.GetCount(), 2);
    EXPECT_NE(static_cast<rkpKeyObj *>(keys.GetAt(0))->rkpkeyi, 0);
    EXPECT_EQ(static_cast<rkpKeyObj *>(keys.GetAt(1))->rkpkeyi, 30);

    // The cached rows of the template's components go with the delete.
    rkpData row;
    // This load puts component 20 into the cache. If the delete left it there, the load after it
    // could still answer from the cache.
    ASSERT_EQ(mgr.LoadByKey(rkpKeyObj(20), row), 0);
    ASSERT_EQ(mgr.DeleteByTemplate(vgbKeyObj(3)), 0) << m_log.All();
    EXPECT_EQ(mgr.LoadByKey(rkpKeyObj(20), row), VESKNGERR_RKP_NOT_IN_DB);
    // Component 20 and the two inserted rows all use component template 4 of template 3. Component
    // 21 of template 5 is left.
    EXPECT_EQ(Count("SELECT count(*) FROM rkp"), 1);
}

TEST_F(RasterComponentsDatabaseTest, RelationWithoutReferenceCountsAsMissing) {
    Templates();
    rkrData with;
    with.rkrrkpkeyi = 20;
    with.rkrtyps = 1;
    with.rkrrefi = 21;
    // rkrrefi stays unset here. The row is stored like the other one, yet a load by key reports it
    // as missing.
    rkrData without;
    without.rkrrkpkeyi = 20;
    without.rkrtyps = 2;
    SimpleRkrMgr mgr(cursor.get(), nullptr);
    ZTObjArr keys;
    ASSERT_EQ(mgr.InsertReturningKey(with, keys), 0) << m_log.All();
    ASSERT_EQ(mgr.Insert(without), 0);
    rkrData row;
    ASSERT_EQ(mgr.LoadByKey(rkrKeyObj(20, 1), row), 0);
    EXPECT_EQ(row.rkrrefi, 21);
    EXPECT_EQ(mgr.LoadByKey(rkrKeyObj(20, 2), row), VESKNGERR_RKR_NOT_IN_DB);
    // The row still held component 20 from the successful load, so 0 shows that a failed load
    // clears it.
    EXPECT_EQ(row.rkrrkpkeyi, 0);
    ASSERT_EQ(mgr.LoadKeysByTemplate(vgbKeyObj(3), keys), 0) << m_log.All();
    EXPECT_EQ(keys.GetCount(), 2);
    // Component 21 of template 5 is merely the target of a relation. Deletion goes by the owning
    // component, 20, so both rows stay.
    ASSERT_EQ(mgr.DeleteByTemplate(vgbKeyObj(5)), 0) << m_log.All();
    EXPECT_EQ(Count("SELECT count(*) FROM rkr"), 2);
    ASSERT_EQ(mgr.DeleteByElementLayout(rafKeyObj(6)), 0) << m_log.All();
    EXPECT_EQ(Count("SELECT count(*) FROM rkr"), 0);
}

TEST_F(RasterComponentsDatabaseTest, AssignmentsOfATemplate) {
    Templates();
    SimpleRozMgr mgr(cursor.get(), nullptr);
    rozData row;
    row.rozmaskeyi = 20;
    row.rozprukeyi = 1;
    // Type 410 requires an object, and none is set. The same row passes as type 412 below.
    row.rozmtys = 410;
    EXPECT_EQ(mgr.Insert(row), VESKNGERR_KYP_NOT_IN_DB);
    row.rozmtys = 412;
    ASSERT_EQ(mgr.Insert(row), 0) << m_log.All();
    row.rozprukeyi = 0;
    EXPECT_EQ(mgr.Insert(row), VESKNGERR_PRU_NOT_IN_DB);
    // Both the master and the rule key are 0 now; the error for the master comes back, so it is
    // checked before the rule.
    row.rozmaskeyi = 0;
    EXPECT_EQ(mgr.Insert(row), VESKNGERR_RKP_NOT_IN_DB);

    Rule(20, 410, 8);  // master of template 3: goes
    Rule(20, 411, 8);  // another master type, object of template 5: stays
    Rule(21, 410, 4);  // object of template 3: goes
    Rule(21, 410, 8);  // template 5 only: stays
    Rule(20, 300, 8);  // not a raster-component master: never loaded by template
    ZTObjArr rows;
    ASSERT_EQ(mgr.LoadByTemplate(vgbKeyObj(3), rows), 0) << m_log.All();
    // These are the rows of master 20 with types 410, 411 and the 412 inserted above. Type 300 is
    // left out, and master 21 belongs to template 5.
    EXPECT_EQ(rows.GetCount(), 3);
    // Two conditions apply: type 410 with a master of template 3 removes (20, 410, 8), and an
    // object of template 3 removes (21, 410, 4).
    ASSERT_EQ(mgr.DeleteByTemplate(vgbKeyObj(3)), 0) << m_log.All();
    EXPECT_EQ(Count("SELECT count(*) FROM roz WHERE rozmaskeyi = 20 AND rozmtys = 411"), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM roz WHERE rozmaskeyi = 21"), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM roz WHERE rozmaskeyi = 20 AND rozmtys = 410"), 0);
}

} // namespace raster_components_database_test
