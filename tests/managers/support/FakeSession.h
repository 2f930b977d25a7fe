// The session manager as the table managers see it, for the tests: it hands out the cursor it
// was given (and the login user's name) and counts how often it was looked up.
#pragma once

#include "base/core/string/ZTWString.h"
#include "db/ClassKeyObj.h"
#include "managers/session/DataBaseMgrImpl.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/registry/ObjectMgrImpl.h"

#include <cstdint>

namespace mgrtest {

class FakeSession : public DataBaseMgrImpl {
public:
    explicit FakeSession(SQLAccess *cursor) : DataBaseMgrImpl(nullptr), m_cursor(cursor) {}

    ZTObject *Clone() const override { return new FakeSession(m_cursor); }
    ZTUnknown *QueryInterface(int32_t) override { return nullptr; }
    SQLAccess *GetSessionSQLAccess() override {
        ++lookups;
        return m_cursor;
    }

    // The login user the operations that act for the user are given.
    void GetUserName(ZTWString &out) override { out = userName; }

    int32_t lookups = 0;
    ZTWString userName;

private:
    SQLAccess *m_cursor;
};

// Puts the session in place of the session manager the registry made at login.
inline int32_t InstallSession(DataModelFactory &factory, DataBaseMgrImpl *session) {
    if (factory.GetRegistry())
        factory.GetRegistry()->Remove(ClassKeyObj(IDataBaseMgr::kInterfaceId));
    return factory.RegisterManager(IDataBaseMgr::kInterfaceId, session);
}

} // namespace mgrtest
