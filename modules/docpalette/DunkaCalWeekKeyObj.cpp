/*
 * Presents the group's columns and the week as one row of columns: an index below the group's
 * count is passed to the group, the index equal to it is calweek, and a higher one gives an empty
 * answer.
 */
#include "modules/docpalette/DunkaCalWeekKeyObj.h"

#include "base/core/string/ZTWString.h"
#include "db/ZTTableDesc.h"

#include <string>

DunkaCalWeekKeyObj::~DunkaCalWeekKeyObj() = default;

int32_t DunkaCalWeekKeyObj::ColumnType(int32_t i) const {
    return i < m_wtr.ColumnCount() ? m_wtr.ColumnType(i) : i == m_wtr.ColumnCount() ? ZTColumnType::Int32 : 0;
}

ZTString DunkaCalWeekKeyObj::ColumnName(int32_t i) const {
    return i < m_wtr.ColumnCount() ? m_wtr.ColumnName(i) : i == m_wtr.ColumnCount() ? ZTString("calweek") : ZTString();
}

int16_t DunkaCalWeekKeyObj::ColumnFlags(int32_t i) const {
    return i < m_wtr.ColumnCount() ? m_wtr.ColumnFlags(i) : i == m_wtr.ColumnCount() ? ZTColumnFlags::Key : int16_t(0);
}

int32_t DunkaCalWeekKeyObj::ColumnLength(int32_t i) const {
    return i < m_wtr.ColumnCount() ? m_wtr.ColumnLength(i) : 0;
}

// CopyKey casts this address by ColumnType, so both must agree on each index.
void *DunkaCalWeekKeyObj::ColumnAddress(int32_t i) const {
    if (i >= 0 && i < m_wtr.ColumnCount())
        return m_wtr.ColumnAddress(i);
    return i == m_wtr.ColumnCount() ? MemberAddress(&calweek) : nullptr;
}

// 202407 becomes "KW 7/2024": 202407 % 100 is 7 and 202407 / 100 is 2024.
ZTWString DunkaCalWeekKeyObj::WeekText(int32_t week) {
    const std::string text = "KW " + std::to_string(week % 100) + "/" + std::to_string(week / 100);
    return ZTWString(std::u16string(text.begin(), text.end()).c_str());
}
