// The base of panels embedded in a dialog: a sub-panel without palette-set entry whose lists
// offer what the lists of dialogs offer, their column configuration and, while a column filters,
// clearing the filters.
#pragma once

#include "app/ui/ListColumnFilters.h"
#include "ix/window/IxPallete.h"

#include <cstdint>

class IxContextMenu;
class IModuleApp;

class PalBasePanel : public IxPallete, public ListColumnFilters {
public:
    static constexpr int32_t kColumnConfigItem = 1;
    static constexpr int32_t kClearFiltersItem = 2;

    // windowId, resourceId and parentWindowId are the host's: the panel's widget, its view
    // resource and the dialog it is embedded in.
    PalBasePanel(IModuleApp &app, int32_t windowId, int32_t resourceId, int32_t parentWindowId, int32_t titleTextId);

    // Only for a list box with a list model: 1 with the items added, else 0.
    [[nodiscard]] int32_t BuildContextMenu(int32_t widgetId, IxContextMenu &menu) override;
    void OnContextMenuItem(int32_t widgetId, int32_t itemId) override;

protected:
    IModuleApp &GetApp() const { return m_app; }

private:
    IModuleApp &m_app;
};
