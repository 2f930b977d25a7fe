// The element searches shaped by caller values: reference fields with the "000" fallback, the
// referencing element, pinboard and split fields. Texts and binds on the recording cursor;
// field names that are no column of pro never reach a statement; real runs on the stand-in.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/proData.h"
#include "datamodel/shoData.h"
#include "managers/sql/SimpleProMgr.h"
#include "tests/managers/sql/SqlClassesDatabase.h"
#include "tests/managers/support/RecordingCursor.h"
#include "tests/managers/support/SqlText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace simple_pro_mgr_search_test {

using mgrtest::ColumnList;
using mgrtest::RecordingCursor;
using mgrtest::Reply;
using mgrtest::Row;
using Strings = std::vector<std::string>;

// Without a row for the given third field, the search runs again with the general value "000".
TEST(SimpleProMgrSearchTest, ReferenceFieldsFallBackToTheGeneralValue) {
    RecordingCursor cursor;
    SimpleProMgr mgr(&cursor, nullptr);
    ZTObjArr rows;
    ASSERT_EQ(mgr.FindByReferenceFields(ZTWString(u"R7"), ZTWString(u"A1"), kavKeyObj(7), katKeyObj(4), rows), 0);
    const std::string head =
        "SELECT " + ColumnList(proData(), "pro") +
        " FROM pro, kav K1, kav K2 WHERE prokavkeyi = K1.kavkeyi AND K1.kavkvtkeyi = K2.kavkvtkeyi "
        "AND provf4c = :1 AND K2.kavkeyi = :2 AND prokatkeyi = :3";
    ASSERT_EQ(cursor.Texts(),
              (Strings{head + " AND provf3c = :4", head + " AND (provf3c = :4 OR provf3c = '' OR provf3c IS NULL)"}));
    EXPECT_EQ(cursor.statements[0].binds, (Strings{"text 'R7'", "int 7", "int 4", "text 'A1'"}));
    EXPECT_EQ(cursor.statements[1].binds, (Strings{"text 'R7'", "int 7", "int 4", "text '000'"}));

    cursor.statements.clear();
    ASSERT_EQ(mgr.FindByReferenceFields(ZTWString(u"R7"), ZTWString(), kavKeyObj(), katKeyObj(), rows), 0);
    EXPECT_EQ(cursor.Texts(), Strings{"SELECT " + ColumnList(proData(), "pro") + " FROM pro WHERE provf4c = :1"});
}

TEST(SimpleProMgrSearchTest, ReferencingElementStatementByKindAndCatalogueType) {
    const std::string p2 = " AND P2.prokeyi = :1 AND P2.prokavkeyi = :2";
    const std::string kty = "P1.prokatkeyi = katkeyi AND katktykeyi = ktykeyi AND katkeyi = ktykatkeyi AND ";
    struct Case {
        int32_t kind;
        int32_t sameType;
        std::string sql;
    };
    const std::vector<Case> cases = {
        {1, 0,
         "SELECT DISTINCT P1.prokeyi FROM pro P1, pro P2 WHERE P1.provf4c = P2.provf4c AND (P1.prorefs = 2 OR "
         "P1.prorefs = 4)" +
             p2},
        {0, 0,
         "SELECT DISTINCT P1.prokeyi FROM pro P1, pro P2 WHERE P1.provf4c = P2.provf4c AND P1.provf3c = "
         "P2.provf3c AND (P1.prorefs = 1 OR P1.prorefs = 3)" +
             p2},
        {1, 1,
         "SELECT DISTINCT P1.prokeyi FROM pro P1, pro P2, kat, kty WHERE P1.provf4c = P2.provf4c AND " + kty +
             "(P1.prorefs = 2 OR P1.prorefs = 4)" + p2},
        {0, 1,
         "SELECT DISTINCT P1.prokeyi FROM pro P1, pro P2, kat, kty WHERE P1.provf4c = P2.provf4c AND "
         "P1.provf3c = P2.provf3c AND " +
             kty + "(P1.prorefs = 1 OR P1.prorefs = 3)" + p2},
    };
    for (const Case &c : cases) {
        RecordingCursor cursor;
        // A first row of 0 is passed over; the select is ended with rows left.
        cursor.Queue(Reply{{Row{int64_t{0}}, Row{int64_t{12}}, Row{int64_t{13}}}});
        SimpleProMgr mgr(&cursor, nullptr);
        int32_t element = -1;
        ASSERT_EQ(mgr.FindReferencingElement(proKeyObj(5, 7), c.kind, c.sameType, element), 0);
        EXPECT_EQ(element, 12);
        EXPECT_EQ(cursor.Texts(), Strings{c.sql});
        EXPECT_EQ(cursor.statements[0].binds, (Strings{"int 5", "int 7"}));
    }
}

