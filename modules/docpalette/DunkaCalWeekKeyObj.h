// The key of a calendar-week node of the Dunka edition's project tree: a WTR group and the week
// as year * 100 + week. It has no table; its columns are the group's followed by "calweek".
#pragma once

#include "base/core/string/ZTString.h"
#include "base/core/value/ZTDataSet2.h"
#include "managers/objects/DunkaWtrKeyObj.h"
#include "platform/sys/Memory.h"

#include <cstddef>
#include <cstdint>

class DunkaCalWeekKeyObj : public ZTDataSet2 {
public:
    // Must stay equal to DunkaOpenDocTreeLoader::kCalendarWeek, since the tree casts a key to this
    // class by that number.
    static constexpr int32_t kClassId = 9048;

    DunkaCalWeekKeyObj() = default;
    DunkaCalWeekKeyObj(const DunkaWtrKeyObj &wtr, int32_t week) : calweek(week), m_wtr(wtr) {}
    DunkaCalWeekKeyObj(const DunkaCalWeekKeyObj &other)
        : ZTDataSet2(other), calweek(other.calweek), m_wtr(other.m_wtr) {}
    DunkaCalWeekKeyObj &operator=(const DunkaCalWeekKeyObj &other) {
        if (&other != this) {
            m_wtr = other.m_wtr;
            calweek = other.calweek;
        }
        return *this;
    }
    ~DunkaCalWeekKeyObj() override;

    // Being noexcept, it may return null, and the new expression then yields null without running
    // the constructor. Clone and NewInstance can therefore return null.
    static void *operator new(std::size_t size) noexcept { return psys::Alloc(size); }
    static void operator delete(void *block) noexcept { psys::Free(block); }

    int32_t GetClassId() const override { return kClassId; }
    DunkaCalWeekKeyObj *Clone() const override { return new DunkaCalWeekKeyObj(*this); }
    // The week alone: the same week in two groups has the same hash, so the hash does not tell
    // such keys apart.
    int32_t HashValue() const override { return calweek; }
    void Clear() override {
        m_wtr.Clear();
        calweek = 0;
    }
    // The index of calweek, directly behind the group's columns, in line with HashValue.
    int32_t HashColumn() const override { return m_wtr.ColumnCount(); }
    const char *TableName() const override { return nullptr; }
    // The one extra column is calweek; the column methods rely on it being the last.
    int32_t ColumnCount() const override { return m_wtr.ColumnCount() + 1; }
    int32_t ColumnType(int32_t i) const override;
    ZTString ColumnName(int32_t i) const override;
    int16_t ColumnFlags(int32_t i) const override;
    int32_t ColumnLength(int32_t i) const override;
    void *ColumnAddress(int32_t i) const override;
    // The new object carries this key's group and week; it is not an empty one.
    ZTDataSet2 *NewInstance() const override { return new DunkaCalWeekKeyObj(*this); }
    ZTDataSet2 *NewKeyObj() const override { return nullptr; }

    DunkaWtrKeyObj GetWtrKey() const { return m_wtr; }
    // "KW " week "/" year, without leading zeros.
    static ZTWString WeekText(int32_t week);

    int32_t calweek = 0;

private:
    DunkaWtrKeyObj m_wtr;
};
