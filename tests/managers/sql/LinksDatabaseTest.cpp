// The link classes run for real on the stand-in Oracle client: links of all variants stored as
// 0, self-links skipped, overlay and multimedia links of a variant together with those
// valid for all variants, and multimedia key objects of four columns.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/katData.h"
#include "datamodel/lnkData.h"
#include "datamodel/lovData.h"
#include "datamodel/mlkData.h"
#include "datamodel/proData.h"
#include "managers/sql/SimpleLnkMgr.h"
#include "managers/sql/SimpleLovMgr.h"
#include "managers/sql/SimpleMlkMgr.h"
#include "tests/managers/sql/SqlClassesDatabase.h"

#include <gtest/gtest.h>

#include <vector>

namespace links_database_test {

using LinksDatabaseTest = sqlclasses_db::SqlClassesDatabase;

// Stores links through the three link managers and loads them back to show which variants each
// load returns. Links of element 5 are inserted first, since the loads select by that element and
// by variant. Variant 0 marks a link valid for all variants; some loads return it together with
// the variant asked for, others keep the two apart. The result array is passed from load to load,
// and the loads used here replace its content.
TEST_F(LinksDatabaseTest, LinksOfAllVariantsInOrderAndNoSelfLinks) {
    SimpleLnkMgr mgr(cursor.get(), nullptr);
    struct Link {
        int32_t destination;
        int32_t variant;
        int16_t number;
    };
    // The numbers run against the insertion order, so a result sorted by lnknums differs from one
    // in the order of insertion.
    for (const Link &l : {Link{20, 0, 3}, Link{21, 4, 1}, Link{22, 0, 2}}) {
        lnkData row;
        row.lnkmaskeyi = 8;
        row.lnksobkeyi = 5;
        row.lnkdobkeyi = l.destination;
        row.lnkkavkeyi = l.variant;
        row.lnknums = l.number;
        ASSERT_EQ(mgr.Insert(row), 0) << m_log.All();
        EXPECT_NE(row.lnkkeyi, 0);
    }
    lnkData self;
    self.lnkmaskeyi = 8;
    self.lnksobkeyi = 5;
    self.lnkdobkeyi = 5;
    // Source and destination are both 5, so the insert reports success but stores nothing and the
    // count stays at 3.
    ASSERT_EQ(mgr.Insert(self), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM lnk"), 3);

    ZTObjArr rows;
    // The key names variant 4, yet this load returns the links stored with variant 0: number 2 to
    // element 22, then number 3 to element 20.
    ASSERT_EQ(mgr.LoadLinksOfTypeZero(katKeyObj(8), proKeyObj(5, 4), rows), 0) << m_log.All();
    ASSERT_EQ(rows.GetCount(), 2);
    EXPECT_EQ(static_cast<lnkData *>(rows.GetAt(0))->lnkdobkeyi, 22);
    EXPECT_EQ(static_cast<lnkData *>(rows.GetAt(1))->lnkdobkeyi, 20);
    // LoadLinks takes the variant literally, so 4 finds the link to 21 and leaves out the two
    // stored with 0.
    ASSERT_EQ(mgr.LoadLinks(0, 8, 5, 4, 0, rows), 0);
    ASSERT_EQ(rows.GetCount(), 1);
    EXPECT_EQ(static_cast<lnkData *>(rows.GetAt(0))->lnkdobkeyi, 21);
}

TEST_F(LinksDatabaseTest, OverlayAndMultimediaLinksOfAVariantAndOfAll) {
    SimpleLovMgr overlays(cursor.get(), nullptr);
    SimpleMlkMgr media(cursor.get(), nullptr);
    for (int32_t variant : {0, 3, 4}) {
        lovData overlay;
        overlay.lovprokeyi = 5;
        overlay.lovkavkeyi = variant;
        ASSERT_EQ(overlays.Insert(overlay), 0) << m_log.All();
        EXPECT_NE(overlay.lovkeyi, 0);
        mlkData link;
        link.mlkprokeyi = 5;
        link.mlkkavkeyi = variant;
        // The image key encodes the variant (70, 73, 74), so a loaded link shows which insert it
        // came from.
        link.mlkbldkeyi = 70 + variant;
        ASSERT_EQ(media.Insert(link), 0) << m_log.All();
    }
    ZTObjArr rows;
    ASSERT_EQ(overlays.LoadForElement(proKeyObj(5, 3), rows), 0) << m_log.All();
    // Variant 3 brings its own link and the one stored with 0; the link of variant 4 is left out.
    EXPECT_EQ(rows.GetCount(), 2);
    ZTKeyArr elements;
    elements.Add(5);
    // For the list load 0 means no variant condition, so all three links come back.
    ASSERT_EQ(overlays.LoadForElements(elements, 0, rows), 0) << m_log.All();
    EXPECT_EQ(rows.GetCount(), 3);
    ASSERT_EQ(overlays.LoadForElements(elements, 4, rows), 0);
    EXPECT_EQ(rows.GetCount(), 2);

    ASSERT_EQ(media.LoadKeysForElement(proKeyObj(5, 3), rows), 0) << m_log.All();
    ASSERT_EQ(rows.GetCount(), 2);
    // The key load must deliver mlkKeyObj objects and the full load mlkData objects; dynamic_cast
    // checks the real type, which a count would not show.
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        EXPECT_NE(dynamic_cast<mlkKeyObj *>(rows.GetAt(i)), nullptr);
    ASSERT_EQ(media.LoadForElement(proKeyObj(5, 3), rows), 0);
    ASSERT_EQ(rows.GetCount(), 2);
    for (int32_t i = 0; i < rows.GetCount(); ++i)
        EXPECT_NE(dynamic_cast<mlkData *>(rows.GetAt(i)), nullptr);
    ASSERT_EQ(media.LoadForElements(elements, 0, rows), 0);
    EXPECT_EQ(rows.GetCount(), 3);
    mlkData one;
    // The key is made of several columns: element 5, variant 4 and image 74, the link written in
    // the last round of the loop above.
    ASSERT_EQ(media.LoadByKey(mlkKeyObj(5, 4, 74, 0), one), 0) << m_log.All();
    EXPECT_EQ(one.mlkbldkeyi, 74);
}

} // namespace links_database_test
