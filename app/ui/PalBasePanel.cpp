/*
 * Gives the lists of an embedded panel their context menu and carries out the chosen item. Both
 * methods look the list model up again from the widget id and do nothing without one. Filters are
 * cleared directly on the model, while columns are edited by the dialog from
 * PalettePerspectiveDialogsSlot, if one is set.
 */
#include "app/ui/PalBasePanel.h"

#include "app/contracts/IModuleApp.h"
#include "app/ui/PalettePerspectiveDialogs.h"
#include "base/core/list/MCDataBas2.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxContextMenu.h"
#include "ix/window/IxListBox.h"

namespace {

ZTWString TextOf(IModuleApp &app, int32_t textId) {
    ZTWString text;
    if (app.GetText(textId, text) != 0)
        text.Empty();
    return text;
}

} // namespace

PalBasePanel::PalBasePanel(IModuleApp &app, int32_t windowId, int32_t resourceId, int32_t parentWindowId,
                           int32_t titleTextId)
    : IxPallete(windowId, resourceId, parentWindowId, 3, titleTextId, -1), m_app(app) {}

int32_t PalBasePanel::BuildContextMenu(int32_t widgetId, IxContextMenu &menu) {
    MCDataBas2 *model = ListModelOfControl(m_controls.FindControl(widgetId));
    if (!model)
        return 0;
    // A failure is shown, yet the answer stays 1, the same as when all items were added.
    if (const int32_t rc = AddColumnItems(menu, *model, TextOf(m_app, kColumnConfigText), kColumnConfigItem,
                                          TextOf(m_app, kClearFiltersText), kClearFiltersItem);
        rc != 0)
        IxErrorAlert(rc);
    return 1;
}

void PalBasePanel::OnContextMenuItem(int32_t widgetId, int32_t itemId) {
    IxControl *control = m_controls.FindControl(widgetId);
    MCDataBas2 *model = ListModelOfControl(control);
    // This also covers a missing control, so control is used below without a check of its own.
    if (!model)
        return;
    if (itemId == kClearFiltersItem) {
        ClearFilters(*model);
        control->Invalidate();
        return;
    }
    if (itemId != kColumnConfigItem)
        return;
    const PalettePerspectiveDialogs &dialogs = PalettePerspectiveDialogsSlot.Get();
    if (!dialogs.configureColumns)
        return;
    int32_t ok = 0;
    // With a null view and mode 0, no perspective is handed to the dialog, and none is saved
    // afterwards.
    if (const int32_t rc = dialogs.configureColumns(m_app, *model, nullptr, 0, ok); rc != 0)
        IxErrorAlert(rc);
    else if (ok)
        control->Invalidate();
}
