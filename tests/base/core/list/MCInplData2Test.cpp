// The in-place editing grid model: editors per column and per cell, choices stored by key with
// their texts, the cells the host list box writes back, and sorting that knows numbers and dates.
#include "base/core/list/MCInplData2.h"

#include "base/core/container/LBArray2.h"
#include "base/core/list/EditFormat.h"
#include "base/core/list/_MCIColDesc2.h"
#include "base/core/object/ZTErrors.h"
#include "tests/base/core/list/RecordingListControl.h"
#include "tests/base/core/value/ZTDatumTestEnv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mc_inpl_data2_test {

using listtest::Arr;
using listtest::Keys;
using listtest::RecordingListControl;
using Log = std::vector<std::string>;

// The copy goes by the stored length and not by a terminator, and gives a type that compares
// directly with a u"" literal.
std::u16string Text(const ZTWString &text) {
    return std::u16string(text.GetText(), size_t(text.GetLength()));
}

// Choices 10 "a", 20 "b", 30 "c".
void Abc(LBArray2 &out) {
    // The keys 10, 20 and 30 differ from the indexes 0, 1 and 2, so a test notices when a key is
    // used where an index belongs.
    EXPECT_EQ(out.Add(ZTWString(u"a"), 10), 0);
    EXPECT_EQ(out.Add(ZTWString(u"b"), 20), 0);
    EXPECT_EQ(out.Add(ZTWString(u"c"), 30), 0);
}

// Columns 1 and 2, rows 100 and 200.
struct Fixture {
    // EXPECT is used because the ASSERT macros return from their function, which a constructor
    // does not allow. The control is attached last, so adding the columns and rows leaves no
    // entries in its log.
    Fixture() {
        EXPECT_EQ(model.AddColumnWithTitle(1, 1, ZTWString(u"One"), 40, -1, -1), 0);
        EXPECT_EQ(model.AddColumnWithTitle(2, 1, ZTWString(u"Two"), 40, -1, -1), 0);
        EXPECT_EQ(model.AddRow(100), 0);
        EXPECT_EQ(model.AddRow(200), 0);
        model.SetListControl(&control);
    }
    MCInplData2 model;
    RecordingListControl control;
};

TEST(MCInplData2Test, AChoiceIsStoredByTheKeyAtTheIndexWithItsText) {
    Fixture f;
    LBArray2 choices;
    Abc(choices);
    ASSERT_EQ(f.model.SetColumnEditor(1, MCInplData2::kChoiceList, 1, -1, nullptr, &choices, nullptr, nullptr), 0);
    EXPECT_EQ(f.model.HasEditableCells(), 1);

    // The index 2 picks the third choice: the cell stores its key 30 and shows its text c. Row 200
    // is the second row, hence the report for index 1.
    ASSERT_EQ(f.model.SetCellChoice(1, 200, 2), 0);
    EXPECT_EQ(f.model.GetCellChoiceKey(1, 200), 30);
    EXPECT_EQ(Text(f.model.GetCellText(1, 200)), u"c");
    EXPECT_EQ(f.control.Take(), (Log{"changed 1"}));
    // With three choices the valid indexes are 0 to 2. Both 3 and -1 return 0 like a success, but
    // they keep the old key and send no report.
    for (int32_t index : {3, -1}) {
        EXPECT_EQ(f.model.SetCellChoice(1, 200, index), 0);
        EXPECT_EQ(f.model.GetCellChoiceKey(1, 200), 30) << index;
    }
    EXPECT_EQ(f.control.Take(), (Log{}));
    EXPECT_EQ(f.model.SetCellChoice(2, 200, 0), 0) << "no choices on column 2";
    EXPECT_EQ(f.model.GetCellText(2, 200).GetLength(), 0);

    // The current choice: by key, else by text, else none.
    LBArray2 shown;
    // The 9 is no possible answer here, so the 2 read below must come from the call.
    int32_t current = 9;
    ASSERT_EQ(f.model.GetCellChoices(1, 200, shown, current), 0);
    EXPECT_EQ(shown.GetCount(), 3);
    EXPECT_EQ(current, 2);
    ASSERT_EQ(f.model.StoreCellText(1, 100, ZTWString(u"b")), 0);
    ASSERT_EQ(f.model.GetCellChoices(1, 100, shown, current), 0);
    EXPECT_EQ(current, 1) << "choice key -9999 is no choice; the text is the second";
    // The key 77 belongs to none of the choices. It takes the place of the text b stored before,
    // so neither key nor text finds a current choice and the index becomes -1.
    ASSERT_EQ(f.model.StoreCellChoice(1, 100, 77), 0);
    EXPECT_EQ(f.model.GetCellText(1, 100).GetLength(), 0) << "a key without choice has no text";
    ASSERT_EQ(f.model.GetCellChoices(1, 100, shown, current), 0);
    EXPECT_EQ(current, -1);
    ASSERT_EQ(f.model.GetCellChoices(2, 100, shown, current), 0);
    EXPECT_EQ(shown.GetCount(), 0);
    EXPECT_EQ(current, -1);
}

