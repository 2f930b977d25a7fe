// The element browser's catalogue context on a copy of the demo database: the project types, the
// campaigns of the current type with " - " first and those of a cluster hidden, the projects by
// campaign and state, the project variants with "<all>" and "<head variants>", and the sections,
// statuses and folio versions asked for on demand.
#include "app/core/AppTxtHand.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/misc/ZTTextHandler.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "modules/browser/BrowserFieldInfo.h"
#include "modules/browser/ElementBrowserCatalog.h"
#include "modules/browser/ElementCriteria.h"
#include "modules/browser/ElementCriteriaRows.h"
#include "tests/support/DemoSession.h"
#include "tests/support/TestText.h"
#include "tests/support/TextApp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace element_browser_catalog_test {

using Entries = std::vector<std::pair<int32_t, std::string>>;

Entries Of(const LBArray2 &list) {
    Entries out;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        out.emplace_back(list.GetKeyAt(i), testsupport::Narrow(*list.GetTextAt(i)));
    return out;
}

class CatalogApp : public testsupport::GlobalTextApp {
public:
    using GlobalTextApp::GlobalTextApp;
    int32_t IsLoggedIn() override { return 1; }
};

class ElementBrowserCatalogTest : public demosession::DemoSession {
protected:
    void SetUp() override {
        DemoSession::SetUp();
        if (HasFatalFailure())
            return;
        // Type 1 gets a project in planning, a closed one, two campaigns (one of a cluster) and a
        // plan with two statuses of one name.
        Sql(R"(
INSERT INTO sai (saikeyi, saiktykeyi, saibezc) VALUES (13490511, 1, 'Beta offers');
INSERT INTO sai (saikeyi, saiktykeyi, saibezc) VALUES (13490512, 1, 'alpha offers');
INSERT INTO ocz (oczcltkeyi, oczobjkeyi, ocztyps) VALUES (13490599, 13490511, 4000);
UPDATE kat SET katsaikeyi = 13490512 WHERE katkeyi = 10;
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes) VALUES (13490501, 1, 'Planned flyer', '', 3);
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes) VALUES (13490502, 1, 'Closed flyer', '', 1);
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes) VALUES (13490503, 1, 'Done flyer', '', 2);
INSERT INTO kat (katkeyi, katktykeyi, katbezc, katinfc, katspes) VALUES (13490504, 1, 'Odd flyer', '', 7);
INSERT INTO kvt (kvtkeyi, kvtktykeyi, kvtcltkeyi, kvtlankeyi, kvtbezc) VALUES (13490530, 1, 0, 0, 'Coast');
INSERT INTO ety (etykeyi, etyktykeyi, etybezc) VALUES (13490540, 1, 'Gapped');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (13490540, 2, 'provf2c', 0, 'Note', 1, 0, 40, 0, '', '', '');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (13490540, 2, 'provf5c', 3493, 'Colour', 2, 0, 40, 0, '', '', '');
INSERT INTO mnu (mnukeys, mnuktykeyi, mnutyps, mnubezc) VALUES (3493, 1, 1, 'Bloom colours');
INSERT INTO mni (mnikeyi, mnikvtkeyi, mnimnukeys, mnimnikeyi, mninums, mnibezc, mniinhc, mnidfgs, mniinac) VALUES (13490541, 0, 3493, 0, 1, 'Blue', 'blue', 0, NULL);
INSERT INTO mni (mnikeyi, mnikvtkeyi, mnimnukeys, mnimnikeyi, mninums, mnibezc, mniinhc, mnidfgs, mniinac) VALUES (13490542, 0, 3493, 0, 2, 'red', 'red', 0, NULL);
INSERT INTO abp (abpkeyi, abpabpkeyi, abpktykeyi, abpbezc, abpmfgs, abpdels, abptyps) VALUES (13490520, 0, 1, 'Twice', 0, 0, 140);
INSERT INTO sta (stakeys, staabpkeyi, stastakeys, stabezc, stanums) VALUES (13001, 13490520, 0, 'Ready', 2);
INSERT INTO sta (stakeys, staabpkeyi, stastakeys, stabezc, stanums) VALUES (13002, 13490520, 0, 'Ready', 1);
INSERT INTO sta (stakeys, staabpkeyi, stastakeys, stabezc, stanums) VALUES (13003, 13490520, 0, 'Checked', 3);
)");
        AddConfiguration("demo", demosession::BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", "ADMIN", "Admin-Pass1"), 0) << log.All();
        ASSERT_EQ(ClientRightsMgr(factory).LoadUserRights(bnuKeyObj(testsupport::W("ADMIN"))), 0) << log.All();
        app = std::make_unique<CatalogApp>(factory);
        catalog = std::make_unique<PalElementBrowserCatalog>(*app);
    }
    void TearDown() override {
        catalog.reset();
        app.reset();
        DemoSession::TearDown();
    }

    std::unique_ptr<CatalogApp> app;
    std::unique_ptr<PalElementBrowserCatalog> catalog;
};

