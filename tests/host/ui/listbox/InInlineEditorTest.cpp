// The in-place editors talking back to the list box: values applied when an editor reports them,
// the keys that end the editing by editor class, and presses outside the editor.
#include <gtest/gtest.h>

#include "platform/hostsim/sdk/VirtualKey.h"
#include "platform/hostsim/ui/WidgetTree.h"
#include "tests/host/ui/listbox/ListBoxHost.h"

namespace in_inline_editor_test {

using namespace listboxhost;
using Changes = std::vector<ClassID>;
using Writes = std::vector<std::string>;

// A list box editing cell (2, column) with the editor of that kind; the editor sits over the cell.
struct Editing {
    // The model is made editable and given its column kind before the clicks, since it is the
    // second click on the cell that leaves an editor open. In these tests kind 1 goes with the
    // edit box, 2 with the check box, 3 with the drop-down and 5 with the button. The messages of
    // the opening are taken out at the end, so a test sees only those it causes itself.
    explicit Editing(int32_t kind, int32_t column = 0) {
        f.Build();
        f.model.editable = 1;
        f.model.kinds[f.model.GetColumnIdAt(column)] = kind;
        f.model.choices = {u"a", u"b", u"c"};
        f.Click(ListBoxHost::Cell(2, column));
        f.Click(ListBoxHost::Cell(2, column));
        EXPECT_EQ(f.Provider()->IsEditingCell(), 1);
        // Control row 2 is model row 1, the record with key 102, because row 0 is the header.
        at = ListBoxHost::Cell(2, column);
        (void)f.Changes();
    }
    ListBoxHost f;
    SysPoint at;
};

TEST(InInlineEditorTest, TypingAppliesAndTheKeysOfAnEditBoxEndTheEditing) {
    struct Case {
        int32_t key;
        Writes writes;
        std::u16string after;
    };
    // An entry in writes names the column id, the record key and the value. Column 0 has id 10,
    // hence "text 10 102".
    const Case cases[] = {
        {kVirtualKeyReturn, {"text 10 102 \"alpine\""}, u"alpine"},
        {kVirtualKeyTab, {"text 10 102 \"alpine\""}, u"alpine"},
        {kVirtualKeyUp, {"text 10 102 \"alpine\""}, u"alpine"},
        {kVirtualKeyEscape, {}, u"alpha"},
    };
    for (const Case &c : cases) {
        // Each key ends the editing, so each case needs a list box of its own.
        Editing e(1);
        InterfacePtr<ITextControlData> text(e.f.Find(kEditBox), ITextControlData::kDefaultIID);
        text->SetString(PMString(u"alpine"), 1, 1, 1);
        // The change is reported here, but the model is written only when the editing ends. That
        // is why the Escape case can expect no writes at all.
        EXPECT_EQ(e.f.Changes(), (Changes{0xAD006})) << "the typed value is taken";
        EXPECT_NE(e.f.host.PressKey(e.at, c.key), 0) << c.key;
        EXPECT_EQ(e.f.Provider()->IsEditingCell(), 0) << c.key;
        EXPECT_EQ(e.f.model.writes, c.writes) << c.key;
        EXPECT_EQ(e.f.model.GetCellText(10, 102).GetText(), c.after) << c.key;
    }
}

TEST(InInlineEditorTest, OtherKeysStayWithTheEditor) {
    Editing e(1);
    (void)e.f.host.PressKey(e.at, 'X');
    // The editing goes on, so a key that ends it has to be one the editor's class names.
    EXPECT_EQ(e.f.Provider()->IsEditingCell(), 1);
}

TEST(InInlineEditorTest, TheDropDownKeepsTheArrowsAndEscapeReverts) {
    {
        Editing e(3, 1);
        InterfacePtr<IListSelection> chosen(e.f.Find(kDropDown), IListSelection::kDefaultIID);
        // The key counts as handled although the editing does not end.
        EXPECT_NE(e.f.host.PressKey(e.at, kVirtualKeyDown), 0);
        EXPECT_EQ(e.f.Provider()->IsEditingCell(), 1) << "the arrows choose in the list";
        // Choosing applies at once, which ends the editing of a drop-down.
        chosen->Select(2, 1, 1);
        // The value written is the index of the choice, here 2 for "c", in column id 20.
        EXPECT_EQ(e.f.model.writes, (Writes{"choice 20 102 2"}));
        EXPECT_EQ(e.f.Provider()->IsEditingCell(), 0);
    }
    // The first list box is gone by now, and a new one is needed because the choice ended its
    // editing.
    Editing again(3, 1);
    (void)again.f.host.PressKey(again.at, kVirtualKeyEscape);
    EXPECT_EQ(again.f.Provider()->IsEditingCell(), 0);
    EXPECT_EQ(again.f.model.writes, Writes{}) << "nothing chosen, nothing written";
}

TEST(InInlineEditorTest, TheCheckBoxAppliesOnReturnAndIgnoresTabAndEscape) {
    Editing e(2, 1);
    InterfacePtr<ITriStateControlData> box(e.f.Find(kCheckBox), ITriStateControlData::kDefaultIID);
    EXPECT_TRUE(box->IsSelected()) << "the model's \"a\" counts as ticked";
    // Changes the box only. The model has no write until Enter, as the empty list below shows.
    box->Deselect(1, 0);
    for (int32_t key : {kVirtualKeyTab, kVirtualKeyEscape, kVirtualKeyUp}) {
        // These keys are swallowed: the result is non-zero, yet nothing is applied and the editor
        // stays open.
        EXPECT_NE(e.f.host.PressKey(e.at, key), 0);
        EXPECT_EQ(e.f.Provider()->IsEditingCell(), 1) << key;
    }
    EXPECT_EQ(e.f.model.writes, Writes{});
    (void)e.f.host.PressKey(e.at, kVirtualKeyEnter);
    EXPECT_EQ(e.f.Provider()->IsEditingCell(), 0);
    EXPECT_EQ(e.f.model.writes, (Writes{"text 20 102 \"0\""})) << "applied before the end: off is \"0\"";
}

TEST(InInlineEditorTest, TheButtonPressOpensTheModelsEditorAndEnds) {
    Editing e(5, 2);
    InterfacePtr<ISubject> subject(e.f.Find(kButton), ISubject::kDefaultIID);
    // Sends the button's own change message in place of a mouse press.
    subject->Change(0x768, 0x602, nullptr);
    EXPECT_EQ(e.f.model.writes, (Writes{"button 30 102"}));
    EXPECT_EQ(e.f.Provider()->IsEditingCell(), 0);
    // The comparison covers the order too: 0xAD008 comes before 0xAD007.
    EXPECT_EQ(e.f.Changes(), (Changes{0xAD008, 0xAD007}));
}

TEST(InInlineEditorTest, APressOutsideTheEditorEndsTheEditingWithoutApplying) {
    Editing e(1);
    InterfacePtr<ITextControlData> text(e.f.Find(kEditBox), ITextControlData::kDefaultIID);
    text->SetString(PMString(u"alp"), 1, 0, 1);
    // The editor has the mouse while it edits: the press goes to it wherever it is.
    InterfacePtr<IEventHandler> handler(e.f.Find(kEditBox), IEventHandler::kDefaultIID);
    ASSERT_TRUE(handler);
    IEvent inside(IEvent::kLButtonDn, e.at);
    (void)handler->LButtonDn(&inside);
    EXPECT_EQ(e.f.Provider()->IsEditingCell(), 1) << "inside: the editor's own";
    IEvent outside(IEvent::kLButtonDn, ListBoxHost::Cell(4, 2));
    // The non-zero result means the editor has used the press up, in contrast to the open
    // drop-down in the next test, which returns 0.
    EXPECT_NE(handler->LButtonDn(&outside), 0);
    EXPECT_EQ(e.f.Provider()->IsEditingCell(), 0);
    // The text reaches the model on closing, where Escape would have dropped it.
    EXPECT_EQ(e.f.model.writes, (Writes{"text 10 102 \"alp\""})) << "closed without revert";
}

TEST(InInlineEditorTest, APressWhileTheDropDownIsOpenIsLeftToItsList) {
    Editing e(3, 1);
    IControlView *dropDown = e.f.Find(kDropDown);
    InterfacePtr<IEventHandler> handler(dropDown, IEventHandler::kDefaultIID);
    ASSERT_TRUE(handler);
    IEvent outside(IEvent::kLButtonDn, ListBoxHost::Cell(4, 2));
    hostsim::ui::SetDropDownOpen(dropDown, true);
    // 0 passes the press on. The same event is sent again below, so the open state alone makes the
    // difference.
    EXPECT_EQ(handler->LButtonDn(&outside), 0);
    EXPECT_EQ(e.f.Provider()->IsEditingCell(), 1) << "open: the editing goes on";
    hostsim::ui::SetDropDownOpen(dropDown, false);
    EXPECT_NE(handler->LButtonDn(&outside), 0);
    EXPECT_EQ(e.f.Provider()->IsEditingCell(), 0) << "closed: a press outside ends it";
}

} // namespace in_inline_editor_test
