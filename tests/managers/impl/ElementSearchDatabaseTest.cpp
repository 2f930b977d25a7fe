// The element search on the stand-in database with real rows: the statements it writes run,
// find the right elements in the right order, and hostile text finds nothing.
#include "base/core/container/ZTObjArr.h"
#include "datamodel/proData.h"
#include "managers/impl/ElementSearchServices.h"
#include "managers/impl/ISortingProMgr.h"
#include "managers/impl/ZTSearchParamList.h"
#include "tests/managers/impl/ElementSearchCriteria.h"
#include "managers/registry/DataModelFactory.h"
#include "tests/managers/support/FakeSession.h"
#include "tests/managers/sql/SqlClassesDatabase.h"
#include "tests/support/ScopedSlot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace element_search_db_test {

int32_t &AllDocuments() {
    static int32_t allowed = 1;
    return allowed;
}

int32_t AllDocumentsRight(ZTUnknown *) {
    return AllDocuments();
}

using element_search_criteria::Key;
using element_search_criteria::Text;

using Keys = std::vector<std::pair<int32_t, int32_t>>;

class ElementSearchDatabaseTest : public sqlclasses_db::SqlClassesDatabase {
protected:
    testsupport::ScopedSlot<ElementSearchServices> servicesSlot{ElementSearchServicesSlot};
    void SetUp() override {
        sqlclasses_db::SqlClassesDatabase::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(factory.CreateManagers(ZTWString(u"VESK CS")), 0);
        ASSERT_EQ(mgrtest::InstallSession(factory, new element_search_criteria::UserSession(cursor.get())), 0);
        mgr = static_cast<ISortingProMgr *>(factory.GetManager(ISortingProMgr::kInterfaceId));
        ASSERT_NE(mgr, nullptr);
        AllDocuments() = 1;
        ElementSearchServices services;
        services.mayAccessAllDocumentsGlobal = &AllDocumentsRight;
        servicesSlot.Fill(services);
        // A project of type 12 with folio version 3, its variant 7, a document on pages 1 to 4
        // with folio 5 and its workflow in status 4, the variant's workflow in status 3.
        Sql("INSERT INTO kat (katkeyi, katktykeyi, katspes, katpavkeyi) VALUES (1, 12, 0, 3)");
        Sql("INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi) VALUES (7, 1, 4)");
        Sql("INSERT INTO pav (pavkeyi, pavkatkeyi) VALUES (3, 1)");
        Sql("INSERT INTO dok (dokkeyi, dokkavkeyi, dokkatkeyi, dokvgbkeyi, doksnei, doksnli) VALUES (50, 7, 1, 9, 1, "
            "4)");
        Sql("INSERT INTO pag (pagdokkeyi, pagkavkeyi, pagpavkeyi, pagpags) VALUES (50, 7, 3, 5)");
        Sql("INSERT INTO sta (stakeys, staabpkeyi, stanums, stabezc) VALUES (4, 1, 1, 'Done')");
        Sql("INSERT INTO wob (wobkeyi, wobabpkeyi, wobobjkeyi, wobvarkeyi, wobtyps, wobstakeys) VALUES (60, 1, 50, 7, "
            "150, 4)");
        Sql("INSERT INTO wob (wobkeyi, wobabpkeyi, wobobjkeyi, wobvarkeyi, wobtyps, wobstakeys) VALUES (61, 1, 1, 7, "
            "170, 3)");
        // Elements: two off the pages, one on page 2, a group element holding the sofa.
        Sql("INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, proetykeyi, provnrs, proptys, protyps, probezc, "
            "prosnei, prosnli) VALUES (1, 7, 1, 1, 1, 0, 1, 'Sofa', 0, 0), (2, 7, 1, 1, 1, 0, 1, 'Chair', 2, 2), "
            "(3, 7, 1, 1, 1, 0, 1, 'O''Neil chair', 0, 0), (4, 7, 1, 1, 1, 0, 2, 'Group', 0, 0)");
        Sql("INSERT INTO ppz (ppzprokeyi, ppzsubkeyi, ppzkavkeyi, ppzeidi) VALUES (4, 1, 7, 1)");
        Sql("INSERT INTO art (artkeyi, artkavkeyi, artbezc, artktykeyi, artatykeyi, artvnrs) VALUES (10, 7, 'Red "
            "sofa', 12, 1, 1)");
        Sql("INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi) VALUES (1, 7, 10)");
    }
    void TearDown() override {
        if (mgr)
            mgr->Release();
        factory.ReleaseManagers();
        sqlclasses_db::SqlClassesDatabase::TearDown();
    }

