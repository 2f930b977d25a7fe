// The element details' component list: kind texts and marks of each row, the numeric and text
// orders and their direction, selection by keys, and the Dunka edition's name order on a copy of
// the demo database.
#include "app/core/AppTxtHand.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/MCListBas2.h"
#include "datamodel/komData.h"
#include "managers/proxies/CentralConfig.h"
#include "modules/browser/EleDetailsCompListBoxData.h"
#include "tests/support/DemoSession.h"
#include "tests/support/TestText.h"
#include "tests/support/TextApp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace comp_list_test {

using CompApp = testsupport::TextApp;

// Plays the list control for the list data: it keeps the selected row indexes, which the test
// reads directly to see what the data set.
class Selection : public MCListBas2 {
public:
    int32_t GetSelectedCount() override { return static_cast<int32_t>(selected.size()); }
    int32_t GetSelection(ZTKeyArr &indexes) override {
        // Stops at the first index that cannot be added and passes the error code on.
        for (int32_t i : selected)
            if (const int32_t rc = indexes.Add(i))
                return rc;
        return 0;
    }
    // Gives -1 for no row as well as for several.
    int32_t GetSingleSelection() override { return selected.size() == 1 ? selected.front() : -1; }
    int32_t SetSelection(const ZTKeyArr &indexes) override {
        selected.clear();
        for (int32_t i = 0; i < indexes.GetCount(); ++i)
            selected.push_back(indexes.GetAt(i));
        return 0;
    }
    void SelectRow(int32_t index) override { selected = {index}; }
    // Drops the selection, so after a reload the list data has to set it again; the selection
    // checks after sorting would show it if that did not happen.
    void Reload() override { selected.clear(); }
    void Redraw() override {}

    std::vector<int32_t> selected;
};

// Each row gets the variant key 100. A test that wants a global component sets it to 0 afterwards.
komData KomRow(int32_t key, const char16_t *name, int16_t kind, int32_t link1, int32_t link2) {
    komData row;
    row.komkeyi = key;
    row.kombezc = ZTWString(name);
    row.komtyps = kind;
    row.komlf1i = link1;
    row.komlf2i = link2;
    row.komkavkeyi = 100;
    return row;
}

// EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns a
// value.
ZTObjArr Rows(const std::vector<komData> &rows) {
    ZTObjArr out;
    for (const komData &row : rows)
        EXPECT_EQ(out.Add(row), 0);
    return out;
}

ZTKeyArr KeyList(std::initializer_list<int32_t> keys) {
    ZTKeyArr out;
    for (int32_t key : keys)
        EXPECT_EQ(out.Add(key), 0);
    return out;
}

// Returns the row keys from top to bottom, which makes a sort order comparable in one check.
std::vector<int32_t> Order(EleDetailsCompListBoxData &list) {
    std::vector<int32_t> keys;
    for (int32_t i = 0; i < list.GetRowCount(); ++i)
        keys.push_back(list.GetRowKey(i));
    return keys;
}

// Direction and column only take effect with Resort, so they are set first. The column id is
// turned into its position, which is what SetSortColumn takes.
void SortBy(EleDetailsCompListBoxData &list, int32_t column, int32_t descending) {
    list.m_sortDescending = descending;
    list.SetSortColumn(list.GetColumnPosition(column));
    list.Resort();
}

