// The list context menu of the dialogs with lists, on the host's list box: the column
// configuration always, clearing the filters while a column filters; choosing it clears every
// column's filter and the model's exceptions. Nothing is offered for other controls. The column
// configuration opens the settings dialog through its slot, redraws the list only after OK, shows a
// failure and does nothing while the dialog is not there.
#include "app/ui/DlgBaseDialog.h"

#include "app/ui/PalettePerspectiveDialogs.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/support/ScopedSlot.h"

#include "base/core/list/MCDataBas2.h"
#include "host/ui/custom/IInCreateData.h"
#include "ix/core/IxContextMenu.h"
#include "ix/core/IxContextMenuItem.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxListBox.h"
#include "tests/host/ui/controls/ControlsHost.h"
#include "tests/host/ui/dialogs/DialogHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dlg_base_dialog_test {

constexpr WidgetID kList = 0xAD7F6;
constexpr WidgetID kButton = 0xAD7F7;
constexpr ClassID kListBoxClass = 0xAD001;

// A model of two rows and two columns, 10 for Name and 20 for Kind. Key and index convert into
// each other by one: index 0 has key 1, and key 2 has index 1. The two counters let the tests see
// what the dialog asked of its model.
class Names : public MCDataBas2 {
public:
    Names() {
        // EXPECT and not ASSERT, because a fatal assertion returns from the function and cannot be
        // used in a constructor.
        EXPECT_EQ(AddColumnWithTitle(10, 0, ZTWString(u"Name"), 80, 0, 0), 0);
        EXPECT_EQ(AddColumnWithTitle(20, 0, ZTWString(u"Kind"), 80, 0, 0), 0);
    }
    int32_t GetRowCount() override { return 2; }
    int32_t GetRowKey(int32_t index) override { return index + 1; }
    int32_t GetRowIndex(int32_t key) override { return key - 1; }
    ZTWString GetCellText(int32_t, int32_t row) override { return ZTWString(row == 1 ? u"alpha" : u"beta"); }
    // Only counts and does not call the base class, so the tests see that the dialog asked for it
    // and how often.
    void ClearFilterExceptions() override { ++exceptionsCleared; }
    // Counts first and then runs the real redraw, so the base class still does its work while the
    // tests compare the count.
    void RedrawView() override {
        ++redraws;
        MCDataBas2::RedrawView();
    }
    int32_t exceptionsCleared = 0;
    int32_t redraws = 0;
};

class TestDialog : public DlgBaseDialog {
public:
    TestDialog() : DlgBaseDialog(0xAD7E0, 20001, -1, 0) {}
};

// Turns a menu into pairs of item id and caption, so that one comparison checks the number of
// items, their order, their ids and their texts. An empty menu gives an empty vector.
std::vector<std::pair<int32_t, std::u16string>> ItemsOf(const IxContextMenu &menu) {
    std::vector<std::pair<int32_t, std::u16string>> items;
    for (int32_t i = 0; i < menu.GetCount(); ++i) {
        const ZTWString &caption = menu.GetAt(i)->GetCaption();
        items.emplace_back(menu.GetAt(i)->GetItemId(),
                           std::u16string(caption.GetText(), static_cast<size_t>(caption.GetLength())));
    }
    return items;
}

