// The raster-component, relation and placement-rule classes on the recording cursor: statement
// texts and binds, and the two deletes of a template's assignments as one unit.
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/kypData.h"
#include "datamodel/rafData.h"
#include "datamodel/rkpData.h"
#include "datamodel/rkrData.h"
#include "datamodel/rozData.h"
#include "datamodel/vgbData.h"
#include "managers/sql/SimpleRkpMgr.h"
#include "managers/sql/SimpleRkrMgr.h"
#include "managers/sql/SimpleRozMgr.h"
#include "tests/managers/support/RecordingCursor.h"
#include "tests/managers/support/SqlText.h"
#include "tests/managers/support/StatementCases.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace raster_components_test {

using mgrtest::ColumnList;
using mgrtest::RecordingCursor;
using mgrtest::Reply;
using Strings = std::vector<std::string>;

// Compares the SQL and binds of the raster-component managers with fixed texts, then checks with
// queued replies how they behave when a statement fails. The cursor records what a manager sends
// and answers from its queue, so failures can be placed at an exact statement. In the first test a
// case lists its expected statements and, in parallel, the binds of each one.
TEST(RasterComponentsTest, StatementTextsAndBinds) {
    using Case = mgrtest::StatementCase;
    // The key loads of rkp, rkr and roz select the full column list, so these lists serve them as
    // well as the row loads.
    const std::string rkp = ColumnList(rkpData(), "rkp");
    const std::string rkr = ColumnList(rkrData(), "rkr");
    const std::string roz = ColumnList(rozData(), "roz");
    ZTObjArr out;
    int32_t count = -1;
    // The way to the template differs by operation and has to be kept: rkp loads its keys through
    // raf but deletes through kyp, and roz loads through raf but deletes through kyp. The two
    // agree only while a component's layout and component template belong to the same template. Of
    // the two-part kypKeyObj(4, 0) just the 4 is bound. Strings{} stands for one statement without
    // binds. In the roz delete the text names :2 before :1, but the binds are listed by number: 3
    // for :1, then 410 for :2. Its second statement binds the template alone.
    const std::vector<Case> cases = {
        {"rkp LoadKeysByTemplate",
         [&](RecordingCursor &c) { return SimpleRkpMgr(&c, nullptr).LoadKeysByTemplate(vgbKeyObj(3), out); },
         {"SELECT " + rkp + " FROM rkp WHERE rkprafkeyi IN (SELECT rafkeyi FROM raf WHERE rafvgbkeyi = :1)"},
         {{"int 3"}}},
        {"rkp LoadKeysByComponentTemplate",
         [&](RecordingCursor &c) { return SimpleRkpMgr(&c, nullptr).LoadKeysByComponentTemplate(kypKeyObj(4, 0), out); },
         {"SELECT " + rkp + " FROM rkp WHERE rkpkypkeyi = :1"}, {{"int 4"}}},
        {"rkp CountByComponentTemplate",
         [&](RecordingCursor &c) { return SimpleRkpMgr(&c, nullptr).CountByComponentTemplate(kypKeyObj(4, 0), count); },
         {"SELECT COUNT(*) FROM rkp WHERE rkpkypkeyi = :1"}, {{"int 4"}}},
        {"rkp DeleteByTemplate",
         [&](RecordingCursor &c) { return SimpleRkpMgr(&c, nullptr).DeleteByTemplate(vgbKeyObj(3)); },
         {"DELETE FROM rkp WHERE rkpkypkeyi IN (SELECT /*+ INDEX(kyp kyp_i2) */ kypkeyi FROM kyp WHERE kypvgbkeyi = "
          ":1)"},
         {{"int 3"}}},
        {"rkr LoadKeysByTemplate",
         [&](RecordingCursor &c) { return SimpleRkrMgr(&c, nullptr).LoadKeysByTemplate(vgbKeyObj(3), out); },
         {"SELECT /*+ Ordered */ " + rkr +
          " FROM raf, rkp, rkr WHERE rafvgbkeyi = :1 AND rkprafkeyi = rafkeyi AND rkrrkpkeyi = rkpkeyi"},
         {{"int 3"}}},
        {"rkr LoadByElementLayout",
         [&](RecordingCursor &c) { return SimpleRkrMgr(&c, nullptr).LoadByElementLayout(rafKeyObj(6), out); },
         {"SELECT " + rkr + " FROM rkr, rkp WHERE rkrrkpkeyi = rkpkeyi AND rkprafkeyi = :1"}, {{"int 6"}}},
        {"rkr DeleteByElementLayout",
         [&](RecordingCursor &c) { return SimpleRkrMgr(&c, nullptr).DeleteByElementLayout(rafKeyObj(6)); },
         {"DELETE FROM rkr WHERE rkrrkpkeyi IN (SELECT rkpkeyi FROM rkp WHERE rkprafkeyi = :1)"}, {{"int 6"}}},
        {"rkr DeleteByTemplate",
         [&](RecordingCursor &c) { return SimpleRkrMgr(&c, nullptr).DeleteByTemplate(vgbKeyObj(3)); },
         {"DELETE FROM rkr WHERE rkrrkpkeyi IN (SELECT rkpkeyi FROM rkp, raf WHERE rkprafkeyi = rafkeyi AND "
          "rafvgbkeyi = :1)"},
         {{"int 3"}}},
        {"roz LoadAllKeys", [&](RecordingCursor &c) { return SimpleRozMgr(&c, nullptr).LoadAllKeys(out); },
         {"SELECT " + roz + " FROM roz"}, {Strings{}}},
        {"roz LoadByMaster",
         [&](RecordingCursor &c) { return SimpleRozMgr(&c, nullptr).LoadByMaster(rkpKeyObj(9), out); },
         {"SELECT " + roz + " FROM roz WHERE rozmaskeyi = :1 AND rozmtys IN (410, 411, 412)"}, {{"int 9"}}},
        {"roz LoadByTemplate",
         [&](RecordingCursor &c) { return SimpleRozMgr(&c, nullptr).LoadByTemplate(vgbKeyObj(3), out); },
         {"SELECT " + roz +
          " FROM roz, rkp, raf WHERE rozmaskeyi = rkpkeyi AND rozmtys IN (410, 411, 412) \tAND rkprafkeyi = rafkeyi "
          "AND rafvgbkeyi = :1"},
         {{"int 3"}}},
        {"roz DeleteByTemplate",
         [&](RecordingCursor &c) { return SimpleRozMgr(&c, nullptr).DeleteByTemplate(vgbKeyObj(3)); },
         {"DELETE FROM roz WHERE rozmtys = :2 AND rozmaskeyi IN ( SELECT /*+ INDEX(kyp kyp_i2) */ rkpkeyi FROM rkp, "
          "kyp WHERE rkpkypkeyi = kypkeyi AND kypvgbkeyi = :1 )",
          "DELETE FROM roz WHERE rozobjkeyi IN ( SELECT /*+ INDEX(kyp kyp_i2) */ kypkeyi FROM kyp WHERE kypvgbkeyi = "
          ":1 )"},
         {{"int 3", "short 410"}, {"int 3"}}},
    };
    // The cases write into out and count through references, so both must outlive this call.
    mgrtest::ExpectStatements(cases);
}