TEST_F(ElementBrowserCatalogTest, ATypesCampaignsProjectsAndVariantsFollowTheChoices) {
    ASSERT_EQ(catalog->Init(), 0) << log.All();
    LBArray2 list;
    ASSERT_EQ(catalog->GetCatalogTypes(list), 0);
    ASSERT_GE(list.FindKey(1), 0);
    EXPECT_EQ(catalog->GetCatalogTypeKey(), 0);

    catalog->SelectCatalogType(1);
    EXPECT_EQ(catalog->GetCatalogTypeKey(), 1);
    EXPECT_EQ(catalog->GetLoadedCatalogTypeKey(), 1);
    // Clusters are off: the campaign of a cluster is hidden, the other follows " - ".
    ASSERT_EQ(catalog->GetCampaigns(list), 0);
    EXPECT_EQ(Of(list), (Entries{{0, " - "}, {13490512, "alpha offers"}}));
    ASSERT_EQ(catalog->GetProjects(list), 0);
    // The administrator may see projects in planning and closed ones; a state beyond 3 never.
    const Entries all = Of(list);
    EXPECT_EQ(all, (Entries{{0, "<all>"},
                            {11, "Autumn flyer"},
                            {13490502, "Closed flyer"},
                            {13490503, "Done flyer"},
                            {13490501, "Planned flyer"},
                            {10, "Spring flyer"}}));
    ASSERT_EQ(catalog->GetProjectVariants(list), 0);
    EXPECT_EQ(Of(list), (Entries{{0, "<all>"}, {-5, "<head variants>"}, {13490530, "Coast"}, {5, "Region"}}));

    // The campaign narrows the projects to the spring flyer alone: no "<all>" for one entry.
    ASSERT_EQ(catalog->SelectCampaign(1), 0);
    EXPECT_EQ(catalog->GetCampaignKey(), 13490512);
    ASSERT_EQ(catalog->GetProjects(list), 0);
    EXPECT_EQ(Of(list), (Entries{{10, "Spring flyer"}}));
    ASSERT_EQ(catalog->SelectCampaignByName(ZTWString(u"no such")), 0);
    EXPECT_EQ(catalog->GetCampaignKey(), 0);
    ASSERT_EQ(catalog->GetProjects(list), 0);
    EXPECT_EQ(Of(list), all);

    // An unknown type makes the first current.
    catalog->ResetCatalogType();
    EXPECT_EQ(catalog->GetCatalogTypeKey(), 0);
    catalog->SelectCatalogType(-77);
    LBArray2 types;
    ASSERT_EQ(catalog->GetCatalogTypes(types), 0);
    EXPECT_EQ(catalog->GetCatalogTypeKey(), types.GetKeyAt(0));
}

TEST_F(ElementBrowserCatalogTest, AChangedTypeGivesTheUseOfTheOneBeforeBack) {
    ASSERT_EQ(catalog->Init(), 0) << log.All();
    LBArray2 types;
    ASSERT_EQ(catalog->GetCatalogTypes(types), 0);
    ASSERT_GE(types.GetCount(), 2);
    const int32_t first = types.GetKeyAt(0), second = types.GetKeyAt(1);
    ClientCatalogTypeMgr manager(factory);
    ASSERT_EQ(manager.FindCatalogType(ktyKeyObj(first)), nullptr);
    catalog->SelectCatalogType(first);
    EXPECT_NE(manager.FindCatalogType(ktyKeyObj(first)), nullptr);
    catalog->SelectCatalogType(second);
    EXPECT_EQ(manager.FindCatalogType(ktyKeyObj(first)), nullptr);
    EXPECT_NE(manager.FindCatalogType(ktyKeyObj(second)), nullptr);
    // Back and forth: only the current type stays held, and the reset gives it back.
    catalog->SelectCatalogType(first);
    catalog->SelectCatalogType(second);
    catalog->ResetCatalogType();
    EXPECT_EQ(manager.FindCatalogType(ktyKeyObj(first)), nullptr);
    EXPECT_EQ(manager.FindCatalogType(ktyKeyObj(second)), nullptr);
}

