// The element browser's result list on a copy of the demo database: the cells of the demo
// project's elements, the order of the "WP" column in both directions, keys that no longer
// exist, and the selection with the free-field headers it sets.
#include "app/contracts/LanguageContext.h"
#include "app/core/AppTxtHand.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/MCListBas2.h"
#include "base/core/misc/ZTTextCodes.h"
#include "datamodel/ktyData.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/proxies/LanguageMgr.h"
#include "modules/browser/EleListBoxData.h"
#include "tests/support/DemoSession.h"
#include "tests/support/TestText.h"
#include "tests/support/TextApp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using ListApp = testsupport::TextApp;

// A list control that keeps a selection of positions.
class SelectionList : public MCListBas2 {
public:
    int32_t GetSelectedCount() override { return static_cast<int32_t>(selected.size()); }
    // Hands out the positions in the order they were selected and stops at the first failing Add,
    // passing its code on.
    int32_t GetSelection(ZTKeyArr &indexes) override {
        for (int32_t i : selected)
            if (const int32_t rc = indexes.Add(i))
                return rc;
        return 0;
    }
    int32_t GetSingleSelection() override {
        // -1 stands for no selection and -2 for several, so a caller gets a position of 0 or more
        // only for exactly one row: {3} gives 3, {1, 0} gives -2.
        return selected.empty() ? -1 : selected.size() == 1 ? selected.front() : -2;
    }
    int32_t SetSelection(const ZTKeyArr &indexes) override {
        selected.clear();
        for (int32_t i = 0; i < indexes.GetCount(); ++i)
            selected.push_back(indexes.GetAt(i));
        return 0;
    }
    void SelectRow(int32_t index) override { selected = {index}; }
    // A reload drops the selection, so positions that a test sees afterwards were set again after
    // the last reload.
    void Reload() override { selected.clear(); }
    void Redraw() override {}

    std::vector<int32_t> selected;
};

// Each pair is an element key and a variant key: {2001, 101} is element 2001 in variant 101.
// EXPECT is used since ASSERT cannot return from a function with a result.
ZTObjArr Keys(const std::vector<std::pair<int32_t, int32_t>> &keys) {
    ZTObjArr out;
    for (const auto &key : keys)
        EXPECT_EQ(out.Add(proKeyObj(key.first, key.second)), 0);
    return out;
}

class EleListBoxDataTest : public demosession::EditorSession {
protected:
    void SetUp() override {
        DemoSession::SetUp();
        // A failed ASSERT in the called set-up leaves just that function, so the failure has to be
        // asked for here.
        if (HasFatalFailure())
            return;
        // A page element, one of a type with labelled fields, a long page range to sort.
        Sql(R"(
INSERT INTO ety (etykeyi, etyktykeyi, etybezc) VALUES (13490060, 1, 'Bloom');
INSERT INTO fdf (fdfobjkeyi, fdfmtys, fdffldc, fdfmnukeys, fdfbezc, fdftyps, fdfflgi, fdflens, fdfscos, fdfpatc, fdfppdc, fdfinac) VALUES (13490060, 2, 'provf1c', 0, 'Stem length', 1, 0, 40, 0, '', '', '');
INSERT INTO pro (prokeyi, prokavkeyi, prokatkeyi, probezc, prosnei, prosnli, provnrs, proetykeyi, proptys, protyps) VALUES (13490070, 100, 10, 'Cover page', 10, 12, 1, 0, 2, 2);
UPDATE pro SET proetykeyi = 13490060, provf1c = '40 cm' WHERE prokeyi = 2000;
)");
        AddConfiguration("demo", demosession::BackEnd::Oracle);
        ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
        // The list is built on *app and the app on the session's factory, which sets the order
        // here and the reverse one in TearDown.
        app = std::make_unique<ListApp>(factory);
        list = std::make_unique<EleListBoxData>(*app);
        ASSERT_EQ(list->DefineColumns(), 0);
        // control is a plain member, so the address given here stays valid until after TearDown
        // has destroyed the list.
        list->SetListControl(&control);
        // As a document of the project type holds its types in the session.
        ASSERT_EQ(ClientCatalogTypeMgr(factory).LoadCatalogType(ktyKeyObj(1), 0), 0) << log.All();
    }
    void TearDown() override {
        list.reset();
        app.reset();
        DemoSession::TearDown();
    }

