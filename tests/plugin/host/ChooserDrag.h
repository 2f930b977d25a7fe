// The project chooser's drag in the headless host: the user opens the palette flyer of the
// autumn sale in the chooser's tree and drags it onto the chosen list.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/hostsim/ui/HostDrawing.h"
#include "platform/hostsim/ui/HostDragDrop.h"
#include "platform/hostsim/ui/UserActions.h"
#include "tests/support/HostDriver.h"

namespace plugintest {

struct FlyerDrag {
    // The chooser's list once the flyer is open in the tree.
    std::vector<std::u16string> listed;
    bool treeArea = false, chosenList = false;
    hostsim::ui::DragOutcome outcome;
};

// holdKeys, when given, is called with true just before the drag and with false after it, so that
// the clicks in the tree are made without the keys the drag is made with.
inline FlyerDrag DragFlyerOntoChosenList(IWindow *window, const std::function<void(bool)> &holdKeys = {}) {
    constexpr WidgetID kTree = 709999, kList = 710000, kTreeArea = 0xAD003, kChosenList = 709909;
    FlyerDrag drag;
    IControlView *panel = window ? window->GetDialogPanel() : nullptr;
    if (!panel)
        return drag;
    hostsim::user::ClickDrawnText(panel, kTree, u"Palette type", 2);
    hostsim::user::ClickDrawnText(panel, kTree, u"Autumn sale", 2);
    hostsim::user::ClickDrawnText(panel, kTree, u"Palette flyer");
    drag.listed = hostsim::user::DrawnTexts(panel, kList);
    SysPoint from{};
    const bool found = hostsim::user::DrawnTextPoint(panel, kTree, u"Palette flyer", from);
    InterfacePtr<IPanelControlData> parts(hostsim::user::Find(window, kTree), IPanelControlData::kDefaultIID);
    IControlView *area = parts ? parts->FindWidget(kTreeArea, 9999) : nullptr;
    drag.treeArea = area != nullptr;
    IControlView *chosenList = hostsim::user::Find(window, kChosenList);
    drag.chosenList = chosenList != nullptr;
    // The chooser is a drawn window while the user drags across it.
    hostsim::ui::HostDrawing &drawing = hostsim::ui::HostDrawing::Get();
    const bool known = drawing.GetWindowPort(window) != nullptr;
    if (!known)
        drawing.AddWindow(window);
    InterfacePtr<IControlView> frame(window, IControlView::kDefaultIID);
    if (holdKeys)
        holdKeys(true);
    if (found && area && chosenList && frame) {
        const PMRect box = chosenList->GetBBox(), at = frame->GetFrame();
        const SysPoint onto{int32_t(at.Left() + (box.Left() + box.Right()) / 2),
                            int32_t(at.Top() + (box.Top() + box.Bottom()) / 2)};
        drag.outcome = hostsim::ui::RunDrag(hostsim::ui::DragPlan{area, from, {onto}});
    }
    if (holdKeys)
        holdKeys(false);
    if (!known)
        drawing.RemoveWindow(window);
    return drag;
}

} // namespace plugintest
