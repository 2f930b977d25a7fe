// The placeholder-template and layout-format classes on the recording cursor: statement texts,
// binds and the order of the template's loads.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/kypData.h"
#include "datamodel/plfData.h"
#include "datamodel/pvgData.h"
#include "datamodel/vgbData.h"
#include "managers/sql/SimplePlfMgr.h"
#include "managers/sql/SimplePvgMgr.h"
#include "tests/managers/support/RecordingCursor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace field_formats_test {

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

TEST(FieldFormatsTest, StatementTextsAndBinds) {
    struct Case {
        const char *name;
        std::function<int32_t(RecordingCursor &)> run;
        Strings sql;
        std::vector<Strings> binds;
    };
    const std::string pvg = Columns(pvgData(), "pvg");
    const std::string plf = Columns(plfData(), "plf");
    const std::string own = "SELECT " + plf + " FROM plf WHERE plfmtys = :1 AND plfmaskeyi = :2";
    ZTObjArr out;
    const std::vector<Case> cases = {
        {"pvg LoadKeysByTemplate",
         [&](RecordingCursor &c) { return SimplePvgMgr(&c, nullptr).LoadKeysByTemplate(vgbKeyObj(3), out); },
         {"SELECT " + pvg + " FROM pvg WHERE pvgvgbkeyi = :1"}, {{"int 3"}}},
        {"pvg DeleteByTemplate",
         [&](RecordingCursor &c) { return SimplePvgMgr(&c, nullptr).DeleteByTemplate(vgbKeyObj(3)); },
         {"DELETE FROM pvg WHERE pvgvgbkeyi = :1"}, {{"int 3"}}},
        {"plf LoadByTemplate with component templates",
         [&](RecordingCursor &c) { return SimplePlfMgr(&c, nullptr).LoadByTemplate(vgbKeyObj(3), out, 1); },
         {"SELECT " + plf +
              " FROM plf WHERE plfmtys = :1 AND plfmaskeyi IN (SELECT /*+ INDEX(kyp kyp_i2) */ kypkeyi FROM kyp WHERE "
              "kypvgbkeyi = :2)",
          own},
         {{"short 3", "int 3"}, {"short 1", "int 3"}}},
        {"plf LoadByTemplate alone",
         [&](RecordingCursor &c) { return SimplePlfMgr(&c, nullptr).LoadByTemplate(vgbKeyObj(3), out, 0); }, {own},
         {{"short 1", "int 3"}}},
        {"plf LoadByComponentTemplate",
         [&](RecordingCursor &c) { return SimplePlfMgr(&c, nullptr).LoadByComponentTemplate(kypKeyObj(4, 0), out); },
         {own}, {{"short 3", "int 4"}}},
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

} // namespace field_formats_test
