// The property classes run for real on the stand-in Oracle client: field types by object type,
// values by variant list, and the values of the articles that elements show.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/aezData.h"
#include "datamodel/kavData.h"
#include "datamodel/ktyData.h"
#include "datamodel/pflData.h"
#include "datamodel/ptyData.h"
#include "managers/sql/SimplePflMgr.h"
#include "managers/sql/SimplePtyMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "tests/managers/sql/SqlClassesDatabase.h"

#include <gtest/gtest.h>

#include <utility>

namespace properties_database_test {

// Stores properties and their values in the database, then checks which rows the loads of
// SimplePtyMgr and SimplePflMgr pick. Value writes through SimplePflMgr itself, so the second test
// covers its insert as well as its loads. Property key 9 is fixed there, and pflosckeyi keeps its
// default, which is why the loads ask for 0 and 9.
class PropertiesDatabaseTest : public sqlclasses_db::SqlClassesDatabase {
protected:
    void Value(int32_t object, int16_t type, int32_t variant, const char16_t *text) {
        pflData row;
        row.pflobjkeyi = object;
        row.pfltyps = type;
        row.pflvarkeyi = variant;
        row.pflptykeyi = 9;
        row.pflfldc = ZTWString(text);
        // ASSERT_EQ leaves just this helper on failure; the calling test runs on and its counts
        // then fail too.
        ASSERT_EQ(SimplePflMgr(cursor.get(), nullptr).Insert(row), 0) << m_log.All();
    }
};

TEST_F(PropertiesDatabaseTest, FieldTypesByObjectType) {
    for (const auto &[key, type] : {std::pair<int32_t, int16_t>{1, 170}, {2, 211}}) {
        ptyData row;
        row.ptykeyi = key;
        row.ptyktykeyi = 2;
        row.ptyotys = type;
        Put(row);
    }
    SimplePtyMgr mgr(cursor.get(), nullptr);
    ZTObjArr rows;
    ASSERT_EQ(mgr.LoadByCatalogType(ktyKeyObj(2), 211, rows), 0) << m_log.All();
    ASSERT_EQ(rows.GetCount(), 1);
    EXPECT_EQ(static_cast<ptyData *>(rows.GetAt(0))->ptykeyi, 2);
    // Object type 0 drops the type condition, so both rows come back. The count is 2 and not 3,
    // because a load replaces what the array held.
    ASSERT_EQ(mgr.LoadByCatalogType(ktyKeyObj(2), 0, rows), 0);
    EXPECT_EQ(rows.GetCount(), 2);
    ptyData row;
    EXPECT_EQ(mgr.LoadByKey(ptyKeyObj(99), row), VESKNGERR_PTY_NOT_IN_DB);
}

TEST_F(PropertiesDatabaseTest, ValuesOfVariantsElementsAndTheirArticles) {
    Value(5, 211, 7, u"red");
    Value(5, 211, 8, u"blue");
    Value(5, 211, 9, u"green");
    Value(40, 170, 7, u"element");
    aezData shows;
    shows.aezprokeyi = 40;
    shows.aezkavkeyi = 7;
    shows.aezartkeyi = 5;
    Put(shows);
    SimplePflMgr mgr(cursor.get(), nullptr);
    ZTObjArr variants;
    variants.Add(kavKeyObj(7));
    variants.Add(kavKeyObj(8));
    ZTObjArr rows;
    ASSERT_EQ(mgr.LoadValues(5, 211, 0, 9, variants, rows), 0) << m_log.All();
    EXPECT_EQ(rows.GetCount(), 2);
    // An empty variant list means no restriction, not an empty result: variant 9 now counts as
    // well.
    ASSERT_EQ(mgr.LoadValues(5, 211, 0, 9, ZTObjArr(), rows), 0);
    EXPECT_EQ(rows.GetCount(), 3);
    ZTKeyArr elements;
    elements.Add(40);
    ASSERT_EQ(mgr.LoadElementValues(elements, 7, rows), 0) << m_log.All();
    EXPECT_EQ(rows.GetCount(), 1);
    // Article 5 has values in variants 7, 8 and 9, but element 40 shows it in variant 7, so just
    // the pair (5, 7) matches.
    ASSERT_EQ(mgr.LoadArticleValuesOfElements(elements, 0, rows), 0) << m_log.All();
    ASSERT_EQ(rows.GetCount(), 1);
    EXPECT_EQ(static_cast<pflData *>(rows.GetAt(0))->pflvarkeyi, 7);
    // Element 40 shows nothing in variant 8. That is success with an emptied array, although
    // article 5 has a value there.
    ASSERT_EQ(mgr.LoadArticleValuesOfElements(elements, 8, rows), 0);
    EXPECT_EQ(rows.GetCount(), 0);
}

} // namespace properties_database_test
