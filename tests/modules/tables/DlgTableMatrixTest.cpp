// The table matrix dialog in the headless host: a direct table drawn up from nothing, the
// properties of criteria and fields, the name check, and the split position kept in the INI.
#include "app/ui/UiIniConfig.h"
#include "base/core/misc/ConfigW.h"
#include "host/ui/dialogs/InUIConfig.h"
#include "base/core/list/MCDataBas2.h"
#include "base/core/misc/ZTDiscard.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxPopup.h"
#include "modules/tables/DlgTableMatrix.h"
#include "modules/tables/TabMatController3.h"
#include "tests/app/ui/SelectionUser.h"
#include "tests/modules/tables/MatrixTestData.h"
#include "tests/modules/tables/TableDialogHost.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace dlg_table_matrix_test {

using namespace tabledialoghost;
using namespace matrixtestdata;
using hostsim::user::Choose;
using hostsim::user::Click;
using hostsim::user::ShownText;
using hostsim::user::Type;
using D = DlgTableMatrix;

// The first column's texts of a list box, as its model gives them.
std::vector<std::u16string> Rows(IxWindow &window, int32_t id) {
    std::vector<std::u16string> texts;
    MCDataBas2 *model = ControlOf<IxListBox>(window, id)->GetListData();
    // A list box without a model gives an empty vector instead of a crash. Rows are addressed by
    // key, not by position, so the index is translated first.
    for (int32_t i = 0; model && i < model->GetRowCount(); ++i) {
        const ZTWString text = model->GetCellText(model->GetColumnIdAt(0), model->GetRowKey(i));
        // Built from pointer and length, so the copy does not depend on a terminating zero.
        texts.emplace_back(text.GetText(), static_cast<size_t>(text.GetLength()));
    }
    return texts;
}

// Gives each test its own INI file in a temporary folder, so a split position saved by one test
// cannot reach another. The order of the members matters, since they are destroyed from the last
// to the first: the slot goes before the settings, the settings before the INI object they refer
// to, and the folder after the INI object.
struct TableMatrixDialogTest : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(folder.Ok());
        ini = std::make_unique<ConfigW>((folder.Path() + "/ZI6.ini").c_str());
        settings = std::make_unique<UiIniConfig>(*ini);
        // Only the raw pointer is handed out; the fixture stays the owner. TearDown has to take it
        // back, because it runs before the members are destroyed and the hook would otherwise
        // point at a dead object.
        uitesthooks::SettingsInUse() = settings.get();
        ASSERT_EQ(others.Add(ZTWString(u"Taken"), 17), 0);
    }
    void TearDown() override { uitesthooks::SettingsInUse() = nullptr; }
    void Remember(const char *value) {
        // The section is a state of the INI object and applies to the calls after it, so it is set
        // before each access. SetString reports success with a value other than 0, the reverse of
        // the many calls here that return 0.
        ini->m_section = ZTString("DlgTableMatrix");
        ASSERT_NE(ini->SetString("HorSplitterY", value), 0);
    }
    std::string Remembered() {
        ini->m_section = ZTString("DlgTableMatrix");
        ZTString value;
        // The empty default makes an entry that was not written come back as "", which differs
        // from the expected positions.
        ini->GetString("HorSplitterY", value, "");
        return value.GetText();
    }
    void CopyOthers(D &dialog) {
        // An ASSERT in a helper leaves only the helper, not the test that called it; the failure
        // is still recorded. The keys are copied along with the names.
        for (int32_t i = 0; i < others.GetCount(); ++i)
            ASSERT_EQ(dialog.OtherNames.Add(*others.GetTextAt(i), others.GetKeyAt(i)), 0);
    }

    TableDialogHost host;
    testsupport::TempFolder folder{"vesk-table-matrix-dialog"};
    std::unique_ptr<ConfigW> ini;
    std::unique_ptr<UiIniConfig> settings;
    testsupport::ScopedSlot<InUIConfigHook> settingsSlot{InUIConfigSlot, &uitesthooks::Settings};
    LabelledData data;
    LBArray2 others;
};