    // The texts of a column in display order.
    std::vector<std::string> Column(int32_t id) {
        std::vector<std::string> texts;
        // The loop runs over display positions and GetRowKey turns each into the row's key, which
        // GetCellText needs; so the result shows the current sort order.
        for (int32_t i = 0; i < list->GetRowCount(); ++i)
            texts.push_back(testsupport::Narrow(list->GetCellText(id, list->GetRowKey(i))));
        return texts;
    }
    void SortBy(int32_t id, int32_t descending) {
        // Direction and column are both set before the single Resort. The column is passed as a
        // position, so its id is converted first.
        list->m_sortDescending = descending;
        list->SetSortColumn(list->GetColumnPosition(id));
        list->Resort();
    }

    std::unique_ptr<ListApp> app;
    std::unique_ptr<EleListBoxData> list;
    SelectionList control;
};

TEST_F(EleListBoxDataTest, TheRowsShowTheirElementsAndAKeyThatIsGoneHasNone) {
    // Five keys give four rows, because no element 99999 exists. 2001 is asked for in variant 101,
    // where it is named "Roses north"; in variant 100 it is "Roses".
    ASSERT_EQ(list->SetElements(Keys({{2001, 101}, {2002, 100}, {99999, 100}, {13490070, 100}, {2000, 100}})), 0);
    // The first pages 1, 3, 4 and 10 put the rows in the order 2000, 2001, 2002, 13490070, on
    // which the column checks below rely.
    SortBy(EleListBoxData::kPages, 0);
    ASSERT_EQ(list->GetRowCount(), 4);
    const std::string tulips = "2000" + std::string(CheckDigitText(2000).GetText());
    EXPECT_EQ(Column(EleListBoxData::kId).front(), tulips);
    // Four digits and one check character. Without this, an empty check digit on both sides would
    // go unnoticed.
    EXPECT_EQ(tulips.size(), 5u);
    EXPECT_EQ(Column(EleListBoxData::kName), (std::vector<std::string>{"Tulips", "Roses north", "Bouquet", "Page element"}));
    EXPECT_EQ(Column(EleListBoxData::kProject),
              (std::vector<std::string>{"Spring flyer", "Spring flyer", "Spring flyer", "Spring flyer"}));
    EXPECT_EQ(Column(EleListBoxData::kVariant), (std::vector<std::string>{"Base", "North", "Base", "Base"}));
    // A group element names its kind after its type; a page element has no type.
    EXPECT_EQ(Column(EleListBoxData::kType), (std::vector<std::string>{"Bloom", "", " (Group element)", ""}));
    EXPECT_EQ(Column(EleListBoxData::kPages), (std::vector<std::string>{"1 - 1", "3 - 3", "4 - 4", "10 - 12"}));
    EXPECT_EQ(Column(EleListBoxData::kFirstField), (std::vector<std::string>{"40 cm", "", "", ""}));
    // No position-number class 2 shows nothing.
    EXPECT_EQ(Column(EleListBoxData::kPositionNumber).back(), "");
    EXPECT_EQ(list->GetCellText(7, list->GetRowKey(0)).GetLength(), 0);

    // The loaded rows stay when only some are shown again.
    ASSERT_EQ(list->BuildRows(Keys({{2002, 100}})), 0);
    EXPECT_EQ(Column(EleListBoxData::kName), (std::vector<std::string>{"Bouquet"}));
    ZTObjPtrArr loaded;
    LBArray2 variants;
    ASSERT_EQ(list->GetLoadedElements(loaded, variants), 0);
    EXPECT_EQ(loaded.GetCount(), 4);
    // FindKey gives an index, so 0 or more means found: variant 101 stays known though the row now
    // shown is of variant 100.
    EXPECT_GE(variants.FindKey(101), 0);
}

TEST_F(EleListBoxDataTest, TheWorkingPagesSortByTheirFirstPageAndTheStoredFlagMeansDescending) {
    ASSERT_EQ(list->SetElements(Keys({{13490070, 100}, {2001, 100}, {2000, 100}})), 0);
    SortBy(EleListBoxData::kPages, 0);
    // Compared as text, "10 - 12" would come before "3 - 3"; the order here needs the page
    // numbers.
    EXPECT_EQ(Column(EleListBoxData::kPages), (std::vector<std::string>{"1 - 1", "3 - 3", "10 - 12"}));
    SortBy(EleListBoxData::kPages, 1);
    EXPECT_EQ(Column(EleListBoxData::kPages), (std::vector<std::string>{"10 - 12", "3 - 3", "1 - 1"}));
    // Names ignore case.
    SortBy(EleListBoxData::kName, 0);
    EXPECT_EQ(Column(EleListBoxData::kName), (std::vector<std::string>{"Page element", "Roses", "Tulips"}));
}

