// One row read from a row set, with the list it came in.
#pragma once

#include "platform/server/standin/RowSetColumn.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pstand {

struct RowSetRow {
    uint16_t list = 0;
    std::string className;
    std::vector<RowSetColumn> columns;
};

} // namespace pstand
