// The workflow classes run for real on the stand-in Oracle client: workflow objects by object,
// per variant and by kind, the deletion of an object's workflow with its progress, the purge of
// cached image objects, and the dates before and at the current status.
#include "base/core/value/ZTDatumArr.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/bldData.h"
#include "datamodel/dokData.h"
#include "datamodel/kavData.h"
#include "datamodel/proData.h"
#include "datamodel/staData.h"
#include "datamodel/wfsData.h"
#include "datamodel/wobData.h"
#include "managers/sql/SimpleWfsMgr.h"
#include "managers/sql/SimpleWobMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/sql/SqlClassesDatabase.h"

#include <gtest/gtest.h>

#include <string>

namespace workflow_database_test {

// SetFromTm counts as struct tm does, years from 1900 and months from 0, so Day(2026, 1, 5) passes
// 126, 0 and 5. The time is midnight, the same as the 00:00:00 that Progress appends, which lets
// Compare give 0.
ZTDatum Day(int32_t year, int32_t month, int32_t day) {
    ZTDatum date;
    date.SetFromTm(year - 1900, month - 1, day, 0, 0, 0);
    return date;
}

class WorkflowDatabaseTest : public sqlclasses_db::SqlClassesDatabase {
protected:
    // The plan key is fixed at 1. The status rows of the date test carry the same plan, and
    // without that match the joins on staabpkeyi would find nothing.
    void Object(int32_t key, int32_t object, int16_t type, int32_t variant, int16_t status = 1) {
        wobData row;
        row.wobkeyi = key;
        row.wobabpkeyi = 1;
        row.wobstakeys = status;
        row.wobobjkeyi = object;
        row.wobtyps = type;
        row.wobvarkeyi = variant;
        Put(row);
    }
    // Here object is the key of the workflow object, the first argument of Object, and not the key
    // of the document or element it belongs to.
    void Progress(int32_t object, int16_t status, const char *reached, const char *finished) {
        Sql("INSERT INTO wfs ( wfswobkeyi, wfsstakeys, wfsetsd, wfsetid ) VALUES ( " + std::to_string(object) + ", " +
            std::to_string(status) + ", '" + reached + " 00:00:00', '" + finished + " 00:00:00' )");
    }
};

TEST_F(WorkflowDatabaseTest, ObjectsByObjectVariantAndKind) {
    Object(1, 5, 170, 7);
    Object(2, 5, 170, 8);
    Object(3, 5, 140, 0);
    SimpleWobMgr mgr(cursor.get(), nullptr);
    wobData row;
    // Rows 1 and 2 differ only in their variant, so key 2 shows that the variant takes part in the
    // search.
    ASSERT_EQ(mgr.LoadForObject(5, 8, 170, row), 0) << m_log.All();
    EXPECT_EQ(row.wobkeyi, 2);
    // Finding nothing is no error: the call answers 0 and resets the row, which still held key 2
    // from the load before.
    ASSERT_EQ(mgr.LoadForObject(5, 9, 170, row), 0);
    EXPECT_EQ(row.wobkeyi, 0);

    ZTObjArr keys;
    keys.Add(proKeyObj(5, 7));
    keys.Add(proKeyObj(5, 9));
    ZTObjArr rows;
    // The pair (5, 9) has no row and simply adds nothing. Row 3 has object 5 too but is of type
    // 140, so one row is left.
    ASSERT_EQ(mgr.LoadForObjectKeys(keys, 170, rows), 0) << m_log.All();
    ASSERT_EQ(rows.GetCount(), 1);
    EXPECT_EQ(static_cast<wobData *>(rows.GetAt(0))->wobkeyi, 1);
    ZTKeyArr images;
    images.Add(5);
    // The list still holds the row of the load before; a count of 1 shows that it is replaced, not
    // added to.
    ASSERT_EQ(mgr.LoadForImages(images, rows), 0) << m_log.All();
    ASSERT_EQ(rows.GetCount(), 1);
    EXPECT_EQ(static_cast<wobData *>(rows.GetAt(0))->wobkeyi, 3);
    // Without a variant in the search both rows of type 170 come back, those of variants 7 and 8.
    ASSERT_EQ(mgr.LoadByObjectAndType(5, 170, rows), 0);
    EXPECT_EQ(rows.GetCount(), 2);
}

TEST_F(WorkflowDatabaseTest, InsertsPerVariantAndRefusals) {
    SimpleWobMgr mgr(cursor.get(), nullptr);
    wobData row;
    row.wobabpkeyi = 1;
    row.wobtyps = 150;
    // No object key is set yet, so the row is refused, and the count after it shows that nothing
    // was written.
    EXPECT_EQ(mgr.Insert(row), VESKNGERR_WOB_NOT_IN_DB);
    EXPECT_EQ(Count("SELECT count(*) FROM wob"), 0);
    row.wobobjkeyi = 50;
    ZTObjArr variants;
    for (int32_t v : {7, 8, 9})
        variants.Add(kavKeyObj(v));
    ZTObjArr keys;
    ASSERT_EQ(mgr.InsertForVariants(row, variants, keys), 0) << m_log.All();
    ASSERT_EQ(keys.GetCount(), 3);
    EXPECT_EQ(Count("SELECT count(DISTINCT wobkeyi) FROM wob WHERE wobobjkeyi = 50"), 3);
    // The row passed in is only a pattern: the three new keys come back in the key list, and its
    // own key stays 0.
    EXPECT_EQ(row.wobkeyi, 0);

    SimpleWfsMgr progress(cursor.get(), nullptr);
    wfsData entry;
    EXPECT_EQ(progress.Insert(entry), VESKNGERR_DOK_NOT_IN_DB);
    EXPECT_EQ(progress.DeleteByWorkflowObject(wobKeyObj(0)), VESKNGERR_WOB_NOT_IN_DB);
    EXPECT_EQ(mgr.DeleteForObject(dokKeyObj(0, 7)), VESKNGERR_WOB_NOT_IN_DB);
    // The class of the key is checked as well as its value: 7 is a usable number, but this kind of
    // key gives a type mismatch.
    EXPECT_EQ(mgr.DeleteForObject(kavKeyObj(7)), ZTErr::SQL_TYPMIS);
}

// A document's workflow object and its progress go; an element with the same key number stays.
TEST_F(WorkflowDatabaseTest, DeleteForObjectTakesItsProgressAndCacheEntries) {
    Object(1, 50, 150, 7);
    // Same object and same variant as row 1; only the type tells them apart, so a deletion that
    // ignored the type would take both.
    Object(2, 50, 170, 7);
    Progress(1, 1, "2026-01-01", "2026-01-02");
    Progress(2, 1, "2026-01-01", "2026-01-02");
    ZTObjHashTable cache;
    SimpleWobMgr mgr(cursor.get(), &cache);
    wobData row;
    // This load puts the row into the cache. If the deletion left that entry behind, the last
    // LoadByKey would still find the row.
    ASSERT_EQ(mgr.LoadByKey(wobKeyObj(1), row), 0);
    ASSERT_EQ(mgr.DeleteForObject(dokKeyObj(50, 7)), 0) << m_log.All();
    EXPECT_EQ(Count("SELECT count(*) FROM wob"), 1);
    EXPECT_EQ(Count("SELECT count(*) FROM wfs"), 1);
    EXPECT_EQ(mgr.LoadByKey(wobKeyObj(1), row), VESKNGERR_WOB_NOT_IN_DB);
}

TEST_F(WorkflowDatabaseTest, DropCachedImageObjectsKeepsOtherKinds) {
    Object(1, 5, 140, 0);
    Object(2, 6, 140, 0);
    Object(3, 5, 150, 7);
    Object(4, 5, 170, 7);
    ZTObjHashTable cache;
    SimpleWobMgr mgr(cursor.get(), &cache);
    ZTObjArr rows;
    for (int16_t type : {140, 150, 170})
        ASSERT_EQ(mgr.LoadByObjectAndType(5, type, rows), 0);
    ASSERT_EQ(mgr.LoadByObjectAndType(6, 140, rows), 0);
    ZTKeyArr only;
    only.Add(6);
    // The four loads above cached four rows. Naming image 6 drops row 2 alone and leaves 3.
    ASSERT_EQ(mgr.DropCachedImageObjects(only), 0);
    EXPECT_EQ(cache.GetCount(), 3);
    // Without a list all cached images go: row 1 is dropped, and the rows of types 150 and 170
    // stay.
    ASSERT_EQ(mgr.DropCachedImageObjects(), 0);
    EXPECT_EQ(cache.GetCount(), 2);
}

// Statuses 1 < 2 < 3 of plan 1: object 11 at status 3 with entries at 1, 2 and 3; object 12 at
// status 1 with its only entry there; object 13 without entries; object 11 asked twice.
TEST_F(WorkflowDatabaseTest, StateDatesBeforeAndAtTheCurrentStatus) {
    for (int16_t s : {1, 2, 3}) {
        staData status;
        status.stakeys = s;
        status.staabpkeyi = 1;
        status.stanums = s;
        status.stabezc = ZTWString(u"Status");
        Put(status);
    }
    Object(11, 5, 170, 7, 3);
    Object(12, 6, 170, 7, 1);
    Object(13, 7, 170, 7, 2);
    Progress(11, 1, "2026-01-01", "2026-01-05");
    // This entry is finished on 3 January, before the finish of status 1 on 5 January, so the
    // latest finish is not the one of the latest status.
    Progress(11, 2, "2026-01-06", "2026-01-03");
    Progress(11, 3, "2026-01-07", "2026-01-09");
    Progress(12, 1, "2026-02-01", "2026-02-02");
    SimpleWfsMgr mgr(cursor.get(), nullptr);
    ZTObjArr objects;
    for (int32_t k : {11, 12, 13, 11})
        objects.Add(wobKeyObj(k));
    ZTDatumArr earlier;
    ZTDatumArr current;
    ASSERT_EQ(mgr.LoadStateDates(objects, earlier, current), 0) << m_log.All();
    ASSERT_EQ(earlier.GetCount(), 4);
    ASSERT_EQ(current.GetCount(), 4);
    // The earlier date is the latest finish among the statuses before the current one: of 5 and 3
    // January, the 5th.
    EXPECT_EQ(earlier.GetAt(0).Compare(Day(2026, 1, 5)), 0);
    // For the current status the date it was reached counts, 7 January, and not its finish on the
    // 9th.
    EXPECT_EQ(current.GetAt(0).Compare(Day(2026, 1, 7)), 0);
    // Nothing comes before status 1, so object 12 has no earlier date.
    EXPECT_TRUE(earlier.GetAt(1).IsNull());
    EXPECT_EQ(current.GetAt(1).Compare(Day(2026, 2, 1)), 0);
    EXPECT_TRUE(earlier.GetAt(2).IsNull());
    EXPECT_TRUE(current.GetAt(2).IsNull());
    // The repeated key keeps its place in both arrays, so they stay parallel to the objects, but
    // only its first place is filled.
    EXPECT_TRUE(earlier.GetAt(3).IsNull());
    EXPECT_TRUE(current.GetAt(3).IsNull());
}

} // namespace workflow_database_test