// Only column names of pro are written into a statement; anything else runs nothing.
TEST(SimpleProMgrSearchTest, FieldNamesMustBeColumnsOfPro) {
    RecordingCursor cursor;
    SimpleProMgr mgr(&cursor, nullptr);
    ZTObjArr keys;
    ZTKeyArr ids;
    ZTWString names;
    for (const char16_t *field : {u"", u"xyz", u"provf1c OR 1=1", u"probezc; DELETE FROM pro", u"provf1c--"}) {
        const ZTWString name(field);
        EXPECT_EQ(mgr.LoadPinboardKeysOfCatalog(katKeyObj(4), ZTObjArr(), name, keys), 0);
        EXPECT_EQ(mgr.LoadPinboardKeysOfShop(shoKeyObj(21, 0), ZTObjArr(), name, keys), 0);
        EXPECT_EQ(mgr.LoadSplitConflictKeys(katKeyObj(4), 1, 9, name, ids), 0);
        EXPECT_EQ(mgr.LoadSplitConflictVariants(proKeyObj(5, 7), name, names, keys), 0);
    }
    // The pinboard name keeps its case: an upper-case name is no column.
    EXPECT_EQ(mgr.LoadPinboardKeysOfCatalog(katKeyObj(4), ZTObjArr(), ZTWString(u"PROVF5C"), keys), 0);
    // A page range that ends before it starts.
    EXPECT_EQ(mgr.LoadSplitConflictKeys(katKeyObj(4), 5, 3, ZTWString(u"provf2c"), ids), 0);
    EXPECT_EQ(mgr.LoadSplitElementKeys(katKeyObj(4), 5, 3, ids), 0);
    EXPECT_TRUE(cursor.statements.empty());

    // The split name is taken in lower case.
    cursor.Queue(Reply{{Row{int64_t{5}}, Row{int64_t{6}}}});
    ASSERT_EQ(mgr.LoadSplitConflictKeys(katKeyObj(4), 1, 9, ZTWString(u"PROVF2C"), ids), 0);
    ASSERT_EQ(cursor.statements.size(), 1u);
    EXPECT_NE(cursor.statements[0].sql.find("AND p1.provf2c = p2.provf2c AND p1.prokatkeyi = :1 AND p1.prosnei <= :3 "
                                            "and p1.prosnli >= :2"),
              std::string::npos);
    EXPECT_EQ(cursor.statements[0].binds, (Strings{"int 4", "int 1", "int 9"}));
    EXPECT_EQ(ids.GetCount(), 2);
}

TEST(SimpleProMgrSearchTest, PinboardTakesYesAndJaInAnyCase) {
    RecordingCursor cursor;
    cursor.Queue(Reply{{Row{int64_t{1}, int64_t{7}, std::string("yes")}, Row{int64_t{2}, int64_t{7}, std::string("Ja")},
                        Row{int64_t{3}, int64_t{7}, std::string("no")}, Row{int64_t{4}, int64_t{7}, mgrtest::Value{}},
                        Row{int64_t{5}, int64_t{7}, std::string("J")}}});
    SimpleProMgr mgr(&cursor, nullptr);
    ZTObjArr variants;
    variants.Add(kavKeyObj(7));
    ZTObjArr keys;
    ASSERT_EQ(mgr.LoadPinboardKeysOfShop(shoKeyObj(21, 0), variants, ZTWString(u"provf5c"), keys), 0);
    EXPECT_EQ(cursor.Texts(),
              Strings{"SELECT prokeyi, prokavkeyi, provf5c from pro, psz  WHERE prokeyi = pszprokeyi and "
                      "pszshokeyi = :1 AND provf5c IS NOT NULL AND prokavkeyi IN ( 7 )"});
    EXPECT_EQ(cursor.statements[0].binds, Strings{"int 21"});
    std::vector<int32_t> got;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        got.push_back(static_cast<proKeyObj *>(keys.GetAt(i))->prokeyi);
    EXPECT_EQ(got, (std::vector<int32_t>{1, 2, 5}));
}

class SimpleProMgrSearchDatabaseTest : public sqlclasses_db::SqlClassesDatabase {
protected:
    void Element(int32_t key, int32_t variant, int32_t first, int32_t last, const char16_t *vf3, const char16_t *vf4,
                 int16_t refs = 0) {
        proData row;
        row.prokeyi = key;
        row.prokavkeyi = variant;
        row.prokatkeyi = 4;
        row.prosnei = first;
        row.prosnli = last;
        row.provf3c = ZTWString(vf3);
        row.provf4c = ZTWString(vf4);
        row.prorefs = refs;
        Put(row);
    }
};

