// The framework's list box on the host: settings pushed when the widget exists, the selection in
// model rows without messages, the provider's messages turned into the window's events.
#include <gtest/gtest.h>

#include "base/core/container/ZTKeyArr.h"
#include "host/ui/controls/IxListBoxImpl.h"
#include "host/ui/custom/IInCreateData.h"
#include "host/ui/listbox/IInListBoxDataProvider.h"
#include "ix/window/IxListBox.h"
#include "platform/hostsim/runtime/HostRuntime.h"
#include "tests/host/ui/controls/ControlsHost.h"
#include "tests/host/ui/listbox/ListBoxHost.h"

namespace ix_list_box_impl_test {

using namespace controlshost;
using listboxhost::SmallModel;
using Rows = std::vector<int32_t>;
// The widget and the framework control share this id. The list is constructed from the dialog and
// the id alone, and Dispatch addresses its messages to the same id.
constexpr WidgetID kList = 0xAD7F6;

// GetSelectedRows fills an array passed in. Copying it into a vector lets a test compare count,
// values and order in one expectation.
Rows RowsOf(const IxListBox &list) {
    ZTKeyArr keys;
    list.GetSelectedRows(keys);
    Rows out;
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        out.push_back(keys.GetAt(i));
    return out;
}

class IxListBoxImplTest : public ::testing::Test {
protected:
    // The order matters: the panel must stand before CreateWidgets runs, and the widget is
    // complete before the list is constructed. The list therefore finds its widget from the first
    // setter on, unlike the tree control's tests, which make the widget later.
    void SetUp() override {
        // The editor panel beside the list, which the create data would make otherwise.
        ASSERT_NE(f.Add(kPanel, 0xAD005, PMRect(0, 0, 0, 0)), nullptr);
        widget = f.Add(listboxhost::kListBoxClass, kList, PMRect(10, 20, 210, 180));
        ASSERT_NE(widget, nullptr);
        InterfacePtr<IInCreateData> create(widget, IInCreateData::kDefaultIID);
        ASSERT_TRUE(create && create->CreateWidgets() == 0);
        list = new IxListBox(f.dialog, kList);
    }
    // The model is declared after the host, so it is destroyed before it. Taking it out of the
    // provider here keeps the widget from holding a pointer to a dead model while the host goes
    // down.
    void TearDown() override {
        if (InterfacePtr<IInListBoxDataProvider> p = Provider())
            p->SetListData(nullptr);
    }
    InterfacePtr<IInListBoxDataProvider> Provider() {
        return InterfacePtr<IInListBoxDataProvider>(widget, IInListBoxDataProvider::kDefaultIID);
    }

