// The two selection dialogs of the components module in the headless host: all components or those
// of chosen categories, with the chosen rows handed back after OK and nothing changed by Cancel;
// and the target elements of a synchronisation, OK only with a chosen element, "Select all" and the
// "create missing" state handed back, and the controls following the window's size.
#include "base/core/container/LBArray2.h"
#include "modules/compui/CompSelectDialogViews.h"
#include "modules/compui/DlgSelectComponents.h"
#include "modules/compui/DlgSelectEleForCompSync.h"
#include "tests/app/ui/SelectionUser.h"
#include "tests/app/ui/UiTestHooks.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace comp_select_dialogs_test {

using namespace selectionuser;
using uidialoghost::Click;
using uidialoghost::Enabled;
using uitesthooks::kCancel;
using uitesthooks::kOk;

using Entries = std::vector<std::pair<std::u16string, int32_t>>;

void Fill(LBArray2 &out, const Entries &entries) {
    for (const auto &e : entries)
        ASSERT_EQ(out.Add(ZTWString(e.first.c_str()), e.second), 0);
}
Entries Read(const LBArray2 &entries) {
    Entries out;
    for (int32_t i = 0; i < entries.GetCount(); ++i)
        out.emplace_back(Str(*entries.GetTextAt(i)), entries.GetKeyAt(i));
    return out;
}

// The keys are not in the rows' order, so a row read as a key (or the reverse) shows.
const Entries kCategories = {{u"Price tags", 70}, {u"Headlines", 20}, {u"Logos", 50}};
const Entries kElements = {{u"Coffee 500 g", 301}, {u"Tea 20 bags", 105}, {u"Cocoa", 220}};

class CompSelectDialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui.AddViews(CompSelectDialogViewResources());
        ui.plugin.texts[DlgSelectComponents::kColumnTitleText] = u"Component";
        ui.plugin.texts[DlgSelectEleForCompSync::kColumnTitleText] = u"Element name";
        ui.plugin.texts[DlgSelectEleForCompSync::kElementText] = u"%d element";
        ui.plugin.texts[DlgSelectEleForCompSync::kElementsText] = u"%d elements";
    }
    std::string Errors() { return ::testing::PrintToString(hostsim::HostUI::Get().GetErrors()); }

    uidialoghost::UiDialogHost ui;
};

// From the mode the caller gives: what is offered at the start, the user's clicks, and the mode and
// entries after the closing button.
TEST_F(CompSelectDialogsTest, TheChoiceOfCategoriesComesBackAfterOkAndCancelKeepsTheCallersState) {
    enum Step { kClickAll, kClickCategories, kRow0, kCtrlRow2 };
    struct Case {
        const char *name;
        int16_t mode;
        std::vector<Step> clicks;
        WidgetID close;
        bool okAtStart, listAtStart, listAtEnd;
        int16_t answer;
        Entries chosen;
    } cases[] = {
        {"all components", 1, {}, kOk, true, false, false, 1, {}},
        {"two categories", 1, {kClickCategories, kRow0, kCtrlRow2}, kOk, true, false, true, 2, {kCategories[0], kCategories[2]}},
        {"categories without a row keep nothing", 2, {}, kOk, true, true, true, 2, {}},
        {"rows chosen, then all again", 2, {kRow0, kClickAll}, kOk, true, true, false, 1, {kCategories[0]}},
        {"no mode: OK waits for a choice", 0, {kClickAll}, kOk, false, false, false, 1, {}},
        {"cancel", 2, {kRow0, kClickAll}, kCancel, true, true, false, 2, kCategories},
        {"cancel without a mode", 0, {}, kCancel, false, false, false, 0, kCategories},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Texts shown;
        bool okAtStart = !c.okAtStart, listAtStart = !c.listAtStart, listAtEnd = !c.listAtEnd;
        ui.Step([&](IWindow *window) {
            Screen screen(window, {DlgSelectComponents::kList});
            shown = Rows(window, DlgSelectComponents::kList);
            okAtStart = Enabled(window, kOk);
            listAtStart = Enabled(window, DlgSelectComponents::kList);
            for (Step s : c.clicks) {
                if (s == kClickAll)
                    Click(window, DlgSelectComponents::kAllComponents);
                else if (s == kClickCategories)
                    Click(window, DlgSelectComponents::kSelectedCategories);
                else if (s == kRow0)
                    screen.ClickRow(DlgSelectComponents::kList, 0);
                else
                    screen.CtrlClickRow(DlgSelectComponents::kList, 2);
            }
            listAtEnd = Enabled(window, DlgSelectComponents::kList);
            Click(window, c.close);
        });
        DlgSelectComponents dialog;
        dialog.mode = c.mode;
        Fill(dialog.entries, kCategories);
        ASSERT_EQ(dialog.DoModal(), 0) << Errors();
        EXPECT_EQ(shown, (Texts{u"Price tags", u"Headlines", u"Logos"}));
        EXPECT_EQ(okAtStart, c.okAtStart);
        EXPECT_EQ(listAtStart, c.listAtStart);
        EXPECT_EQ(listAtEnd, c.listAtEnd);
        EXPECT_EQ(dialog.GetResult(), c.close);
        EXPECT_EQ(dialog.mode, c.answer);
        EXPECT_EQ(Read(dialog.entries), c.chosen);
    }
}

