// The page-layouts palette's field list over the demo page layout "Right page" on a copy of the
// demo database: the fields with their element layouts, the page element's field from the
// configuration, and the department column as "UseDepartments" says.
#include "datamodel/rasData.h"
#include "datamodel/vgbData.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "modules/raster/lists/RfpListData.h"
#include "modules/raster/lists/RfpNamesListData.h"
#include "tests/support/DemoSession.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace rfp_list_data_test {

// Keeps only the low byte of each character, which is enough for the ASCII texts compared here. A
// null text gives an empty string.
std::string Narrow(const ZTWString &text) {
    std::string out;
    for (const char16_t *c = text.GetText(); c && *c; ++c)
        out.push_back(static_cast<char>(*c));
    return out;
}

// The switch has to be in the database before login, so each test calls Open with its own value
// instead of relying on SetUp.
class RfpListDataTest : public demosession::DemoSession {
protected:
    // Logged in after the configuration got the page element's field and the department switch.
    void Open(const std::string &useDepartments) {
        // Replaces the row or adds it if it is absent. The UPDATE below changes only a row that
        // already exists.
        Sql("INSERT OR REPLACE INTO cnf (cnfnamc, cnfsecc, cnftagc, cnfvalc) VALUES ('VESK', 'Elements', "
            "'PageElementRasterFieldNumber', '2')");
        Sql("UPDATE cnf SET cnfvalc = '" + useDepartments +
            "' WHERE cnfnamc = 'VESK' AND cnfsecc = 'Admin' AND cnftagc = 'UseDepartments'");
        AddConfiguration("demo", demosession::BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
        ASSERT_EQ(DocTemplateMgr(factory).LoadTemplate(vgbKeyObj(14700100), 1, nullptr, nullptr), 0) << log.All();
        list = std::make_unique<RfpListData>(factory);
        ASSERT_EQ(list->CreateColumns(), 0);
        EXPECT_EQ(list->GetCellClickOption(), 1) << "the palette's list takes the framework's click option";
        ASSERT_EQ(list->SetPageLayout(rasKeyObj(14700601), 1, 0), 0) << log.All();
    }
    // Reads the cells in the current row order, so a sort shows directly in the result.
    std::vector<std::string> Column(int32_t id) {
        std::vector<std::string> out;
        for (int32_t i = 0; i < list->GetRowCount(); ++i)
            out.push_back(Narrow(list->GetCellText(id, list->GetRowKey(i))));
        return out;
    }

    // Empty until Open has built it. As a member of the derived class it is destroyed before the
    // session it works on.
    std::unique_ptr<RfpListData> list;
};

TEST_F(RfpListDataTest, TheFieldsShowTheirLayoutsAndThePageElementAndNoDepartmentsWhenSwitchedOff) {
    Open("Nein");
    // A failed ASSERT inside Open returns only from Open. Without this check the test would go on
    // with a list that may still be null.
    if (HasFatalFailure())
        return;
    using Names = RfpNamesListData;
    EXPECT_EQ(Column(Names::kNumber), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(Column(Names::kElementLayout), (std::vector<std::string>{"zebra", "Apple", "mango"}));
    // The number comes from the configuration row written in Open, where it is stored as text.
    EXPECT_EQ(list->GetPageElementNumber(), 2);
    // The graphic is the mark of the page element, so only the row numbered 2 may have one.
    std::vector<bool> marked;
    for (int32_t i = 0; i < list->GetRowCount(); ++i)
        marked.push_back(list->GetCellGraphic(Names::kPageElement, list->GetRowKey(i)) != nullptr);
    EXPECT_EQ(marked, (std::vector<bool>{false, true, false}));
    // A hidden column reports a negative position.
    EXPECT_LT(list->GetColumnPosition(Names::kDepartment), 0) << "switched off: the column goes";

    // The sort column is given by its position among the shown columns, not by its id, hence the
    // lookup.
    list->SetSortColumn(list->GetColumnPosition(Names::kElementLayout));
    list->Sort();
    EXPECT_EQ(Column(Names::kElementLayout), (std::vector<std::string>{"Apple", "mango", "zebra"}));
    list->m_sortDescending = 1;
    list->Sort();
    // Descending by layout gives zebra, mango, Apple, whose field numbers are 1, 3 and 2.
    EXPECT_EQ(Column(Names::kNumber), (std::vector<std::string>{"1", "3", "2"}));
    // Shown again without force: nothing reloads.
    EXPECT_EQ(list->SetPageLayout(rasKeyObj(14700601), 1, 0), 0);
    // The descending order from before the call is still there.
    EXPECT_EQ(Column(Names::kNumber), (std::vector<std::string>{"1", "3", "2"}));
}

// The switch's first letter decides: 1, J or Y on; anything else off.
class RfpListDataSwitchTest : public RfpListDataTest,
                              public ::testing::WithParamInterface<std::pair<const char *, bool>> {};

TEST_P(RfpListDataSwitchTest, TheDepartmentColumnFollowsTheSwitch) {
    Open(GetParam().first);
    if (HasFatalFailure())
        return;
    // "Ja" and "1" switch the column on by their first character, and "x" leaves it off.
    EXPECT_EQ(list->GetColumnPosition(RfpNamesListData::kDepartment) >= 0, GetParam().second) << GetParam().first;
    // The switch affects the column only, so the three fields are there in every case.
    EXPECT_EQ(list->GetFieldCount(), 3);
}

INSTANTIATE_TEST_SUITE_P(Values, RfpListDataSwitchTest,
                         ::testing::Values(std::make_pair("Ja", true), std::make_pair("1", true),
                                           std::make_pair("x", false)));

} // namespace rfp_list_data_test
