/*
 * Gets the open session's cursor by asking the registry for the session manager, and runs work on
 * that cursor as one transaction. The transaction functions build on the plain lookup, so a
 * missing registry, manager or cursor ends in the code for a missing session.
 */
#include "managers/impl/MgrImplFrame.h"

#include "managers/impl/IDataBaseMgr.h"
#include "managers/sql/SqlIdioms.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"

SQLAccess *GetSessionSQLAccess(ZTUnknown *registry) {
    if (!registry)
        return nullptr;
    ZTUnknown *found = registry->QueryInterface(IDataBaseMgr::kInterfaceId);
    if (!found)
        return nullptr;
    // Only the session manager is registered under its id.
    SQLAccess *cursor = static_cast<IDataBaseMgr *>(found)->GetSessionSQLAccess();
    // A lookup per call: the count must not grow with every database operation.
    found->Release();
    return cursor;
}

SQLAccess *GetSessionSQLAccessForUser(ZTUnknown *registry, ZTWString &user) {
    // Cleared first, so a name already in the argument cannot pass for the login user's when the
    // lookup fails.
    user = ZTWString();
    ZTUnknown *found = registry ? registry->QueryInterface(IDataBaseMgr::kInterfaceId) : nullptr;
    if (!found)
        return nullptr;
    auto *session = static_cast<IDataBaseMgr *>(found);
    session->GetUserName(user);
    SQLAccess *cursor = session->GetSessionSQLAccess();
    found->Release();
    return cursor;
}

int32_t RunInSessionTransaction(ZTUnknown *registry, const std::function<int32_t(SQLAccess *)> &body) {
    return RunInSessionTransaction(registry, ZTErr::SQL_DISCON, body);
}

int32_t RunInSessionTransaction(ZTUnknown *registry, int32_t withoutSession,
                                const std::function<int32_t(SQLAccess *)> &body) {
    SQLAccess *cursor = GetSessionSQLAccess(registry);
    if (!cursor)
        return withoutSession;
    SqlTransaction transaction(cursor);
    // A failed Begin skips body, but its code still goes through End, which has the last word on
    // the result.
    int32_t rc = transaction.Begin();
    if (rc == 0)
        rc = body(cursor);
    return transaction.End(rc);
}