    Keys Find(std::initializer_list<ZTSearchParam *> params, int32_t excludeDeleted = 1) {
        ZTSearchParamList list;
        for (ZTSearchParam *p : params)
            list.Add(p, 0);
        mgr->SetCriteria(list, excludeDeleted, 0);
        ZTObjArr out;
        EXPECT_EQ(mgr->GetResult(out), 0) << m_log.All();
        Keys keys;
        for (int32_t i = 0; i < out.GetCount(); ++i) {
            const auto *key = static_cast<const proKeyObj *>(out.GetAt(i));
            keys.emplace_back(key->prokeyi, key->prokavkeyi);
        }
        return keys;
    }

    DataModelFactory factory;
    ISortingProMgr *mgr = nullptr;
};

TEST_F(ElementSearchDatabaseTest, CriteriaFindTheirElements) {
    EXPECT_EQ(Find({Text(26, 3, "CHAIR", 1)}), (Keys{{2, 7}, {3, 7}}));
    EXPECT_EQ(Find({Text(26, 0, "O'Neil chair")}), (Keys{{3, 7}}));
    EXPECT_EQ(Find({Text(26, 7, "Sofa"), Key(1, 0, 1)}), (Keys{{2, 7}, {3, 7}, {4, 7}}));
    // The article criterion restricted to the project type of the project criterion.
    EXPECT_EQ(Find({Key(0, 0, 12), Text(12, 3, "sofa")}), (Keys{{1, 7}}));
    EXPECT_EQ(Find({Key(0, 0, 13), Text(12, 3, "sofa")}), Keys{});
    // Group elements come after the elements, even when their name sorts first.
    EXPECT_EQ(Find({Text(26, 0, "Sofa"), Key(106, 0, 1)}), (Keys{{1, 7}, {4, 7}}));
}

TEST_F(ElementSearchDatabaseTest, ValidityDatesCompareAsDates) {
    Sql("UPDATE pro SET provfrd = TO_DATE('2024-06-01', 'YYYY-MM-DD') WHERE prokeyi = 1");
    Sql("UPDATE pro SET provfrd = TO_DATE('2024-04-30', 'YYYY-MM-DD') WHERE prokeyi = 3");
    ZTDatum may;
    ASSERT_EQ(may.SetFromTm(124, 4, 1, 0, 0, 0), 0);
    EXPECT_EQ(Find({new ZTSearchParam(114, 1, may, 0, 0)}), (Keys{{1, 7}}));
    EXPECT_EQ(Find({new ZTSearchParam(114, 6, may, 0, 0)}), (Keys{{3, 7}}));
}