class DlgBaseDialogTest : public ::testing::Test {
protected:
    // Builds from the host side upwards: the texts, the panel with its widgets, the dialog on that
    // panel, then the framework controls for the widget ids, and last their connection to the
    // host. A control made before its widget exists would have nothing to stand on.
    void SetUp() override {
        plugin.texts[DlgBaseDialog::kColumnConfigText] = u"Column configuration";
        plugin.texts[DlgBaseDialog::kClearFiltersText] = u"Clear column filter settings";
        ASSERT_NE(f.Add(controlshost::kPanel, 0xAD005, PMRect(0, 0, 0, 0)), nullptr);
        IControlView *widget = f.Add(kListBoxClass, kList, PMRect(10, 20, 210, 180));
        ASSERT_NE(widget, nullptr);
        // The list box's inner widgets are made by this call and not by adding the list itself, so
        // it has to succeed before the framework list is put on the widget.
        InterfacePtr<IInCreateData> create(widget, IInCreateData::kDefaultIID);
        ASSERT_TRUE(create && create->CreateWidgets() == 0);
        ASSERT_NE(f.Add(controlshost::kButton, kButton, PMRect(10, 200, 90, 220)), nullptr);
        dialog = new TestDialog;
        ASSERT_NE(dialog->GetImpl(), nullptr);
        dialog->GetImpl()->SetHostObject(f.panel.get());
        // List and button get the dialog as their parent, and the fixture deletes neither of them
        // itself. The model stays with the fixture; the list is given only its address.
        list = new IxListBox(dialog, kList);
        list->SetListData(&names);
        button = new IxButton(dialog, kButton, -1);
        controlshost::ControlsHost::Connect(list);
        controlshost::ControlsHost::Connect(button);
    }
    // Loosens the list and the dialog from the host before the dialog is deleted. Host, texts and
    // model are members, so they are still alive here and go only after this method has returned.
    void TearDown() override {
        list->GetImpl()->Detach();
        dialog->GetImpl()->SetHostObject(nullptr);
        delete dialog;
    }

    controlshost::ControlsHost f;
    dialoghost::TextPlugin plugin;
    Names names;
    TestDialog *dialog = nullptr;
    IxListBox *list = nullptr;
    IxButton *button = nullptr;
};

TEST_F(DlgBaseDialogTest, TheListOffersItsColumnsAndWithAFilterClearingIt) {
    IxContextMenu plain;
    EXPECT_EQ(dialog->BuildContextMenu(kList, plain), 1);
    EXPECT_EQ(ItemsOf(plain), (std::vector<std::pair<int32_t, std::u16string>>{{1, u"Column configuration"}}));

    // A filter mode other than 0 makes the column count as filtered. One such column of the two is
    // enough for the second menu item.
    names.SetColumnFilter(20, 1, ZTWString(u"a"));
    IxContextMenu filtered;
    EXPECT_EQ(dialog->BuildContextMenu(kList, filtered), 1);
    EXPECT_EQ(ItemsOf(filtered), (std::vector<std::pair<int32_t, std::u16string>>{
                                     {1, u"Column configuration"}, {2, u"Clear column filter settings"}}));

    // Item 2 has to reset both the mode and the text of the filter, and to tell the model once to
    // drop its exceptions.
    dialog->OnContextMenuItem(kList, 2);
    EXPECT_EQ(names.GetColumnFilterMode(20), 0);
    EXPECT_TRUE(names.GetColumnFilter(20).IsEmpty());
    EXPECT_EQ(names.exceptionsCleared, 1);
    EXPECT_EQ(DlgBaseDialog::AnyColumnFiltered(names), 0);
}

TEST_F(DlgBaseDialogTest, OtherControlsAndUnknownWidgetsGetNoMenu) {
    // The button exists but is no list, and the other id belongs to no widget added in the setup.
    // Both must give 0 and leave the menu empty.
    for (WidgetID id : {kButton, WidgetID(0xAD7FF)}) {
        IxContextMenu menu;
        EXPECT_EQ(dialog->BuildContextMenu(id, menu), 0) << id;
        EXPECT_EQ(menu.GetCount(), 0);
    }
    // The filter is set so that there is something to lose: the clearing item's id arriving from
    // the button must leave mode 2 as it is.
    names.SetColumnFilter(10, 2, ZTWString(u"al"));
    dialog->OnContextMenuItem(kButton, 2);
    EXPECT_EQ(names.GetColumnFilterMode(10), 2) << "only a list's own item clears its filters";
}

// What the column configuration dialog was asked and how it closes.
struct ColumnDialog {
    std::vector<std::string> calls;
    // The defaults stand for a dialog closed with OK and without an error. A test that wants a
    // cancel or a failure sets these two before it chooses the item.
    int32_t ok = 1;
    int32_t result = 0;
};
// The recording function captures nothing and so reaches the running test's record through this
// pointer. It is set only between the fixture's setup and teardown.
ColumnDialog *g_columnDialog = nullptr;