// Criterion 1 of an empty matrix is added, the price moved into the body, the switch turned on:
// each edit refits and the counts follow the builder.
TEST_F(TableMatrixDialogTest, ADirectTableIsDrawnUpFromNothing) {
    TableMatrix3 matrix;
    // The -1 is overwritten with 0 by the constructor, as the check before DoModal shows. A dialog
    // that is cancelled therefore leaves 0 behind, and OK turns it into 1.
    int32_t result = -1;
    ZTWString name(u"Direct");
    D dialog(&data, &matrix, &result, 0, 0, ZTWString(), &name, 0);
    CopyOthers(dialog);
    EXPECT_EQ(result, 0);
    bool verticalAtStart = false, subTableAtStart = true, okAtStart = true, extraRowsAtStart = true,
         newLineAtStart = true, propertiesAtStart = false;
    std::u16string rowsAfterCriterion, rowsAfterBody, columnsAfterCriterion, columnsAfterBody, chosenAtStart;
    std::vector<std::u16string> available;
    bool okAfterBody = false;
    size_t previewRows = 0;
    std::vector<bool> okByName;
    std::vector<int32_t> buttonTags;
    host.Step([&](IWindow *window) {
        selectionuser::Screen screen(
            window, {view_table_matrix::kTree, view_table_matrix::kAvailable, view_table_matrix::kPreview});
        verticalAtStart = Checked(window, view_table_matrix::kVertical);
        subTableAtStart = Enabled(window, view_table_matrix::kSubTable);
        extraRowsAtStart = Enabled(window, view_table_matrix::kExtraRows);
        newLineAtStart = Shown(window, view_table_matrix::kNewLine);
        propertiesAtStart = Shown(window, view_table_matrix::kCriterion) && Shown(window, view_table_matrix::kApply);
        okAtStart = Enabled(window, kOkButton);
        for (const int32_t id : {kOkButton, kCancelButton}) {
            // A missing button is recorded as -1, so it fails the comparison with the tag 10
            // instead of being dereferenced.
            const IxControl *button = ControlOf<IxControl>(dialog, id);
            buttonTags.push_back(button ? button->GetTag() : -1);
        }
        // The popup gives only an index. It is checked against the entries before use, so that no
        // selection ends up as an empty text and a readable failure.
        const int32_t chosen = ControlOf<IxPopup>(dialog, view_table_matrix::kCriterion)->GetSelectedIndex();
        const std::vector<std::u16string> choices = Entries(window, view_table_matrix::kCriterion);
        chosenAtStart = chosen >= 0 && chosen < static_cast<int32_t>(choices.size()) ? choices[size_t(chosen)] : u"";
        // Nothing is chosen before this click: the popup already proposes "group", and applying it
        // makes that the first criterion. A node for the next new criterion then follows it, which
        // puts the body node at row 2.
        Click(window, view_table_matrix::kApply);
        rowsAfterCriterion = ShownText(window, view_table_matrix::kRows);
        columnsAfterCriterion = ShownText(window, view_table_matrix::kColumns);
        // The body node is the last root node.
        screen.ClickNode(view_table_matrix::kTree, 2);
        available = Rows(dialog, view_table_matrix::kAvailable);
        // The row is looked up by its text, so the test does not depend on the order of the
        // fields. The loop runs over the copy taken before the add, so changes to the list box do
        // not disturb it.
        for (size_t i = 0; i < available.size(); ++i)
            if (available[i] == u"price list") {
                screen.ClickRow(view_table_matrix::kAvailable, static_cast<int32_t>(i));
                Click(window, view_table_matrix::kAdd);
            }
        rowsAfterBody = ShownText(window, view_table_matrix::kRows);
        columnsAfterBody = ShownText(window, view_table_matrix::kColumns);
        previewRows = Rows(dialog, view_table_matrix::kPreview).size();
        okAfterBody = Enabled(window, kOkButton);
        Click(window, view_table_matrix::kAutoUpdate);
        // A name in OtherNames and an empty name both lock OK, and a free name opens it again. The
        // free name has to come last, since the click on OK below needs the button enabled.
        for (const char16_t *typed : {u"Taken", u"", u"Direct"}) {
            Type(window, view_table_matrix::kName, typed);
            okByName.push_back(Enabled(window, kOkButton));
        }
        Click(window, kOkButton);
    });
    ASSERT_EQ(dialog.DoModal(), 0);
    EXPECT_TRUE(verticalAtStart);
    EXPECT_FALSE(subTableAtStart);
    EXPECT_TRUE(extraRowsAtStart);
    EXPECT_FALSE(newLineAtStart);
    EXPECT_TRUE(propertiesAtStart);
    EXPECT_FALSE(okAtStart); // nothing usable yet
    EXPECT_EQ(buttonTags, (std::vector<int32_t>{10, 10})) << "OK and Cancel carry the dialog buttons' tag";
    EXPECT_EQ(chosenAtStart, u"group");
    EXPECT_EQ(rowsAfterCriterion, u"3");
    EXPECT_FALSE(available.empty());
    // One row per group, the group's prices listed beside it.
    EXPECT_EQ(rowsAfterBody, u"3");
    // The body's columns: none before the price list came in.
    EXPECT_EQ(columnsAfterCriterion, u"0");
    // The column count goes from 0 to 1 with the price list while the rows stay at 3: the prices
    // of a group share its row instead of adding new ones.
    EXPECT_EQ(columnsAfterBody, u"1");
    EXPECT_EQ(previewRows, 3u);
    EXPECT_TRUE(okAfterBody);
    EXPECT_EQ(okByName, (std::vector<bool>{false, false, true}));

    EXPECT_EQ(result, 1);
    // The count is asserted before the first criterion is read, so a wrong count ends the test
    // before that access. The same goes for the body below.
    ASSERT_EQ(matrix.GetCriterionCount(), 1);
    EXPECT_EQ(matrix.GetCriterionField(0), 1);
    ASSERT_EQ(matrix.GetBodyFieldCount(), 1);
    // The price list is the list form of field 3, not field 3 itself, so the expected id is
    // derived with ListFieldOf.
    EXPECT_EQ(matrix.GetBodyField(0), ListFieldOf(3));
    EXPECT_EQ(matrix.AutoUpdate, 1);
    EXPECT_EQ(testsupport::Narrow(name), "Direct");
}

