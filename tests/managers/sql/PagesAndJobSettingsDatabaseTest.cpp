// The page and job-setting classes run for real on the stand-in Oracle client: pages by document
// and variant, page zero and grid updates that keep the object cache true, and job settings by
// cluster, unassigned and by type and name.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "datamodel/dokData.h"
#include "datamodel/dpgData.h"
#include "datamodel/grdData.h"
#include "datamodel/jseData.h"
#include "datamodel/rasData.h"
#include "managers/sql/SimpleDpgMgr.h"
#include "managers/sql/SimpleJseMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/sql/SqlClassesDatabase.h"

#include <gtest/gtest.h>

#include <string>

namespace pages_and_job_settings_database_test {

// Page and Setting write rows straight into the tables, past the managers, so a manager's cache
// learns of them only by loading.
class PagesAndJobSettingsDatabaseTest : public sqlclasses_db::SqlClassesDatabase {
protected:
    void Page(int32_t document, int32_t variant, int16_t page, int32_t grid, int32_t raster) {
        // Document, variant and page number form the key of the row, so a test must not repeat
        // that combination. Grid and raster are references, and 0 stands for none.
        dpgData row;
        row.dpgdokkeyi = document;
        row.dpgkavkeyi = variant;
        row.dpgsnrs = page;
        row.dpggrdkeyi = grid;
        row.dpgraskeyi = raster;
        Put(row);
    }
    void Setting(int32_t key, int16_t type, const char16_t *name) {
        jseData row;
        row.jsekeyi = key;
        row.jsetyps = type;
        row.jsebezc = ZTWString(name);
        Put(row);
    }
};

TEST_F(PagesAndJobSettingsDatabaseTest, PagesOfDocumentsAndTheCache) {
    // Expected counts follow from these four rows: document 50 has two pages in variant 7 and one
    // in variant 9, raster 8 is used twice, and grid 3 three times, once by document 51.
    Page(50, 7, 0, 3, 8);
    Page(50, 7, 1, 3, 8);
    Page(50, 9, 1, 4, 0);
    Page(51, 7, 1, 3, 0);
    ZTObjHashTable cache;
    SimpleDpgMgr mgr(cursor.get(), &cache);
    ZTObjArr keys;
    ASSERT_EQ(mgr.LoadKeysOfDocument(dokKeyObj(50, 7), keys), 0) << m_log.All();
    EXPECT_EQ(keys.GetCount(), 2);
    // Variant 0 in the key means all variants of the document. The result is 3 and not 5, so the
    // list filled by the previous call is replaced.
    ASSERT_EQ(mgr.LoadKeysOfDocument(dokKeyObj(50, 0), keys), 0) << m_log.All();
    EXPECT_EQ(keys.GetCount(), 3);
    int32_t count = 0;
    ASSERT_EQ(mgr.CountOfRaster(rasKeyObj(8), count), 0);
    EXPECT_EQ(count, 2);
    ASSERT_EQ(mgr.LoadKeysOfGrid(grdKeyObj(3), keys), 0) << m_log.All();
    EXPECT_EQ(keys.GetCount(), 3);

    // The pages are cached now; page zero, the grid and the raster change below the cache.
    ASSERT_EQ(mgr.DeletePageZero(dokKeyObj(50, 7)), 0) << m_log.All();
    // Page zero was loaded before its deletion, so an entry left in the cache would answer here
    // with a row that no longer exists.
    dpgData row;
    EXPECT_EQ(mgr.LoadByKey(dpgKeyObj(50, 7, 0), row), VESKNGERR_DPG_NOT_IN_DB);
    ASSERT_EQ(mgr.ClearGrid(grdKeyObj(3)), 0) << m_log.All();
    // The update goes by grid and not by page key, yet the cached page must not keep its old grid
    // 3. This load also brings the page back for the same check on the raster.
    ASSERT_EQ(mgr.LoadByKey(dpgKeyObj(50, 7, 1), row), 0);
    EXPECT_EQ(row.dpggrdkeyi, 0);
    ASSERT_EQ(mgr.ClearRaster(rasKeyObj(8)), 0);
    ASSERT_EQ(mgr.LoadByKey(dpgKeyObj(50, 7, 1), row), 0);
    EXPECT_EQ(row.dpgraskeyi, 0);

    // Without a document key nothing is deleted and the call reports the missing document. The
    // insert below refuses a page for the same reason, although its variant is set, and returns no
    // key.
    EXPECT_EQ(mgr.DeletePageZero(dokKeyObj(0, 7)), VESKNGERR_DOK_NOT_IN_DB);
    dpgData orphan;
    orphan.dpgkavkeyi = 7;
    ZTObjArr inserted;
    EXPECT_EQ(mgr.InsertReturningKey(orphan, inserted), VESKNGERR_DOK_NOT_IN_DB);
    EXPECT_EQ(inserted.GetCount(), 0);
}

TEST_F(PagesAndJobSettingsDatabaseTest, JobSettingsByClusterAndName) {
    Setting(1, 2, u"Print");
    Setting(2, 1, u"Mail");
    Setting(3, 2, u"Archive");
    // Setting 1 belongs to clusters 4 and 5, setting 2 to cluster 5, and setting 3 to none. The
    // type 3000 marks the assignments that the job-setting queries look at.
    Sql("INSERT INTO ocz ( oczcltkeyi, oczobjkeyi, ocztyps ) VALUES ( 4, 1, 3000 )");
    Sql("INSERT INTO ocz ( oczcltkeyi, oczobjkeyi, ocztyps ) VALUES ( 5, 1, 3000 )");
    Sql("INSERT INTO ocz ( oczcltkeyi, oczobjkeyi, ocztyps ) VALUES ( 5, 2, 3000 )");
    SimpleJseMgr mgr(cursor.get(), nullptr);
    ZTKeyArr clusters;
    clusters.Add(4);
    clusters.Add(5);
    ZTObjArr rows;
    ASSERT_EQ(mgr.LoadByClusters(clusters, rows), 0) << m_log.All();
    EXPECT_EQ(rows.GetCount(), 3); // setting 1 once per assignment
    ASSERT_EQ(mgr.LoadUnassigned(rows), 0) << m_log.All();
    // The three rows of the cluster load are gone from the list, and only setting 3 remains as
    // unassigned.
    ASSERT_EQ(rows.GetCount(), 1);
    EXPECT_EQ(static_cast<jseData *>(rows.GetAt(0))->jsekeyi, 3);
    // Type and name have to match in the same row: "Print" exists with type 2, so asking for it
    // with type 1 gives 0.
    EXPECT_EQ(mgr.ExistsTypeAndName(2, ZTWString(u"Print")), 1);
    EXPECT_EQ(mgr.ExistsTypeAndName(1, ZTWString(u"Print")), 0);
}

} // namespace pages_and_job_settings_database_test