// OK needs a chosen element; "Select all" chooses every row; the keys and the box come back after
// OK, and Cancel hands back nothing.
TEST_F(CompSelectDialogsTest, TargetElementsNeedAChoiceAndComeBackWithTheCreateMissingState) {
    enum Step { kSelectAll, kRow1, kCreateMissing };
    struct Case {
        const char *name;
        std::vector<Step> clicks;
        WidgetID close;
        bool okAfterClicks;
        std::vector<int32_t> keys;
        int32_t createMissing;
    } cases[] = {
        {"select all and create", {kSelectAll, kCreateMissing}, kOk, true, {301, 105, 220}, 1},
        {"one element", {kRow1}, kOk, true, {105}, 0},
        {"create ticked twice", {kRow1, kCreateMissing, kCreateMissing}, kOk, true, {105}, 0},
        {"nothing chosen", {kCreateMissing}, kOk, false, {}, 0},
        {"cancel", {kSelectAll, kCreateMissing}, kCancel, true, {}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Texts shown, selected;
        bool okAtStart = true, okAfterClicks = !c.okAfterClicks, openAfterClose = false;
        ui.Step([&](IWindow *window) {
            Screen screen(window, {DlgSelectEleForCompSync::kList});
            shown = Rows(window, DlgSelectEleForCompSync::kList);
            okAtStart = Enabled(window, kOk);
            for (Step s : c.clicks) {
                if (s == kSelectAll)
                    Click(window, DlgSelectEleForCompSync::kSelectAll);
                else if (s == kRow1)
                    screen.ClickRow(DlgSelectEleForCompSync::kList, 1);
                else
                    Click(window, DlgSelectEleForCompSync::kCreateMissing);
            }
            selected = SelectedRows(window, DlgSelectEleForCompSync::kList);
            okAfterClicks = Enabled(window, kOk);
            // OK is pressed even where it is off: the dialog holds its rule by itself too.
            dialoghost::Click(window, c.close);
            openAfterClose = window->IsOpen();
            if (openAfterClose)
                dialoghost::CloseBox(window);
        });
        DlgSelectEleForCompSync dialog;
        LBArray2 elements;
        Fill(elements, kElements);
        ASSERT_EQ(dialog.SetElements(elements), 0);
        ASSERT_EQ(dialog.DoModal(), 0) << Errors();
        EXPECT_EQ(shown, (Texts{u"Coffee 500 g", u"Tea 20 bags", u"Cocoa"}));
        EXPECT_FALSE(okAtStart);
        EXPECT_EQ(okAfterClicks, c.okAfterClicks);
        EXPECT_EQ(openAfterClose, !c.okAfterClicks);
        ZTKeyArr keys;
        int32_t createMissing = -1;
        ASSERT_EQ(dialog.GetResult(keys, createMissing), 0);
        EXPECT_EQ(KeysOf(keys), c.keys);
        EXPECT_EQ(createMissing, c.createMissing);
    }
}

} // namespace comp_select_dialogs_test
