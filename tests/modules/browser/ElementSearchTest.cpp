// The element browser's criteria search on a copy of the demo database: no usable row, a name
// found ignoring case, nothing found, more than the limit found, and a variant type the user may
// not use left out of the search.
#include "app/core/AppTxtHand.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTTextHandler.h"
#include "datamodel/proData.h"
#include "managers/impl/ElementSearchServices.h"
#include "managers/impl/ISortingProMgr.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "managers/search/SearchIndexSqlBuilder.h"
#include "modules/browser/ElementCriteria.h"
#include "modules/browser/ElementSearch.h"
#include "modules/browser/ModElement.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/support/DemoSession.h"
#include "tests/support/ScopedSlot.h"
#include "tests/support/TestText.h"
#include "tests/support/TextApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace element_search_test {

using namespace element_criteria;

using SearchApp = testsupport::GlobalTextApp;

// Reduces the rows to element and variant key pairs in result order, so comparisons check the
// order too. The cast requires that every row in the array is a proData.
std::vector<std::pair<int32_t, int32_t>> Keys(const ZTObjArr &rows) {
    std::vector<std::pair<int32_t, int32_t>> keys;
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const auto *row = static_cast<const proData *>(rows.GetAt(i));
        keys.emplace_back(row->prokeyi, row->prokavkeyi);
    }
    return keys;
}