// The schema's functions on user-field dates and price texts: dates with and without time compare
// as dates, prices as numbers ("9.50" below 10, "10.00" not, though not so as texts).
TEST_F(ElementSearchDatabaseTest, UserFieldDatesAndPricesCompareThroughTheSchemaFunctions) {
    Sql("UPDATE art SET artvf1c = '2024-04-30' WHERE artkeyi = 10");
    Sql("INSERT INTO art (artkeyi, artkavkeyi, artbezc, artktykeyi, artatykeyi, artvnrs, artvf1c) VALUES (11, 7, "
        "'Blue chair', 12, 1, 1, '2024-06-01T10:00:00Z')");
    Sql("INSERT INTO aez (aezprokeyi, aezkavkeyi, aezartkeyi) VALUES (2, 7, 11)");
    Sql("INSERT INTO prs (prsartkeyi, prskavkeyi, prsnums, prsprsc, prsvf1c) VALUES (10, 7, 1, '9.50', "
        "'2024-05-01T09:00:00Z'), (11, 7, 1, '10.00', '2024-05-01')");
    const char *tz = std::getenv("TZ");
    const std::string saved = tz ? tz : "";
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    ZTDatum may;
    ASSERT_EQ(may.SetFromTm(124, 4, 1, 10, 30, 0), 0); // 08:30 UTC
    // Price field 1, with time: later than 08:30 UTC that day.
    EXPECT_EQ(Find({new ZTSearchParam(122, 5, may, 1, 0)}), (Keys{{1, 7}}));
    // Price field 1, without time: before the day is nobody, from the day on both.
    EXPECT_EQ(Find({new ZTSearchParam(122, 6, may, 0, 0)}), Keys{});
    EXPECT_EQ(Find({new ZTSearchParam(122, 1, may, 0, 0)}), (Keys{{2, 7}, {1, 7}}));
    // Article field 1 before the day.
    EXPECT_EQ(Find({new ZTSearchParam(16, 6, may, 0, 0)}), (Keys{{1, 7}}));
    EXPECT_EQ(Find({Text(120, 6, "10")}), (Keys{{1, 7}}));
    EXPECT_EQ(Find({Text(120, 1, "10.00")}), (Keys{{2, 7}}));
    if (tz)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST_F(ElementSearchDatabaseTest, HostileTextFindsNothing) {
    EXPECT_EQ(Find({Text(26, 0, "x' OR '1'='1")}), Keys{});
    EXPECT_EQ(Find({Text(27, 3, "') OR 1=1 --")}), Keys{});
}

// A value holding the text of one of the statement's own markers is still only a value: the
// free field's number and the joined tables go in beside it, never into it.
TEST_F(ElementSearchDatabaseTest, ValuesHoldingMarkerTextsStayValues) {
    Sql("UPDATE pro SET provf1c = 'a%$$$$_X%b' WHERE prokeyi = 2");
    EXPECT_EQ(Find({Text(28, 0, "a%$$$$_X%b")}), (Keys{{2, 7}}));
    Sql("UPDATE pro SET probezc = 'x %EXTRATABLES% %EXTRAWHERES%' WHERE prokeyi = 1");
    EXPECT_EQ(Find({Text(26, 0, "x %EXTRATABLES% %EXTRAWHERES%"), Text(12, 3, "sofa")}), (Keys{{1, 7}}));
    EXPECT_EQ(Find({Text(26, 3, "%EXTRATABLES%"), Text(12, 3, "sofa")}), (Keys{{1, 7}}));
}

// Statements the database would refuse as the criteria alone would write them.
TEST_F(ElementSearchDatabaseTest, FolioAndWorkflowCriteriaRun) {
    EXPECT_EQ(Find({Key(5, 0, 5)}), (Keys{{2, 7}}));
    EXPECT_EQ(Find({Key(5, 0, 5), Key(113, 0, 3)}), (Keys{{2, 7}}));
    EXPECT_EQ(Find({Key(5, 0, 5), Key(113, 0, 9)}), Keys{});
    EXPECT_EQ(Find({Key(8, 0, 3), Key(119, 0, 4)}), (Keys{{2, 7}}));
    EXPECT_EQ(Find({Key(8, 0, 3), Text(9, 0, "Done")}), (Keys{{2, 7}}));
}

TEST_F(ElementSearchDatabaseTest, ElementsOnPagesNeedADocumentRight) {
    AllDocuments() = 0;
    EXPECT_EQ(Find({Key(1, 0, 1)}), (Keys{{3, 7}, {1, 7}, {4, 7}}));
    Sql("INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi) VALUES (50, 150, 7, 8)");
    Sql("INSERT INTO baz (bazagrkeyi, bazbnunamc) VALUES (8, 'anna')");
    EXPECT_EQ(Find({Key(1, 0, 1)}, 0), (Keys{{2, 7}, {3, 7}, {1, 7}, {4, 7}}));
}

} // namespace element_search_db_test
