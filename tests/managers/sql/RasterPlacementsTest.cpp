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

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace raster_placements_test {

using mgrtest::RecordingCursor;
using Strings = std::vector<std::string>;

std::string Columns(const ZTDataSet2 &row, const char *table) {
    std::string text;
    for (int32_t i = 0; i < row.ColumnCount(); ++i) {
        const ZTString name = row.ColumnName(i);
        text += (i > 0 ? ", " : "") + std::string(table) + "." + std::string(name.GetText(), name.GetLength());
    }
    return text;
}

TEST(RasterPlacementsTest, StatementTextsAndBinds) {
    struct Case {
        const char *name;
        std::function<int32_t(RecordingCursor &)> run;
        Strings sql;
        std::vector<Strings> binds;
    };
    const std::string rfp = Columns(rfpData(), "rfp");
    const std::string rbz = Columns(rbzData(), "rbz");
    ZTObjArr out;
    int32_t count = -1;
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
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCursor recording;
        EXPECT_EQ(c.run(recording), 0);
        ASSERT_EQ(recording.Texts(), c.sql);
        for (size_t i = 0; i < c.binds.size(); ++i)
            EXPECT_EQ(recording.statements[i].binds, c.binds[i]);
    }
}

} // namespace raster_placements_test
