// A manager registry made as at login, with the recording cursor behind the session: the
// managers' statements land on the cursor.
#pragma once

#include "base/core/container/ZTObjHashTable.h"
#include "base/core/object/ZTObject.h"
#include "base/core/string/ZTWString.h"
#include "managers/registry/DataModelFactory.h"
#include "tests/managers/support/FakeSession.h"
#include "tests/managers/support/RecordingCursor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace mgrtest {

// One manager operation and how its first statement begins.
struct OperationCase {
    const char *name;
    std::function<int32_t()> run;
    std::string start;
    int32_t rc = 0;
};

// A result row of row class R: the first columns given, the rest NULL.
template <class R> Row RowWith(const std::vector<Value> &first) {
    Row row(size_t(R().ColumnCount()), std::monostate{});
    for (size_t i = 0; i < first.size() && i < row.size(); ++i)
        row[i] = first[i];
    return row;
}

class RegistryOnRecordingCursor : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(factory.CreateManagers(ZTWString(u"VESK CS")), 0);
        session = new FakeSession(&cursor);
        ASSERT_EQ(InstallSession(factory, session), 0);
    }
    void TearDown() override {
        for (ZTUnknown *m : m_held)
            m->Release();
        m_held.clear();
    }

    // The manager registered under I's id, released when the test ends.
    template <class I> I *Manager() {
        auto *m = static_cast<I *>(factory.GetManager(I::kInterfaceId));
        if (m)
            m_held.push_back(m);
        return m;
    }

    // Each case returns its code and its first statement begins as given.
    void RunOperationCases(const std::vector<OperationCase> &cases) {
        for (const OperationCase &c : cases) {
            SCOPED_TRACE(c.name);
            cursor.statements.clear();
            EXPECT_EQ(c.run(), c.rc);
            ASSERT_FALSE(cursor.statements.empty());
            EXPECT_EQ(cursor.statements[0].sql.rfind(c.start, 0), 0u) << cursor.statements[0].sql;
        }
    }

    // The entries of the registry's object cache.
    int32_t CachedEntryCount() {
        int32_t n = 0;
        for (ZTObject *o = factory.GetCache()->FirstEntry(); o; o = factory.GetCache()->NextEntry())
            ++n;
        return n;
    }

    RecordingCursor cursor;
    DataModelFactory factory;
    FakeSession *session = nullptr;

private:
    std::vector<ZTUnknown *> m_held;
};

} // namespace mgrtest
