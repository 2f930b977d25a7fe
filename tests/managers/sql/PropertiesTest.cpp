// The property classes on the recording cursor: statement texts and binds of the loads by
// catalogue type, object, variant and element lists.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/kavData.h"
#include "datamodel/ktyData.h"
#include "datamodel/pflData.h"
#include "datamodel/pozData.h"
#include "datamodel/ptyData.h"
#include "managers/sql/SimplePflMgr.h"
#include "managers/sql/SimplePozMgr.h"
#include "managers/sql/SimplePtyMgr.h"
#include "tests/managers/support/RecordingCursor.h"
#include "tests/managers/support/SqlText.h"
#include "tests/managers/support/StatementCases.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace properties_test {

using mgrtest::ColumnList;
using mgrtest::RecordingCursor;
using Strings = std::vector<std::string>;

// Runs the property loads of three managers against a recording cursor and compares the SQL and
// the binds with fixed expectations. Each case pairs a call with the statements it should issue
// and, per statement, the binds in order of their numbers. No rows are judged here, so a change to
// a statement's wording, hint or spacing shows up even if its result stays the same.
TEST(PropertiesTest, StatementTextsAndBinds) {
    using Case = mgrtest::StatementCase;
    const std::string pty = ColumnList(ptyData(), "pty");
    const std::string poz = ColumnList(pozData(), "poz");
    // The pfl columns are needed in two forms: LoadValues selects them with the table prefix, the
    // two element loads without it.
    const std::string pflA = ColumnList(pflData(), "pfl");
    const std::string pflI = ColumnList(pflData(), nullptr);
    const std::string values = "SELECT /*+ INDEX(pfl pk_pfl) */ " + pflA +
                               " FROM pfl WHERE pflobjkeyi = :1 AND pfltyps = :2 AND pflosckeyi = :3 AND pflptykeyi = :4";
    // The text stops inside the subselect. A case closes it with " )", or first adds the variant
    // condition, which therefore stands inside the brackets and takes bind :2.
    const std::string articles = "SELECT " + pflI +
                                 " FROM pfl WHERE pfltyps = :1 AND (pflobjkeyi, pflvarkeyi ) IN ( SELECT /*+ INDEX(aez "
                                 "pk_aez) */ aezartkeyi, aezkavkeyi FROM aez WHERE aezprokeyi IN ( 5, 6 )";
    ZTObjArr out;
    // List keys are written into the statement text as "IN ( 5, 6 )" and do not appear among the
    // binds; a changed separator or blank breaks the comparison.
    ZTKeyArr elements;
    elements.Add(5);
    elements.Add(6);
    ZTObjArr variants;
    variants.Add(kavKeyObj(7));
    variants.Add(kavKeyObj(8));
    // A filter of 0 or an empty list leaves its condition and its bind out, as the pairs of cases
    // show. Catalogue type 0 is different: it expects no statement at all, hence the two empty
    // lists. The element loads bind object type 170 and the article loads 211 on their own, since
    // the caller passes neither. Object types are bound as short and keys as int, and the expected
    // strings pin that too.
    const std::vector<Case> cases = {
        {"pty of every object type",
         [&](RecordingCursor &c) { return SimplePtyMgr(&c, nullptr).LoadByCatalogType(ktyKeyObj(2), 0, out); },
         {"SELECT " + pty + " FROM pty WHERE ptyktykeyi = :1"}, {{"int 2"}}},
        {"pty of one object type",
         [&](RecordingCursor &c) { return SimplePtyMgr(&c, nullptr).LoadByCatalogType(ktyKeyObj(2), 170, out); },
         {"SELECT " + pty + " FROM pty WHERE ptyktykeyi = :1 AND ptyotys = :2"}, {{"int 2", "short 170"}}},
        {"pty of catalogue type 0",
         [&](RecordingCursor &c) { return SimplePtyMgr(&c, nullptr).LoadByCatalogType(ktyKeyObj(0), 0, out); }, {},
         {}},
        {"poz LoadByCatalogType",
         [&](RecordingCursor &c) { return SimplePozMgr(&c, nullptr).LoadByCatalogType(ktyKeyObj(2), out); },
         {"SELECT " + poz + " FROM poz WHERE pozptykeyi IN (SELECT ptykeyi FROM pty WHERE ptyktykeyi = :1)"},
         {{"int 2"}}},
        {"pfl LoadValues of every variant",
         [&](RecordingCursor &c) { return SimplePflMgr(&c, nullptr).LoadValues(5, 211, 0, 9, ZTObjArr(), out); },
         {values}, {{"int 5", "short 211", "int 0", "int 9"}}},
        {"pfl LoadValues of variants",
         [&](RecordingCursor &c) { return SimplePflMgr(&c, nullptr).LoadValues(5, 211, 0, 9, variants, out); },
         {values + " AND pflvarkeyi IN ( 7, 8 )"}, {{"int 5", "short 211", "int 0", "int 9"}}},
        {"pfl LoadElementValues in a variant",
         [&](RecordingCursor &c) { return SimplePflMgr(&c, nullptr).LoadElementValues(elements, 7, out); },
         {"SELECT " + pflI + " FROM pfl WHERE pfltyps = :1 AND pflobjkeyi IN ( 5, 6 ) AND pflvarkeyi = :2"},
         {{"short 170", "int 7"}}},
        {"pfl LoadArticleValuesOfElements in every variant",
         [&](RecordingCursor &c) { return SimplePflMgr(&c, nullptr).LoadArticleValuesOfElements(elements, 0, out); },
         {articles + " )"}, {{"short 211"}}},
        {"pfl LoadArticleValuesOfElements in a variant",
         [&](RecordingCursor &c) { return SimplePflMgr(&c, nullptr).LoadArticleValuesOfElements(elements, 7, out); },
         {articles + " AND pflvarkeyi = :2 )"}, {{"short 211", "int 7"}}},
    };
    // The lambdas hold references to out, elements and variants, so these must still be alive when
    // the cases run here.
    mgrtest::ExpectStatements(cases);
}

} // namespace properties_test
