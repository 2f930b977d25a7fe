// An observer of a database: registered with the database (IDataBase slot 8), told of new and deleted
// objects, brackets and the modified state. Not held by the database; it detaches before it goes.
#pragma once

#include "platform/hostsim/sdk/IPMUnknown.h"
#include "platform/hostsim/sdk/PMTypes.h"

class IDataBase;

class IDatabaseObserver : public IPMUnknown {
public:
    virtual void NewUID(IDataBase *db, UID uid, ClassID cls) = 0;        // slot 3
    virtual void SetDirty(IDataBase *db, UID uid, PMIID iid) = 0;        // slot 4, before a change
    virtual void DeleteUID(IDataBase *db, UID uid) = 0;                  // slot 5, before the object goes
    virtual void UndeleteUID(IDataBase *db, UID uid) = 0;                // slot 6
    virtual void DestroyDeletedUID(IDataBase *db, UID uid) = 0;          // slot 7
    virtual void BeginTransaction(IDataBase *db) = 0;                    // slot 8, outermost only
    virtual void EndTransaction(IDataBase *db) = 0;                      // slot 9, outermost only
    virtual void SetModified(IDataBase *db, bool16 modified) = 0;        // slot 10, when the state changes
    virtual void AttachedTo(IDataBase *db) = 0;                          // slot 11

protected:
    ~IDatabaseObserver() = default;
};
