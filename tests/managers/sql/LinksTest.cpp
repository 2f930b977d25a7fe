// The link classes on the recording cursor: the typed link loads in their two forms, the
// element-link load with its sub-select, the optional variant condition of the list loads and
// the inserts that are refused or skipped before any statement runs.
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
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/support/RecordingCursor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace links_test {

using mgrtest::RecordingCursor;
using Strings = std::vector<std::string>;

// Checks the text and the binds of the statements that the link managers build, without a
// database. The recording cursor keeps each statement in the order it ran, so an index into its
// texts stands for the matching call. Where several managers share one cursor, their statements
// continue the same list. Calls that are refused, skipped or given an empty list leave no entry,
// which is how the tests see that nothing ran.
TEST(LinksTest, TypedLinkLoadsWithAndWithoutVariant) {
    {
        RecordingCursor cursor;
        ZTObjArr rows;
        // The 3 in the element key does not appear among the binds: this form asks for links
        // stored with variant 0 or NULL.
        ASSERT_EQ(SimpleLnkMgr(&cursor, nullptr).LoadLinksOfTypeOne(katKeyObj(8), proKeyObj(5, 3), rows), 0);
        ASSERT_EQ(cursor.Texts().size(), 1u);
        const std::string sql = cursor.Texts()[0];
        EXPECT_NE(sql.find(" FROM lnk WHERE lnkmtys = :1 AND lnkmaskeyi = :2 AND lnksobkeyi = :3 AND ( lnkkavkeyi = 0 "
                           "OR lnkkavkeyi IS NULL ) AND lnktyps = :4 ORDER BY lnknums"),
                  std::string::npos)
            << sql;
        EXPECT_EQ(cursor.statements[0].binds, (Strings{"short 0", "int 8", "int 5", "short 1"}));
    }
    {
        RecordingCursor cursor;
        ZTObjArr rows;
        // A given variant is compared directly and takes placeholder :4, which moves the link type
        // to :5. The arguments 2, 8, 5, 3, 0 are bound in just that order.
        ASSERT_EQ(SimpleLnkMgr(&cursor, nullptr).LoadLinks(2, 8, 5, 3, 0, rows), 0);
        ASSERT_EQ(cursor.Texts().size(), 1u);
        EXPECT_NE(cursor.Texts()[0].find("AND lnkkavkeyi = :4 AND lnktyps = :5 ORDER BY lnknums"), std::string::npos);
        EXPECT_EQ(cursor.statements[0].binds, (Strings{"short 2", "int 8", "int 5", "int 3", "short 0"}));
    }
}

TEST(LinksTest, ElementListLoads) {
    ZTKeyArr elements;
    elements.Add(5);
    elements.Add(6);
    RecordingCursor cursor;
    ZTObjArr rows;
    ASSERT_EQ(SimpleLnkMgr(&cursor, nullptr).LoadElementLinksForElements(elements, rows), 0);
    ASSERT_EQ(SimpleLovMgr(&cursor, nullptr).LoadForElements(elements, 0, rows), 0);
    ASSERT_EQ(SimpleLovMgr(&cursor, nullptr).LoadForElements(elements, 3, rows), 0);
    ASSERT_EQ(SimpleMlkMgr(&cursor, nullptr).LoadForElements(elements, 3, rows), 0);
    // An empty key list succeeds without a statement, so five calls leave four texts.
    ASSERT_EQ(SimpleMlkMgr(&cursor, nullptr).LoadForElements(ZTKeyArr(), 3, rows), 0);
    const Strings texts = cursor.Texts();
    ASSERT_EQ(texts.size(), 4u);
    // Four link columns are compared at once with rows taken from pro, so a link matches when its
    // lnkmaskeyi is the prokatkeyi of its own source element.
    EXPECT_NE(texts[0].find("WHERE ( lnkmaskeyi, lnkmtys, lnksobkeyi, lnktyps ) IN ( SELECT /*+ INDEX(pro PK_PRO) */ "
                            "prokatkeyi, 0, prokeyi, 0 FROM pro WHERE prokeyi IN ( 5, 6 ) ) AND ( lnklcakeyi IS NULL "
                            "OR lnklcakeyi = 0 )"),
              std::string::npos)
        << texts[0];
    // The expected ending is 28 characters long. Comparing the end of the text shows that variant
    // 0 adds no condition after the list.
    EXPECT_EQ(texts[1].substr(texts[1].size() - 28), "WHERE lovprokeyi IN ( 5, 6 )");
    EXPECT_NE(texts[2].find("IN ( 5, 6 ) AND ( lovkavkeyi IS NULL OR lovkavkeyi = 0 OR lovkavkeyi = :1 )"),
              std::string::npos);
    // The multimedia load accepts the variant or 0, while the overlay load above also accepts
    // NULL.
    EXPECT_NE(texts[3].find("WHERE mlkprokeyi IN ( 5, 6 ) AND ( mlkkavkeyi = :1 OR mlkkavkeyi = 0 )"),
              std::string::npos);
    EXPECT_EQ(cursor.statements[2].binds, Strings{"int 3"});
}

TEST(LinksTest, RefusedAndSkippedInsertsRunNothing) {
    RecordingCursor cursor;
    lnkData self;
    self.lnksobkeyi = 5;
    self.lnkdobkeyi = 5;
    // A link from element 5 to itself counts as success, but the row gets no key.
    EXPECT_EQ(SimpleLnkMgr(&cursor, nullptr).Insert(self), 0);
    EXPECT_EQ(self.lnkkeyi, 0);
    lovData overlay;
    // No element is set in the row, so the insert is refused with the error for a missing element
    // before any statement is built.
    EXPECT_EQ(SimpleLovMgr(&cursor, nullptr).Insert(overlay), VESKNGERR_PRO_NOT_IN_DB);
    mlkData media;
    EXPECT_EQ(SimpleMlkMgr(&cursor, nullptr).Insert(media), VESKNGERR_PRO_NOT_IN_DB);
    // This must come before the loads by key below, as they use the same cursor.
    EXPECT_TRUE(cursor.Texts().empty());
    lnkData link;
    // No reply is queued, so the load finds no row and returns the error of its own table.
    EXPECT_EQ(SimpleLnkMgr(&cursor, nullptr).LoadByKey(lnkKeyObj(4), link), VESKNGERR_LNK_NOT_IN_DB);
    lovData found;
    EXPECT_EQ(SimpleLovMgr(&cursor, nullptr).LoadByKey(lovKeyObj(4), found), VESKNGERR_LOV_NOT_IN_DB);
}

} // namespace links_test
