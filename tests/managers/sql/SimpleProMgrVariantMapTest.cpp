// The element's variants mapped onto another catalogue's variants of the same variant type:
// text and binds on the recording cursor, and a real run on the stand-in beside the search for
// elements with any of a list of fields set.
#include "base/core/container/ZTKeyValueMap.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTWStrArr.h"
#include "datamodel/katData.h"
#include "datamodel/proData.h"
#include "managers/sql/SimpleProMgr.h"
#include "tests/managers/sql/SqlClassesDatabase.h"
#include "tests/managers/support/RecordingCursor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace simple_pro_mgr_variant_map_test {

using mgrtest::RecordingCursor;
using mgrtest::Reply;
using mgrtest::Row;
using Strings = std::vector<std::string>;

// The text is compared whole with what the cursor recorded, so hint and spacing count. v1 is the
// row of the element's own variant; v2 ranges over the variants of the catalogue in :2 that share
// v1's kavkvtkeyi. A variant whose type is absent there gives no row.
const char *const kMapText =
    "SELECT /*+ Ordered INDEX(pro pk_pro) INDEX(v2 kav_i2) */ prokavkeyi, v2.kavkeyi FROM pro, "
    "kav v1, kav v2 WHERE prokeyi = :1 AND v1.kavkeyi = prokavkeyi AND v2.kavkatkeyi = :2 AND "
    "v2.kavkvtkeyi = v1.kavkvtkeyi";

// Pairs key i with value i and keeps the map's own order, so the comparisons below check order as
// well as content.
std::vector<std::pair<int32_t, int32_t>> Pairs(const ZTKeyValueMap &map) {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (int32_t i = 0; i < map.GetCount(); ++i)
        out.emplace_back(map.GetKeys().GetAt(i), map.GetValueArr().GetAt(i));
    return out;
}

TEST(SimpleProMgrVariantMapTest, MapStatementBindsAndRows) {
    RecordingCursor cursor;
    cursor.On(kMapText, Reply{{Row{int64_t(10), int64_t(20)}, Row{int64_t(11), int64_t(21)}}});
    SimpleProMgr mgr(&cursor, nullptr);
    ZTKeyValueMap map;
    // An entry left from earlier use. The expected pairs lack it, so the call has to empty the map
    // before it fills it.
    map.Set(99, 99);
    proKeyObj element;
    element.prokeyi = 12;
    // Set, yet absent from the expected binds: the statement goes by prokeyi alone and so covers
    // all variants of the element, not just variant 10.
    element.prokavkeyi = 10;
    ASSERT_EQ(mgr.MapVariantsToCatalog(element, katKeyObj(4), map), 0);
    ASSERT_EQ(cursor.Texts(), Strings{kMapText});
    EXPECT_EQ(cursor.statements[0].binds, (Strings{"int 12", "int 4"}));
    EXPECT_EQ(Pairs(map), (std::vector<std::pair<int32_t, int32_t>>{{10, 20}, {11, 21}}));
}

class SimpleProMgrVariantMapDatabaseTest : public sqlclasses_db::SqlClassesDatabase {};

TEST_F(SimpleProMgrVariantMapDatabaseTest, VariantsMeetTheirTwinsAndFilledFieldsAreFound) {
    // Catalogue 4 has variants 10 and 11 of types 1 and 2; catalogue 5 has 20 (type 1) and 21
    // (type 2) and 22 of a type catalogue 4 lacks.
    for (const char *row : {"10, 4, 1", "11, 4, 2", "20, 5, 1", "21, 5, 2", "22, 5, 3"})
        Sql(std::string("INSERT INTO kav ( kavkeyi, kavkatkeyi, kavkvtkeyi ) VALUES ( ") + row + " )");
    // Element 7 has provf1c filled on variant 10 and provf2c on variant 11. Element 8 has neither
    // field, and element 9 has one but belongs to catalogue 5, so both must stay out of the
    // searches in catalogue 4.
    for (const char *row : {"7, 10, 4, 0, 0, 1, 1, 0, 'a', NULL", "7, 11, 4, 0, 0, 1, 1, 0, NULL, 'b'",
                            "8, 10, 4, 0, 0, 1, 1, 0, NULL, NULL", "9, 20, 5, 0, 0, 1, 1, 0, 'c', NULL"})
        Sql(std::string("INSERT INTO pro ( prokeyi, prokavkeyi, prokatkeyi, proetykeyi, provnrs, prosnei, prosnli, "
                        "proptys, provf1c, provf2c ) VALUES ( ") +
            row + " )");

    SimpleProMgr mgr(cursor.get(), nullptr);
    ZTKeyValueMap map;
    proKeyObj element;
    element.prokeyi = 7;
    // Variant 10 is of type 1 and meets 20, variant 11 is of type 2 and meets 21. Type 3 of
    // variant 22 has no partner among the element's variants, so 22 must not show up.
    ASSERT_EQ(mgr.MapVariantsToCatalog(element, katKeyObj(5), map), 0) << m_log.All();
    EXPECT_EQ(Pairs(map), (std::vector<std::pair<int32_t, int32_t>>{{10, 20}, {11, 21}}));

    ZTObjArr rows;
    ZTWStrArr both;
    both.Add(ZTWString(u"provf1c"));
    both.Add(ZTWString(u"provf2c"));
    ASSERT_EQ(mgr.LoadWithAnyField(4, both, rows), 0) << m_log.All();
    std::vector<std::pair<int32_t, int32_t>> found;
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const auto *row = static_cast<const proData *>(rows.GetAt(i));
        found.emplace_back(row->prokeyi, row->prokavkeyi);
    }
    // Sorted because the search is not held to any row order.
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (std::vector<std::pair<int32_t, int32_t>>{{7, 10}, {7, 11}}));

    // Emptied so that the count below speaks for the second search alone. With provf2c as the
    // single field, variant 10 drops out and variant 11 remains.
    rows.Reset(0);
    ZTWStrArr second;
    second.Add(ZTWString(u"provf2c"));
    ASSERT_EQ(mgr.LoadWithAnyField(4, second, rows), 0);
    ASSERT_EQ(rows.GetCount(), 1);
    EXPECT_EQ(static_cast<const proData *>(rows.GetAt(0))->prokavkeyi, 11);
}

} // namespace simple_pro_mgr_variant_map_test