// Each test calls Login itself, because the extra SQL differs and has to be in the database before
// the session starts. Login leaves a project-type row in row 0; the tests add further rows with
// Fill and search with Find.
class ElementSearchTest : public demosession::DemoSession {
protected:
    // A failed ASSERT in here only leaves this helper, so callers check HasFatalFailure before
    // going on with a half-built session.
    void Login(const std::string &extraSql = "", const char *user = "ADMIN", const char *password = "Admin-Pass1") {
        uitesthooks::Alerts().clear();
        if (!extraSql.empty())
            Sql(extraSql);
        AddConfiguration("demo", demosession::BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", user, password), 0) << log.All();
        // Rights are read after the extra SQL has run, so a right inserted by a test, such as the
        // one on a variant type, is already there when they are loaded.
        ASSERT_EQ(ClientRightsMgr(factory).LoadUserRights(bnuKeyObj(testsupport::W(user))), 0) << log.All();
        app = std::make_unique<SearchApp>(factory);
        module.SetApp(app.get());
        ASSERT_EQ(module.ReadConfiguration(), 0);
        // The manager obtained here is given back with Release in TearDown.
        search = static_cast<ISortingProMgr *>(factory->GetManager(ISortingProMgr::kInterfaceId));
        ASSERT_NE(search, nullptr);
        Fill(kProjectType, 0, u"Flowers", 1);
    }
    // Takes down in reverse order of Login: the manager is released while the session still
    // exists, and the module lets go of the app before it is destroyed. search is null when Login
    // stopped early, so it is tested first.
    void TearDown() override {
        if (search)
            search->Release();
        module.SetApp(nullptr);
        app.reset();
        DemoSession::TearDown();
    }
    // Writes one row but does not change the number of rows in use, so a test that fills row 1 or
    // 2 sets that number itself. A valueKey other than 0 stands for a value picked from the list,
    // which then also needs the matching list entry; 0 means typed text.
    void Fill(int32_t kind, int32_t choice, const std::u16string &text, int32_t valueKey = 0, int32_t row = 0) {
        ECriteriaData &data = criteria.Row(row);
        // Reset comes first so that the values assigned after it stand.
        data.Reset(kind);
        data.operatorChoice = choice;
        data.text = ZTWString(text.c_str());
        data.valueKey = valueKey;
        data.valueFromList = valueKey != 0;
        if (valueKey != 0)
            ASSERT_EQ(data.valueList.Add(data.text, valueKey), 0);
    }
    // Empties the alerts first, so what a test reads afterwards belongs to this one search.
    int32_t Find(ZTObjArr &rows, int32_t &outcome) {
        uitesthooks::Alerts().clear();
        return element_search::FindElements(*factory, *search, module, criteria, 1, rows, outcome);
    }

    testsupport::ScopedSlot<IxAlertHook> alerts{IxAlertHookSlot, &uitesthooks::RecordAlert};
    // The element search asks the rights as start-up lets it.
    testsupport::ScopedSlot<ElementSearchServices> withRights{ElementSearchServicesSlot,
                                                              SearchIndexElementSearchServices()};
    std::unique_ptr<SearchApp> app;
    ModElement module;
    ISortingProMgr *search = nullptr;
    ElementCriteria criteria;
};

TEST_F(ElementSearchTest, RowsWithoutValuesSearchNothingAndANameIsFoundInAnyCase) {
    Login();
    ASSERT_FALSE(HasFatalFailure());
    // No variant type of his own in the flyers: every one of them is his, no restriction.
    ZTKeyArr types;
    int32_t restricted = -1;
    // The list of types is filled even when nothing is restricted, so a caller has to look at
    // restricted and not at whether the list is empty.
    ASSERT_EQ(element_search::UsableVariantTypes(*factory, 1, types, restricted), 0) << log.All();
    EXPECT_EQ(restricted, 0);
    EXPECT_GE(types.Find(5), 0);
    ZTObjArr rows;
    int32_t outcome = -1;
    // Only an empty project-type row: nothing is searched.
    Fill(kProjectType, 0, u"", 0);
    ASSERT_EQ(Find(rows, outcome), 0);
    // The call still returns 0, because missing criteria are not an error. What happened is told
    // by outcome, which callers have to check separately.
    EXPECT_EQ(outcome, element_search::kNoCriteria);
    // The administrator reads the German texts.
    EXPECT_EQ(uitesthooks::Alerts(), (std::vector<std::string>{"Bitte legen Sie die Suchkriterien fest."}));
    EXPECT_EQ(element_search::CountUsableRows(criteria), 0);

    Fill(kProjectType, 0, u"Flowers", 1);
    criteria.SetRowsInUse(2);
    Fill(kElementName, kContains, u"ros", 0, 1);
    // Set after Fill, which resets the row and would otherwise start it afresh.
    criteria.Row(1).ignoreCase = 1;
    ASSERT_EQ(Find(rows, outcome), 0) << log.All();
    EXPECT_EQ(outcome, element_search::kSearched);
    // The criteria search returns one row for each matching variant, so element 2001 appears
    // twice, with 100 and with 101.
    EXPECT_EQ(Keys(rows), (std::vector<std::pair<int32_t, int32_t>>{{2001, 100}, {2001, 101}}));
    EXPECT_TRUE(uitesthooks::Alerts().empty());

    // Case kept: "ros" is in no name.
    criteria.Row(1).ignoreCase = 0;
    ASSERT_EQ(Find(rows, outcome), 0);
    // An empty result still counts as searched; only the alert tells it apart from a hit.
    // kNoCriteria is for the case where no search ran.
    EXPECT_EQ(outcome, element_search::kSearched);
    EXPECT_TRUE(Keys(rows).empty());
    EXPECT_EQ(uitesthooks::Alerts(),
              (std::vector<std::string>{"No elements matching the entered search criteria were found."}));

    // An invalid row: told once by the translation, nothing searched.
    criteria.SetRowsInUse(3);
    Fill(kWorkingPage, 0, u"1a", 0, 2);
    ASSERT_EQ(Find(rows, outcome), 0);
    // "1a" is no page number. One such row stops the whole search, although the project type and
    // the name row before it are usable, and it raises a single alert.
    EXPECT_EQ(outcome, element_search::kInvalid);
    EXPECT_EQ(uitesthooks::Alerts(), (std::vector<std::string>{"Invalid search criterium."}));
}

TEST_F(ElementSearchTest, AProjectsElementsComeWithTheirFirstVariant) {
    Login();
    ASSERT_FALSE(HasFatalFailure());
    ZTObjArr rows;
    ASSERT_EQ(element_search::LoadProjectElements(*factory, module, 10, 1, rows), 0) << log.All();
    const auto keys = Keys(rows);
    // Without this check an empty result would let the loop over the keys pass without testing
    // anything.
    ASSERT_FALSE(keys.empty());
    // The roses once, with the base variant, not also with the northern one.
    EXPECT_EQ(std::count(keys.begin(), keys.end(), std::make_pair(2001, 100)), 1);
    EXPECT_EQ(std::count(keys.begin(), keys.end(), std::make_pair(2001, 101)), 0);
    // Looks each returned pair up in the database by both keys, so a row from another project or
    // with a wrong variant fails.
    for (const auto &[element, variant] : keys)
        EXPECT_EQ(Text("SELECT prokatkeyi FROM pro WHERE prokeyi = " + std::to_string(element) +
                       " AND prokavkeyi = " + std::to_string(variant)),
                  "10");
    EXPECT_TRUE(uitesthooks::Alerts().empty());
    // A project without elements: told so.
    ASSERT_EQ(element_search::LoadProjectElements(*factory, module, 13490601, 1, rows), 0);
    // rows still held the elements of project 10, so a count of 0 shows that the load empties the
    // array even when it finds nothing.
    EXPECT_EQ(rows.GetCount(), 0);
    EXPECT_EQ(uitesthooks::Alerts().size(), 1u);
}

TEST_F(ElementSearchTest, MoreThanTheLimitGivesTheFirstThousandAndTheAlert) {
    // The recursion yields 1 to 1001, one row more than the limit, as elements 13500001 to
    // 13501001 in project 10 with variant 100.
    Login("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1001) "
          "INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) "
          "SELECT 13500000 + i, 100, 10, 'Bulk rose', 0, 0, 1, 0, 0 FROM n;");
    ASSERT_FALSE(HasFatalFailure());
    criteria.SetRowsInUse(2);
    Fill(kElementName, kContains, u"Bulk", 0, 1);
    ZTObjArr rows;
    int32_t outcome = -1;
    ASSERT_EQ(Find(rows, outcome), 0) << log.All();
    // The 1001 matches are cut to 1000 and the call still succeeds, so the alert is the sign to
    // the user that the result is incomplete.
    EXPECT_EQ(rows.GetCount(), 1000);
    EXPECT_EQ(uitesthooks::Alerts(),
              (std::vector<std::string>{"The maximum number of elements (1000) has been exceeded by search."}));
}

TEST_F(ElementSearchTest, AVariantTypeTheUserMayNotUseIsLeftOut) {
    // The administrator is given the region type explicitly, so the other type of the flyers is
    // not his; a variant of each holds a rose.
    Login(R"(
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (13490401, 1, 0, 0, 'Closed region');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (13490402, 10, 13490401, 100, 'West');
INSERT INTO kav (kavkeyi, kavkatkeyi, kavkvtkeyi, kavkavkeyi, kavbezc) VALUES (13490403, 10, 5, 100, 'East');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) VALUES (2001, 13490402, 10, 'Roses west', 0, 0, 1, 0, 0);
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys) VALUES (2001, 13490403, 10, 'Roses east', 0, 0, 1, 0, 0);
INSERT INTO obz (obzobjkeyi, obztyps, obzvarkeyi, obzagrkeyi, obzbnunamc, obzrolkeyi, obzflgi) VALUES (5, 1, 0, 0, 'ADMIN', 0, 0);
)");
    ASSERT_FALSE(HasFatalFailure());
    ZTKeyArr types;
    int32_t restricted = -1;
    ASSERT_EQ(element_search::UsableVariantTypes(*factory, 1, types, restricted), 0) << log.All();
    // One explicit right is enough to switch the restriction on. ADMIN now holds type 5 alone, and
    // 13490401, which has no such right, drops out; without any explicit right every type was
    // usable.
    EXPECT_EQ(restricted, 1);
    ASSERT_EQ(types.GetCount(), 1);
    EXPECT_EQ(types.GetAt(0), 5);

    ZTObjArr rows;
    int32_t outcome = -1;
    criteria.SetRowsInUse(2);
    Fill(kElementName, kContains, u"Roses", 0, 1);
    ASSERT_EQ(Find(rows, outcome), 0) << log.All();
    // Both inserted variants have a name containing "Roses". West has the type without a right and
    // is left out without any error; East has type 5 and stays.
    EXPECT_EQ(Keys(rows), (std::vector<std::pair<int32_t, int32_t>>{{2001, 13490403}}));
}

} // namespace element_search_test
