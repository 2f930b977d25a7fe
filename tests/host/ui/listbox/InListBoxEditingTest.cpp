// Cells edited in place: the editor panel over the cell with the editor of the cell's kind, the
// value applied, written on close or reverted, and the messages of each step.
#include <gtest/gtest.h>

#include "host/core/InTextUtils.h"
#include "tests/host/ui/listbox/ListBoxHost.h"

namespace in_list_box_editing_test {

using namespace listboxhost;
using Changes = std::vector<ClassID>;
using Writes = std::vector<std::string>;

// A click on a cell makes it current; a second plain click opens its editor.
void OpenEditor(ListBoxHost &f, int32_t row, int32_t column) {
    // Rows count from the header as 0 and columns by display position, so (2, 0) is model row 1,
    // key 102, in column 10. The writes the model logs carry that id and key, not the position
    // clicked.
    f.Click(ListBoxHost::Cell(row, column));
    f.Click(ListBoxHost::Cell(row, column));
}

std::u16string TextOf(IControlView *editor) {
    InterfacePtr<ITextControlData> data(editor, ITextControlData::kDefaultIID);
    return data ? data->GetString().GetUTF16() : u"<none>";
}

// Changes the control directly instead of sending keystrokes, so nothing reaches the model until
// the editing is applied or ended. The editor must have text data: the pointer is used unchecked.
void SetTextOf(IControlView *editor, const std::u16string &text) {
    InterfacePtr<ITextControlData> data(editor, ITextControlData::kDefaultIID);
    data->SetString(PMString(text), 1, 0, 1);
}

TEST(InListBoxEditingTest, TheEditBoxOpensOverTheCellAndWritesOnCloseOrReverts) {
    ListBoxHost f;
    f.Build();
    f.model.editable = 1;
    // Editor kinds are set per column id, not per cell; 1 gives column 10 the edit box.
    f.model.kinds[10] = 1;
    OpenEditor(f, 2, 0); // "alpha"
    ASSERT_EQ(f.Provider()->IsEditingCell(), 1);
    IControlView *editor = f.Find(kEditBox);
    EXPECT_TRUE(editor->IsVisible(1));
    EXPECT_FALSE(f.Find(kDropDown)->IsVisible(0));
    // Cell (2, 0) of the area at (0, 40, 50, 60) in the list box, moved into the window's panel.
    EXPECT_EQ(f.Find(kEditorPanel)->GetFrame(), PMRect(10, 60, 60, 80));
    // The editor's frame is relative to the editor panel and fills it: the cell is 50 wide and 20
    // high.
    EXPECT_EQ(editor->GetFrame(), PMRect(0, 0, 50, 20));
    EXPECT_EQ(TextOf(editor), u"alpha");
    InterfacePtr<IEditAttributes> attributes(editor, IEditAttributes::kDefaultIID);
    EXPECT_EQ(attributes->GetMaxNumChars(), 12) << "the model's limit";
    int32_t start = -1, end = -1;
    attributes->GetSelection(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 5) << "the whole text selected";
    (void)f.Changes();

    SetTextOf(editor, u"alpine");
    // The argument decides the outcome: 1 drops the edit, 0 keeps it and writes it to the model.
    EXPECT_EQ(f.Provider()->EndCellEditing(1), 0);
    EXPECT_EQ(f.model.writes, Writes{}) << "reverted: the model kept its value";
    EXPECT_EQ(f.model.GetCellText(10, 102).GetText(), std::u16string(u"alpha"));
    // Even a reverted edit announces its end with 0xAD007. Applying a value sends 0xAD006 and the
    // button 0xAD008, as the tests below show.
    EXPECT_EQ(f.Changes(), (Changes{0xAD007}));
    EXPECT_FALSE(f.Find(kEditorPanel)->IsVisible(0));
    EXPECT_EQ(f.Provider()->IsEditingCell(), 0);

    OpenEditor(f, 2, 0);
    SetTextOf(f.Find(kEditBox), u"alpine");
    // Taken just before closing, so that only the resort caused by this write is counted.
    const int32_t resorts = f.model.resorts;
    EXPECT_EQ(f.Provider()->EndCellEditing(0), 0);
    EXPECT_EQ(f.model.writes, (Writes{"text 10 102 \"alpine\""}));
    EXPECT_EQ(f.model.resorts, resorts + 1) << "the list resorts after the write";
}

// The press that opens the editor marks the list valid: the redraw of the row the first click
// selected, still pending, is dropped and would not draw over the editor; the editor's own stays.
TEST(InListBoxEditingTest, OpeningTheEditorDropsTheListsPendingRedraw) {
    ListBoxHost f;
    f.Build();
    f.model.editable = 1;
    f.model.kinds[10] = 1;
    f.Click(ListBoxHost::Cell(2, 0));
    const SysRect selected = f.host.Drawing().GetDirtyBox(f.window);
    // The row reaches to x 210 in the window, far beyond the editor's right edge at 60. This is
    // what lets the later bound on the pending box tell the row's redraw from the editor's.
    ASSERT_GT(selected.right, 200) << "the selected row across the list is to be drawn";
    f.Click(ListBoxHost::Cell(2, 0));
    ASSERT_EQ(f.Provider()->IsEditingCell(), 1);
    // Without this check the bounds below could also hold when nothing at all is waiting to be
    // drawn.
    ASSERT_TRUE(f.host.Drawing().IsDirty(f.window)) << "the editor is to be drawn";
    const SysRect pending = f.host.Drawing().GetDirtyBox(f.window);
    // The editor panel covers (10, 60, 60, 80) in the window; the list box reaches x 210.
    EXPECT_LE(pending.right, 60);
    EXPECT_LE(pending.bottom, 80);
}

TEST(InListBoxEditingTest, TheLastColumnsEditorEndsAtTheVerticalBar) {
    ListBoxHost f;
    // The frame is 75 high, while the header and five rows of 20 need 120.
    f.Build(PMRect(10, 20, 210, 95)); // the bar is shown: five rows do not fit
    ASSERT_TRUE(f.Find(kVerticalBar)->IsVisible(0));
    f.model.editable = 1;
    f.model.kinds[30] = 4;
    OpenEditor(f, 1, 2);
    // Column 2 starts at 10 + 2 * 50 = 110 and would end at 160 by its own width. The editor
    // reaches 195 instead, which leaves the 15 up to the list's edge at 210 to the bar. Row 1 lies
    // at 20 + 20 = 40.
    EXPECT_EQ(f.Find(kEditorPanel)->GetFrame(), PMRect(110, 40, 195, 60));
}

TEST(InListBoxEditingTest, TheCheckBoxReadsTheModelsTextsAndWritesOneOrZero) {
    ListBoxHost f;
    f.Build();
    f.model.editable = 1;
    f.model.kinds[20] = 2;
    struct Case {
        std::u16string text;
        bool on;
    };
    // Neither a non-empty text nor a letter somewhere in it is enough to tick the box: "no" and "
    // x" both leave it off.
    for (const Case &c : {Case{u"yes", true}, Case{u"no", false}, Case{u" x", false}, Case{u"0", false},
                          Case{u"", false}, Case{u"1", true}}) {
        // Set before the editor opens, because the box takes its state from the model's text at
        // that moment.
        f.model.texts[{20, 102}] = c.text;
        OpenEditor(f, 2, 1);
        InterfacePtr<ITriStateControlData> box(f.Find(kCheckBox), ITriStateControlData::kDefaultIID);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->IsSelected() != 0, c.on) << std::string(c.text.begin(), c.text.end());
        EXPECT_EQ(TextOf(f.Find(kCheckBox)), u"...") << "the button text as caption";
        (void)f.Provider()->EndCellEditing(0);
        // The log is not cleared between the cases, so this covers the closings of the earlier
        // ones too.
        EXPECT_EQ(f.model.writes, Writes{}) << "closing writes nothing for a check box";
    }
    // Applied unchanged over a model text "yes": the check text "1" replaces it.
    f.model.texts[{20, 102}] = u"yes";
    OpenEditor(f, 2, 1);
    EXPECT_EQ(f.Provider()->ApplyCellEditor(), 0);
    // Applying writes the box's state even if the user changed nothing, so "yes" becomes "1" in
    // the model. Closing alone, as in the loop above, leaves the text as it was.
    EXPECT_EQ(f.model.writes, (Writes{"text 20 102 \"1\""}));
    (void)f.Provider()->EndCellEditing(0);
    // The log has to be empty here for the last comparison to hold just the two writes of the
    // ticked box.
    f.model.writes.clear();
    // Ticked and applied: "1"; reverted: back to "0".
    f.model.texts[{20, 102}] = u"";
    OpenEditor(f, 2, 1);
    InterfacePtr<ITriStateControlData> box(f.Find(kCheckBox), ITriStateControlData::kDefaultIID);
    box->Select(1, 0);
    (void)f.Changes();
    EXPECT_EQ(f.Provider()->ApplyCellEditor(), 0);
    EXPECT_EQ(f.Changes(), (Changes{0xAD006}));
    (void)f.Provider()->EndCellEditing(1);
    // The value was already applied, so reverting needs a second write to undo it. It writes the
    // unticked state as "0" and does not bring back the empty text the model held before.
    EXPECT_EQ(f.model.writes, (Writes{"text 20 102 \"1\"", "text 20 102 \"0\""}));
    EXPECT_FALSE(box->IsSelected());
}

