// What tests of SQL classes compare statements and results with: the select list a row expands
// to, and the first key columns of a result in ascending order.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTString.h"
#include "base/core/value/ZTDataSet2.h"
#include "managers/sql/SqlIdioms.h"
#include "tests/support/ColumnList.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace mgrtest {

using testsupport::ColumnList;

// The first key column of every row or key object, sorted: results whose order the database
// chooses compared as sets.
inline std::vector<int32_t> SortedFirstKeys(const ZTObjArr &objects) {
    std::vector<int32_t> keys;
    for (int32_t i = 0; i < objects.GetCount(); ++i)
        keys.push_back(SqlFirstKey(objects.GetAt(i)));
    std::sort(keys.begin(), keys.end());
    return keys;
}

} // namespace mgrtest