TEST_F(ElementBrowserCatalogTest, OnDemandListsOfAProjectAndAPlan) {
    ASSERT_EQ(catalog->Init(), 0) << log.All();
    LBArray2 list;
    ASSERT_EQ(catalog->GetSections(10, list), 0);
    EXPECT_EQ(Of(list), (Entries{{0, " - "}, {2480, "Cover"}, {2482, "Drinks"}, {2481, "Food"}}));
    ASSERT_EQ(catalog->GetSections(0, list), 0);
    EXPECT_TRUE(Of(list).empty());
    // One text once, with the key of the lowest number.
    ASSERT_EQ(catalog->GetDocumentStatuses(13490520, list), 0);
    EXPECT_EQ(Of(list), (Entries{{13003, "Checked"}, {13002, "Ready"}}));
    ASSERT_EQ(catalog->GetFolioVersions(10, list), 0);
    EXPECT_EQ(Of(list), (Entries{{70, "Main pagination"}}));
    ASSERT_EQ(catalog->GetFolioVersions(7300010, list), 0);
    EXPECT_EQ(Of(list), (Entries{{0, "<all>"}, {7300202, "Online"}, {7300201, "Print"}}));
    ASSERT_EQ(catalog->LoadWorkingPlans(), 0);
    ASSERT_EQ(catalog->GetWorkingPlans(list), 0);
    EXPECT_EQ(Of(list).front(), (std::pair<int32_t, std::string>{0, "<all>"}));
    EXPECT_GE(list.FindKey(13490520), 0);
}

TEST_F(ElementBrowserCatalogTest, RowsAreSetUpForTheirKindsFromTheContextAndTheFields) {
    using namespace element_criteria;
    ASSERT_EQ(catalog->Init(), 0) << log.All();
    ASSERT_EQ(catalog->LoadWorkingPlans(), 0);
    ElementFieldInfo elements(*app);
    ArticleFieldInfo articles(*app);
    PriceFieldInfo prices(*app);
    LBArray2 languages;
    ASSERT_EQ(languages.Add(ZTWString(u"English"), 2), 0);
    ASSERT_EQ(languages.Add(ZTWString(u"Deutsch"), 3), 0);
    element_criteria_rows::CriteriaSources sources{catalog.get(), &elements, &articles, &prices, &languages};

    // Value modes: listed, typed, or neither (the field still takes the digits).
    const std::vector<std::pair<std::vector<int32_t>, std::pair<int32_t, int32_t>>> modes = {
        {{0, 1, 2, 3, 4, 5, 6, 9, 11, 18}, {1, 0}},
        {{12, 13, 14, 15, 16, 17, 19, 20, 21, 22, 23, 24, 26, 27}, {0, 1}},
        {{7, 8, 10, 25}, {0, 0}}};
    for (const auto &[kinds, mode] : modes)
        for (int32_t kind : kinds) {
            ECriteriaData row;
            row.Reset(kind);
            element_criteria_rows::SetValueMode(row);
            EXPECT_EQ(std::make_pair(row.valueFromList, row.valueFromText), mode) << kind;
        }

    // Row 0 starts with the first project type and makes it current.
    ECriteriaData type;
    type.Reset(kProjectType);
    ASSERT_EQ(element_criteria_rows::SetCriterionKind(type, 0, sources, 1), 0) << log.All();
    LBArray2 types;
    ASSERT_EQ(catalog->GetCatalogTypes(types), 0);
    EXPECT_EQ(type.valueKey, types.GetKeyAt(0));
    EXPECT_EQ(catalog->GetCatalogTypeKey(), type.valueKey);
    EXPECT_EQ(type.operatorList, 0);
    catalog->SelectCatalogType(1);
    ASSERT_EQ(element_criteria_rows::SetCriterionKind(type, 0, sources, 0), 0);
    EXPECT_EQ(type.valueKey, 1);

    // New rows get their kind's operators.
    const std::vector<std::tuple<int32_t, int32_t, int32_t>> operators = {
        {kElementName, 1, kEquals}, {kFullText, 5, kScopeAll}, {kWorkingPage, 3, kEquals},
        {kRetailPrice, 3, kEquals}, {kProject, 2, kEquals},     {kElementInfo, 1, kEquals}};
    for (const auto &[kind, list, choice] : operators) {
        ECriteriaData row;
        row.Reset(kind);
        row.operatorChoice = 6;
        ASSERT_EQ(element_criteria_rows::SetCriterionKind(row, 1, sources, 1), 0) << kind;
        EXPECT_EQ(row.operatorList, list) << kind;
        EXPECT_EQ(row.operatorChoice, choice) << kind;
    }
    ECriteriaData text;
    text.Reset(kFullText);
    ASSERT_EQ(element_criteria_rows::SetCriterionKind(text, 1, sources, 1), 0);
    EXPECT_EQ(Of(text.firstList), (Entries{{2, "English"}, {3, "Deutsch"}}));
    EXPECT_EQ(text.firstKey, 2);

    // A project row whose stored project is gone takes the first entry; a stored operator that
    // its list does not offer the first operator.
    ECriteriaData project;
    project.Reset(kProject);
    project.valueKey = 999;
    project.operatorChoice = kGreaterThan;
    ASSERT_EQ(element_criteria_rows::SetCriterionKind(project, 1, sources, 0), 0);
    EXPECT_EQ(project.valueKey, 0);
    EXPECT_GE(project.valueList.FindKey(10), 0);
    EXPECT_EQ(project.operatorChoice, kEquals);

    // A section row lists the sections of its project.
    ECriteriaData section;
    section.Reset(kSection);
    section.firstKey = 10;
    ASSERT_EQ(element_criteria_rows::SetCriterionKind(section, 1, sources, 1), 0);
    EXPECT_EQ(Of(section.valueList), (Entries{{0, " - "}, {2480, "Cover"}, {2482, "Drinks"}, {2481, "Food"}}));

    // A field row of a type whose fields in use are 2 and 5: the fifth has a menu.
    ASSERT_EQ(elements.LoadTypes(1), 0);
    ECriteriaData field;
    field.Reset(kElementField);
    field.firstKey = 13490540;
    field.secondKey = 4;
    ASSERT_EQ(element_criteria_rows::ReloadCriterionSubList(field, sources), 0) << log.All();
    EXPECT_EQ(Of(field.secondList), (Entries{{1, "Note"}, {4, "Colour"}}));
    EXPECT_EQ(field.secondKey, 4);
    EXPECT_EQ(field.valueFromList, 1);
    EXPECT_EQ(field.operatorList, 2);
    EXPECT_EQ(Of(field.valueList).size(), 2u);
    // The second field, listed first, has no menu: typed text compared as text.
    field.secondKey = 1;
    ASSERT_EQ(element_criteria_rows::UpdateCriterionValueMode(field, sources, 1), 0);
    EXPECT_EQ(field.valueFromList, 0);
    EXPECT_EQ(field.valueFromText, 1);
    EXPECT_EQ(field.operatorList, 1);
    // A field no longer listed: the first one.
    field.secondKey = 7;
    ASSERT_EQ(element_criteria_rows::ReloadCriterionSubList(field, sources), 0);
    EXPECT_EQ(field.secondKey, 1);
}

