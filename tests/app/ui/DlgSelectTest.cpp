// The one-list selection in the headless host: rows clicked and Ctrl-clicked give the choice in
// the list's order, the preselection shows the caller's keys that have an entry, the flags decide
// whether the list can be used, whether OK needs a choice and whether Cancel shows, and the list
// follows the info line and the window's size.
#include "app/ui/DlgSelect.h"

#include "base/core/container/LBArray2.h"
#include "tests/app/ui/SelectionUser.h"
#include "tests/app/ui/UiTestHooks.h"

#include <gtest/gtest.h>

#include <string>

namespace dlg_select_test {

using namespace selectionuser;
using uidialoghost::Enabled;
using uidialoghost::Shown;
using uitesthooks::kCancel;
using uitesthooks::kOk;

constexpr int32_t kTitle = (6 << 16) | 2000;
constexpr int32_t kColumnTitle = (6 << 16) | 2001;

// Berlin 30, Bonn 10, Köln 20, Ulm 40: the keys are not in the entries' order.
void FillCities(LBArray2 &entries) {
    ASSERT_EQ(entries.Add(ZTWString(u"Berlin"), 30), 0);
    ASSERT_EQ(entries.Add(ZTWString(u"Bonn"), 10), 0);
    ASSERT_EQ(entries.Add(ZTWString(u"Köln"), 20), 0);
    ASSERT_EQ(entries.Add(ZTWString(u"Ulm"), 40), 0);
}

class DlgSelectTest : public ::testing::Test {
protected:
    void SetUp() override {
        // FillCities asserts on its own and returns early on failure; the fatal failure is
        // recorded and GoogleTest then skips the test body.
        FillCities(entries);
        ui.plugin.texts[kColumnTitle] = u"City";
        // The default texts of the row count, singular and plural. The last test expects them
        // wherever the caller's own pair is not complete.
        ui.plugin.texts[DlgSelect::kItemTextId] = u"%d item";
        ui.plugin.texts[DlgSelect::kItemsTextId] = u"%d items";
    }
    std::string Errors() { return ::testing::PrintToString(hostsim::HostUI::Get().GetErrors()); }

