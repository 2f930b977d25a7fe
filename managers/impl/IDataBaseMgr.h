// The session manager's interface as far as the table managers use it: the cursor of the open
// session. Its first operation is the cursor; the session manager adds the others after it.
#pragma once

#include "base/core/object/ZTObject.h"

class SQLAccess;

class IDataBaseMgr : public ZTUnknown {
public:
    static constexpr int32_t kInterfaceId = 4789;

    // The session's cursor; null before the login and after the logout.
    virtual SQLAccess *GetSQLAccess() = 0;
};
