// The session manager as the table managers see it, for the tests: it hands out the cursor it
// was given and counts how often it was looked up.
#pragma once

#include "managers/impl/IDataBaseMgr.h"

#include <cstdint>

namespace mgrtest {

class FakeSession : public IDataBaseMgr {
public:
    explicit FakeSession(SQLAccess *cursor) : m_cursor(cursor) {}

    int32_t GetClassId() const override { return kInterfaceId; }
    ZTObject *Clone() const override { return new FakeSession(m_cursor); }
    int32_t HashValue() const override { return kInterfaceId; }
    ZTUnknown *QueryInterface(int32_t) override { return nullptr; }
    SQLAccess *GetSQLAccess() override {
        ++lookups;
        return m_cursor;
    }

    int32_t lookups = 0;

private:
    SQLAccess *m_cursor;
};

} // namespace mgrtest
