// The logo classes on the recording cursor: the folder search with its name condition built on
// the back end's upper function and a bound, escaped pattern, and the top-level link delete
// written as one statement with a sub-select.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/cltData.h"
#include "datamodel/ktyData.h"
#include "datamodel/lvaData.h"
#include "managers/sql/SimpleLlzMgr.h"
#include "managers/sql/SimpleLvaMgr.h"
#include "managers/sql/TextSearchSpec.h"
#include "tests/managers/support/RecordingCursor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace logos_test {

using mgrtest::RecordingCursor;
using Strings = std::vector<std::string>;

// Compares complete statement texts of the logo searches and of the top-level delete with the
// expected SQL, together with the bound values. Each search case runs on its own cursor, so its
// statement is at index 0. The search cases share this beginning of the text, which ends in a
// blank so that the name condition can follow directly.
const std::string kHead = "SELECT DISTINCT lvalgokeyi FROM lva, lgo WHERE lgokeyi = lvalgokeyi AND lgoktykeyi = :1 ";

TEST(LogosTest, FindLogosConditionsAndPatterns) {
    struct Case {
        const char *name;
        int32_t mode;
        int32_t ignoreCase;
        int32_t active;
        bool clusters;
        Strings sql;
        Strings binds;
    };
    // The text 5%__a has its percent sign and both underscores escaped with a backslash, and the
    // wildcards are then added outside: after it for a beginning, before it for an ending, on both
    // sides for a part. Ignoring case also raises the bound text, so a becomes A. Equality uses =
    // and binds the text unescaped. An unknown mode or an inactive search succeeds without a
    // statement.
    const std::vector<Case> cases = {
        {"starts with, ignoring case", 2, 1, 1, false, {kHead + "AND upper(lvabezc) LIKE :2 ESCAPE '\\'"},
         {"int 3", "text '5\\%\\_\\_A%'"}},
        {"contains", 1, 0, 1, false, {kHead + "AND lvabezc LIKE :2 ESCAPE '\\'"}, {"int 3", "text '%5\\%\\_\\_a%'"}},
        {"ends with", 3, 0, 1, false, {kHead + "AND lvabezc LIKE :2 ESCAPE '\\'"}, {"int 3", "text '%5\\%\\_\\_a'"}},
        {"equals in clusters", 4, 0, 1, true, {kHead + "AND lvabezc = :2 AND lgocltkeyi IN ( 8, 9 )"},
         {"int 3", "text '5%__a'"}},
        {"unknown mode", 7, 0, 1, false, {}, {}},
        {"inactive", 1, 0, 0, false, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCursor cursor;
        TextSearchSpec search;
        search.mode = c.mode;
        search.text = ZTWString(u"5%__a");
        search.ignoreCase = c.ignoreCase;
        search.active = c.active;
        ZTObjArr clusters;
        if (c.clusters) {
            clusters.Add(cltKeyObj(8));
            clusters.Add(cltKeyObj(9));
        }
        ZTObjArr keys;
        EXPECT_EQ(SimpleLvaMgr(&cursor, nullptr).FindLogos(ktyKeyObj(3), clusters, search, keys), 0);
        ASSERT_EQ(cursor.Texts(), c.sql);
        // Cases without a statement have no entry 0 to read binds from.
        if (!c.sql.empty()) {
            EXPECT_EQ(cursor.statements[0].binds, c.binds);
        }
    }
}

TEST(LogosTest, TopLevelLinksGoInOneValidStatement) {
    RecordingCursor cursor;
    ASSERT_EQ(SimpleLlzMgr(&cursor, nullptr).DeleteTopLevelByCatalogType(ktyKeyObj(3)), 0);
    // The brackets around the OR are needed because AND binds more tightly: without them, links
    // with parent 0 would be deleted for every catalogue type.
    EXPECT_EQ(cursor.Texts(), Strings{"DELETE FROM llz WHERE (llzlgokeyi = 0 OR llzlgokeyi IS NULL ) AND llzsubkeyi IN "
                                      "( SELECT lgokeyi FROM lgo WHERE lgoktykeyi = :1 )"});
    EXPECT_EQ(cursor.statements[0].binds, Strings{"int 3"});
}

} // namespace logos_test
