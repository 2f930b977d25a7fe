// Framework handles and host references: a handle keeps the host database as its database word
// and the UID, zero-extended, as its id; back again the id's low 32 bits are the UID.
#pragma once

#include <cstdint>

#include "ix/objects/IxUIDRef.h"
#include "platform/hostsim/sdk/UIDRef.h"

inline IxUIDRef UIDRefToIxUIDRef(const UIDRef &ref) {
    return IxUIDRef(reinterpret_cast<uintptr_t>(ref.GetDataBase()), static_cast<int64_t>(ref.GetUID()));
}

inline UIDRef IxUIDRefToUIDRef(const IxUIDRef &ref) {
    return UIDRef(reinterpret_cast<IDataBase *>(ref.GetDatabase()), static_cast<UID>(ref.GetId() & 0xFFFFFFFF));
}
