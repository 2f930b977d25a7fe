// The base of a plug-in's database observer.
#pragma once

#include "platform/hostsim/sdk/IDatabaseObserver.h"
#include "platform/hostsim/sdk/PMTypes.h"

// The base a plug-in's database observer derives from (as CPMUnknown<CDatabaseObserver>): every
// notification does nothing until overridden.
class CDatabaseObserver : public IDatabaseObserver {
public:
    void NewUID(IDataBase *, UID, ClassID) override {}
    void SetDirty(IDataBase *, UID, PMIID) override {}
    void DeleteUID(IDataBase *, UID) override {}
    void UndeleteUID(IDataBase *, UID) override {}
    void DestroyDeletedUID(IDataBase *, UID) override {}
    void BeginTransaction(IDataBase *) override {}
    void EndTransaction(IDataBase *) override {}
    void SetModified(IDataBase *, bool16) override {}
    void AttachedTo(IDataBase *) override {}

protected:
    ~CDatabaseObserver() = default;
};
