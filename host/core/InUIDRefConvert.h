// Framework handles and host references: a handle keeps the host database as its database word
// and the UID, zero-extended, as its id; back again the id's low 32 bits are the UID. A handle
// may have come back from a message or drag stream, so its database word is looked up in the
// host's table of open databases, never taken as an address: a word of no open database gives
// the null reference. Nothing else is checked: a null handle becomes (null, 0) and a kInvalidUID
// stays one.
#pragma once

#include <cstdint>

#include "ix/objects/IxUIDRef.h"
#include "platform/hostsim/sdk/DataBaseTable.h"
#include "platform/hostsim/sdk/UIDRef.h"

// Into a handle the caller made: database and id from the reference, the extra word 0; the
// handle's spare word stays what it was.
inline IxUIDRef &UIDRefToIxUIDRef(IxUIDRef &out, const UIDRef &ref) {
    out.SetDatabase(reinterpret_cast<uintptr_t>(ref.GetDataBase()));
    out.SetId(static_cast<int64_t>(ref.GetUID()));
    out.SetExtra(0);
    return out;
}

// Database and UID only; the spare and extra words are not carried.
inline UIDRef &IxUIDRefToUIDRef(UIDRef &out, const IxUIDRef &ref) {
    IDataBase *db = ref.GetDatabase() ? FindOpenDataBase(ref.GetDatabase()) : nullptr;
    if (ref.GetDatabase() && !db) {
        out = UIDRef(nullptr, kInvalidUID);
        return out;
    }
    out = UIDRef(db, static_cast<UID>(ref.GetId() & 0xFFFFFFFF));
    return out;
}

// The same into a fresh handle or reference.
inline IxUIDRef UIDRefToIxUIDRef(const UIDRef &ref) {
    IxUIDRef out;
    return UIDRefToIxUIDRef(out, ref);
}

inline UIDRef IxUIDRefToUIDRef(const IxUIDRef &ref) {
    UIDRef out;
    return IxUIDRefToUIDRef(out, ref);
}
