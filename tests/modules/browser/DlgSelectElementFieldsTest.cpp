// The fields to clear in an element copy: the choice comes back in the list's order after the
// user changed it, the fixed fields stay chosen whatever the user does.
#include "modules/browser/DlgSelectElementFields.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "modules/browser/ElementDialogViews.h"
#include "tests/app/ui/SelectionUser.h"
#include "tests/app/ui/UiDialogHost.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace select_element_fields_test {

using selectionuser::KeyArr;
using selectionuser::Keys;
using selectionuser::KeysOf;

constexpr WidgetID kOk = 0x602;

TEST(DlgSelectElementFieldsTest, TheFixedFieldsStayChosenAndTheChoiceFollowsTheList) {
    enum Step { kClickName, kCtrlClickText };
    // The order counts twice: it gives the row numbers clicked below, 0 for Name and 3 for Text,
    // and the order in which a changed choice comes back.
    const std::vector<std::pair<std::u16string, int32_t>> fields = {
        {u"Name", 10}, {u"Number", 11}, {u"Info", 12}, {u"Text", 13}};
    struct Case {
        const char *name;
        // Without fields the list stays empty, and the choice given to the dialog must still come
        // back whole.
        bool withFields;
        std::vector<Step> steps;
        selectionuser::Texts selectedAtStart, selectedAtEnd;
        Keys chosen;
    };
    const Case cases[] = {
        // The given choice, with an id the list does not know, and the fixed field after it.
        {"OK untouched", true, {}, {u"Number", u"Info"}, {u"Number", u"Info"}, {12, 0, 11}},
        {"the fixed field clicked away", true, {kClickName}, {u"Number", u"Info"}, {u"Name", u"Number"}, {10, 11}},
        {"a field added", true, {kCtrlClickText}, {u"Number", u"Info"}, {u"Number", u"Info", u"Text"}, {11, 12, 13}},
        {"no fields", false, {}, {}, {}, {12, 0, 11}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        uidialoghost::UiDialogHost ui;
        ui.AddViews(ElementDialogViewResources());
        selectionuser::Texts atStart, atEnd;
        ui.Step([&](IWindow *window) {
            selectionuser::Screen screen(window, {view_select_element_fields::kList});
            // Taken before any click, so it shows the selection the dialog makes by itself from
            // the chosen and the fixed ids.
            atStart = selectionuser::SelectedRows(window, view_select_element_fields::kList);
            for (Step s : c.steps) {
                // A plain click replaces the selection and a Ctrl click adds to it. After the
                // plain click on Name, Number is still selected because it is fixed, while Info is
                // gone.
                if (s == kClickName)
                    screen.ClickRow(view_select_element_fields::kList, 0);
                else
                    screen.CtrlClickRow(view_select_element_fields::kList, 3);
            }
            // Read before OK, while the window is still there.
            atEnd = selectionuser::SelectedRows(window, view_select_element_fields::kList);
            dialoghost::Click(window, kOk);
        });
        LBArray2 list;
        if (c.withFields)
            for (const auto &[caption, id] : fields)
                ASSERT_EQ(list.Add(ZTWString(caption.c_str()), id), 0);
        // Chosen ids first, then the fixed ones; 0 matches no row. Untouched, the result is 12, 0,
        // 11 as given. After Text is added it is rebuilt from the rows as 11, 12, 13, and the
        // unknown 0 drops out.
        DlgSelectElementFields dialog(list, KeyArr({12, 0}), KeyArr({11}));
        ASSERT_EQ(dialog.DoModal(), 0) << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
        EXPECT_TRUE(hostsim::HostUI::Get().GetErrors().empty())
            << ::testing::PrintToString(hostsim::HostUI::Get().GetErrors());
        EXPECT_EQ(atStart, c.selectedAtStart);
        EXPECT_EQ(atEnd, c.selectedAtEnd);
        ZTKeyArr chosen;
        ASSERT_EQ(dialog.GetChosenFields(chosen), 0);
        EXPECT_EQ(KeysOf(chosen), c.chosen);
    }
}

} // namespace select_element_fields_test
