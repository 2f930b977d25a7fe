#include "app/ui/ListColumnFilters.h"

#include "base/core/list/MCDataBas2.h"
#include "base/core/string/ZTWString.h"
#include "ix/core/IxContextMenu.h"
#include "ix/window/IxListBox.h"

MCDataBas2 *ListColumnFilters::ListModelOfControl(IxControl *control) {
    if (!control || control->GetControlType() != kIxListBox)
        return nullptr;
    return static_cast<IxListBox *>(control)->GetListData();
}

int32_t ListColumnFilters::AnyColumnFiltered(MCDataBas2 &model) {
    for (int32_t i = 0; i < model.GetColumnCount(); ++i)
        if (model.GetColumnFilterMode(model.GetColumnIdAt(i)) != 0)
            return 1;
    return 0;
}

void ListColumnFilters::ClearFilters(MCDataBas2 &model) {
    for (int32_t i = 0; i < model.GetColumnCount(); ++i)
        model.SetColumnFilter(model.GetColumnIdAt(i), 0, ZTWString());
    model.ClearFilterExceptions();
}

int32_t ListColumnFilters::AddColumnItems(IxContextMenu &menu, MCDataBas2 &model, const ZTWString &configText,
                                          int32_t configItem, const ZTWString &clearText, int32_t clearItem) {
    int32_t rc = menu.AddItem(configText, configItem, 1);
    if (rc == 0 && AnyColumnFiltered(model))
        rc = menu.AddItem(clearText, clearItem, 1);
    return rc;
}
