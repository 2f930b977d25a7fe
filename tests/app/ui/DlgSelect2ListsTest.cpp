// Moving keyed entries between two lists in the headless host: the entries ordered by text
// ignoring case, each on the side whose key set holds it (or on neither), the arrow buttons and a
// double click moving the selected rows, a click in one list clearing the other's selection.
#include "app/ui/DlgSelect2Lists.h"

#include "base/core/container/LBArray2.h"
#include "tests/app/ui/SelectionUser.h"
#include "tests/app/ui/UiTestHooks.h"

#include <gtest/gtest.h>

namespace dlg_select_2_lists_test {

using namespace selectionuser;
using uidialoghost::Enabled;
using uitesthooks::kCancel;
using uitesthooks::kOk;

constexpr WidgetID kLeft = view_dlg_select2_lists::kAvailableList;
constexpr WidgetID kRight = view_dlg_select2_lists::kChosenList;
constexpr int32_t kTitle = (6 << 16) | 2010;
constexpr int32_t kAvailableTitle = (6 << 16) | 2011;
constexpr int32_t kChosenTitle = (6 << 16) | 2012;

// The defaulted comparison goes through both lists element by element, so an EXPECT_EQ on two
// Sides checks the order of the rows as well as which side they are on.
struct Sides {
    Texts available, chosen;
    bool operator==(const Sides &) const = default;
};
// Must stay in the namespace of Sides: GoogleTest finds it there by argument-dependent lookup and
// prints a failed comparison as two readable lists, not raw bytes.
void PrintTo(const Sides &s, std::ostream *os) {
    *os << ::testing::PrintToString(s.available) << " | " << ::testing::PrintToString(s.chosen);
}
Sides SidesOf(IWindow *window) {
    return Sides{Rows(window, kLeft), Rows(window, kRight)};
}

class DlgSelect2ListsTest : public ::testing::Test {
protected:
    // The entries go in unsorted and in mixed case on purpose. Compared by character code, Bonn
    // would come before aachen; the rows expected below start with aachen.
    void SetUp() override {
        // Trier (5) is in neither key set.
        ASSERT_EQ(entries.Add(ZTWString(u"ulm"), 4), 0);
        ASSERT_EQ(entries.Add(ZTWString(u"Bonn"), 1), 0);
        ASSERT_EQ(entries.Add(ZTWString(u"aachen"), 3), 0);
        ASSERT_EQ(entries.Add(ZTWString(u"Köln"), 2), 0);
        ASSERT_EQ(entries.Add(ZTWString(u"Trier"), 5), 0);
        ui.plugin.texts[kAvailableTitle] = u"Available";
        ui.plugin.texts[kChosenTitle] = u"Chosen";
    }
    // Streamed behind the DoModal assertions, where GoogleTest evaluates it just when the
    // assertion fails, so it shows the errors the host holds after the dialog has run.
    std::string Errors() { return ::testing::PrintToString(hostsim::HostUI::Get().GetErrors()); }

