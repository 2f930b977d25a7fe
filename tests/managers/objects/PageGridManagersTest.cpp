// The page-grid managers through their proxies on the demo database: categories, page and
// element layouts of a template, placement rules, and the element-layout cascade.
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/ktyData.h"
#include "datamodel/pruData.h"
#include "datamodel/rafData.h"
#include "datamodel/rakData.h"
#include "datamodel/rasData.h"
#include "datamodel/vgbData.h"
#include "managers/proxies/ClientPruMgr.h"
#include "managers/proxies/ClientRafMgr.h"
#include "managers/proxies/ClientRakMgr.h"
#include "managers/proxies/ClientRasMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace page_grid_managers_test {

using demosession::BackEnd;
using demosession::S;
using demosession::W;

// Each test starts from a fresh editor login on the demo database, calls one table proxy built on
// the session's factory, and then reads the tables back with plain SQL, so a write is judged by
// what reached the database and not by its return code alone. Calls answer 0 for success and a
// table-specific code for a missing row or parent. The tests lean on fixed demo rows, such as
// catalogue type 1 and parent row 20, and change them as they go, so the order of statements
// within a test matters.
class PageGridManagersTest : public demosession::DemoSession {
protected:
    // The configuration has to be added before the login that names it. A failed assertion here
    // keeps the test body from running, so the tests can take a working session for granted.
    void SetUp() override {
        DemoSession::SetUp();
        AddConfiguration("demo", BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
    }
};

TEST_F(PageGridManagersTest, CategoriesByTypeAndWholeName) {
    ClientRakMgr categories(factory);
    ZTObjArr keys, rows;
    ASSERT_EQ(categories.LoadByKty(ktyKeyObj(1), rows), 0);
    EXPECT_EQ(rows.GetCount(), 2);
    ASSERT_EQ(categories.LoadKeysByKty(ktyKeyObj(1), keys), 0);
    EXPECT_EQ(keys.GetCount(), 2);
    // The whole name only: "Main text" is no pattern for "Main text 2".
    ASSERT_EQ(categories.LoadKeysByName(W("Main text"), keys), 0);
    // The array still held the two keys of the previous load, so a count of one also shows that a
    // load replaces the contents instead of appending to them.
    ASSERT_EQ(keys.GetCount(), 1);
    EXPECT_EQ(static_cast<const rakKeyObj *>(keys.GetAt(0))->rakkeyi, 30);
    // The percent sign is compared as an ordinary character. Finding nothing is a success with an
    // empty array, not an error.
    ASSERT_EQ(categories.LoadKeysByName(W("Main%"), keys), 0);
    EXPECT_EQ(keys.GetCount(), 0);

    rakData orphan;
    orphan.rakbezc = W("no type");
    // The row has a name but no type key, so the insert is refused for the missing parent and type
    // 1 keeps its two rows.
    EXPECT_EQ(categories.InsertReturningKey(orphan, keys), VESKNGERR_KTY_NOT_IN_DB);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM rak WHERE rakktykeyi = 1"), "2");
    rakData row;
    row.rakktykeyi = 1;
    row.rakbezc = W("Pictures");
    // Clearing the array first means that the single key counted below can only come from this
    // insert.
    keys.Reset(0);
    ASSERT_EQ(categories.InsertReturningKey(row, keys), 0) << log.All();
    ASSERT_EQ(keys.GetCount(), 1);
    rakData read;
    ASSERT_EQ(categories.LoadByKey(static_cast<const rakKeyObj &>(*keys.GetAt(0)), read), 0);
    EXPECT_EQ(S(read.rakbezc), "Pictures");
    EXPECT_EQ(categories.LoadByKey(rakKeyObj(99), read), VESKNGERR_RAK_NOT_IN_DB);

    // Takes the two demo rows and the one inserted above in one call, so key 30, found by name
    // earlier, is gone too.
    ASSERT_EQ(categories.DeleteByKty(ktyKeyObj(1)), 0);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM rak WHERE rakktykeyi = 1"), "0");
    EXPECT_EQ(categories.LoadByKey(rakKeyObj(30), read), VESKNGERR_RAK_NOT_IN_DB);
}

TEST_F(PageGridManagersTest, PageLayoutInsertsLeaveTheCallersRow) {
    ClientRasMgr layouts(factory);
    rasData row;
    row.rasvgbkeyi = 20;
    row.rasbezc = W("Four columns");
    rasKeyObj key;
    ASSERT_EQ(layouts.InsertGettingKey(row, key), 0) << log.All();
    EXPECT_GT(key.raskeyi, 9000);
    // The new key is handed out in the separate key object only. The caller's row keeps key 0,
    // which is why the same row can be inserted again on the next line.
    EXPECT_EQ(row.raskeyi, 0);
    ASSERT_EQ(layouts.InsertCopy(row), 0);
    EXPECT_EQ(row.raskeyi, 0);
    ZTObjArr rows;
    ASSERT_EQ(layouts.LoadByVgb(vgbKeyObj(20), rows), 0);
    // Two rows of the demo data plus the two inserts above.
    EXPECT_EQ(rows.GetCount(), 4);

    rasData unkeyed;
    // An update of a row without a key is reported as a missing row; it does not turn into an
    // insert.
    EXPECT_EQ(layouts.Update(0, unkeyed), VESKNGERR_RAS_NOT_IN_DB);
    rasData read;
    ASSERT_EQ(layouts.LoadByKey(key, read), 0);
    ASSERT_EQ(layouts.Delete(read), 0);
    EXPECT_EQ(layouts.LoadByKey(key, read), VESKNGERR_RAS_NOT_IN_DB);
    ASSERT_EQ(layouts.DeleteByVgb(vgbKeyObj(20)), 0);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM ras WHERE rasvgbkeyi = 20"), "0");
}

TEST_F(PageGridManagersTest, ElementLayoutCascadeAndChecks) {
    ClientRafMgr layouts(factory);
    rafData orphan;
    ZTObjArr keys;
    EXPECT_EQ(layouts.InsertReturningKey(orphan, keys), VESKNGERR_VGB_NOT_IN_DB);
    EXPECT_EQ(layouts.InsertChecked(orphan), VESKNGERR_VGB_NOT_IN_DB);
    EXPECT_EQ(keys.GetCount(), 0);
    // These two are the layouts 45 and 46: the test deletes both further down and then counts
    // none.
    EXPECT_EQ(Text("SELECT COUNT(*) FROM raf WHERE rafvgbkeyi = 20"), "2");

    // Gives the cascade something to clean up in two more tables: an element that refers to layout
    // 45 and a mea row that does.
    Sql("UPDATE pro SET prorafkeyi = 45 WHERE prokeyi = 2000");
    Sql("INSERT INTO mea (meakeyi, meamickeyi, meaausznum, mearafkeyi) VALUES (1, 0, 0, 45)");
    // Key 0 and a layout that is gone change nothing.
    EXPECT_EQ(layouts.DeleteCascade(rafKeyObj(0), 1), 0);
    EXPECT_EQ(layouts.DeleteCascade(rafKeyObj(77), 1), 0);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM rfa WHERE rfarafkeyi = 45"), "1");
    ASSERT_EQ(layouts.DeleteCascade(rafKeyObj(45), 1), 0) << log.All();
    EXPECT_EQ(Text("SELECT COUNT(*) FROM rfa WHERE rfarafkeyi = 45"), "0");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM mea WHERE mearafkeyi = 45"), "0");
    // The cascade deletes the rfa and mea rows but keeps the element, whose reference to the
    // layout is set back to 0.
    EXPECT_EQ(Text("SELECT prorafkeyi FROM pro WHERE prokeyi = 2000 AND prokavkeyi = 100"), "0");
    rafData read;
    EXPECT_EQ(layouts.LoadByKey(rafKeyObj(45), read), VESKNGERR_RAF_NOT_IN_DB);

    ASSERT_EQ(layouts.LoadByKey(rafKeyObj(46), read), 0);
    ASSERT_EQ(layouts.DeleteQuiet(read), 0);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM raf WHERE rafvgbkeyi = 20"), "0");
}

TEST_F(PageGridManagersTest, PlacementRuleNamesSortIgnoringCase) {
    ClientPruMgr rules(factory);
    LBArray2 names;
    ASSERT_EQ(rules.LoadNameListByKty(ktyKeyObj(1), names), 0);
    // Every rule of the type, however many the demo data holds; "anchor first" (49) sorts
    // before "Zebra rows" (48) although "Z" comes before "a" in code order.
    ASSERT_EQ(std::to_string(names.GetCount()), Text("SELECT COUNT(*) FROM pru WHERE pruktykeyi = 1"));
    // FindKey gives positions in the sorted list, so comparing the two positions compares the sort
    // order. Both must be found first, since a negative position would make the comparison pass or
    // the text access go wrong.
    const int32_t anchor = names.FindKey(49), zebra = names.FindKey(48);
    ASSERT_GE(anchor, 0);
    ASSERT_GE(zebra, 0);
    EXPECT_EQ(S(*names.GetTextAt(anchor)), "anchor first");
    EXPECT_LT(anchor, zebra);
    ZTObjArr keys, rows;
    ASSERT_EQ(rules.LoadAllKeys(keys), 0);
    // The keys of all rules, not just those of type 1 as in the name list above.
    EXPECT_EQ(std::to_string(keys.GetCount()), Text("SELECT COUNT(*) FROM pru"));
    pruData rule;
    EXPECT_EQ(rules.LoadByKey(pruKeyObj(48), rule), 0);
    EXPECT_EQ(S(rule.prubezc), "Zebra rows");
    EXPECT_EQ(rules.LoadByKey(pruKeyObj(3), rule), VESKNGERR_PRU_NOT_IN_DB);
}

} // namespace page_grid_managers_test
