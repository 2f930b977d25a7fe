// A statement in the server dialect rewritten for SQLite, with what the rewrite found.
#pragma once

#include <string>

namespace psql {

struct RewrittenSql {
    std::string sql;
    bool forUpdate = false;      // a FOR UPDATE clause was removed: the statement takes the write lock
    bool readsSessions = false;  // the statement reads the session list
    bool implicitCommit = false; // DDL: commits the open transaction first
};

} // namespace psql
