// The sub-element assignment class on the recording cursor: statement texts and binds, the
// optional variant condition and the pair lists of 1000 a statement.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/ppzData.h"
#include "datamodel/proData.h"
#include "managers/sql/SimplePpzMgr.h"
#include "tests/managers/support/RecordingCursor.h"
#include "tests/managers/support/SqlText.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace simple_ppz_mgr_test {

using mgrtest::ColumnList;
using mgrtest::RecordingCursor;
using Strings = std::vector<std::string>;

// Table-driven: each case pairs one manager call with the exact statements and binds it must leave
// on the recording cursor.
TEST(SimplePpzMgrTest, StatementTextsAndBinds) {
    struct Case {
        const char *name;
        std::function<int32_t(SimplePpzMgr &)> run;
        Strings sql;
        // One inner list per entry of sql, in the same order; an empty inner list means the
        // statement carries no binds.
        std::vector<Strings> binds;
    };
    // Taken from ppzData itself, so the expected texts follow its columns.
    const std::string all = ColumnList(ppzData(), "ppz");
    ZTObjArr out;
    ZTKeyArr elements;
    elements.Add(5);
    elements.Add(6);
    // The lambdas capture elements and out by reference, so both must outlive the loop below.
    // Element keys are expected as literals in the IN list, while the variant is bound; variant 0
    // drops the condition and its bind.
    const std::vector<Case> cases = {
        {"LoadByElementKeys in a variant", [&](SimplePpzMgr &m) { return m.LoadByElementKeys(elements, 7, out); },
         {"SELECT " + all + " FROM ppz WHERE ppzprokeyi IN ( 5, 6 ) AND ppzkavkeyi = :1"}, {{"int 7"}}},
        {"LoadByElementKeys in every variant", [&](SimplePpzMgr &m) { return m.LoadByElementKeys(elements, 0, out); },
         {"SELECT " + all + " FROM ppz WHERE ppzprokeyi IN ( 5, 6 )"}, {Strings{}}},
        {"LoadBySubElements", [&](SimplePpzMgr &m) {
             ZTObjArr keys;
             keys.Add(proKeyObj(5, 7));
             return m.LoadBySubElements(keys, out);
         },
         {"SELECT " + all + " FROM ppz WHERE (ppzsubkeyi, ppzkavkeyi) IN ( ( 5, 7 ) )"}, {Strings{}}},
        {"LoadBySubElement", [&](SimplePpzMgr &m) { return m.LoadBySubElement(proKeyObj(5, 7), out); },
         {"SELECT " + all + " FROM ppz WHERE ppzsubkeyi = :1 AND ppzkavkeyi = :2"}, {{"int 5", "int 7"}}},
        {"DeleteBySubElement", [&](SimplePpzMgr &m) { return m.DeleteBySubElement(proKeyObj(5, 7)); },
         {"DELETE FROM ppz WHERE ppzsubkeyi = :1 AND ppzkavkeyi = :2"}, {{"int 5", "int 7"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh cursor for each case keeps index 0 at that case's first statement.
        RecordingCursor recording;
        SimplePpzMgr mgr(&recording, nullptr);
        EXPECT_EQ(c.run(mgr), 0);
        // Must stay an ASSERT: it stops a mismatch in the statement count before the loop indexes
        // statements.
        ASSERT_EQ(recording.Texts(), c.sql);
        for (size_t i = 0; i < c.binds.size(); ++i)
            EXPECT_EQ(recording.statements[i].binds, c.binds[i]);
    }
}

TEST(SimplePpzMgrTest, SubElementPairsGoAThousandAStatement) {
    RecordingCursor cursor;
    SimplePpzMgr mgr(&cursor, nullptr);
    ZTObjArr keys;
    // 1500 distinct pairs split into 1000 and 500, hence two statements; a limit of 1500 or more
    // would give one.
    for (int32_t i = 1; i <= 1500; ++i)
        keys.Add(proKeyObj(i, 7));
    ZTObjArr out;
    ASSERT_EQ(mgr.LoadBySubElements(keys, out), 0);
    EXPECT_EQ(cursor.statements.size(), 2u);
}

} // namespace simple_ppz_mgr_test
