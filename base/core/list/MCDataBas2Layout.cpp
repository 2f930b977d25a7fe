// The stored column layout of a list: order, widths, colours and filters per column, fixed
// columns and the sort column, as keys named after the list in the configuration's section.
#include "base/core/list/MCDataBas2.h"

#include "base/core/list/MCListBas2.h"
#include "base/core/list/_MCColDef2.h"
#include "base/core/misc/ZTConfig.h"
#include "base/core/string/ZTUtf8.h"

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

namespace mc_data_bas2_layout {

// The list name, the word and, for column keys, the column id in decimal.
std::string Key(const ZTString &name, const char *word, int32_t id = INT32_MIN) {
    // A list named Docs gives DocsWidth7 for the word Width and id 7, and DocsSortColIndex without
    // an id. INT32_MIN stands for no id and leaves the digits empty.
    char digits[16] = "";
    if (id != INT32_MIN)
        std::snprintf(digits, sizeof(digits), "%d", id);
    return std::string(name.GetText()) + word + digits;
}

std::string Number(int32_t value) {
    char text[16];
    std::snprintf(text, sizeof(text), "%d", value);
    return text;
}

// LoadLayout keeps an unbroken run of such columns at the front in its current order, whatever
// positions were stored for them.
bool IsPinned(int32_t flags) {
    return (flags & (MCDataBas2::kColumnLeading | MCDataBas2::kColumnAlwaysShown)) != 0;
}

} // namespace mc_data_bas2_layout

// Works in three steps: settings per column, then the display order built from them, then the keys
// for the whole list. The columns must have been added before, because only ids in the table are
// looked up.
int32_t MCDataBas2::LoadLayout(ZTConfig &config) {
    using namespace mc_data_bas2_layout;
    const ZTString name = GetName();
    const int32_t n = GetColumnCount();
    // Indexed by stored position, holding the column id, with -1 for a free slot. If two columns
    // claim one position the later one takes it, and the other is placed with the left-over
    // columns below.
    std::vector<int32_t> slots(static_cast<size_t>(n), -1);
    bool widthFound = false;
    for (ZTHashObj *obj = m_columns.First(); obj; obj = m_columns.Next()) {
        auto *column = static_cast<_MCColDef2 *>(obj);
        // A column without a usable position is skipped whole and keeps its width, flags, colour
        // and filter.
        int32_t position = -1;
        if (config.GetLong(Key(name, "Order", column->Id).c_str(), position, -1) == 0 || position < 0 || position >= n)
            continue;
        slots[static_cast<size_t>(position)] = column->Id;
        int32_t width = 0;
        // A width that can be read also means the column is shown, as SaveLayout writes none for a
        // hidden one. Values outside 0 to 1024 become 50, so 1200 turns into 50 and 1024 stays.
        if (config.GetLong(Key(name, "Width", column->Id).c_str(), width, 0) != 0) {
            column->Width = static_cast<int16_t>(width < 0 || width > 1024 ? 50 : width);
            column->Flags &= ~kColumnHidden;
            widthFound = true;
        } else if (column->Flags & kColumnAlwaysShown) {
            column->Flags &= ~kColumnHidden;
        } else {
            column->Flags |= kColumnHidden;
        }
        (void)config.GetLong(Key(name, "RGBColor", column->Id).c_str(), column->Color, 0xFFFFFF);
        int32_t mode = 0;
        // Any earlier filter is dropped first; its text is read again only under a nonzero mode.
        column->Filter = ZTWString();
        if (config.GetLong(Key(name, "FilterMode", column->Id).c_str(), mode, 0) == 0)
            mode = 0;
        column->FilterMode = mode;
        if (mode != 0) {
            ZTString filter;
            if (config.GetString(Key(name, "Filter", column->Id).c_str(), filter, "") > 0)
                column->Filter = ZTWStringFromUTF8(filter);
        }
    }
    // With no stored width at all, the stored positions are ignored too and the current order
    // stays.
    if (widthFound) {
        // The pinned run at the front stays; the stored order follows it, then whatever it left
        // out: leading columns in front, the others behind.
        ZTKeyArr order;
        // With ids 1, 2, 3, 4 where only 1 is pinned, stored positions 0 for 1, 1 for 3 and 2 for
        // 2, and none for 4, the result is 1, 3, 2, 4.
        int32_t rc = 0;
        for (int32_t i = 0; rc == 0 && i < m_order.GetCount() && IsPinned(GetColumnFlags(m_order.GetAt(i))); ++i)
            rc = order.InsertAt(order.GetCount(), m_order.GetAt(i));
        for (size_t i = 0; rc == 0 && i < slots.size(); ++i)
            if (slots[i] != -1 && order.Find(slots[i]) < 0)
                rc = order.InsertAt(order.GetCount(), slots[i]);
        for (ZTHashObj *obj = m_columns.First(); rc == 0 && obj; obj = m_columns.Next()) {
            const auto *column = static_cast<const _MCColDef2 *>(obj);
            if (order.Find(column->Id) >= 0)
                continue;
            rc = order.InsertAt((column->Flags & kColumnLeading) ? 0 : order.GetCount(), column->Id);
        }
        // An order that could not be built whole leaves the current one.
        if (rc == 0)
            (void)m_order.CopyFrom(order);
    }
    int32_t enabled = 0;
    (void)config.GetBool(Key(name, "FixedColsEnabled").c_str(), enabled, 0);
    m_fixedColumnsEnabled = enabled;
    // The count is read only while fixed columns are enabled, otherwise it becomes 0;
    // SetFixedColsCount limits it to the columns present.
    int32_t fixed = 0;
    if (enabled)
        (void)config.GetLong(Key(name, "FixedColsCount").c_str(), fixed, 0);
    SetFixedColsCount(fixed);
    // The stored index is a position in the stored order, so it is checked after m_order was
    // replaced. One out of range or on a column that cannot be sorted leaves the current sort
    // column.
    int32_t sort = m_sortColumn;
    (void)config.GetLong(Key(name, "SortColIndex").c_str(), sort, m_sortColumn);
    if (sort >= 0 && sort < n && (GetColumnFlags(GetColumnIdAt(sort)) & kColumnNotSortable) == 0)
        m_sortColumn = sort;
    int32_t descending = 0;
    (void)config.GetBool(Key(name, "SortIsDescending").c_str(), descending, 0);
    m_sortDescending = descending;
    // The loop above wrote the modes straight into the columns, so the flag is renewed here,
    // before the rows are sorted and drawn.
    UpdateAnyFilter();
    Resort();
    if (m_listControl)
        m_listControl->Redraw();
    // Has to come last: SetFixedColsCount marked the layout changed, and without this reset the
    // next SaveLayout would write back what was just loaded.
    m_layoutChanged = 0;
    return 0;
}

