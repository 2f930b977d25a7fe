// What the tests of forwarding managers share: a table of operations, each checked by the first
// statement it sends to the recording cursor; scripted result rows given by column name; and the
// clone and interface id of each manager.
#pragma once

#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTUnknown.h"
#include "base/core/value/ZTDataSet2.h"
#include "tests/managers/support/RecordingCursor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace mgrtest {

struct OperationCase {
    OperationCase(const char *name, std::function<int32_t()> run, std::string holds,
                  std::vector<std::string> binds = {}, int32_t rc = 0)
        : name(name), run(std::move(run)), holds(std::move(holds)), binds(std::move(binds)), rc(rc) {}
    OperationCase(const char *name, std::function<int32_t()> run, std::string holds, int32_t rc)
        : OperationCase(name, std::move(run), std::move(holds), {}, rc) {}

    const char *name;
    std::function<int32_t()> run;
    std::string holds;              // a part of the first statement
    std::vector<std::string> binds; // of the first statement; empty: not checked
    int32_t rc;
};

inline void ExpectFirstStatements(RecordingCursor &cursor, const std::vector<OperationCase> &cases) {
    for (const OperationCase &c : cases) {
        SCOPED_TRACE(c.name);
        cursor.statements.clear();
        EXPECT_EQ(c.run(), c.rc);
        ASSERT_FALSE(cursor.statements.empty());
        EXPECT_NE(cursor.statements[0].sql.find(c.holds), std::string::npos) << cursor.statements[0].sql;
        if (!c.binds.empty()) {
            EXPECT_EQ(cursor.statements[0].binds, c.binds);
        }
    }
}

// Result rows of the model's columns, each given by column name; the other columns are NULL.
inline Reply RowsOf(const ZTDataSet2 &model, const std::vector<std::map<std::string, Value>> &rows) {
    Reply reply;
    for (const auto &values : rows) {
        Row row(size_t(model.ColumnCount()), std::monostate{});
        for (int32_t i = 0; i < model.ColumnCount(); ++i) {
            auto it = values.find(model.ColumnName(i).GetText());
            if (it != values.end())
                row[size_t(i)] = it->second;
        }
        reply.rows.push_back(row);
    }
    return reply;
}

// Every manager answers its interface id and clones into a new manager of the same id.
inline void ExpectClonesWithTheirIds(const std::vector<std::pair<ZTUnknown *, int32_t>> &managers) {
    for (const auto &[manager, id] : managers) {
        SCOPED_TRACE(id);
        ASSERT_NE(manager, nullptr);
        EXPECT_EQ(manager->HashValue(), id);
        ZTObject *clone = manager->Clone();
        ASSERT_NE(clone, nullptr);
        EXPECT_EQ(clone->HashValue(), id);
        EXPECT_FALSE(clone->IsEqual(*manager));
        delete clone;
    }
}

} // namespace mgrtest
