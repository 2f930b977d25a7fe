// Where linked elements are placed, on the recording cursor: the folio correction of the page
// number, rows of repeated calls accumulating, and the variant condition after each IN list.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/LinkInfoData.h"
#include "datamodel/proData.h"
#include "managers/sql/SimpleLnkMgr.h"
#include "tests/managers/support/RecordingCursor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace link_info_test {

using mgrtest::RecordingCursor;
using mgrtest::Reply;
using Strings = std::vector<std::string>;

// Feeds SimpleLnkMgr prepared rows and checks both the link information built from them and the
// statements it sends. One load runs three statements: elements in a document with a folio,
// elements in a document without one, and elements placed nowhere. The recording cursor hands out
// its replies in the order they were queued, so they must be queued in that same order before the
// load.
TEST(LinkInfoTest, FolioCorrectionAndAccumulation) {
    RecordingCursor cursor;
    for (int call = 0; call < 2; ++call) {
        Reply folio;
        // The last four values are page 5, two ones and folio 101, from which the load makes page
        // 105 and sets the flag.
        folio.rows = {{int64_t(0), int64_t(7), int64_t(3), std::string("Shirt"), int64_t(5), int64_t(1), int64_t(1),
                       int64_t(101)}};
        Reply plain;
        plain.rows = {{int64_t(0), int64_t(0), int64_t(3), std::string("Shirt"), int64_t(5), int64_t(0)}};
        cursor.Queue(folio);
        cursor.Queue(plain);
        cursor.Queue(Reply{});
    }
    SimpleLnkMgr mgr(&cursor, nullptr);
    ZTObjArr infos;
    ASSERT_EQ(mgr.LoadLinkInfoForElement(7, proKeyObj(5, 3), infos), 0);
    ASSERT_EQ(mgr.LoadLinkInfoForElement(7, proKeyObj(5, 3), infos), 0);
    // Two rows from each of the two calls: the load appends to the array and does not empty it.
    ASSERT_EQ(infos.GetCount(), 4);
    const auto *first = static_cast<const LinkInfoData *>(infos.GetAt(0));
    EXPECT_EQ(first->pagenum, 105);
    EXPECT_EQ(first->pagflag, 1);
    EXPECT_EQ(first->pavkeyi, 7);
    const auto *second = static_cast<const LinkInfoData *>(infos.GetAt(1));
    EXPECT_EQ(second->pagenum, 5);
    EXPECT_EQ(second->pagflag, 0);
    ASSERT_EQ(cursor.statements.size(), 6u);
    // The pagination key 7 is bound where a folio is looked up, while the third statement takes
    // the element key alone and selects constant zeros for the page columns.
    EXPECT_EQ(cursor.statements[0].binds, (Strings{"int 5", "int 7"}));
    EXPECT_EQ(cursor.statements[2].binds, Strings{"int 5"});
    EXPECT_NE(cursor.statements[2].sql.find("DISTINCT 0, 0, prokavkeyi, probezc, 0, 0 FROM pro WHERE prokeyi = :1"),
              std::string::npos);
}

TEST(LinkInfoTest, ListsCarryTheVariantCondition) {
    RecordingCursor cursor;
    ZTKeyArr elements;
    elements.Add(5);
    ZTObjArr infos;
    ASSERT_EQ(SimpleLnkMgr(&cursor, nullptr).LoadLinkInfoForElements(elements, 7, 3, infos), 0);
    const Strings texts = cursor.Texts();
    ASSERT_EQ(texts.size(), 3u);
    // The marker for the key list must have been replaced in each statement.
    for (const std::string &t : texts)
        EXPECT_EQ(t.find("$IN$"), std::string::npos);
    EXPECT_NE(texts[0].find("WHERE p1.prokeyi IN ( 5 ) AND p1.prokavkeyi = :2 AND lnktyps = 0"), std::string::npos)
        << texts[0];
    EXPECT_NE(texts[2].find("WHERE p1.prokeyi IN ( 5 ) AND p1.prokavkeyi = :1 AND lnktyps = 0"), std::string::npos);
    // The variant's placeholder number depends on what is bound before it: it is :2 after the 7 in
    // the first statement and :1 in the third, which has no 7. The element key is written into the
    // text and not bound.
    EXPECT_EQ(cursor.statements[0].binds, (Strings{"int 7", "int 3"}));
    EXPECT_EQ(cursor.statements[2].binds, Strings{"int 3"});
}

} // namespace link_info_test
