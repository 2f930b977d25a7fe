// The placement and raster-size classes run for real on the stand-in Oracle client: counts, the
// required layouts and catalogue type, drawn keys, and deletes that keep the object cache true.
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "datamodel/ktyData.h"
#include "datamodel/rafData.h"
#include "datamodel/rasData.h"
#include "datamodel/rfpData.h"
#include "datamodel/rszData.h"
#include "datamodel/vgbData.h"
#include "managers/sql/SimpleRfpMgr.h"
#include "managers/sql/SimpleRszMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/sql/SqlClassesDatabase.h"

#include <gtest/gtest.h>

namespace raster_placements_database_test {

// Checks placements of element layouts on pages, and raster sizes of a catalogue type, from insert
// through load to delete. Field puts placement rows in without SimpleRfpMgr, so a test can also
// store one without a layout, which the manager's Insert refuses. The same manager then has to
// count, hide or delete such rows correctly.
class RasterPlacementsDatabaseTest : public sqlclasses_db::SqlClassesDatabase {
protected:
    void Field(int32_t page, int16_t field, int32_t layout) {
        rfpData row;
        row.rfpraskeyi = page;
        row.rfprfns = field;
        row.rfprafkeyi = layout;
        Put(row);
    }
};

TEST_F(RasterPlacementsDatabaseTest, PlacementsOfPageAndElementLayouts) {
    rasData page;
    page.raskeyi = 10;
    page.rasvgbkeyi = 3;
    Put(page);
    Field(10, 1, 6);
    Field(10, 2, 6);
    // Page 11 gets no ras row and so belongs to no template; its placement counts for layout 6 but
    // outlives the delete.
    Field(11, 1, 6);
    Field(10, 3, 0);
    ZTObjHashTable cache;
    SimpleRfpMgr mgr(cursor.get(), &cache);
    int32_t count = 0;
    ASSERT_EQ(mgr.CountByElementLayout(rafKeyObj(6), count), 0) << m_log.All();
    EXPECT_EQ(count, 3);
    rfpData row;
    // The row for field 3 exists, but its layout is 0, and a load by key treats that as missing.
    EXPECT_EQ(mgr.LoadByKey(rfpKeyObj(10, 3), row), VESKNGERR_RFP_NOT_IN_DB);
    EXPECT_EQ(row.rfpraskeyi, 0);
    rfpData bare;
    bare.rfpraskeyi = 10;
    bare.rfprfns = 4;
    // Insert refuses a placement without layout with the same code, and the count after it shows
    // that nothing was written.
    EXPECT_EQ(mgr.Insert(bare), VESKNGERR_RFP_NOT_IN_DB);
    EXPECT_EQ(Count("SELECT count(*) FROM rfp WHERE rfprfns = 4"), 0);

    ZTObjArr keys;
    ASSERT_EQ(mgr.LoadKeysByPageLayout(rasKeyObj(10), keys), 0) << m_log.All();
    // The key load does not look at the layout, so field 3 is listed along with fields 1 and 2.
    EXPECT_EQ(keys.GetCount(), 3);
    // Loading the row first brings it into the cache, so the load after the delete would expose a
    // stale entry.
    ASSERT_EQ(mgr.LoadByKey(rfpKeyObj(10, 1), row), 0);
    ASSERT_EQ(mgr.DeleteByTemplate(vgbKeyObj(3)), 0) << m_log.All();
    EXPECT_EQ(mgr.LoadByKey(rfpKeyObj(10, 1), row), VESKNGERR_RFP_NOT_IN_DB);
    EXPECT_EQ(Count("SELECT count(*) FROM rfp"), 1);
}

TEST_F(RasterPlacementsDatabaseTest, RasterSizesOfACatalogType) {
    SimpleRszMgr mgr(cursor.get(), nullptr);
    rszData size;
    size.rszbezc = ZTWString(u"A4");
    ZTObjArr keys;
    // Without a catalogue type the insert is refused, and no key is added to the array.
    EXPECT_EQ(mgr.InsertReturningKey(size, keys), VESKNGERR_KTY_NOT_IN_DB);
    EXPECT_EQ(keys.GetCount(), 0);
    size.rszktykeyi = 2;
    ASSERT_EQ(mgr.InsertReturningKey(size, keys), 0) << m_log.All();
    ASSERT_EQ(keys.GetCount(), 1);
    // The drawn key is kept to compare it with the one the table returns and to look for the row
    // after the delete.
    const int32_t drawn = static_cast<rszKeyObj *>(keys.GetAt(0))->rszkeyi;
    EXPECT_NE(drawn, 0);
    ZTObjArr found;
    ASSERT_EQ(mgr.LoadKeysByCatalogType(ktyKeyObj(2), found), 0);
    ASSERT_EQ(found.GetCount(), 1);
    EXPECT_EQ(static_cast<rszKeyObj *>(found.GetAt(0))->rszkeyi, drawn);
    ASSERT_EQ(mgr.DeleteByCatalogType(ktyKeyObj(2)), 0);
    rszData row;
    EXPECT_EQ(mgr.LoadByKey(rszKeyObj(drawn), row), VESKNGERR_RSZ_NOT_IN_DB);
}

} // namespace raster_placements_database_test