// A failing second delete takes the first back; the count of a failed query is 0.
TEST(RasterComponentsTest, FailuresLeaveNothingHalfDone) {
    // Replies are used in the order they are queued: the first delete succeeds and the second
    // fails on execution.
    RecordingCursor cursor;
    Reply failing;
    failing.executeError = ZTErr::SQL_SYNTAX;
    cursor.Queue(Reply{});
    cursor.Queue(failing);
    // The error of the second delete reaches the caller unchanged; the rollback does not replace
    // it.
    EXPECT_EQ(SimpleRozMgr(&cursor, nullptr).DeleteByTemplate(vgbKeyObj(3)), ZTErr::SQL_SYNTAX);
    // There is no COMMIT in the list. Without the shared transaction the first delete would stay
    // in force while rows found by their object remained.
    EXPECT_EQ(cursor.events, (Strings{"BEGIN", "ROLLBACK"}));

    // A fresh cursor keeps the replies and events of the first half out of this one.
    RecordingCursor counting;
    Reply broken;
    // This failure comes at compile time, before the count query has run or delivered a row.
    broken.compileError = ZTErr::SQL_SYNTAX;
    counting.Queue(broken);
    // The start value 7 makes the reset visible: a caller that ignores the error reads 0 and not
    // an old number.
    int32_t count = 7;
    EXPECT_EQ(SimpleRkpMgr(&counting, nullptr).CountByComponentTemplate(kypKeyObj(4, 0), count), ZTErr::SQL_SYNTAX);
    EXPECT_EQ(count, 0);
}

} // namespace raster_components_test
