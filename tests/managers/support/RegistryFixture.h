// A manager registry made as at login, with the recording cursor behind the session: the
// managers' statements land on the cursor.
#pragma once

#include "base/core/object/ZTUnknown.h"
#include "base/core/string/ZTWString.h"
#include "managers/registry/DataModelFactory.h"
#include "tests/managers/support/FakeSession.h"
#include "tests/managers/support/RecordingCursor.h"
#include "tests/managers/support/RegistrySlots.h"

#include <gtest/gtest.h>

#include <vector>

namespace mgrtest {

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

    // What start-up fills for the registry's services, filled before the registry is made.
    RegistrySlots registrySlots;
    RecordingCursor cursor;
    DataModelFactory factory;
    FakeSession *session = nullptr;

private:
    std::vector<ZTUnknown *> m_held;
};

} // namespace mgrtest
