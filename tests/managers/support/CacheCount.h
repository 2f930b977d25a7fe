// How many rows of one table the object cache holds: for tests that a table's rows stay out of
// the cache, or leave it.
#pragma once

#include "base/core/container/ZTObjHashTable.h"
#include "base/core/value/ZTDataSet2.h"

#include <cstdint>
#include <cstring>

namespace mgrtest {

inline int32_t CachedRowsOf(ZTObjHashTable *cache, const char *table) {
    int32_t n = 0;
    for (ZTObject *o = cache ? cache->FirstEntry() : nullptr; o; o = cache->NextEntry())
        if (auto *row = dynamic_cast<ZTDataSet2 *>(o); row && std::strcmp(row->TableName(), table) == 0)
            ++n;
    return n;
}

} // namespace mgrtest
