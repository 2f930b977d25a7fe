// What the palette, panel and dialog bases offer on a list's context menu: the list model behind
// a control, whether a column filters, clearing every filter, and the column items themselves.
#pragma once

#include <cstdint>

class IxContextMenu;
class IxControl;
class MCDataBas2;
class ZTWString;

class ListColumnFilters {
public:
    static constexpr int32_t kColumnConfigText = (6 << 16) | 134;
    static constexpr int32_t kClearFiltersText = (6 << 16) | 135;

    // The list model of the control when it is a list box with one, else null.
    static MCDataBas2 *ListModelOfControl(IxControl *control);
    // Some column of the model has a filter mode.
    [[nodiscard]] static int32_t AnyColumnFiltered(MCDataBas2 &model);
    // Every column back to no filter and an empty text, and the model's exceptions cleared.
    static void ClearFilters(MCDataBas2 &model);
    // The column configuration item and, while a column filters, the clearing item; 0 or the
    // menu's error (the clearing item is not tried after a failed first one).
    [[nodiscard]] static int32_t AddColumnItems(IxContextMenu &menu, MCDataBas2 &model, const ZTWString &configText,
                                                int32_t configItem, const ZTWString &clearText, int32_t clearItem);
};