TEST(InListBoxEditingTest, TheDropDownListsTheChoicesAndAppliesAtOnce) {
    ListBoxHost f;
    f.Build();
    f.model.editable = 1;
    f.model.kinds[20] = 3;
    f.model.choices = {u"a", u"b", u"c"};
    // Matches none of the choices, so the model reports no index of its own for the current one.
    f.model.texts[{20, 102}] = u"unknown";
    OpenEditor(f, 2, 1);
    InterfacePtr<IStringListControlData> list(f.Find(kDropDown), IStringListControlData::kDefaultIID);
    InterfacePtr<IListSelection> chosen(f.Find(kDropDown), IListSelection::kDefaultIID);
    ASSERT_TRUE(list && chosen);
    EXPECT_EQ(list->Length(), 3);
    EXPECT_EQ(list->GetString(2).GetUTF16(), u"c");
    EXPECT_EQ(chosen->GetSelected(), 0) << "no valid index: the first choice";
    chosen->Select(2, 1, 0);
    (void)f.Changes();
    EXPECT_EQ(f.Provider()->ApplyCellEditor(), 0);
    // A drop-down writes the index of the choice through SetCellChoice, not its text; the model
    // turns 2 into "c" itself.
    EXPECT_EQ(f.model.writes, (Writes{"choice 20 102 2"}));
    EXPECT_EQ(f.Provider()->IsEditingCell(), 0) << "a drop-down ends the editing itself";
    // The order matters to a listener: the editor is already closed when the message about the
    // applied value arrives.
    EXPECT_EQ(f.Changes(), (Changes{0xAD007, 0xAD006}));
}

