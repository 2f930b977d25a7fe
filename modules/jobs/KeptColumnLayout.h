// The column layout of a job list (order, widths, flags, colours, sort column) kept while its
// columns are defined anew, so that the user's layout outlives a change of the interface
// language and is not saved over with the defaults.
#pragma once

#include "base/core/list/MCDataBas2.h"
#include "base/core/misc/ZTDiscard.h"

#include <cstdint>
#include <vector>

class KeptColumnLayout {
public:
    explicit KeptColumnLayout(MCDataBas2 &list) {
        const int32_t count = list.GetColumnCount();
        for (int32_t position = 0; position < count; ++position) {
            Column column;
            column.id = list.GetColumnIdAt(position);
            column.width = list.GetColumnWidth(column.id);
            column.flags = list.GetColumnFlags(column.id);
            list.GetColumnColor(column.id, column.red, column.green, column.blue);
            m_columns.push_back(column);
        }
        const int32_t sort = list.GetSortColumn();
        m_sortId = sort >= 0 && sort < count ? list.GetColumnIdAt(sort) : 0;
    }

    // The kept layout on the columns defined anew; a column no longer defined is passed over,
    // a new one keeps its place after the kept ones.
    void ApplyTo(MCDataBas2 &list) const {
        int32_t target = 0;
        for (const Column &column : m_columns) {
            const int32_t position = list.GetColumnPosition(column.id);
            if (position < 0)
                continue;
            if (position != target)
                ZTDiscard(list.MoveColumn(position, target), "a column left in place keeps the rest in order");
            list.SetColumnWidth(column.id, column.width);
            list.SetColumnFlags(column.id, column.flags);
            list.SetColumnColor(column.id, static_cast<uint16_t>(column.red), static_cast<uint16_t>(column.green),
                                static_cast<uint16_t>(column.blue));
            ++target;
        }
        if (m_sortId != 0 && list.GetColumnPosition(m_sortId) >= 0)
            list.SetSortColumn(list.GetColumnPosition(m_sortId));
    }

private:
    struct Column {
        int32_t id = 0;
        int16_t width = 0;
        int32_t flags = 0;
        int16_t red = 0, green = 0, blue = 0;
    };
    std::vector<Column> m_columns;
    int32_t m_sortId = 0;
};
