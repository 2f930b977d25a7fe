// The index list model on the terrace: its own catchwords marked "(E) ", those through its
// articles "(A) ", the ones assigned both ways unmarked, each with its path up to the root.
#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/cozData.h"
#include "datamodel/cwoData.h"
#include "datamodel/katData.h"
#include "managers/proxies/ClientIndexMgr.h"
#include "modules/elementlists/IndexListBoxData.h"
#include "tests/base/core/list/RecordingListControl.h"
#include "tests/modules/elementlists/ElementListsDemoSession.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace index_list_box_data_test {

using namespace elementliststest;
using testsupport::Narrow;


class IndexListBoxDataTest : public ElementListsDemoSession {
protected:
    void BeforeLogin() override {
        Sql(kCatchwordRows);
        // Two catchwords naming each other as parent.
        Sql("INSERT INTO cwo (cwokeyi, cwokvtkeyi, cwoktykeyi, cwocwokeyi, cwobezc, cwoflgi) VALUES (15200906, 0, "
            "15200001, 15200907, 'Ping', 0);"
            "INSERT INTO cwo (cwokeyi, cwokvtkeyi, cwoktykeyi, cwocwokeyi, cwobezc, cwoflgi) VALUES (15200907, 0, "
            "15200001, 15200906, 'Pong', 0);");
    }
    void SetUp() override {
        ElementListsDemoSession::SetUp();
        if (HasFatalFailure())
            return;
        model = std::make_unique<IndexListBoxData>(*app);
        ASSERT_EQ(model->DefineColumns(), 0);
        model->SetListControl(&control);
    }
    void TearDown() override {
        model.reset();
        ElementListsDemoSession::TearDown();
    }
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (int32_t i = 0; i < model->GetRowCount(); ++i)
            rows.push_back(Narrow(model->GetCellText(IndexListBoxData::kNameColumn, model->GetRowKey(i))));
        return rows;
    }
    std::vector<int32_t> SelectedCatchwords() {
        ZTObjArr keys;
        std::vector<int32_t> out;
        const int32_t count = model->GetSelectedCatchwords(keys);
        EXPECT_EQ(count, keys.GetCount());
        for (int32_t i = 0; i < keys.GetCount(); ++i)
            out.push_back(static_cast<const cwoKeyObj &>(*keys.GetAt(i)).cwokeyi);
        return out;
    }

    listtest::RecordingListControl control;
    std::unique_ptr<IndexListBoxData> model;
};

// The element's rows first, in the order read; a catchword also assigned through an article
// loses its first article row and its mark; the second article's assignment of it stays "(A) ".
// A parent that is not there ends the path.
TEST_F(IndexListBoxDataTest, TheElementsAndItsArticlesCatchwordsAreListedWithTheirPaths) {
    ASSERT_EQ(model->Load(ElementKey(kTerrace), 0), 0) << log.All();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"(E) Tables\\Garden\\Outdoor", "Chairs\\Garden\\Outdoor",
                                                "(E) Loose", "(A) Chairs\\Garden\\Outdoor",
                                                "(A) Garden\\Outdoor"}));
    EXPECT_EQ(model->GetVariantTypeKey(), 0);
    EXPECT_EQ(Narrow(model->GetCellText(1, model->GetRowKey(0))), "") << "one column only";

    // The selected assignment rows are the rows themselves: the "(A) " one is the article's.
    ZTKeyArr fourth;
    ASSERT_EQ(fourth.Add(model->GetRowIndex(3)), 0);
    ASSERT_EQ(control.SetSelection(fourth), 0);
    ZTObjArr rows;
    ASSERT_TRUE(model->GetSelectedRowKeys(&rows));
    ASSERT_EQ(rows.GetCount(), 1);
    const auto &row = static_cast<const cozData &>(*rows.GetAt(0));
    EXPECT_EQ(row.cozcwokeyi, kChairs);
    EXPECT_EQ(row.coztyps, 210);
    EXPECT_NE(row.cozobjkeyi, kTerrace);

    // The chair corner shares the garden chair article and nothing else; an empty key gives an
    // empty list.
    ASSERT_EQ(model->Load(ElementKey(kChairCorner), 0), 0);
    EXPECT_EQ(Rows(), std::vector<std::string>{"(A) Chairs\\Garden\\Outdoor"});
    ASSERT_EQ(model->Load(proKeyObj(), 0), 0);
    EXPECT_TRUE(Rows().empty());
    EXPECT_FALSE(model->GetSelectedRowKeys(nullptr));
}

// The same element is read again only when forced; the selected catchwords still assigned stay
// selected; an element whose variant cannot be read leaves the list empty and its key unchanged.
TEST_F(IndexListBoxDataTest, AForcedReloadShowsNewAssignmentsAndKeepsTheSelection) {
    ASSERT_EQ(model->Load(ElementKey(kTerrace), 0), 0);
    ZTObjArr tables;
    ASSERT_EQ(tables.Add(cwoKeyObj(kTables, 0)), 0);
    model->SelectCatchwords(tables);
    ASSERT_EQ(SelectedCatchwords(), std::vector<int32_t>{kTables});

    ZTKeyArr lamps, terrace;
    ASSERT_EQ(lamps.Add(kLamps), 0);
    ASSERT_EQ(terrace.Add(kTerrace), 0);
    ASSERT_EQ(ClientIndexMgr(factory).AssignCatchwords(lamps, katKeyObj(15200002), terrace), 0) << log.All();
    ASSERT_EQ(model->Load(ElementKey(kTerrace), 0), 0);
    EXPECT_EQ(Rows().size(), 5u) << "not read again";
    ASSERT_EQ(model->Load(ElementKey(kTerrace), 1), 0);
    const std::vector<std::string> rows = Rows();
    EXPECT_EQ(rows.size(), 6u);
    EXPECT_NE(std::find(rows.begin(), rows.end(), "(E) Lamps\\Outdoor"), rows.end()) << ::testing::PrintToString(rows);
    EXPECT_EQ(SelectedCatchwords(), std::vector<int32_t>{kTables});

    EXPECT_NE(model->Load(proKeyObj(kTerrace, 15299999), 0), 0) << "no such project variant";
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(model->GetElement().prokavkeyi, kVariant);
}

// A parent chain that comes back to itself ends after a bounded number of names instead of
// reading for ever.
TEST_F(IndexListBoxDataTest, ALoopingParentChainEnds) {
    ZTWString text;
    ASSERT_EQ(IndexListBoxData::PathText(*factory, 15200906, 0, ZTWString(u"(E) "), text), 0);
    const std::string path = Narrow(text);
    EXPECT_EQ(path.rfind("(E) Ping\\Pong\\Ping", 0), 0u) << path.substr(0, 40);
    EXPECT_LT(path.size(), 4000u);
}

} // namespace index_list_box_data_test