    uidialoghost::UiDialogHost ui;
    LBArray2 entries;
};

TEST_F(DlgSelectTest, ClickedRowsBecomeTheChoiceInRowOrderAndOkHandsItToTheCaller) {
    // The array works both ways: its keys are the preselection when the dialog opens, and OK
    // replaces them with the choice. 20 is Köln.
    ZTKeyArr result = KeyArr({20, 99});
    Texts shown, preselected, afterClick, afterCtrlClick;
    bool okAtStart = false, okAfterClick = false;
    std::u16string title;
    ui.Step([&](IWindow *window) {
        Screen screen(window, {view_dlg_select::kList});
        shown = Rows(window, view_dlg_select::kList);
        // Read before the first click, since a plain click replaces the preselection.
        preselected = SelectedRows(window, view_dlg_select::kList);
        okAtStart = Enabled(window, kOk);
        screen.ClickRow(view_dlg_select::kList, 3);
        afterClick = SelectedRows(window, view_dlg_select::kList);
        okAfterClick = Enabled(window, kOk);
        // Ulm at row 3 was clicked first and Berlin at row 0 second, yet the choice is expected as
        // Berlin, Ulm: the order of the rows counts, not that of the clicks.
        screen.CtrlClickRow(view_dlg_select::kList, 0);
        afterCtrlClick = SelectedRows(window, view_dlg_select::kList);
        InterfacePtr<IInListBoxDataProvider> list = ListOf(window, view_dlg_select::kList);
        // Both the list and its data may be missing; then the title is "?" and the comparison
        // below fails in place of a crash in the step.
        title =
            list && list->GetListData() ? Str(list->GetListData()->GetColumnTitle(SelectListBoxData::kColumnId)) : u"?";
        dialoghost::Click(window, kOk);
    });
    DlgSelect dialog(kTitle);
    ASSERT_EQ(dialog.Init(entries, &result, kColumnTitle, 1, ZTWString()), 0);
    ASSERT_EQ(dialog.DoModal(), 0) << Errors();
    EXPECT_EQ(shown, (Texts{u"Berlin", u"Bonn", u"Köln", u"Ulm"}));
    EXPECT_EQ(title, u"City");
    EXPECT_EQ(preselected, (Texts{u"Köln"})) << "99 has no entry";
    EXPECT_TRUE(okAtStart);
    EXPECT_EQ(afterClick, (Texts{u"Ulm"})) << "a click replaces the selection";
    EXPECT_TRUE(okAfterClick);
    EXPECT_EQ(afterCtrlClick, (Texts{u"Berlin", u"Ulm"}));
    EXPECT_EQ(dialog.GetResult(), kOk);
    ZTKeyArr chosen;
    ASSERT_EQ(dialog.GetSelectedKeys(chosen), 0);
    EXPECT_EQ(KeysOf(chosen), (Keys{30, 40}));
    // The caller's 20 and 99 are both gone: the array is replaced on OK, not added to.
    EXPECT_EQ(KeysOf(result), (Keys{30, 40}));
}

// What each kind of selection offers at the start, and what OK does without another click.
TEST_F(DlgSelectTest, TheFlagsDecideWhetherTheListWorksWhatOkNeedsAndWhetherCancelShows) {
    // The table varies two things, the flags and the keys the caller passes in. okEnabled is the
    // state of the button, okCloses is what a press does regardless of that state, and the two
    // must agree in each row.
    struct Case {
        const char *name;
        int32_t flags;
        Keys preselection;
        bool listEnabled, okEnabled, cancelShown, okCloses;
        // What the caller's array holds at the end. With 99 preselected the flags decide: where an
        // empty choice is allowed, OK goes through and empties the array; where a choice is
        // needed, OK is refused and 99 stays in it.
        Keys result;
    } cases[] = {
        {"view only", 0, {10, 40}, false, true, true, true, {10, 40}},
        {"view only, nothing preselected: a list to read closes on OK", 0, {}, false, true, true, true, {}},
        {"empty choice allowed", 0x10 | 1, {99}, true, true, true, true, {}},
        {"a choice is needed", 1, {}, true, false, true, false, {}},
        {"a stale key is no choice", 1, {99}, true, false, true, false, {99}},
        {"preselected choice", 1, {10}, true, true, true, true, {10}},
        {"without Cancel", 0x20 | 1, {20}, true, true, false, true, {20}},
    };
    for (const Case &c : cases) {
        // A new array for each case, because OK writes into it.
        ZTKeyArr result = KeyArr(c.preselection);
        bool listEnabled = false, okEnabled = false, cancelShown = false, openAfterOk = false;
        ui.Step([&](IWindow *window) {
            listEnabled = Enabled(window, view_dlg_select::kList);
            okEnabled = Enabled(window, kOk);
            cancelShown = Shown(window, kCancel);
            // OK is pressed even where it is off: the dialog holds its rule by itself too.
            dialoghost::Click(window, kOk);
            openAfterOk = window->IsOpen();
            // A refused OK leaves the window open, so the step ends the dialog through its close
            // box. That is not an OK, and the caller's keys stay as they were passed.
            if (openAfterOk)
                dialoghost::CloseBox(window);
        });
        DlgSelect dialog(kTitle);
        ASSERT_EQ(dialog.Init(entries, &result, kColumnTitle, c.flags, ZTWString()), 0) << c.name;
        ASSERT_EQ(dialog.DoModal(), 0) << c.name << Errors();
        EXPECT_EQ(listEnabled, c.listEnabled) << c.name;
        EXPECT_EQ(okEnabled, c.okEnabled) << c.name;
        EXPECT_EQ(cancelShown, c.cancelShown) << c.name;
        // The window still being open after the press is the sign that OK was refused, hence the
        // negation.
        EXPECT_EQ(!openAfterOk, c.okCloses) << c.name;
        EXPECT_EQ(KeysOf(result), c.result) << c.name;
    }
}

TEST_F(DlgSelectTest, TheListSitsBelowTheInfoLineAndFollowsTheWindowsSize) {
    struct Case {
        const char16_t *info;
        bool infoShown;
        PMRect list;
        // The list's size at 600 x 500.
        PMRect resized;
    } cases[] = {
        // The info line is 60 high: the list starts 25 below it and ends 10 above OK (top 315); the
        // window hears of a width one less than the user's 600.
        {u"Pick the cities to print", true, PMRect(15, 85, 385, 305), PMRect(0, 0, 569, 370)},
        {u"", false, PMRect(15, 15, 385, 305), PMRect(0, 0, 569, 440)},
    };
    for (const Case &c : cases) {
        ListPlacement placed;
        // Set to the wrong answer first, so that a PlaceList that never ran is noticed.
        placed.infoShown = !c.infoShown;
        PMRect window0;
        std::u16string info;
        ui.Step([&](IWindow *window) {
            info = uidialoghost::TextOf(window, view_dlg_select::kInfoText);
            PlaceList(window, view_dlg_select::kList, view_dlg_select::kInfoText, placed);
            // Asks for far more than allowed. The frame read next is 2500 by 1000, so width and
            // height are each held to a limit of their own. It comes after PlaceList, which
            // measures the list at the smaller size.
            EXPECT_TRUE(hostsim::user::Resize(window, 3000, 3000));
            window0 = uidialoghost::WindowFrame(window);
            dialoghost::Click(window, kCancel);
        });
        ZTKeyArr result;
        DlgSelect dialog(kTitle);
        ASSERT_EQ(dialog.Init(entries, &result, kColumnTitle, 1, ZTWString(c.info)), 0);
        ASSERT_EQ(dialog.DoModal(), 0) << Errors();
        EXPECT_EQ(placed.infoShown, c.infoShown) << c.infoShown;
        // The text is compared just for the case that shows the line; for the empty info it is
        // enough that the line is hidden.
        if (c.infoShown) {
            EXPECT_EQ(info, u"Pick the cities to print");
        }
        EXPECT_EQ(placed.list, c.list) << c.infoShown;
        EXPECT_EQ(placed.resized, c.resized) << c.infoShown;
        EXPECT_EQ(window0.Width(), 2500) << "the widest the selection gets";
        EXPECT_EQ(window0.Height(), 1000);
        EXPECT_EQ(dialog.GetResult(), kCancel);
    }
}

TEST_F(DlgSelectTest, TheRowCountUsesTheCallersTextsOrTheDefaults) {
    // Two ids of the test's own, given texts that differ from the defaults, so the shown line
    // tells which pair was used.
    constexpr int32_t kShop = (6 << 16) | 2002, kShops = (6 << 16) | 2003;
    ui.plugin.texts[kShop] = u"%d shop";
    ui.plugin.texts[kShops] = u"%d shops";
    struct Case {
        // 0 stands for no text given. The last case has a singular but no plural and one entry,
        // and still shows "1 item": the singular is not used alone, the defaults step in for the
        // pair.
        int32_t singular, plural;
        int32_t entries;
        std::u16string shown;
    } cases[] = {
        {kShop, kShops, 4, u"4 shops"}, {kShop, kShops, 1, u"1 shop"}, {0, 0, 4, u"4 items"}, {kShop, 0, 1, u"1 item"}};
    for (const Case &c : cases) {
        LBArray2 some;
        // Takes the first entries of the fixture's list: 1 gives Berlin alone, 4 gives all the
        // cities. The count picks the text, so 4 shows "4 shops" and 1 shows "1 shop".
        for (int32_t i = 0; i < c.entries; ++i)
            ASSERT_EQ(some.Add(*entries.GetTextAt(i), entries.GetKeyAt(i)), 0);
        std::u16string shown;
        ui.Step([&](IWindow *window) {
            Screen screen(window, {view_dlg_select::kList});
            // Read from the widget that shows the row count, before Cancel closes the window.
            shown = uidialoghost::TextOf(window, 0xAD00C);
            dialoghost::Click(window, kCancel);
        });
        ZTKeyArr result;
        DlgSelect dialog(kTitle);
        // Called before Init and DoModal, so the texts are known by the time the count is first
        // shown.
        dialog.SetItemCountTexts(c.singular, c.plural);
        ASSERT_EQ(dialog.Init(some, &result, kColumnTitle, 1, ZTWString()), 0);
        ASSERT_EQ(dialog.DoModal(), 0) << Errors();
        EXPECT_EQ(shown, c.shown);
    }
}

} // namespace dlg_select_test
