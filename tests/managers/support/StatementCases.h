// A table of statement cases for the tests of SQL classes: each case runs one operation on a
// fresh recording cursor and names the result, the statement texts and their binds it expects.
#pragma once

#include "tests/managers/support/RecordingCursor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace mgrtest {

struct StatementCase {
    const char *name;
    std::function<int32_t(RecordingCursor &)> run;
    std::vector<std::string> sql;
    std::vector<std::vector<std::string>> binds; // of the first statements, in order
    int32_t rc = 0;
};

inline void ExpectStatements(const std::vector<StatementCase> &cases) {
    for (const StatementCase &c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCursor cursor;
        EXPECT_EQ(c.run(cursor), c.rc);
        ASSERT_EQ(cursor.Texts(), c.sql);
        for (size_t i = 0; i < c.binds.size(); ++i)
            EXPECT_EQ(cursor.statements[i].binds, c.binds[i]) << i;
    }
}

// The same for operations that send one statement: its text and its binds.
struct SingleStatementCase {
    const char *name;
    std::function<int32_t(SQLAccess *)> run;
    std::string sql;
    std::vector<std::string> binds;
};

inline void ExpectSingleStatements(const std::vector<SingleStatementCase> &cases) {
    for (const SingleStatementCase &c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCursor cursor;
        EXPECT_EQ(c.run(&cursor), 0);
        ASSERT_EQ(cursor.Texts(), std::vector<std::string>{c.sql});
        EXPECT_EQ(cursor.statements[0].binds, c.binds);
    }
}

} // namespace mgrtest