    ControlsHost f;
    SmallModel model;
    IControlView *widget = nullptr;
    // The dialog owns it.
    IxListBox *list = nullptr;
};

TEST_F(IxListBoxImplTest, SettingsWaitForTheWidgetAndThenGoToTheProvider) {
    list->SetListData(&model);
    list->SetListData(&model);
    list->SetSelectable(0);
    list->SetRowHeight(16);
    EXPECT_EQ(list->GetListViews().GetCount(), 1) << "one model, listed once";
    EXPECT_EQ(Provider()->GetListData(), &model) << "the widget exists already: pushed at once";
    ControlsHost::Connect(list);
    EXPECT_EQ(Provider()->GetClickSelects(), 0);
    EXPECT_EQ(Provider()->GetEmptyClickClears(), 1) << "the framework's default";
    EXPECT_DOUBLE_EQ(Provider()->GetRowHeight(1), 16.0);
    // The row height of 16 set above reaches row 1 only; the header, widget row 0, keeps its 20.
    EXPECT_EQ(list->GetFirstRowHeight(), 20) << "the header row";
    SmallModel other;
    list->SetListData(&other);
    EXPECT_EQ(list->GetListViews().GetCount(), 2);
    EXPECT_EQ(list->GetListData(), &other);
    // Replacing a model also unties the old one from the control, while both stay in the list of
    // views, which is why the count above is 2.
    EXPECT_EQ(model.GetListControl(), nullptr);
    list->GetImpl()->Detach();
    EXPECT_EQ(Provider()->GetListData(), nullptr);
    EXPECT_EQ(list->GetListData(), &other) << "the implementation keeps its model";
}

TEST_F(IxListBoxImplTest, TheSelectionInModelRowsSendsNoEvents) {
    list->SetListData(&model);
    ControlsHost::Connect(list);
    (void)f.host.TakeNotifications();
    // The row starts at 0 so that the -1 expected below can only come from the call, which reports
    // no current cell while answering 0.
    int32_t row = 0, column = 0;
    EXPECT_EQ(list->GetCurrentCell(row, column), 0);
    EXPECT_EQ(row, -1);
    list->SelectRow(1, 1);
    // The second call adds to the selection instead of replacing it, so model rows 1 and 3 are now
    // both selected.
    list->SelectRow(3, 1);
    EXPECT_EQ(list->GetSelectedCount(), 2);
    // A single selected row is answered only when there is exactly one: {1, 3} gives -1 here, {4}
    // gives 4 further down.
    EXPECT_EQ(list->GetSelectedRow(), -1) << "two rows";
    EXPECT_EQ(list->GetSelectedRowAt(1), 3);
    // Indexes count from 0, so with two rows selected index 2 is past the end and answers -1.
    EXPECT_EQ(list->GetSelectedRowAt(2), -1);
    ZTKeyArr rows;
    (void)rows.Add(4);
    // The given rows replace the selection: {1, 3} becomes {4}, not {1, 3, 4}.
    list->SetSelectedRows(rows);
    EXPECT_EQ(RowsOf(*list), (Rows{4}));
    EXPECT_EQ(list->GetSelectedRow(), 4);
    list->SelectAll(1);
    EXPECT_EQ(RowsOf(*list), (Rows{0, 1, 2, 3, 4}));
    EXPECT_FALSE(Provider()->IsRowSelected(0)) << "model rows 0 to 4, not the header";
    list->SelectAll(0);
    EXPECT_EQ(list->GetSelectedCount(), 0);
    list->SetSelectedRows(ZTKeyArr());
    EXPECT_EQ(list->GetSelectedCount(), 0);
    // Messages wait in the host's queue until a test dispatches them, so the window's event log
    // alone could stay empty although a message was sent. Both are checked for that reason.
    EXPECT_TRUE(f.host.TakeNotifications().empty());
    EXPECT_TRUE(f.dialog->events.empty());
}

TEST_F(IxListBoxImplTest, RowsAtPointsAndTheDropRow) {
    list->SetListData(&model);
    ControlsHost::Connect(list);
    // Widget row 3 is model row 2; the header row is no model row.
    EXPECT_EQ(list->GetRowAtPoint(20, 70, 0), 2);
    // The last argument picks the numbering: 1 answers the widget row, 0 the model row, which is
    // one less because of the header (3 against 2).
    EXPECT_EQ(list->GetRowAtPoint(20, 70, 1), 3);
    // A y of 10 falls in the header, widget row 0, which has no model row and so answers -1.
    EXPECT_EQ(list->GetRowAtPoint(20, 10, 0), -1);
    list->SetDropRow(2, 1);
    EXPECT_EQ(list->GetDropRow(), 2);
    // With 0 as second argument the mark is removed, and -1 stands for no drop row.
    list->SetDropRow(2, 0);
    EXPECT_EQ(list->GetDropRow(), -1);
}

TEST_F(IxListBoxImplTest, TheProvidersMessagesBecomeTheWindowsEvents) {
    list->SetListData(&model);
    ControlsHost::Connect(list);
    struct Case {
        int32_t change;
        int32_t handled;
        const char *event;
    };
    // Changes 0xAD005 to 0xAD00A give events 1 to 6 in sequence, then 0xAD013 and 0xAD014 give 7
    // and 8. 0xAD012 sits just below those two but must stay unhandled, so the mapping cannot be
    // one continuous range. A null event means the window must hear nothing.
    const Case cases[] = {{0xAD005, 1, "1"}, {0xAD006, 1, "2"}, {0xAD007, 1, "3"},
                          {0xAD008, 1, "4"}, {0xAD009, 1, "5"}, {0xAD00A, 1, "6"},
                          {0xAD013, 1, "7"}, {0xAD014, 1, "8"}, {0xAD012, 0, nullptr}};
    for (const Case &c : cases) {
        f.dialog->events.clear();
        EXPECT_EQ(ControlsHost::Dispatch(list, kList, 0xAD002, c.change), c.handled) << c.change;
        // The dialog logs the widget id in decimal, a colon and the event number, so the first
        // case expects "710646:1".
        EXPECT_EQ(f.dialog->events, c.event ? std::vector<std::string>{std::to_string(kList) + ":" + c.event}
                                            : std::vector<std::string>{})
            << c.change;
    }
    // 0xAD005 was handled above under protocol 0xAD002; the same change under 0x603 is refused, so
    // the protocol has to match as well.
    EXPECT_EQ(ControlsHost::Dispatch(list, kList, 0x603, 0xAD005), 0) << "another protocol";
    // A real selection change of the provider reaches the window as event 1.
    f.dialog->events.clear();
    // The 2 passed here comes back from the list as model row 2, without a shift for the header.
    Provider()->SelectRow(2, 0, 1, 1);
    for (const hostsim::Notification &n : f.host.TakeNotifications())
        (void)ControlsHost::Dispatch(list, n.widget, n.protocol, n.change);
    EXPECT_EQ(f.dialog->events, (std::vector<std::string>{std::to_string(kList) + ":1"}));
    EXPECT_EQ(list->GetSelectedRow(), 2);
}

} // namespace ix_list_box_impl_test