TEST_F(TableMatrixDialogTest, PropertiesFollowTheSelectionAndNoneRemovesTheCriteriaFromThere) {
    TableMatrix3 matrix;
    TwoCriteria(matrix);
    int32_t result = -1;
    // Passing no name pointer is what hides the name edit; the test before this one passes a name
    // and types into it. The matrix is edited in the controller, as the last checks show.
    D dialog(&data, &matrix, &result, 0, 0, ZTWString(), nullptr, 0);
    bool nameShown = true, behindAfterRepeat = true, repeatAfterBehind = true, subTableAtTwo = false;
    bool newLineAtBody = false, newLineAtCriterionField = true, sortShownAtBody = false, newLineStored = false;
    uint32_t flagsAfterBoth = 0;
    int32_t sortOfFirst = 0;
    std::u16string chosenAtNew;
    std::vector<bool> checkedAtNew;
    bool applyAtNew = true;
    uint16_t criteriaAfterNone = 0;
    host.Step([&](IWindow *window) {
        selectionuser::Screen screen(
            window, {view_table_matrix::kTree, view_table_matrix::kAvailable, view_table_matrix::kPreview});
        nameShown = Shown(window, view_table_matrix::kName);
        // Criterion 1's sort, chosen in its popup, goes into the criterion.
        const std::vector<std::u16string> sorts = Entries(window, view_table_matrix::kSort);
        // The sort is picked by its text. "group descending" has to arrive in the criterion as -1:
        // the group is field 1, and the minus sign stands for descending.
        for (size_t i = 0; i < sorts.size(); ++i)
            if (sorts[i] == u"group descending")
                Choose(window, view_table_matrix::kSort, static_cast<int32_t>(i));
        sortOfFirst = dialog.GetController()->GetMatrix().GetCriterion(0).SortKey;
        // Repeat and Behind exclude each other. Each is clicked once and the other one read
        // afterwards, so both directions of the rule are covered; the flags gathered from the
        // controls must then hold Behind alone.
        Click(window, view_table_matrix::kRepeat);
        behindAfterRepeat = Checked(window, view_table_matrix::kBehind);
        Click(window, view_table_matrix::kBehind);
        repeatAfterBehind = Checked(window, view_table_matrix::kRepeat);
        flagsAfterBoth = dialog.FlagsFromControls();
        // The new criterion after two: "<none>" chosen, only "Show" checked.
        screen.ClickNode(view_table_matrix::kTree, 2);
        const int32_t chosen = ControlOf<IxPopup>(dialog, view_table_matrix::kCriterion)->GetSelectedIndex();
        const std::vector<std::u16string> offered = Entries(window, view_table_matrix::kCriterion);
        chosenAtNew = chosen >= 0 && chosen < static_cast<int32_t>(offered.size()) ? offered[size_t(chosen)] : u"";
        // The order of this list is the order of the expected vector, where the single true in
        // fourth place is "Show".
        for (WidgetID id : {view_table_matrix::kVertical, view_table_matrix::kExtraRows, view_table_matrix::kSubTable,
                            view_table_matrix::kShow, view_table_matrix::kRepeat, view_table_matrix::kBehind})
            checkedAtNew.push_back(Checked(window, id));
        applyAtNew = Enabled(window, view_table_matrix::kApply);
        screen.ClickNode(view_table_matrix::kTree, 0);
        // Criterion 2 and its fields; then the body's price.
        screen.ClickExpander(view_table_matrix::kTree, 1);
        subTableAtTwo = Enabled(window, view_table_matrix::kSubTable);
        screen.ClickNode(view_table_matrix::kTree, 2); // size, criterion 2's field
        newLineAtCriterionField = Shown(window, view_table_matrix::kNewLine);
        // Rows are counted as they are visible. Collapsed, the body is row 3; opening criterion 2
        // has put two rows in between, so the new criterion is at 4 and the body at 5. Opening the
        // body then puts the price at 6. Leaving out one of the expander clicks would shift the
        // later rows.
        screen.ClickExpander(view_table_matrix::kTree, 5); // the body node below the new criterion
        screen.ClickNode(view_table_matrix::kTree, 6);     // price
        newLineAtBody = Shown(window, view_table_matrix::kNewLine);
        Click(window, view_table_matrix::kNewLine);
        int32_t sortKey = 0;
        uint32_t flags = 0;
        // The box being checked would not prove that anything was stored, so the flag is read back
        // from the controller for the selected field.
        newLineStored =
            dialog.GetController()->GetSelectedFieldSort(sortKey, flags) == 1 && (flags & _FieldEntry3::NewLine) != 0;
        sortShownAtBody = Shown(window, view_table_matrix::kSort);
        // "<none>" at criterion 2 removes it.
        screen.ClickNode(view_table_matrix::kTree, 1);
        const std::vector<std::u16string> choices = Entries(window, view_table_matrix::kCriterion);
        for (size_t i = 0; i < choices.size(); ++i)
            if (choices[i] == u"<none>")
                Choose(window, view_table_matrix::kCriterion, static_cast<int32_t>(i));
        Click(window, view_table_matrix::kApply);
        // Read before Cancel, while the controller still holds the edited matrix: one criterion is
        // left there, while the caller's matrix keeps its two.
        criteriaAfterNone = dialog.GetController()->GetMatrix().GetCriterionCount();
        Click(window, kCancelButton);
    });
    ASSERT_EQ(dialog.DoModal(), 0);
    EXPECT_FALSE(nameShown);
    EXPECT_EQ(sortOfFirst, -1);
    EXPECT_EQ(chosenAtNew, u"<none>");
    EXPECT_EQ(checkedAtNew, (std::vector<bool>{false, false, false, true, false, false}));
    EXPECT_FALSE(applyAtNew);
    EXPECT_FALSE(behindAfterRepeat);
    EXPECT_FALSE(repeatAfterBehind);
    // Only the two bits in question are compared; the other flags of the criterion do not matter
    // here.
    EXPECT_EQ(flagsAfterBoth & (_FieldEntry3::Repeat | _FieldEntry3::Behind), _FieldEntry3::Behind);
    EXPECT_TRUE(subTableAtTwo);
    EXPECT_FALSE(newLineAtCriterionField);
    EXPECT_TRUE(newLineAtBody);
    EXPECT_TRUE(newLineStored);
    // A plain body field has no sort of its own to offer: the sort label and popup go.
    EXPECT_FALSE(sortShownAtBody);
    EXPECT_EQ(criteriaAfterNone, 1);
    // Cancel leaves the caller's matrix.
    EXPECT_EQ(result, 0);
    EXPECT_EQ(matrix.GetCriterionCount(), 2);
}

