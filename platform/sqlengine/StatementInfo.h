// The kind and placeholders of a statement, as a client learns them from its text.
#pragma once

#include <string>
#include <vector>

namespace psql {

enum class StatementKind { Select, Insert, Update, Delete, Create, Drop, Alter, Block, Other };

struct StatementInfo {
    StatementKind kind = StatementKind::Other;
    // Placeholder names in order of first appearance, upper-cased and without the colon.
    std::vector<std::string> parameters;
};

} // namespace psql
