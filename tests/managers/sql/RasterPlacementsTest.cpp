// The placement, raster-size and category image-type classes on the recording cursor: the
// statement texts and binds of their own statements.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/btyData.h"
#include "datamodel/rafData.h"
#include "datamodel/rakData.h"
#include "datamodel/rbzData.h"
#include "datamodel/rfpData.h"
#include "datamodel/vgbData.h"
#include "managers/sql/SimpleRbzMgr.h"
#include "managers/sql/SimpleRfpMgr.h"
#include "tests/managers/support/RecordingCursor.h"
#include "tests/managers/support/SqlText.h"
#include "tests/managers/support/StatementCases.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace raster_placements_test {

using mgrtest::ColumnList;
using mgrtest::RecordingCursor;
using Strings = std::vector<std::string>;

// Checks the SQL and binds that the placement and image-type managers produce on a recording
// cursor, without judging any rows. A case names a call, the statement it should issue and that
// statement's binds. The calls share one output array and one counter, whose contents are not
// examined.
TEST(RasterPlacementsTest, StatementTextsAndBinds) {
    using Case = mgrtest::StatementCase;
    // Key loads of rfp expect the same full column list as row loads would, so one list per table
    // is enough.
    const std::string rfp = ColumnList(rfpData(), "rfp");
    const std::string rbz = ColumnList(rbzData(), "rbz");
    ZTObjArr out;
    int32_t count = -1;
    // A placement has no template key of its own: load and delete both find its pages through ras
    // with the same subselect, so a change to one should be matched in the other. The layout
    // conditions need no subselect, as rfprafkeyi is in the row. For LoadAll, Strings{} means one
    // statement with zero binds; an empty outer list would mean no statement.
    const std::vector<Case> cases = {
        {"rfp LoadKeysByTemplate",
         [&](RecordingCursor &c) { return SimpleRfpMgr(&c, nullptr).LoadKeysByTemplate(vgbKeyObj(3), out); },
         {"SELECT " + rfp + " FROM rfp WHERE rfpraskeyi IN (SELECT raskeyi FROM ras WHERE rasvgbkeyi = :1)"},
         {{"int 3"}}},
        {"rfp LoadKeysByElementLayout",
         [&](RecordingCursor &c) { return SimpleRfpMgr(&c, nullptr).LoadKeysByElementLayout(rafKeyObj(6), out); },
         {"SELECT " + rfp + " FROM rfp WHERE rfprafkeyi = :1"}, {{"int 6"}}},
        {"rfp CountByElementLayout",
         [&](RecordingCursor &c) { return SimpleRfpMgr(&c, nullptr).CountByElementLayout(rafKeyObj(6), count); },
         {"SELECT COUNT(*) FROM rfp WHERE rfprafkeyi = :1"}, {{"int 6"}}},
        {"rfp DeleteByTemplate",
         [&](RecordingCursor &c) { return SimpleRfpMgr(&c, nullptr).DeleteByTemplate(vgbKeyObj(3)); },
         {"DELETE FROM rfp WHERE rfpraskeyi IN (SELECT raskeyi FROM ras WHERE rasvgbkeyi = :1)"}, {{"int 3"}}},
        {"rbz LoadAll", [&](RecordingCursor &c) { return SimpleRbzMgr(&c, nullptr).LoadAll(out); },
         {"SELECT " + rbz + " FROM rbz"}, {Strings{}}},
        {"rbz LoadByImageType",
         [&](RecordingCursor &c) { return SimpleRbzMgr(&c, nullptr).LoadByImageType(btyKeyObj(2), out); },
         {"SELECT " + rbz + " FROM rbz WHERE rbzbtykeyi = :1"}, {{"int 2"}}},
        {"rbz LoadByCategory",
         [&](RecordingCursor &c) { return SimpleRbzMgr(&c, nullptr).LoadByCategory(rakKeyObj(5), out); },
         {"SELECT " + rbz + " FROM rbz WHERE rbzrakkeyi = :1"}, {{"int 5"}}},
    };
    // The lambdas run in here and write through references to out and count, which is why both are
    // declared before the cases.
    mgrtest::ExpectStatements(cases);
}

} // namespace raster_placements_test
