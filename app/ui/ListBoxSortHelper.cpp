#include "app/ui/ListBoxSortHelper.h"

#include "app/core/ListBoxSorter.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/list/MCDataBas2.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDatum.h"

#include <algorithm>
#include <new>

namespace list_box_sort_helper {

// An empty text is no number.
bool AllDigits(const ZTWString &text) {
    return !text.IsEmpty() && text.IsDigits();
}

bool ReadDate(const ZTWString &text, ZTDatum &date) {
    if (text.IsEmpty())
        return false;
    ZTString narrow;
    for (int32_t i = 0; i < text.GetLength(); ++i) {
        const char16_t unit = text.GetAt(i);
        if (unit > 0x7F)
            return false;
        narrow += static_cast<char>(unit);
    }
    return date.Parse(narrow, ZTString("DD.MM.YYYY")) == 0 && !date.IsNull();
}

} // namespace list_box_sort_helper

ListBoxSortHelper::ListBoxSortHelper(MCDataBas2 &model, std::initializer_list<int32_t> numericColumns,
                                     std::initializer_list<int32_t> dateColumns)
    : m_model(model), m_numeric(numericColumns), m_dates(dateColumns) {}

bool ListBoxSortHelper::IsNumeric(int32_t columnId) const {
    return std::find(m_numeric.begin(), m_numeric.end(), columnId) != m_numeric.end();
}

bool ListBoxSortHelper::IsDate(int32_t columnId) const {
    return std::find(m_dates.begin(), m_dates.end(), columnId) != m_dates.end();
}

int32_t ListBoxSortHelper::CompareCells(int32_t columnId, int32_t rowA, int32_t rowB) const {
    using namespace list_box_sort_helper;
    const ZTWString a = m_model.GetCellText(columnId, rowA);
    const ZTWString b = m_model.GetCellText(columnId, rowB);
    if (IsNumeric(columnId) && AllDigits(a) && AllDigits(b))
        return _ListBoxSorter::CompareDigits(a, b);
    if (IsDate(columnId)) {
        ZTDatum da, db;
        if (ReadDate(a, da) && ReadDate(b, db))
            return da.Compare(db);
    }
    return a.CompareNoCase(b);
}

int32_t ListBoxSortHelper::Sort(ZTKeyArr &keys) const {
    const int32_t position = m_model.GetSortColumn();
    if (position < 0 || position >= m_model.GetColumnCount() || keys.GetCount() < 2)
        return 0;
    const int32_t column = m_model.GetColumnIdAt(position);
    const int32_t descending = m_model.m_sortDescending;
    const int32_t second = m_model.GetSecondarySortColumn();
    const int32_t secondColumn =
        second >= 0 && second < m_model.GetColumnCount() && second != position ? m_model.GetColumnIdAt(second) : 0;
    const int32_t secondDescending = m_model.m_secondarySortDescending;
    std::vector<int32_t> order;
    try {
        order.reserve(static_cast<size_t>(keys.GetCount()));
    } catch (const std::bad_alloc &) {
        return ZTErr::ALLOCERR;
    }
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        order.push_back(keys.GetAt(i));
    std::stable_sort(order.begin(), order.end(), [&](int32_t x, int32_t y) {
        int32_t c = CompareCells(column, x, y);
        if (descending)
            c = -c;
        if (c == 0 && secondColumn != 0) {
            c = CompareCells(secondColumn, x, y);
            if (secondDescending)
                c = -c;
        }
        return c < 0;
    });
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        keys.SetAt(i, order[static_cast<size_t>(i)]);
    return 0;
}
