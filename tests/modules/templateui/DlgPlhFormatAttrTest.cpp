// The placeholder attributes dialog run modally in the headless host: the placeholder's name in
// its first line, both lists sorted ignoring case, one attribute moved at a time each way (button
// or double click), two selected rows moving nothing, the first remaining row selected after a
// move, and the lists read back after OK.
#include "base/core/container/LBArray2.h"
#include "modules/templateui/DlgPlhFormatAttr.h"
#include "modules/templateui/TemplateDialogViews.h"
#include "tests/app/ui/SelectionUser.h"
#include "tests/app/ui/UiDialogHost.h"
#include "tests/app/ui/UiTestHooks.h"
#include "tests/managers/support/ShippedTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dlg_plh_format_attr_test {

using Dlg = DlgPlhFormatAttr;
using selectionuser::Texts;
using uidialoghost::Click;
using uidialoghost::Enabled;

Texts TextsOf(const LBArray2 &list) {
    Texts out;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        out.push_back(selectionuser::Str(*list.GetTextAt(i)));
    return out;
}

class DlgPlhFormatAttrTest : public ::testing::Test {
protected:
    void SetUp() override { host.AddViews(TemplateDialogViewResources()); }
    void Select(IWindow *window, WidgetID list, int32_t row, bool alone) {
        InterfacePtr<IInListBoxDataProvider> p = selectionuser::ListOf(window, list);
        ASSERT_TRUE(p) << list;
        if (alone)
            p->ClearSelection(0);
        p->SelectRow(row, 0, 1, 1);
    }
    std::vector<int32_t> Buttons(IWindow *window) {
        return {Enabled(window, view_plh_format_attr::kSelect) ? 1 : 0,
                Enabled(window, view_plh_format_attr::kDeselect) ? 1 : 0};
    }
    // Not selected, then "|", then selected, as the lists show them.
    Texts Shown(IWindow *window) {
        Texts out = selectionuser::Rows(window, view_plh_format_attr::kNotSelected);
        out.push_back(u"|");
        for (const auto &text : selectionuser::Rows(window, view_plh_format_attr::kSelected))
            out.push_back(text);
        return out;
    }

    uidialoghost::UiDialogHost host;
    shippedtexts::ShippedMessages texts{3, 30005};
};

TEST_F(DlgPlhFormatAttrTest, AttributesMoveOneAtATimeAndOkGivesBothLists) {
    std::u16string first;
    Texts atStart, afterSelect, afterTwo, afterDoubleClick, allMoved;
    std::vector<int32_t> buttonsAtStart, buttonsAfterSelect, buttonsAllMoved;
    host.Step([&](IWindow *window) {
        first = uidialoghost::TextOf(window, view_plh_format_attr::kPlaceholderText);
        atStart = Shown(window);
        buttonsAtStart = Buttons(window);
        Select(window, view_plh_format_attr::kNotSelected, 1, true);
        Click(window, view_plh_format_attr::kSelect);
        afterSelect = Shown(window);
        buttonsAfterSelect = Buttons(window);
        // Two rows selected: the button is there, nothing moves.
        Select(window, view_plh_format_attr::kNotSelected, 1, false);
        Click(window, view_plh_format_attr::kSelect);
        afterTwo = Shown(window);
        Select(window, view_plh_format_attr::kSelected, 1, true);
        dialoghost::Send(window, view_plh_format_attr::kSelected, IInListBoxDataProvider::kDoubleClicked,
                         IInListBoxDataProvider::kDefaultIID);
        afterDoubleClick = Shown(window);
        for (int32_t i = 0; i < 3; ++i) {
            Select(window, view_plh_format_attr::kNotSelected, 0, true);
            Click(window, view_plh_format_attr::kSelect);
        }
        allMoved = Shown(window);
        buttonsAllMoved = Buttons(window);
        Click(window, uitesthooks::kOk);
    });
    Dlg dialog;
    LBArray2 selected, notSelected;
    ASSERT_EQ(selected.Add(ZTWString(u"Size: 12 pt"), 6915), 0);
    ASSERT_EQ(notSelected.Add(ZTWString(u"font: Arial"), 6955), 0);
    ASSERT_EQ(notSelected.Add(ZTWString(u"Color: Black"), 6913), 0);
    ASSERT_EQ(notSelected.Add(ZTWString(u"Caps: small caps"), 6929), 0);
    ASSERT_EQ(dialog.SetData(ZTWString(u"Price"), selected, notSelected), 0);
    ASSERT_EQ(dialog.DoModal(), 0);

    EXPECT_EQ(first, u"Placeholder name: Price");
    EXPECT_EQ(atStart, (Texts{u"Caps: small caps", u"Color: Black", u"font: Arial", u"|", u"Size: 12 pt"}))
        << "sorted without regard to case";
    EXPECT_EQ(buttonsAtStart, (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(afterSelect, (Texts{u"Caps: small caps", u"font: Arial", u"|", u"Color: Black", u"Size: 12 pt"}));
    EXPECT_EQ(buttonsAfterSelect, (std::vector<int32_t>{1, 0})) << "the first remaining row is selected";
    EXPECT_EQ(afterTwo, afterSelect);
    EXPECT_EQ(afterDoubleClick, (Texts{u"Caps: small caps", u"font: Arial", u"Size: 12 pt", u"|", u"Color: Black"}));
    EXPECT_EQ(allMoved, (Texts{u"|", u"Caps: small caps", u"Color: Black", u"font: Arial", u"Size: 12 pt"}));
    EXPECT_EQ(buttonsAllMoved, (std::vector<int32_t>{0, 0})) << "no row left to select";

    LBArray2 selectedOut, notSelectedOut;
    ASSERT_EQ(dialog.GetData(selectedOut, notSelectedOut), 0);
    EXPECT_EQ(TextsOf(selectedOut), (Texts{u"Caps: small caps", u"Color: Black", u"font: Arial", u"Size: 12 pt"}));
    EXPECT_EQ(selectedOut.FindKey(6955), 2) << "each entry keeps its attribute kind";
    EXPECT_EQ(notSelectedOut.GetCount(), 0);
}

} // namespace dlg_plh_format_attr_test
