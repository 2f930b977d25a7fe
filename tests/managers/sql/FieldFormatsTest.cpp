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
#include "tests/managers/support/SqlText.h"
#include "tests/managers/support/StatementCases.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace field_formats_test {

using mgrtest::ColumnList;
using mgrtest::RecordingCursor;
using Strings = std::vector<std::string>;

// Runs a table of manager calls on the recording cursor and compares the statements and binds each
// one produces, in order. The expected column lists are built from the data classes, so the cases
// spell out only the conditions, the index hint and the bind values. A case that sends two
// statements lists two texts and two bind lists, matched by position.
TEST(FieldFormatsTest, StatementTextsAndBinds) {
    using Case = mgrtest::StatementCase;
    const std::string pvg = ColumnList(pvgData(), "pvg");
    const std::string plf = ColumnList(plfData(), "plf");
    // Three cases share this select and differ in the binds: plfmtys 1 goes with a template key
    // and 3 with a component template key.
    const std::string own = "SELECT " + plf + " FROM plf WHERE plfmtys = :1 AND plfmaskeyi = :2";
    // The lambdas hold this list by reference, so it has to outlive the case table; its content is
    // not checked.
    ZTObjArr out;
    // With component templates the rows of type 3 are read before the template's own rows of type
    // 1, so swapping the two loads would break the case.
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
    mgrtest::ExpectStatements(cases);
}

} // namespace field_formats_test
