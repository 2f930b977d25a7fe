// Time plans, numbering data, XML configurations, UI sets and font metrics on the stand-in
// Oracle client: the lowest shared variant of a numbering group, inserts that hand back keys,
// deletes that report a failure, and loads by type.
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "datamodel/abpData.h"
#include "datamodel/dokData.h"
#include "datamodel/dveData.h"
#include "datamodel/kavData.h"
#include "datamodel/szfData.h"
#include "datamodel/uicData.h"
#include "datamodel/vdzData.h"
#include "datamodel/xcgData.h"
#include "datamodel/zplData.h"
#include "managers/sql/SimpleSzfMgr.h"
#include "managers/sql/SimpleUicMgr.h"
#include "managers/sql/SimpleVdzMgr.h"
#include "managers/sql/SimpleXcgMgr.h"
#include "managers/sql/SimpleZplMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/sql/SqlClassesDatabase.h"
#include "tests/managers/support/RecordingCursor.h"

#include <gtest/gtest.h>

#include <tuple>

namespace settings_classes_test {

class SettingsClassesDatabaseTest : public sqlclasses_db::SqlClassesDatabase {
protected:
    void Group(int32_t variant, int32_t group) {
        vdzData row;
        row.vdzkavkeyi = variant;
        row.vdzkdrkeyi = group;
        Put(row);
    }
    // The document is fixed at 50, so a lookup must ask for document 50 to meet these rows.
    void Equivalent(int32_t variant, int32_t equivalent) {
        dveData row;
        row.dvedokkeyi = 50;
        row.dvekavkeyi = variant;
        row.dvekvekeyi = equivalent;
        Put(row);
    }
};

// Variants 6, 7, 8 form one numbering group, 9 another. Variant 8 shares the document with 7
// directly; variant 9 (outside the group) holds it for 7 and for 6: the lowest is 6.
TEST_F(SettingsClassesDatabaseTest, LowestSharedVariantOfTheNumberingGroup) {
    for (auto [variant, group] : {std::pair{6, 1}, std::pair{7, 1}, std::pair{8, 1}, std::pair{9, 2}})
        Group(variant, group);
    Equivalent(8, 7);
    Equivalent(9, 7);
    SimpleVdzMgr mgr(cursor.get(), nullptr);
    kavKeyObj result(99);
    // Variant 6 has no equivalence row yet, so from variant 7 only 7 and 8 come into question, and
    // 7 is the lower.
    ASSERT_EQ(mgr.GetLowestSharedVariant(dokKeyObj(50, 7), 0, result), 0) << m_log.All();
    EXPECT_EQ(result.kavkeyi, 7);
    // This row links 6 to 7 by way of 9. Variant 9 itself lies in group 2, yet the link through it
    // counts and the answer drops from 7 to 6.
    Equivalent(9, 6);
    ASSERT_EQ(mgr.GetLowestSharedVariant(dokKeyObj(50, 7), 0, result), 0);
    EXPECT_EQ(result.kavkeyi, 6);
    // The value 99 is a marker: the call with 1 as its second argument returns 0 and must leave
    // the result as it was.
    result.kavkeyi = 99;
    ASSERT_EQ(mgr.GetLowestSharedVariant(dokKeyObj(50, 7), 1, result), 0);
    EXPECT_EQ(result.kavkeyi, 99);
    ZTObjArr rows;
    ASSERT_EQ(mgr.LoadByVariant(kavKeyObj(9), rows), 0);
    ASSERT_EQ(rows.GetCount(), 1);
    EXPECT_EQ(static_cast<vdzData *>(rows.GetAt(0))->vdzkdrkeyi, 2);
}

TEST_F(SettingsClassesDatabaseTest, InsertsDeletesAndLoadsByType) {
    ZTObjHashTable cache;
    SimpleXcgMgr xcg(cursor.get(), &cache);
    xcgData config;
    config.xcgtypc = ZTWString(u"Export");
    config.xcgbezc = ZTWString(u"Mine");
    xcgKeyObj key;
    ASSERT_EQ(xcg.Insert(config, key), 0) << m_log.All();
    EXPECT_NE(key.xcgkeyi, 0);
    // The new key comes back only through the separate key object; the inserted row keeps its key
    // 0.
    EXPECT_EQ(config.xcgkeyi, 0);
    xcgData loaded;
    ASSERT_EQ(xcg.LoadByKey(key, loaded), 0);
    EXPECT_EQ(loaded.xcgbezc, ZTWString(u"Mine"));
    ASSERT_EQ(xcg.DeleteByKey(key), 0);
    EXPECT_EQ(xcg.LoadByKey(key, loaded), VESKNGERR_XCG_NOT_IN_DB);

    SimpleUicMgr uic(cursor.get(), &cache);
    ZTObjArr rows;
    // A type without rows gives success and an empty list, whereas LoadByKey answers a missing row
    // with an error.
    ASSERT_EQ(uic.LoadByType(3, rows), 0);
    EXPECT_EQ(rows.GetCount(), 0);
    for (int16_t type : {3, 3, 4}) {
        uicData set;
        set.uictyps = type;
        set.uicbezc = ZTWString(u"Set");
        ASSERT_EQ(uic.Insert(set), 0) << m_log.All();
        // Here the new key lands in the inserted row itself.
        EXPECT_NE(set.uickeyi, 0);
    }
    ASSERT_EQ(uic.LoadCopiesByType(3, rows), 0);
    EXPECT_EQ(rows.GetCount(), 2);

    zplData plan;
    plan.zplkeyi = 5;
    plan.zplabpkeyi = 2;
    Put(plan);
    SimpleZplMgr zpl(cursor.get(), &cache);
    // The array still holds the two UI sets, so a count of 1 also shows that the load replaces old
    // contents.
    ASSERT_EQ(zpl.LoadByWorkingPlan(abpKeyObj(2), rows), 0) << m_log.All();
    EXPECT_EQ(rows.GetCount(), 1);
    EXPECT_EQ(zpl.LoadByKey(zplKeyObj(6), plan), VESKNGERR_ZPL_NOT_IN_DB);

    for (auto [font, glyph] : {std::pair{u"Serif", u"a"}, std::pair{u"Serif", u"b"}}) {
        szfData metric;
        metric.szffntc = ZTWString(font);
        metric.szfchrc = ZTWString(glyph);
        metric.szfvhpi = 500;
        Put(metric);
    }
    SimpleSzfMgr szf(cursor.get(), &cache);
    ASSERT_EQ(szf.LoadAll(rows), 0) << m_log.All();
    ASSERT_EQ(rows.GetCount(), 2);
    EXPECT_NE(rows.GetAt(0), rows.GetAt(1));
    EXPECT_EQ(static_cast<szfData *>(rows.GetAt(1))->szfvhpi, 500);
}

// A failing delete of a UI set is reported, not turned into success.
TEST(SettingsClassesTest, UiSetDeleteReportsAFailure) {
    mgrtest::RecordingCursor recording;
    mgrtest::Reply failing;
    failing.executeError = 0x7000A;
    recording.Queue(failing);
    SimpleUicMgr uic(&recording, nullptr);
    EXPECT_EQ(uic.DeleteByKey(uicKeyObj(5)), 0x7000A);
    ASSERT_EQ(recording.statements.size(), 1u);
    // With start position 0, rfind returns 0 only if the text begins with this prefix.
    EXPECT_EQ(recording.statements[0].sql.rfind("DELETE FROM uic", 0), 0u);
}

} // namespace settings_classes_test
