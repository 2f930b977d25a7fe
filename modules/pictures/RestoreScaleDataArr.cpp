#include "modules/pictures/RestoreScaleDataArr.h"

#include "base/core/object/ZTErrors.h"

#include <new>

int32_t RestoreScaleDataArr::Add(RestoreScaleData *entry) {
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

void RestoreScaleDataArr::DeleteAll(int32_t) {
    for (RestoreScaleData *entry : m_entries)
        delete entry;
    m_entries.clear();
}