TEST_F(SimpleProMgrSearchDatabaseTest, SearchesRunOnTheStandin) {
    Element(1, 7, 1, 2, u"", u"R7", 2); // reference by provf4c alone, no third field
    Element(2, 7, 3, 4, u"B", u"R8");
    Element(3, 8, 2, 5, u"C", u"R9"); // overlaps element 2 in another variant
    Element(4, 8, 9, 9, u"B", u"R8");
    for (int32_t variant : {7, 8}) {
        kavData kav;
        kav.kavkeyi = variant;
        kav.kavkatkeyi = 4;
        kav.kavkvtkeyi = variant - 6;
        kav.kavbezc = ZTWString(variant == 7 ? u"Süd" : u"North");
        Put(kav);
    }
    ZTObjHashTable cache;
    SimpleProMgr mgr(cursor.get(), &cache);

    // Element 1 has no third field: a search for "Ü" finds it through "000". (Variant and
    // catalogue are given, so the markers :1 to :4 have no gap.)
    ZTObjArr rows;
    ASSERT_EQ(mgr.FindByReferenceFields(ZTWString(u"R7"), ZTWString(u"Ü"), kavKeyObj(7), katKeyObj(4), rows), 0)
        << m_log.All();
    ASSERT_EQ(rows.GetCount(), 1);
    EXPECT_EQ(static_cast<proData *>(rows.GetAt(0))->prokeyi, 1);
    EXPECT_EQ(cache.GetCount(), 1);
    int32_t element = 0;
    ASSERT_EQ(mgr.FindReferencingElement(proKeyObj(1, 7), 1, 0, element), 0);
    EXPECT_EQ(element, 1);

    // Elements 2 and 3 overlap on page 3 in two variants; the second field tells them apart,
    // while the same fourth field of 2 and 4 does not meet on the pages.
    Sql("UPDATE pro SET provf2c = 'S1' WHERE prokeyi IN (2, 3)");
    ZTKeyArr ids;
    ASSERT_EQ(mgr.LoadSplitConflictKeys(katKeyObj(4), 1, 9, ZTWString(u"provf2c"), ids), 0) << m_log.All();
    std::vector<int32_t> got;
    for (int32_t i = 0; i < ids.GetCount(); ++i)
        got.push_back(ids.GetAt(i));
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<int32_t>{2, 3}));
    ASSERT_EQ(mgr.LoadSplitConflictKeys(katKeyObj(4), 1, 9, ZTWString(u"provf4c"), ids), 0);
    EXPECT_EQ(ids.GetCount(), 0);
    ZTWString names;
    ZTObjArr variants;
    ASSERT_EQ(mgr.LoadSplitConflictVariants(proKeyObj(2, 7), ZTWString(u"provf2c"), names, variants), 0);
    EXPECT_EQ(names, ZTWString(u"North"));
    ASSERT_EQ(variants.GetCount(), 1);
    EXPECT_EQ(static_cast<kavKeyObj *>(variants.GetAt(0))->kavkeyi, 8);

    // Split partners: 3 names 2 as its partner.
    Sql("UPDATE pro SET prospli = 2 WHERE prokeyi = 3");
    ASSERT_EQ(mgr.LoadSplitElementKeys(katKeyObj(4), 1, 9, ids), 0);
    EXPECT_EQ(ids.GetCount(), 1);
    ASSERT_EQ(mgr.LoadSplitPartnerVariants(proKeyObj(2, 7), names, variants), 0);
    EXPECT_EQ(names, ZTWString(u"North"));

    // Pinboard of the catalogue: elements on no shop entry whose field says yes.
    Sql("UPDATE pro SET provf5c = 'yes' WHERE prokeyi IN (1, 2)");
    Sql("UPDATE pro SET provf5c = 'no' WHERE prokeyi = 3");
    Sql("INSERT INTO psz VALUES (21, 2, 7, 1)");
    ZTObjArr keys;
    ASSERT_EQ(mgr.LoadPinboardKeysOfCatalog(katKeyObj(4), ZTObjArr(), ZTWString(u"provf5c"), keys), 0) << m_log.All();
    ASSERT_EQ(keys.GetCount(), 1);
    EXPECT_EQ(static_cast<proKeyObj *>(keys.GetAt(0))->prokeyi, 1);
    ASSERT_EQ(mgr.LoadPinboardKeysOfShop(shoKeyObj(21, 0), ZTObjArr(), ZTWString(u"provf5c"), keys), 0);
    ASSERT_EQ(keys.GetCount(), 1);
    EXPECT_EQ(static_cast<proKeyObj *>(keys.GetAt(0))->prokeyi, 2);
}

} // namespace simple_pro_mgr_search_test