int32_t MCDataBas2::SaveLayout(ZTConfig &config) {
    using namespace mc_data_bas2_layout;
    if (m_layoutChanged == 0)
        return 0;
    const ZTString name = GetName();
    // Hidden columns keep their place in m_order and are written with it, so they return to it
    // when shown again.
    for (int32_t position = 0; position < m_order.GetCount(); ++position) {
        const int32_t id = m_order.GetAt(position);
        const _MCColDef2 *column = GetColumnDef(id);
        if (!column)
            continue;
        (void)config.SetString(Key(name, "Order", id).c_str(), Number(position).c_str());
        // A hidden column's width goes: the key is written without a value.
        (void)config.SetString(Key(name, "Width", id).c_str(),
                               (column->Flags & kColumnHidden) ? nullptr : Number(column->Width).c_str());
        (void)config.SetString(Key(name, "RGBColor", id).c_str(), Number(column->Color).c_str());
        (void)config.SetString(Key(name, "FilterMode", id).c_str(), Number(column->FilterMode).c_str());
        (void)config.SetString(Key(name, "Filter", id).c_str(), ZTWStringToUTF8(column->Filter).GetText());
    }
    (void)config.SetString(Key(name, "FixedColsEnabled").c_str(), Number(GetFixedColsEnabled()).c_str());
    (void)config.SetString(Key(name, "SortColIndex").c_str(), Number(m_sortColumn).c_str());
    (void)config.SetString(Key(name, "SortIsDescending").c_str(), Number(m_sortDescending).c_str());
    (void)config.SetString(Key(name, "FixedColsCount").c_str(), Number(GetFixedColsCount()).c_str());
    m_layoutChanged = 0;
    return 0;
}
