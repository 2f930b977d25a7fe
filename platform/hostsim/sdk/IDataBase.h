// A database of objects: 32-bit UIDs, one class per UID, a root object.
#pragma once

#include "platform/hostsim/sdk/IPMUnknown.h"
#include "platform/hostsim/sdk/PMTypes.h"
#include "platform/hostsim/sdk/UIDRef.h"

class IDatabaseObserver;

class IDataBase {
public:
    virtual UID GetRootUID() const = 0;          // slot 0
    virtual ClassID GetClass(UID uid) const = 0; // slot 1
    virtual bool IsValidUID(UID uid) const = 0;  // slot 2
    // The object's interface of that id, counted, or null.
    virtual IPMUnknown *Instantiate(UID uid, PMIID iid) const = 0; // slot 3
    virtual UID NewUID(ClassID cls) = 0;                           // slot 4
    virtual bool DeleteUID(UID uid) = 0;                           // slot 5
    virtual int32_t CountUIDs() const = 0;                         // slot 6
    // The UIDs in ascending order, from the first one above after (kInvalidUID: from the start).
    virtual UID NextUID(UID after) const = 0; // slot 7
    // Registers an observer of the database (once; the database does not hold it) and takes it away.
    virtual void AttachObserver(IDatabaseObserver *observer) = 0; // slot 8
    virtual void DetachObserver(IDatabaseObserver *observer) = 0; // slot 9
    virtual void Reserved10() {}
    virtual void Reserved11() {}
    virtual void Reserved12() {}
    virtual void Reserved13() {}
    virtual void Reserved14() {}
    virtual void Reserved15() {}
    virtual void Reserved16() {}
    virtual void Reserved17() {}
    virtual void Reserved18() {}
    virtual void Reserved19() {}
    virtual void Reserved20() {}
    virtual void Reserved21() {}
    virtual void Reserved22() {}
    virtual void Reserved23() {}
    virtual void Reserved24() {}
    virtual void Reserved25() {}
    virtual void Reserved26() {}
    virtual void Reserved27() {}
    virtual void Reserved28() {}
    virtual void Reserved29() {}
    virtual void Reserved30() {}
    // Bracket a command's run: everything between them is one change of the database; brackets nest
    // and observers hear of the outermost one.
    virtual void BeginTransaction() = 0; // slot 31
    virtual void EndTransaction() = 0;   // slot 32

protected:
    ~IDataBase() = default;
};

inline bool UIDRef::ExistsInDB() const {
    return fDB && fDB->IsValidUID(fUID);
}