    uidialoghost::UiDialogHost ui;
    LBArray2 entries;
};

TEST_F(DlgSelect2ListsTest, ButtonsAndDoubleClicksMoveTheSelectedRowsToTheOtherSide) {
    // Filled by the step, which runs while DoModal is running, and checked once the dialog has
    // ended. They are captured by reference, so they must outlive the step.
    Sides atStart, afterRight, afterLeft;
    struct Buttons {
        bool right, left;
    } idle{}, withLeftRows{}, withRightRow{};
    Texts titles;
    ui.Step([&](IWindow *window) {
        Screen screen(window, {kLeft, kRight});
        atStart = SidesOf(window);
        for (WidgetID list : {kLeft, kRight}) {
            MCDataBas2 *model = ListOf(window, list)->GetListData();
            // A list without data yields "?", which fails the comparison of the titles below and
            // avoids a null dereference inside the step.
            titles.push_back(model ? Str(model->GetColumnTitle(DlgSelect2Lists::kColumnId)) : u"?");
        }
        idle = {Enabled(window, view_dlg_select2_lists::kMoveRight),
                Enabled(window, view_dlg_select2_lists::kMoveLeft)};
        // Rows 2 and 0 are ulm and aachen. Moved over, they join Köln and are sorted among the
        // rows there: aachen, Köln, ulm, with Bonn alone on the left.
        screen.ClickRow(kLeft, 2);
        screen.CtrlClickRow(kLeft, 0);
        withLeftRows = {Enabled(window, view_dlg_select2_lists::kMoveRight),
                        Enabled(window, view_dlg_select2_lists::kMoveLeft)};
        hostsim::user::Click(window, view_dlg_select2_lists::kMoveRight);
        afterRight = SidesOf(window);
        // Row numbers refer to the list as it is now: after the move, row 1 on the right is Köln.
        screen.ClickRow(kRight, 1);
        withRightRow = {Enabled(window, view_dlg_select2_lists::kMoveRight),
                        Enabled(window, view_dlg_select2_lists::kMoveLeft)};
        screen.DoubleClickRow(kRight, 1);
        afterLeft = SidesOf(window);
        hostsim::user::Click(window, kOk);
    });
    DlgSelect2Lists dialog(kTitle);
    // Keys 1, 3 and 4 are Bonn, aachen and ulm, key 2 is Köln.
    ASSERT_EQ(dialog.Setup(entries, KeyArr({1, 3, 4}), KeyArr({2}), kAvailableTitle, kChosenTitle), 0);
    ASSERT_EQ(dialog.DoModal(), 0) << Errors();
    EXPECT_EQ(titles, (Texts{u"Available", u"Chosen"}));
    EXPECT_EQ(atStart, (Sides{{u"aachen", u"Bonn", u"ulm"}, {u"Köln"}})) << "Trier is on neither side";
    EXPECT_FALSE(idle.right);
    EXPECT_FALSE(idle.left);
    EXPECT_TRUE(withLeftRows.right);
    EXPECT_FALSE(withLeftRows.left);
    EXPECT_EQ(afterRight, (Sides{{u"Bonn"}, {u"aachen", u"Köln", u"ulm"}}));
    EXPECT_FALSE(withRightRow.right);
    EXPECT_TRUE(withRightRow.left);
    EXPECT_EQ(afterLeft, (Sides{{u"Bonn", u"Köln"}, {u"aachen", u"ulm"}}));
    EXPECT_EQ(dialog.GetResult(), kOk);
    ZTKeyArr chosen, available;
    ASSERT_EQ(dialog.GetSelectedKeys(chosen), 0);
    ASSERT_EQ(dialog.GetAvailableKeys(available), 0);
    EXPECT_EQ(KeysOf(chosen), (Keys{3, 4})) << "in the order they were chosen, Köln gone";
    // From 1, 3, 4 the move took 3 and 4 away, and the double click put 2 behind the remaining 1.
    EXPECT_EQ(KeysOf(available), (Keys{1, 2}));
}

TEST_F(DlgSelect2ListsTest, AClickInOneListClearsTheSelectionOfTheOther) {
    Texts leftAfterRightClick, rightAfterLeftClick;
    ui.Step([&](IWindow *window) {
        Screen screen(window, {kLeft, kRight});
        // Selects Bonn first, so that the left list has a selection for the click on the right to
        // clear.
        screen.ClickRow(kLeft, 1);
        screen.ClickRow(kRight, 0);
        leftAfterRightClick = SelectedRows(window, kLeft);
        EXPECT_EQ(SelectedRows(window, kRight), (Texts{u"Köln"}));
        screen.ClickRow(kLeft, 0);
        rightAfterLeftClick = SelectedRows(window, kRight);
        EXPECT_EQ(SelectedRows(window, kLeft), (Texts{u"aachen"}));
        hostsim::user::Click(window, kCancel);
    });
    DlgSelect2Lists dialog(kTitle);
    ASSERT_EQ(dialog.Setup(entries, KeyArr({1, 3, 4}), KeyArr({2}), kAvailableTitle, kChosenTitle), 0);
    // DoModal gives 0 for a cancelled dialog too; how it was closed is told by GetResult.
    ASSERT_EQ(dialog.DoModal(), 0) << Errors();
    EXPECT_TRUE(leftAfterRightClick.empty()) << ::testing::PrintToString(leftAfterRightClick);
    EXPECT_TRUE(rightAfterLeftClick.empty()) << ::testing::PrintToString(rightAfterLeftClick);
    EXPECT_EQ(dialog.GetResult(), kCancel);
}

} // namespace dlg_select_2_lists_test
