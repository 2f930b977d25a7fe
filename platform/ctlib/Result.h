// One result of a sent command, handed out by ct_results in order, with its columns, rows and messages.
#pragma once

#include "platform/ctlib/ColumnInfo.h"
#include "platform/ctlib/CtApi.h"
#include "platform/sqlengine/Error.h"
#include "platform/sqlengine/Value.h"

#include <vector>

namespace pct {

struct Result {
    CS_INT type = CS_CMD_SUCCEED;
    std::vector<ColumnInfo> columns;
    std::vector<psql::Row> rows;
    CS_INT rowCount = -1;
    std::vector<psql::Error> messages; // server messages that come with this result
};

} // namespace pct