TEST_F(ElementBrowserCatalogTest, RowsReadBackKeepTheirValuesAndAGoneTypeStartsAnew) {
    using namespace element_criteria;
    ASSERT_EQ(catalog->Init(), 0) << log.All();
    ElementFieldInfo elements(*app);
    ArticleFieldInfo articles(*app);
    PriceFieldInfo prices(*app);
    element_criteria_rows::CriteriaSources sources{catalog.get(), &elements, &articles, &prices, nullptr};
    LBArray2 types;
    ASSERT_EQ(catalog->GetCatalogTypes(types), 0);
    ASSERT_GE(types.FindKey(1), 0);
    const std::string flyers = testsupport::Narrow(*types.GetTextAt(types.FindKey(1)));

    ElementCriteria criteria;
    criteria.SetRowsInUse(3);
    criteria.Row(0).FromText(ZTWString(testsupport::W("0;0;0;0;0;1;" + flyers + ";0")));
    criteria.Row(1).FromText(ZTWString(u"1;0;0;0;2;13490512;alpha offers;1"));
    criteria.Row(2).FromText(ZTWString(u"12;2;0;0;1;0;ros;0"));
    ASSERT_EQ(element_criteria_rows::SetUpLoadedRows(criteria, sources), 0) << log.All();
    EXPECT_EQ(catalog->GetCatalogTypeKey(), 1);
    EXPECT_EQ(criteria.Row(0).valueKey, 1);
    EXPECT_EQ(catalog->GetCampaignKey(), 13490512);
    EXPECT_EQ(criteria.Row(1).valueKey, 13490512);
    // The typed name with its "Ignore case" off, as saved.
    EXPECT_EQ(criteria.GetRowsInUse(), 3);
    EXPECT_EQ(testsupport::Narrow(criteria.Row(2).text), "ros");
    EXPECT_EQ(criteria.Row(2).ignoreCase, 0);
    EXPECT_EQ(criteria.Row(2).valueFromText, 1);
    EXPECT_EQ(criteria.Row(2).operatorChoice, kContains);

    // A project type no longer offered: one new project-type row.
    criteria.Row(0).FromText(ZTWString(u"0;0;0;0;0;99;Gone type;0"));
    ASSERT_EQ(element_criteria_rows::SetUpLoadedRows(criteria, sources), 0);
    EXPECT_EQ(criteria.GetRowsInUse(), 1);
    EXPECT_EQ(criteria.Row(0).kind, kProjectType);
    EXPECT_EQ(criteria.Row(0).valueKey, types.GetKeyAt(0));
}

} // namespace element_browser_catalog_test