TEST(EleDetailsCompListBoxDataTest, RowsShowTheirKindMarksAndSortByValueOrText) {
    CompApp app(nullptr);
    EleDetailsCompListBoxData list(app);
    ASSERT_EQ(list.DefineColumns(), 0);
    Selection control;
    // The control must be known before SetComponents, which passes the starting selection to it.
    list.SetListControl(&control);
    komData global = KomRow(9, u"beta", 3, 0, 0);
    // Variant key 0 is what makes the row global: it shows "y" in that column, while key 10 with
    // variant 100 shows nothing.
    global.komkavkeyi = 0;
    global.komplas = 1;
    global.komflgi = 6;
    komData internet = KomRow(10, u"Alpha", 1, 5, 0);
    // The two flags work in opposite directions: komifls 1 gives "y" for internet, but kompfls 1
    // empties the print column, and row 9 with its default there shows "y".
    internet.komifls = 1;
    internet.kompfls = 1;
    // Three values of komplas are covered: 1 shows "y" and the dot, 2 shows "n" and the ring, and
    // the untouched default of row 2 draws no mark.
    internet.komplas = 2;
    // For kind 1 the two links decide the text: 5 and 0 is a text with box, 5 and 7 a raw text, 0
    // and 0 a copy text.
    const ZTObjArr rows = Rows({internet, global, KomRow(100, u"ALPHA", 1, 5, 7), KomRow(2, u"gamma", 1, 0, 0)});
    LBArray2 templates;
    // Of the keys to select, 9 stands in row 1 and 55 in no row. The unknown key is passed over,
    // so only index 1 reaches the control.
    ASSERT_EQ(list.SetComponents(rows, templates, KeyList({9, 55}), 1), 0);
    EXPECT_EQ(control.selected, (std::vector<int32_t>{1}));

    // Key 77 belongs to no row: asking for its name gives an empty text.
    const struct {
        int32_t key, column;
        const char *text;
    } cells[] = {
        {10, EleDetailsCompListBoxData::kKind, "Text with box"},
        {100, EleDetailsCompListBoxData::kKind, "Raw text"},
        {2, EleDetailsCompListBoxData::kKind, "Copy text"},
        {9, EleDetailsCompListBoxData::kKind, "Asset"},
        {9, EleDetailsCompListBoxData::kGlobal, "y"},
        {10, EleDetailsCompListBoxData::kGlobal, ""},
        {9, EleDetailsCompListBoxData::kPlaced, "y"},
        {10, EleDetailsCompListBoxData::kPlaced, "n"},
        {9, EleDetailsCompListBoxData::kTranslation, "In translation"},
        {10, EleDetailsCompListBoxData::kTranslation, "No translation"},
        {10, EleDetailsCompListBoxData::kInternet, "y"},
        {10, EleDetailsCompListBoxData::kPrint, ""},
        {9, EleDetailsCompListBoxData::kPrint, "y"},
        {9, EleDetailsCompListBoxData::kPage, ""},
        {77, EleDetailsCompListBoxData::kName, ""},
    };
    for (const auto &c : cells)
        EXPECT_EQ(testsupport::Narrow(list.GetCellText(c.column, c.key)), c.text) << c.key << " " << c.column;

    const struct {
        int32_t key, column;
        const IxPrimitive *mark;
    } marks[] = {
        {9, EleDetailsCompListBoxData::kPlaced, list.Dot()},
        {10, EleDetailsCompListBoxData::kPlaced, list.Ring()},
        {2, EleDetailsCompListBoxData::kPlaced, nullptr},
        {9, EleDetailsCompListBoxData::kGlobal, list.Dot()},
        {10, EleDetailsCompListBoxData::kGlobal, list.Dash()},
        {10, EleDetailsCompListBoxData::kInternet, list.Dot()},
        {10, EleDetailsCompListBoxData::kPrint, list.Dash()},
        {9, EleDetailsCompListBoxData::kName, nullptr},
    };
    for (const auto &m : marks) {
        // GetLastMark tells the mark of the latest GetCellGraphic call, so the cell has to be
        // asked for first.
        const bool drawn = list.GetCellGraphic(m.column, m.key) != nullptr;
        EXPECT_EQ(drawn, m.mark != nullptr) << m.key << " " << m.column;
        EXPECT_EQ(list.GetLastMark(), m.mark) << m.key << " " << m.column;
    }

    // IDs by value, 9 before 10; the selection stays on its component.
    SortBy(list, EleDetailsCompListBoxData::kId, 0);
    // As texts, 10 and 100 would come before 2 and 9.
    EXPECT_EQ(Order(list), (std::vector<int32_t>{2, 9, 10, 100}));
    EXPECT_EQ(control.selected, (std::vector<int32_t>{1}));
    // Set means descending here as in the element list.
    SortBy(list, EleDetailsCompListBoxData::kId, 1);
    EXPECT_EQ(Order(list), (std::vector<int32_t>{100, 10, 9, 2}));
    // Turning the order moves component 9 from row 1 to row 2, and the selected index goes with
    // it.
    EXPECT_EQ(control.selected, (std::vector<int32_t>{2}));
    // Names without regard to case.
    SortBy(list, EleDetailsCompListBoxData::kName, 0);
    const std::vector<int32_t> byName = Order(list);
    // "Alpha" and "ALPHA" are equal without case, so the order of the first two rows is left open
    // and only beta and gamma behind them are checked.
    EXPECT_EQ(std::vector<int32_t>(byName.begin() + 2, byName.end()), (std::vector<int32_t>{9, 2}));
    ZTKeyArr selected;
    // The calls above give 0 on success; this one gives 1 here, with one key selected.
    EXPECT_EQ(list.GetSelectedKeys(selected), 1);
    ASSERT_EQ(selected.GetCount(), 1);
    // The key is still 9 after three sorts, though the row index changed on the way.
    EXPECT_EQ(selected.GetAt(0), 9);
}

// Needs a session of its own, because the edition is read from the database; the test above does
// without a factory.
class EleDetailsCompListDunkaTest : public demosession::DemoSession {};

TEST_F(EleDetailsCompListDunkaTest, TheDunkaEditionSortsNamesByTheirParts) {
    // The customer has to be in the table before the configuration is loaded below.
    Sql("UPDATE cnf SET cnfvalc = 'Dunka' WHERE cnfnamc = 'VESK' AND cnfsecc = 'Admin' AND cnftagc = 'Customer'");
    AddConfiguration("demo", demosession::BackEnd::Oracle);
    ASSERT_EQ(LoginWith("demo", "EDITOR", "Editor-Pass2"), 0) << log.All();
    CentralConfig central(factory);
    ASSERT_EQ(central.Load(), 0);
    // Makes sure the changed entry has taken effect; without it a wrong order below could not be
    // told from a wrong edition.
    ASSERT_EQ(central.IsCustomer(4), 1);
    CompApp app(factory);
    EleDetailsCompListBoxData list(app);
    ASSERT_EQ(list.DefineColumns(), 0);
    LBArray2 templates;
    ASSERT_EQ(list.SetComponents(Rows({KomRow(1, u"10-2", 2, 0, 0), KomRow(2, u"9-15", 2, 0, 0),
                                       KomRow(3, u"10-15", 2, 0, 0)}),
                                 templates, ZTKeyArr(), 1),
              0);
    SortBy(list, EleDetailsCompListBoxData::kName, 0);
    // By value, 9-15 comes before both names with 10, and 10-2 before 10-15. Plain text order
    // would give 3, 1, 2.
    EXPECT_EQ(Order(list), (std::vector<int32_t>{2, 1, 3}));
}

} // namespace comp_list_test