// The user clicks a node of the tree and a row of the available fields where the dialog draws
// them; a label the tree does not show is the test's fault and changes no selection.
TEST_F(TableMatrixDialogTest, NodesAndRowsAreClickedWhereTheyAreDrawn) {
    TableMatrix3 matrix;
    TwoCriteria(matrix);
    int32_t result = 0;
    D dialog(&data, &matrix, &result, 0, 0, ZTWString(), nullptr, 0);
    std::vector<std::u16string> tree, available;
    // The -1 cannot be mistaken for a real answer, since the body is group 0 and its node position
    // 0.
    int32_t group = -1, position = -1, groupAfterMiss = -1, positionAfterMiss = -1;
    bool missed = true;
    std::vector<std::string> faults;
    std::vector<int32_t> body;
    host.Step([&](IWindow *window) {
        selectionuser::Screen screen(
            window, {view_table_matrix::kTree, view_table_matrix::kAvailable, view_table_matrix::kPreview});
        tree = hostsim::user::DrawnTexts(window, view_table_matrix::kTree);
        EXPECT_TRUE(hostsim::user::ClickDrawnText(window, view_table_matrix::kTree, u"dependent fields"));
        ZTDiscard(dialog.GetController()->GetSelection(group, position), "read below");
        available = hostsim::user::DrawnTexts(window, view_table_matrix::kAvailable);
        EXPECT_TRUE(hostsim::user::ClickDrawnText(window, view_table_matrix::kAvailable, u"group"));
        Click(window, view_table_matrix::kAdd);
        // Taken after the add, so the fields copied below already include the new one.
        const TableMatrix3 &edited = dialog.GetController()->GetMatrix();
        for (uint16_t i = 0; i < edited.GetBodyFieldCount(); ++i)
            body.push_back(edited.GetBodyField(i));
        // Announced before the miss on purpose: the click on an unknown label reports a fault, and
        // it is collected right after so that it can be examined instead of counting against the
        // test.
        host.host.ExpectFaults();
        missed = hostsim::user::ClickDrawnText(window, view_table_matrix::kTree, u"Criterion 9");
        faults = host.host.TakeFaults();
        ZTDiscard(dialog.GetController()->GetSelection(groupAfterMiss, positionAfterMiss), "read below");
        Click(window, kCancelButton);
    });
    ASSERT_EQ(dialog.DoModal(), 0);
    EXPECT_EQ(tree, (std::vector<std::u16string>{u"Criterion 1(group)", u"Criterion 2(size)", u"Criterion 3(<none>)",
                                                 u"dependent fields"}));
    EXPECT_EQ(group, 0);
    EXPECT_EQ(position, 0);
    // The rows, then the column's title.
    EXPECT_EQ(available, (std::vector<std::u16string>{u"empty field", u"group", u"Available fields"}));
    // The clicked field goes first into the body, before the price.
    EXPECT_EQ(body, (std::vector<int32_t>{1, 3}));
    EXPECT_FALSE(missed);
    ASSERT_EQ(faults.size(), 1u);
    // The message names what the tree does show, with the labels joined by " | ", so a mistyped
    // label can be found from the failure text.
    EXPECT_NE(faults[0].find("it shows Criterion 1(group) | Criterion 2(size)"), std::string::npos) << faults[0];
    // Still the group's new field, which the add selected.
    EXPECT_EQ(groupAfterMiss, 0);
    EXPECT_EQ(positionAfterMiss, 1);
}

