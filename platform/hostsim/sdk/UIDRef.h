// An object of a database by UID.
#pragma once

#include <cstdint>

#include "platform/hostsim/sdk/PMTypes.h"

class IDataBase;

class UIDRef {
public:
    UIDRef() = default;
    UIDRef(IDataBase *db, UID uid) : fDB(db), fUID(uid) {}
    IDataBase *GetDataBase() const { return fDB; }
    UID GetUID() const { return fUID; }
    bool ExistsInDB() const;
    // Both the database pointer and the UID must match: UID 5 in two databases makes two unequal
    // references. A default reference equals kInvalidUIDRef.
    bool operator==(const UIDRef &other) const = default;

private:
    IDataBase *fDB = nullptr;
    UID fUID = kInvalidUID;
};

inline const UIDRef kInvalidUIDRef;