TEST(InListBoxEditingTest, TheButtonOpensTheModelsEditor) {
    ListBoxHost f;
    f.Build();
    f.model.editable = 1;
    f.model.kinds[30] = 5;
    // Control row 3 is model row 2, hence key 103 in the write below; display column 2 has id 30.
    OpenEditor(f, 3, 2);
    EXPECT_TRUE(f.Find(kButton)->IsVisible(1));
    EXPECT_EQ(TextOf(f.Find(kButton)), u"...");
    InterfacePtr<IPanelControlData> editors(f.Find(kEditorPanel), IPanelControlData::kDefaultIID);
    ASSERT_EQ(editors->GetKeyboardFocus(), kButton);
    (void)f.Changes();
    EXPECT_EQ(f.Provider()->ApplyCellEditor(), 0);
    EXPECT_EQ(f.model.writes, (Writes{"button 30 103"}));
    EXPECT_EQ(editors->GetKeyboardFocus(), kInvalidWidgetID) << "the model's editor takes the keyboard";
    // The button sends its own message in place of 0xAD006, and the editing stays open until
    // EndCellEditing is called.
    EXPECT_EQ(f.Changes(), (Changes{0xAD008}));
    (void)f.Provider()->EndCellEditing(0);
    EXPECT_EQ(f.Changes(), (Changes{0xAD007}));
}

TEST(InListBoxEditingTest, WhileEditingEmptyClicksAndTheWheelDoNothing) {
    // The tall frame has room below the rows for an empty click; the short one has a scroll bar
    // for the wheel. Each pass checks the one case its frame allows.
    for (const PMRect &frame : {PMRect(10, 20, 210, 180), PMRect(10, 20, 210, 95)}) {
        ListBoxHost f;
        f.Build(frame);
        // With this set an empty click would clear the selection, so a selection that survives
        // shows that the click was ignored.
        f.Provider()->SetEmptyClickClears(1);
        f.model.editable = 1;
        f.model.kinds[10] = 1;
        OpenEditor(f, 1, 0);
        ASSERT_EQ(f.Provider()->IsEditingCell(), 1);
        if (frame.Bottom() > 100) {
            // Relative to the list box: the header and five rows end at 6 * 20 = 120, so y 140 is
            // below them and still inside the height of 160.
            f.Click(ListBoxHost::At(170, 140));
            EXPECT_EQ(f.Selected(), (std::vector<int32_t>{0})) << "below the rows";
            continue;
        }
        InterfacePtr<ICounterControlData> bar(f.Find(kVerticalBar), ICounterControlData::kDefaultIID);
        // Five rows less the two that fit whole under the header in 75 leave a range of 3. Without
        // a range the wheel could not move the bar, and the value of 0 below would prove nothing.
        ASSERT_EQ(bar->GetMaximum(), 3);
        (void)f.host.Wheel(ListBoxHost::Cell(1, 1), -3, true);
        EXPECT_EQ(bar->GetValue(), 0);
        (void)f.Provider()->EndCellEditing(1);
        (void)f.host.Wheel(ListBoxHost::Cell(1, 1), -3, true);
        // The same wheel step now scrolls, which shows that the open editor held it back and not
        // the position or the amount.
        EXPECT_EQ(bar->GetValue(), 3) << "after the editing";
    }
}

} // namespace in_list_box_editing_test
