// The page-grid classes run for real on the stand-in Oracle client: categories, page layouts
// and placement rules by parent, the inserts that require a parent, the name list in
// case-insensitive order, and the deletion of an element layout with what hangs on it.
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "datamodel/ktyData.h"
#include "datamodel/proData.h"
#include "datamodel/pruData.h"
#include "datamodel/rafData.h"
#include "datamodel/rakData.h"
#include "datamodel/rasData.h"
#include "datamodel/rfpData.h"
#include "datamodel/rkpData.h"
#include "datamodel/vgbData.h"
#include "managers/sql/SimplePruMgr.h"
#include "managers/sql/SimpleRafMgr.h"
#include "managers/sql/SimpleRakMgr.h"
#include "managers/sql/SimpleRasMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/sql/SqlClassesDatabase.h"

#include <gtest/gtest.h>

#include <string>

namespace page_grids_database_test {

// Adds nothing to the database fixture; it gives these tests a suite name of their own.
class PageGridsDatabaseTest : public sqlclasses_db::SqlClassesDatabase {};

TEST_F(PageGridsDatabaseTest, CategoriesAndPageLayouts) {
    ZTObjHashTable cache;
    SimpleRakMgr categories(cursor.get(), &cache);
    rakData category;
    category.rakbezc = ZTWString(u"Food");
    ZTObjArr keys;
    // The catalog type is still unset, so the insert is refused and hands out no key. The same row
    // goes through once rakktykeyi is 2.
    EXPECT_EQ(categories.Insert(category, keys), VESKNGERR_KTY_NOT_IN_DB);
    EXPECT_EQ(keys.GetCount(), 0);
    category.rakktykeyi = 2;
    ASSERT_EQ(categories.Insert(category, keys), 0) << m_log.All();
    ASSERT_EQ(keys.GetCount(), 1);
    // The key is assigned during the insert, so the test reads it from the list and does not
    // assume a value.
    const int32_t key = static_cast<rakKeyObj *>(keys.GetAt(0))->rakkeyi;
    ZTObjArr found;
    ASSERT_EQ(categories.FindKeysByName(ZTWString(u"Food"), found), 0) << m_log.All();
    ASSERT_EQ(found.GetCount(), 1);
    EXPECT_EQ(static_cast<rakKeyObj *>(found.GetAt(0))->rakkeyi, key);
    ASSERT_EQ(categories.DeleteByCatalogType(ktyKeyObj(2)), 0);
    rakData row;
    // The manager has a cache attached, and the lookup must miss all the same after the deletion
    // by catalog type.
    EXPECT_EQ(categories.LoadByKey(rakKeyObj(key), row), VESKNGERR_RAK_NOT_IN_DB);

    SimpleRasMgr pages(cursor.get(), nullptr);
    rasData page;
    page.rasvgbkeyi = 3;
    rasKeyObj out(99);
    ASSERT_EQ(pages.InsertReturningKey(page, out), 0) << m_log.All();
    EXPECT_NE(out.raskeyi, 0);
    // The new key is returned only through the out parameter; the row passed in keeps key 0. That
    // is why the update with this same row then finds nothing to change.
    EXPECT_EQ(page.raskeyi, 0);
    EXPECT_EQ(pages.Update(0, page), VESKNGERR_RAS_NOT_IN_DB);
    // The list still holds the category key from above. A count of 1 shows that the load replaces
    // the contents and does not append to them.
    ASSERT_EQ(pages.LoadKeysByTemplate(vgbKeyObj(3), keys), 0);
    EXPECT_EQ(keys.GetCount(), 1);
}

TEST_F(PageGridsDatabaseTest, PlacementRuleNamesIgnoreCase) {
    // The keys follow the array: gamma 1, Beta 2, alpha 3. A case-blind order gives 3, 2, 1, while
    // a comparison by character code would put Beta first and give 2, 3, 1.
    int32_t key = 1;
    for (const char16_t *name : {u"gamma", u"Beta", u"alpha"}) {
        pruData rule;
        rule.prukeyi = key++;
        rule.pruktykeyi = 2;
        rule.prubezc = ZTWString(name);
        Put(rule);
    }
    LBArray2 names;
    ASSERT_EQ(SimplePruMgr(cursor.get(), nullptr).LoadNameListByCatalogType(ktyKeyObj(2), names), 0) << m_log.All();
    ASSERT_EQ(names.GetCount(), 3);
    EXPECT_EQ(names.GetKeyAt(0), 3);
    EXPECT_EQ(names.GetKeyAt(1), 2);
    EXPECT_EQ(names.GetKeyAt(2), 1);
}

// The layout, its assignments and its mea rows go; its elements stay, detached.
TEST_F(PageGridsDatabaseTest, DeleteCascadeOfAnElementLayout) {
    // Layout 6 is referenced from rkp, rfp, pro and mea, one row each, so each count below drops
    // from 1 to 0 if its statement works.
    rafData layout;
    layout.rafkeyi = 6;
    layout.rafvgbkeyi = 3;
    Put(layout);
    rkpData component;
    component.rkpkeyi = 20;
    component.rkprafkeyi = 6;
    Put(component);
    rfpData field;
    field.rfpraskeyi = 10;
    field.rfprfns = 1;
    field.rfprafkeyi = 6;
    Put(field);
    proData element;
    element.prokeyi = 5;
    element.prokavkeyi = 7;
    element.prorafkeyi = 6;
    Put(element);
    Sql("INSERT INTO mea ( meakeyi, meamickeyi, meaausznum, mearafkeyi ) VALUES ( 1, 1, 1, 6 )");
    ZTObjHashTable cache;
    SimpleRafMgr mgr(cursor.get(), &cache);
    rafData row;
    // Loading the layout first gives the cache a chance to hold it; the lookup after the deletion
    // must not be answered from such a copy.
    ASSERT_EQ(mgr.LoadByKey(rafKeyObj(6), row), 0);
    // The second argument 1 includes the mea rows in the deletion; with 0 their statement is not
    // sent.
    ASSERT_EQ(mgr.DeleteCascade(rafKeyObj(6), 1), 0) << m_log.All();
    EXPECT_EQ(Count("SELECT count(*) FROM raf"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM rkp"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM rfp"), 0);
    EXPECT_EQ(Count("SELECT count(*) FROM mea"), 0);
    // Detaching means prorafkeyi becomes 0 while element 5 itself stays.
    EXPECT_EQ(Count("SELECT count(*) FROM pro WHERE prokeyi = 5 AND prorafkeyi = 0"), 1);
    EXPECT_EQ(mgr.LoadByKey(rafKeyObj(6), row), VESKNGERR_RAF_NOT_IN_DB);
    // The layout is already gone, and deleting it again counts as success with nothing to do.
    EXPECT_EQ(mgr.DeleteCascade(rafKeyObj(6), 1), 0);
}

} // namespace page_grids_database_test