TEST_F(TableMatrixDialogTest, TheSplitPositionIsKeptFromItsLowestLimitOn) {
    // The preview starts 8 below the split: 315 gives 323 and 400 gives 408. A value under 315 is
    // not raised to that limit but replaced by the default, so 314 gives the same 328 and the same
    // saved 320 as no entry at all.
    struct Case {
        const char *stored;
        int32_t previewTop;
        const char *saved;
    } cases[] = {{"", 328, "320"}, {"314", 328, "320"}, {"315", 323, "315"}, {"400", 408, "400"}};
    for (const Case &c : cases) {
        // The INI lives through the whole loop and each dialog writes to it. The case without an
        // entry must therefore stay first; after another case it would find the position saved
        // there.
        if (*c.stored)
            Remember(c.stored);
        TableMatrix3 matrix;
        TwoCriteria(matrix);
        int32_t result = 0;
        D dialog(&data, &matrix, &result, 0, 0, ZTWString(), nullptr, 0);
        PMRect preview, tree;
        host.Step([&](IWindow *window) {
            preview = dialoghost::Widget(window, view_table_matrix::kPreview)->GetFrame();
            tree = dialoghost::Widget(window, view_table_matrix::kTree)->GetFrame();
            // Even Cancel saves the split position, which is what the last check of each round
            // reads back.
            Click(window, kCancelButton);
        });
        ASSERT_EQ(dialog.DoModal(), 0);
        EXPECT_EQ(static_cast<int32_t>(preview.Top()), c.previewTop) << c.stored;
        // The lower edge stays at 475, so the split trades height between the parts: at 408 the
        // preview has 67 left, where the default leaves 147. The tree's lower edge moves by the
        // same amount as the split, for example to 215 at 315 and to 300 at 400.
        EXPECT_EQ(static_cast<int32_t>(preview.Bottom()), 475) << c.stored;
        EXPECT_EQ(static_cast<int32_t>(tree.Bottom()), 220 + c.previewTop - 328) << c.stored;
        EXPECT_EQ(Remembered(), c.saved) << c.stored;
    }
}