TEST(MCInplData2Test, ACellEditorOverridesTheKindWhileEmptyFieldsFallBackToTheColumn) {
    Fixture f;
    EXPECT_EQ(Text(f.model.GetButtonText(1, 100)), u"...");
    int32_t flags = 0, limit = 0;
    // A column without an editor answers kind 0, flags 1 and limit -1. Although the flags are 1,
    // the model does not count it as having editable cells.
    EXPECT_EQ(f.model.GetCellEditor(1, 100, flags, limit), 0);
    EXPECT_EQ(flags, 1);
    EXPECT_EQ(limit, -1);
    EXPECT_EQ(f.model.HasEditableCells(), 0);

    EditFormat format;
    format.text = ZTString("%.2f");
    format.value = 3;
    // The column's flags are 0, so its cells are read-only unless a cell brings its own editor.
    // Row 200 gets one with flags 1 and becomes editable, while row 100 stays as it was.
    ASSERT_EQ(f.model.SetColumnEditor(1, MCInplData2::kButton, 0, 12, u"Pick", nullptr, nullptr, &format), 0);
    ASSERT_EQ(f.model.SetCellEditor(1, 200, MCInplData2::kTextField, 1, 40, nullptr, nullptr, nullptr, nullptr), 0);
    // A cell editor needs an existing row; for the unknown key 999 the call fails.
    EXPECT_EQ(f.model.SetCellEditor(1, 999, 1, 1, -1, nullptr, nullptr, nullptr, nullptr), ZTErr::ERR_SUBSYS);

    EXPECT_EQ(f.model.GetCellEditor(1, 100, flags, limit), MCInplData2::kButton);
    EXPECT_EQ(flags, 0);
    EXPECT_EQ(limit, 12);
    EXPECT_EQ(f.model.IsCellEditable(1, 100), 0);
    EXPECT_EQ(f.model.GetCellEditor(1, 200, flags, limit), MCInplData2::kTextField);
    EXPECT_EQ(limit, 40);
    EXPECT_EQ(f.model.IsCellEditable(1, 200), 1);
    EXPECT_EQ(Text(f.model.GetButtonText(1, 200)), u"Pick") << "the cell's empty button text";
    // The cell's editor was set without a format, so the lookup goes on to the column and finds
    // the value 3. Kind, flags and limit came from the cell itself.
    ASSERT_NE(f.model.GetCellFormat(1, 200), nullptr);
    EXPECT_EQ(f.model.GetCellFormat(1, 200)->value, 3);
    EXPECT_EQ(f.model.GetCellFormat(2, 200), nullptr);
    ASSERT_NE(f.model.GetCellDescription(1, 200), nullptr);
    // The description of a cell exists only where the cell got its own editor. Row 100 answers
    // null although its column has one, so callers must check before using it.
    EXPECT_EQ(f.model.GetCellDescription(1, 100), nullptr);

    // Setting the editor again replaces every field; null choices and format remove them.
    LBArray2 choices;
    Abc(choices);
    ASSERT_EQ(f.model.SetColumnEditor(1, MCInplData2::kChoiceList, 1, -1, nullptr, &choices, nullptr, nullptr), 0);
    EXPECT_EQ(f.model.GetCellFormat(1, 100), nullptr);
    // The new column editor was given no button text, so Pick is gone and the built-in dots are
    // back.
    EXPECT_EQ(Text(f.model.GetButtonText(1, 100)), u"...");
    ASSERT_EQ(f.model.SetColumnEditor(1, MCInplData2::kChoiceList, 1, -1, nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_FALSE(f.model.GetColumnDescription(1)->HasChoices());
}

TEST(MCInplData2Test, RowsOwnTheirCellsAndTheHostWritesBackThroughTheModel) {
    Fixture f;
    // A duplicate key is refused with an error and the row count stays at 2.
    EXPECT_EQ(f.model.AddRow(100), ZTErr::HSH_DUPKEY);
    EXPECT_EQ(f.model.GetRowCount(), 2);
    ASSERT_EQ(f.model.SetCellText(2, 100, ZTWString(u"1")), 0);
    ASSERT_EQ(f.model.SetCellCheck(2, 200, 0), 0);
    EXPECT_EQ(Text(f.model.GetCellText(2, 100)), u"1");
    // The control hears row indexes, not keys: row 100 is index 0 and row 200 is index 1. Text and
    // check changes are reported in the same way.
    EXPECT_EQ(f.control.Take(), (Log{"changed 0", "changed 1"}));
    EXPECT_EQ(f.model.StoreCellText(1, 999, ZTWString(u"x")), ZTErr::ERR_SUBSYS);
    EXPECT_EQ(f.model.GetCellText(1, 999).GetLength(), 0);

    // The same key is removed and added again to show that its cells do not outlive the row; the 1
    // stored above must not come back.
    ASSERT_EQ(f.model.RemoveRow(100), 0);
    ASSERT_EQ(f.model.AddRow(100), 0);
    EXPECT_EQ(f.model.GetCellText(2, 100).GetLength(), 0) << "the old cells went with the row";
    ASSERT_EQ(f.model.RemoveRows(Arr({100, 200})), 0);
    EXPECT_EQ(f.model.GetRowCount(), 0);
    // Removing several rows drops their cell storage too, so a later write to the key 200 fails
    // until the row is added again.
    EXPECT_EQ(f.model.StoreCellText(2, 200, ZTWString(u"x")), ZTErr::ERR_SUBSYS);
    ASSERT_EQ(f.model.AddRow(200), 0);
    ASSERT_EQ(f.model.StoreCellText(2, 200, ZTWString(u"x")), 0);
    f.model.ClearAllRows();
    EXPECT_EQ(f.model.GetRowCount(), 0);
    // This is the check that clearing works. If the row's data had stayed, adding the key again
    // would be refused as a duplicate, as at the start of this test.
    ASSERT_EQ(f.model.AddRow(200), 0) << "no row data is left behind";
}

// The rows' texts in column 1 after sorting.
std::vector<std::u16string> Sorted(int32_t kind, const std::vector<std::u16string> &texts, int32_t descending = 0,
                                   int32_t sortable = 1) {
    // The model has a single column and no sort position is set, so sorting falls to that column.
    // The editor kind given for it decides how the texts are compared.
    MCInplData2 model;
    EXPECT_EQ(model.AddColumnWithTitle(1, 1, ZTWString(u"A"), 40, -1, -1), 0);
    EXPECT_EQ(model.SetColumnEditor(1, kind, 1, -1, nullptr, nullptr, nullptr, nullptr), 0);
    for (size_t i = 0; i < texts.size(); ++i) {
        // Row keys run from 1 in the order of the input, which makes the unsorted order equal to
        // the input order.
        EXPECT_EQ(model.AddRow(int32_t(i + 1)), 0);
        EXPECT_EQ(model.StoreCellText(1, int32_t(i + 1), ZTWString(texts[i].c_str())), 0);
    }
    // Resort reads both settings, so they are set before the call. With sortable at 0 it leaves
    // the rows as they were added.
    model.m_sortable = sortable;
    model.m_sortDescending = descending;
    model.Resort();
    std::vector<std::u16string> out;
    // The rows are read by display position and translated to their keys, because after sorting
    // the keys no longer follow the positions.
    for (int32_t i = 0; i < model.GetRowCount(); ++i)
        out.push_back(Text(model.GetCellText(1, model.GetRowKey(i))));
    return out;
}

TEST(MCInplData2Test, SortingComparesNumbersAndDatesByValueAndOtherwiseByText) {
    datumtest::DatumEnv env;
    using Texts = std::vector<std::u16string>;
    struct Case {
        int32_t kind;
        Texts in, out;
        int32_t descending = 0;
        int32_t sortable = 1;
    };
    // The inputs are chosen so that text order would give another result. By value 9 comes before
    // 10 and 100, but as text the order is 10, 100, 9, which is what the text field case expects.
    // Likewise 9.12.2023 would come last as text but lies between the other two dates.
    const Case cases[] = {
        {MCInplData2::kCheckBox, {u"10", u"9", u"100"}, {u"9", u"10", u"100"}},
        {MCInplData2::kNumberShowOnly, {u"10", u"9", u"100"}, {u"100", u"10", u"9"}, 1},
        {MCInplData2::kChoiceList, {u"2.5", u"-1", u"10"}, {u"-1", u"2.5", u"10"}},
        {MCInplData2::kTextField, {u"10", u"9", u"100"}, {u"10", u"100", u"9"}},
        {MCInplData2::kDateField,
         {u"15.01.2024", u"02.03.2023", u"9.12.2023"},
         {u"02.03.2023", u"9.12.2023", u"15.01.2024"}},
        {MCInplData2::kButton, {u"15.01.2024", u"02.03.2023"}, {u"02.03.2023", u"15.01.2024"}},
        {MCInplData2::kCheckBox, {u"10", u"9", u"100"}, {u"10", u"9", u"100"}, 0, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Sorted(c.kind, c.in, c.descending, c.sortable), c.out) << c.kind << " " << c.sortable;
}

TEST(MCInplData2Test, APairThatDoesNotReadAsDatesOrNumbersOrOfDifferentKindsComparesByText) {
    datumtest::DatumEnv env;
    Fixture f;
    ASSERT_EQ(f.model.SetColumnEditor(1, MCInplData2::kDateField, 1, -1, nullptr, nullptr, nullptr, nullptr), 0);
    ASSERT_EQ(f.model.AddRow(300), 0);
    ASSERT_EQ(f.model.StoreCellText(1, 100, ZTWString(u"9.12.2023")), 0);
    ASSERT_EQ(f.model.StoreCellText(1, 200, ZTWString(u"10.01.2024")), 0);
    ASSERT_EQ(f.model.StoreCellText(1, 300, ZTWString(u"soon")), 0);
    // The ninth of December 2023 is earlier than the tenth of January 2024, so the result is
    // negative. As text it would be positive, because 9 sorts after 1.
    EXPECT_LT(f.model.CompareRows(1, 100, 200), 0) << "as dates";
    // One text that is no date is enough to compare the pair as text, so the expected value is
    // taken from the text comparison itself.
    EXPECT_EQ(f.model.CompareRows(1, 300, 100), ZTWString(u"soon").Compare(ZTWString(u"9.12.2023")));
    // The cell editor changes the kind for row 200 only. The texts are the same as in the first
    // comparison, but the sign turns round because the pair is now compared as text.
    ASSERT_EQ(f.model.SetCellEditor(1, 200, MCInplData2::kCheckBox, 1, -1, nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_GT(f.model.CompareRows(1, 100, 200), 0) << "kinds differ: as text";
    EXPECT_EQ(f.model.CompareRows(2, 100, 200), 0) << "two empty cells";
}

TEST(MCInplData2Test, WithoutASortPositionTheFirstSortableColumnDecides) {
    MCInplData2 model;
    ASSERT_EQ(model.AddColumnWithTitle(1, 1 | MCDataBas2::kColumnNotSortable, ZTWString(u"A"), 40, -1, -1), 0);
    ASSERT_EQ(model.AddColumnWithTitle(2, 1, ZTWString(u"B"), 40, -1, -1), 0);
    for (int32_t key : {1, 2, 3}) {
        ASSERT_EQ(model.AddRow(key), 0);
        // The two columns hold opposite evidence: column 1 would give the order 1, 2, 3, while x,
        // y, z in column 2 gives 2, 3, 1. The result shows which column was used.
        ASSERT_EQ(model.StoreCellText(1, key, ZTWString(key == 1 ? u"a" : key == 2 ? u"b" : u"c")), 0);
        ASSERT_EQ(model.StoreCellText(2, key, ZTWString(key == 1 ? u"z" : key == 2 ? u"x" : u"y")), 0);
    }
    model.m_sortable = 1;
    model.Resort();
    ZTKeyArr rows;
    ASSERT_EQ(model.GetAllRowKeys(rows), 0);
    EXPECT_EQ(Keys(rows), (std::vector<int32_t>{2, 3, 1}));
    // A position set directly is used even though the column there is marked as not sortable; the
    // mark only matters while the model picks the column itself.
    model.m_sortColumn = 0;
    model.Resort();
    ASSERT_EQ(model.GetAllRowKeys(rows), 0);
    EXPECT_EQ(Keys(rows), (std::vector<int32_t>{1, 2, 3}));
}

} // namespace mc_inpl_data2_test
