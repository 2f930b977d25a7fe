// The base of dialogs with list controls: a list's context menu offers its column configuration
// and, while a column filters, clearing the filters.
#pragma once

#include "app/ui/ListColumnFilters.h"
#include "ix/window/IxDialog.h"

#include <cstdint>

class MCDataBas2;

class DlgBaseDialog : public IxDialog, public ListColumnFilters {
public:
    static constexpr int32_t kColumnConfigItem = 1;
    static constexpr int32_t kClearFiltersItem = 2;

    using IxDialog::IxDialog;

    // Only for a list box with a list model: 1 with the items added, else 0.
    [[nodiscard]] int32_t BuildContextMenu(int32_t widgetId, IxContextMenu &menu) override;
    void OnContextMenuItem(int32_t widgetId, int32_t itemId) override;

private:
    MCDataBas2 *ListModelOf(int32_t widgetId) const;
};
