#include "base/io/file/ZTFileDateScaner.h"

#include "base/core/container/ZTItemArg.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/value/ZTDatum.h"
#include "base/io/file/ZTWPath.h"

#include <climits>

int32_t ZTFileDateComparator::Compare(const ZTObject *a, const ZTObject *b) const {
    const int64_t x = ZTItemOf<ZTFileNameAndTime>(a)->time;
    const int64_t y = ZTItemOf<ZTFileNameAndTime>(b)->time;
    const int32_t r = x < y ? -1 : (x > y ? 1 : 0);
    return m_descending ? -r : r;
}

int32_t ZTFileDateScaner::OnEntry(const ZTWPath &folder, const ZTWString &name, int32_t) {
    ZTWPath entry(folder);
    entry.InsertPart(name, INT_MAX);
    ZTDatum date;
    if (entry.GetModifyTime(date) != 0)
        return -1;
    ZTFileNameAndTime item;
    item.name = name;
    item.time = date.ToTimeT();
    return m_entries.Add(item);
}

int32_t ZTFileDateScaner::Begin() {
    m_target.SetSize(0);
    return 0;
}

int32_t ZTFileDateScaner::End(int32_t result) {
    if (result == 0) {
        ZTFileDateComparator ascending(0);
        result = m_entries.Sort(&ascending);
        for (int32_t i = 0; result == 0 && i < m_entries.GetCount(); ++i)
            result = m_target.Add(m_entries.GetAt(i).name);
    }
    if (result != 0)
        m_target.SetSize(0);
    return result;
}
