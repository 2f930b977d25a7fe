// What every manager implementation shares: the slots of ZTObject and ZTUnknown (hash and class
// id are the interface id, equality by identity, a clone over the same registry, interface
// lookups answered by the registry, a reference count that never deletes) and the cursor of
// the open session. A manager holds its registry as the ZTUnknown that answers interface ids.
#pragma once

#include "base/core/object/ZTUnknown.h"
#include "managers/impl/MgrImplBase.h"
#include "managers/impl/MgrImplCached.h"
#include "managers/impl/MgrImplFactoryOnly.h"
#include "managers/impl/MgrRef.h"

#include <cstdint>
#include <functional>

class SQLAccess;
class ZTWString;

// The cursor of the session open in the registry (through the session manager), null
// without one. The reference taken for the lookup is given back at once.
SQLAccess *GetSessionSQLAccess(ZTUnknown *registry);
// The same cursor and the login user's name from one lookup of the session manager (an empty
// name and null without one), for the operations that act for the login user.
SQLAccess *GetSessionSQLAccessForUser(ZTUnknown *registry, ZTWString &user);
// Runs body on the session's cursor as one transaction: begun here when none is open on the
// cursor, then committed when body gave 0 (a failing commit is the result) and rolled back
// otherwise; inside a transaction the caller opened, the caller ends it. Without a session
// nothing runs and the result is SQL_DISCON: work that was asked for is not reported done.
int32_t RunInSessionTransaction(ZTUnknown *registry, const std::function<int32_t(SQLAccess *)> &body);
// The same with the manager's own code for a missing session.
int32_t RunInSessionTransaction(ZTUnknown *registry, int32_t withoutSession,
                                const std::function<int32_t(SQLAccess *)> &body);
