#include "managers/impl/MgrImplFrame.h"

#include "managers/impl/IDataBaseMgr.h"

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