TEST_F(EleListBoxDataTest, TheSelectionGivesItsElementsAndTheirTypesFieldLabels) {
    ASSERT_EQ(list->SetElements(Keys({{2000, 100}, {2001, 100}})), 0);
    SortBy(EleListBoxData::kName, 0);
    ASSERT_EQ(list->SelectElements(Keys({{2000, 100}})), 0);
    // By name, Roses is at position 0 and Tulips at 1, so key 2000 becomes position 1.
    EXPECT_EQ(control.selected, (std::vector<int32_t>{1}));
    EXPECT_EQ(list->GetCurrentElementKey().prokeyi, 2000);
    EXPECT_EQ(list->GetCommonElementType(), 13490060);
    EXPECT_EQ(testsupport::Narrow(list->GetColumnTitle(EleListBoxData::kFirstField)), "Stem length");
    // The type defines provf1c alone, so the next field keeps its default title with its own
    // number.
    EXPECT_EQ(testsupport::Narrow(list->GetColumnTitle(EleListBoxData::kFirstField + 1)), "Element field 2");

    // Two types: the default titles, and no single current element.
    ASSERT_EQ(list->SelectElements(Keys({{2000, 100}, {2001, 100}, {77, 100}})), 0);
    // Positions follow the order of the keys asked for, not the display order.
    EXPECT_EQ(control.selected, (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(list->GetCommonElementType(), 0);
    EXPECT_EQ(testsupport::Narrow(list->GetColumnTitle(EleListBoxData::kFirstField)), "Element field 1");
    // A key of 0 stands for no current element.
    EXPECT_EQ(list->GetCurrentElementKey().prokeyi, 0);
    ZTObjPtrArr rows;
    ASSERT_EQ(list->GetSelectedElements(rows), 0);
    ASSERT_EQ(rows.GetCount(), 2);
    EXPECT_EQ(static_cast<const proData *>(rows.GetAt(0))->prokeyi, 2000);
    EXPECT_EQ(static_cast<const proData *>(rows.GetAt(1))->prokeyi, 2001);
}

// A free field's header is its caption translated for the type in the list's content language,
// before the name of the field's definition.
TEST_F(EleListBoxDataTest, AFreeFieldsHeaderIsItsTranslationForTheTypeInTheContentLanguage) {
    Sql("INSERT INTO lso (lsolankeyi, lsoobjkeyi, lsotyps, lsofldc, lsotxtc, lsosymc, lsoatxc) VALUES "
        "(2, 13490060, 230, 'provf1c', 'Stiellaenge', '', ''), (3, 13490060, 230, 'provf1c', 'Stem (cm)', '', '')");
    // The rows were inserted after the login, so the translations are loaded here, before a header
    // is asked for.
    ASSERT_EQ(LanguageMgr(factory).LoadTranslations(nullptr), 0) << log.All();
    ASSERT_EQ(list->SetElements(Keys({{2000, 100}, {2001, 100}})), 0);
    for (const auto &[language, header] : {std::pair<int32_t, std::string>{2, "Stiellaenge"}, {3, "Stem (cm)"}}) {
        LanguageContext context;
        context.m_contentLanguage.lankeyi = language;
        list->SetLanguageContext(context);
        // Selecting both types first brings the default titles back. Selecting 2000 alone then
        // changes the common type again, so in each round the header is worked out anew in the
        // language just set.
        ASSERT_EQ(list->SelectElements(Keys({{2000, 100}, {2001, 100}})), 0);
        ASSERT_EQ(list->SelectElements(Keys({{2000, 100}})), 0);
        ASSERT_EQ(list->GetCommonElementType(), 13490060);
        EXPECT_EQ(testsupport::Narrow(list->GetColumnTitle(EleListBoxData::kFirstField)), header) << language;
        EXPECT_EQ(testsupport::Narrow(list->GetColumnTitle(EleListBoxData::kFirstField + 1)), "Element field 2");
    }
}

} // namespace