TEST_F(TableMatrixDialogTest, ReadOnlyKeepsTheTreeAndCriteriaButOkStillCopies) {
    TableMatrix3 matrix;
    TwoCriteria(matrix);
    int32_t result = -1;
    // The last argument, 1, makes the dialog read-only. The other tests pass 0.
    D dialog(&data, &matrix, &result, 0, 0, ZTWString(), nullptr, 1);
    std::vector<bool> locked, usable;
    host.Step([&](IWindow *window) {
        // Eleven controls, matched by the eleven false values expected below; a control added here
        // needs the number there changed too.
        for (WidgetID id : {view_table_matrix::kAdd, view_table_matrix::kRemove, view_table_matrix::kUp,
                            view_table_matrix::kDown, view_table_matrix::kAvailable, view_table_matrix::kCriterion,
                            view_table_matrix::kVertical, view_table_matrix::kRepeat, view_table_matrix::kBehind,
                            view_table_matrix::kShow, view_table_matrix::kApply})
            locked.push_back(Enabled(window, id));
        for (WidgetID id : {view_table_matrix::kAutoUpdate, kOkButton})
            usable.push_back(Enabled(window, id));
        // The automatic update remains open to the user, and its change gives OK something to
        // copy: the 1 found in the caller's matrix afterwards shows that the copy took place.
        Click(window, view_table_matrix::kAutoUpdate);
        Click(window, kOkButton);
    });
    ASSERT_EQ(dialog.DoModal(), 0);
    EXPECT_EQ(locked, std::vector<bool>(11, false));
    EXPECT_EQ(usable, (std::vector<bool>{true, true}));
    EXPECT_EQ(result, 1);
    EXPECT_EQ(matrix.AutoUpdate, 1);
    EXPECT_EQ(matrix.GetCriterionCount(), 2);
}

