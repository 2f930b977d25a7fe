// The property lists of the element and article editors as a user fills them: a click right of a
// row's label opens the row's cell editor, the text is typed and Return takes it.
#pragma once

#include <string>
#include <vector>

#include "platform/hostsim/sdk/HostIds.h"
#include "platform/hostsim/sdk/VirtualKey.h"
#include "platform/hostsim/ui/UserActions.h"
#include "tests/support/HostDriver.h"

namespace plugintest {

constexpr WidgetID kPropertyList = 0xAD51F, kPropertyCellEdit = 0xAD006, kPropertyCellChoice = 0xAD007;
// The width of the property lists' label column.
constexpr int32_t kPropertyLabelWidth = 120;

inline bool PropertyEditorShown(IWindow *window, WidgetID editor = kPropertyCellEdit) {
    IControlView *edit = hostsim::user::Find(window, editor);
    return edit && edit->IsVisible(1);
}

// The text typed into the cell beside the label, scrolled to when it is not shown; false when
// the label or its editor is not found.
inline bool TypeBesideLabel(testsupport::HostDriver &host, IWindow *window, const std::u16string &label,
                            const std::u16string &typed) {
    (void)host.UseDialogWindow();
    SysPoint at{};
    // A row below the shown ones is scrolled to with the wheel, as the user does.
    for (int turn = 0; !hostsim::user::DrawnTextPoint(window->GetDialogPanel(), kPropertyList, label, at); ++turn) {
        const std::vector<std::u16string> shown = hostsim::user::DrawnTexts(window, kPropertyList);
        if (turn == 8 || shown.empty() || !hostsim::user::TurnWheel(window, kPropertyList, shown.front(), -10))
            return false;
    }
    for (int i = 0; i < 2 && !PropertyEditorShown(window); ++i)
        if (!hostsim::user::ClickRightOfDrawnText(window, kPropertyList, label, kPropertyLabelWidth))
            return false;
    if (!hostsim::user::Type(window, kPropertyCellEdit, typed))
        return false;
    at.h += kPropertyLabelWidth;
    (void)host.PressKey(at, kVirtualKeyReturn);
    return true;
}

} // namespace plugintest