// The other entries of the table stay zero from the empty braces. A call on the two-column model
// without a view is noted as "columns of 2 mode 0 no view".
PalettePerspectiveDialogs RecordingColumnDialog() {
    PalettePerspectiveDialogs dialogs{};
    dialogs.configureColumns = [](IModuleApp &, MCDataBas2 &model, IxViewConfig *view, int32_t mode, int32_t &ok) {
        g_columnDialog->calls.push_back("columns of " + std::to_string(model.GetColumnCount()) + " mode " +
                                        std::to_string(mode) + (view ? " with a view" : " no view"));
        ok = g_columnDialog->ok;
        return g_columnDialog->result;
    };
    return dialogs;
}

// The application object is the plug-in object, as in the running system.
class DlgBaseDialogColumnsTest : public DlgBaseDialogTest {
protected:
    void SetUp() override {
        DlgBaseDialogTest::SetUp();
        g_columnDialog = &columnDialog;
    }
    void TearDown() override {
        g_columnDialog = nullptr;
        DlgBaseDialogTest::TearDown();
    }
    uidialoghost::TestApp app;
    hosttest::AlertHookRecorder alerts;
    ColumnDialog columnDialog;
};

TEST_F(DlgBaseDialogColumnsTest, TheColumnConfigurationRedrawsTheListOnlyAfterOkAndShowsAFailure) {
    testsupport::ScopedSlot<PalettePerspectiveDialogs> slot{PalettePerspectiveDialogsSlot, RecordingColumnDialog()};
    // In the third case the dialog reports OK together with the error 0x70019. The error wins: one
    // alert and no redraw.
    const struct {
        const char *name;
        int32_t ok;
        int32_t result;
        int32_t redraws;
        size_t alerts;
    } cases[] = {
        {"closed with OK", 1, 0, 1, 0},
        {"cancelled", 0, 0, 0, 0},
        {"failed", 1, 0x70019, 0, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Assigns into the same member, so the global pointer stays valid while the calls of the
        // case before are dropped.
        columnDialog = ColumnDialog{{}, c.ok, c.result};
        names.redraws = 0;
        hosttest::AlertHookRecorder::Questions().clear();
        dialog->OnContextMenuItem(kList, DlgBaseDialog::kColumnConfigItem);
        EXPECT_EQ(columnDialog.calls, std::vector<std::string>{"columns of 2 mode 0 no view"});
        EXPECT_EQ(names.redraws, c.redraws);
        EXPECT_EQ(hosttest::AlertHookRecorder::Questions().size(), c.alerts);
    }
    // The item of another control opens nothing.
    columnDialog = ColumnDialog{};
    dialog->OnContextMenuItem(kButton, DlgBaseDialog::kColumnConfigItem);
    EXPECT_TRUE(columnDialog.calls.empty());
}

TEST_F(DlgBaseDialogColumnsTest, WithoutTheSettingsDialogsTheColumnItemIsOfferedAndDoesNothing) {
    // The slot is given no dialogs here. The menu must not depend on that, only the choosing of
    // the item does.
    testsupport::ScopedSlot<PalettePerspectiveDialogs> slot{PalettePerspectiveDialogsSlot};
    IxContextMenu menu;
    EXPECT_EQ(dialog->BuildContextMenu(kList, menu), 1);
    ASSERT_EQ(menu.GetCount(), 1);
    EXPECT_EQ(menu.GetAt(0)->GetItemId(), DlgBaseDialog::kColumnConfigItem);
    names.SetColumnFilter(10, 1, ZTWString(u"al"));
    // Reset after the filter is set, so that only a redraw caused by the menu item would count.
    names.redraws = 0;
    dialog->OnContextMenuItem(kList, DlgBaseDialog::kColumnConfigItem);
    EXPECT_EQ(names.redraws, 0);
    EXPECT_TRUE(hosttest::AlertHookRecorder::Questions().empty());
    EXPECT_EQ(names.GetColumnFilterMode(10), 1) << "the column item leaves the filters alone";
}

} // namespace dlg_base_dialog_test