TEST_F(TableMatrixDialogTest, ACriterionThatMakesTheSubTablesInhomogeneousIsUndoneAndSaidSo) {
    // The details are spread unevenly on purpose: under A, row X has both p and q, while under B
    // it has only s. Without the detail, A and B each show the same rows X and Y.
    LabelledData bands({{1, u"column"}, {2, u"row"}, {3, u"detail"}}, {{1, {{1, u"A"}, {2, u"X"}, {3, u"p"}}},
                                                                       {2, {{1, u"A"}, {2, u"X"}, {3, u"q"}}},
                                                                       {3, {{1, u"A"}, {2, u"Y"}, {3, u"r"}}},
                                                                       {4, {{1, u"B"}, {2, u"X"}, {3, u"s"}}},
                                                                       {5, {{1, u"B"}, {2, u"Y"}, {3, u"t"}}}});
    TableMatrix3 matrix;
    AddCriterion(matrix, {1, 0, 0}, {});
    // The second criterion carries the sub-table flag, so the third one, added by the user below,
    // falls inside the repeated part and has to be the same in each sub-table.
    AddCriterion(matrix, {2, 0, V | E | _FieldEntry3::SubTable}, {});
    ASSERT_EQ(matrix.SetBodyFieldIds(Keys({0})), 0);
    int32_t result = -1;
    D dialog(&bands, &matrix, &result, 0, 0, ZTWString(), nullptr, 0);
    size_t alerts = 0;
    uint16_t criteria = 0;
    bool applied = false;
    host.Step([&](IWindow *window) {
        selectionuser::Screen screen(
            window, {view_table_matrix::kTree, view_table_matrix::kAvailable, view_table_matrix::kPreview});
        screen.ClickNode(view_table_matrix::kTree, 2); // the new criterion
        const std::vector<std::u16string> choices = Entries(window, view_table_matrix::kCriterion);
        for (size_t i = 0; i < choices.size(); ++i)
            if (choices[i] == u"detail")
                Choose(window, view_table_matrix::kCriterion, static_cast<int32_t>(i));
        // A new criterion starts without "Vertical" checked, so one click turns it on. It is set
        // before Apply because Apply takes over the state of the controls.
        Click(window, view_table_matrix::kVertical);
        // The return value shows that the button could be clicked. The refusal comes afterwards,
        // as one alert, and the count of criteria is back at 2.
        applied = Click(window, view_table_matrix::kApply);
        alerts = uitesthooks::Alerts().size();
        criteria = dialog.GetController()->GetMatrix().GetCriterionCount();
        Click(window, kCancelButton);
    });
    ASSERT_EQ(dialog.DoModal(), 0);
    EXPECT_TRUE(applied);
    EXPECT_EQ(alerts, 1u);
    EXPECT_EQ(criteria, 2);
}

TEST_F(TableMatrixDialogTest, ResizingSharesTheWidthBetweenTreeAndListAndGivesThePreviewTheRest) {
    TableMatrix3 matrix;
    TwoCriteria(matrix);
    int32_t result = 0;
    D dialog(&data, &matrix, &result, 0, 0, ZTWString(), nullptr, 0);
    // The frames are copied out while the window is open and compared with each other after it has
    // closed.
    PMRect tree, list, preview, button, panel;
    host.Step([&](IWindow *window) {
        // Resizing comes first, so that all frames below belong to the new size.
        ASSERT_TRUE(hostsim::user::Resize(window, 900, 600));
        panel = window->GetDialogPanel()->GetFrame();
        tree = dialoghost::Widget(window, view_table_matrix::kTree)->GetFrame();
        list = dialoghost::Widget(window, view_table_matrix::kAvailable)->GetFrame();
        preview = dialoghost::Widget(window, view_table_matrix::kPreview)->GetFrame();
        button = dialoghost::Widget(window, view_table_matrix::kAdd)->GetFrame();
        Click(window, kCancelButton);
    });
    ASSERT_EQ(dialog.DoModal(), 0);
    // The width the dialog was given is the list's right edge and margin; it is the panel's.
    const int32_t w = static_cast<int32_t>(list.Right()) + 15;
    // The height is found like the width, from the lowest edge plus its margin of 45. The
    // comparison with the panel allows 1 because the casts cut off fractions.
    const int32_t h = static_cast<int32_t>(preview.Bottom()) + 45;
    EXPECT_NEAR(w, panel.Width(), 1.0);
    EXPECT_NEAR(h, panel.Height(), 1.0);
    // For a width of 900 this gives a tree 405 wide, the button at 430, the list from 480 to 885
    // and a preview 870 wide. The halves use integer division, so with an odd width the list gets
    // the extra unit: at 901 the tree stays at 405 and the list has 406.
    EXPECT_EQ(static_cast<int32_t>(tree.Width()), w / 2 - 45);
    EXPECT_EQ(static_cast<int32_t>(button.Left()), w / 2 - 20);
    EXPECT_EQ(static_cast<int32_t>(list.Left()), w / 2 + 30);
    EXPECT_EQ(static_cast<int32_t>(preview.Width()), w - 30);
    // The split stays at its default when the window grows: the preview still starts at 328 and
    // the tree keeps its height of 150, so the added height goes to the preview alone.
    EXPECT_EQ(static_cast<int32_t>(preview.Top()), 328);
    EXPECT_EQ(static_cast<int32_t>(tree.Height()), 150);
}

} // namespace dlg_table_matrix_test
