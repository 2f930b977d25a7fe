#include "app/ui/DlgBaseDialog.h"

#include "app/contracts/IModuleApp.h"
#include "app/ui/PalettePerspectiveDialogs.h"
#include "base/core/list/MCDataBas2.h"
#include "base/core/misc/ZTDiscard.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxContextMenu.h"
#include "ix/core/IxPlugin.h"
#include "ix/window/IxListBox.h"

namespace {

ZTWString TextOf(int32_t textId) {
    ZTWString text;
    if (IxPlugin *plugin = IxPlugin::Get(); plugin && plugin->GetText(textId, text) != 0)
        text.Empty();
    return text;
}

} // namespace

MCDataBas2 *DlgBaseDialog::ListModelOf(int32_t widgetId) const {
    return ListModelOfControl(m_controls.FindControl(widgetId));
}

int32_t DlgBaseDialog::BuildContextMenu(int32_t widgetId, IxContextMenu &menu) {
    MCDataBas2 *model = ListModelOf(widgetId);
    if (!model)
        return 0;
    if (const int32_t rc = AddColumnItems(menu, *model, TextOf(kColumnConfigText), kColumnConfigItem,
                                          TextOf(kClearFiltersText), kClearFiltersItem);
        rc != 0)
        IxErrorAlert(rc);
    return 1;
}

void DlgBaseDialog::OnContextMenuItem(int32_t widgetId, int32_t itemId) {
    MCDataBas2 *model = ListModelOf(widgetId);
    if (!model)
        return;
    if (itemId == kClearFiltersItem) {
        ClearFilters(*model);
        model->RedrawView();
        return;
    }
    if (itemId != kColumnConfigItem)
        return;
    // The column configuration dialog belongs to the settings dialogs; while they are not there
    // the item does nothing.
    const PalettePerspectiveDialogs &dialogs = PalettePerspectiveDialogsSlot.Get();
    auto *app = dynamic_cast<IModuleApp *>(IxPlugin::Get());
    if (!dialogs.configureColumns || !app)
        return;
    int32_t ok = 0;
    if (const int32_t rc = dialogs.configureColumns(*app, *model, nullptr, 0, ok); rc != 0)
        IxErrorAlert(rc);
    else if (ok)
        model->RedrawView();
}
