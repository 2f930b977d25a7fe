/*
 * Collects name and time pairs during a folder scan, then sorts them by time and copies only the
 * names into the caller's array. Begin empties that array, OnEntry fills the private list, and End
 * sorts it and fills the target.
 */
#include "base/io/file/ZTFileDateScaner.h"

#include "base/core/container/ZTItemArg.h"
#include "base/core/container/ZTWStrArr.h"
#include "base/core/value/ZTDatum.h"
#include "base/io/file/ZTFileDateComparator.h"
#include "base/io/file/ZTWPath.h"

#include <climits>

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
    // This also drops names already copied when a later Add fails, so the caller never sees a
    // partial list.
    if (result != 0)
        m_target.SetSize(0);
    return result;
}
