#include "modules/pictures/ScalingDataArr.h"

#include "base/core/object/ZTErrors.h"

#include <new>

int32_t ScalingDataArr::Add(ScalingData *entry) {
    if (!entry)
        return ZTErr::ALLOCERR;
    try {
        m_entries.push_back(entry);
    } catch (const std::bad_alloc &) {
        delete entry;
        return ZTErr::ALLOCERR;
    }
    return 0;
}

void ScalingDataArr::DeleteAll(int32_t) {
    for (ScalingData *entry : m_entries)
        delete entry;
    m_entries.clear();
}
