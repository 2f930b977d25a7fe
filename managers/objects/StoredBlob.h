// Reading the stored blob of a business object through the blob manager: the object is cleared
// and read from the editing cache; when that succeeds but leaves it empty, the blob is loaded
// into the cache once and read again. The last code is returned.
#pragma once

#include "base/core/value/ZTBlob.h"
#include "datamodel/bloData.h"
#include "managers/proxies/ClientBlobMgr.h"

#include <cstdint>

// The same from the cache of the set (0 read-only, 1 editing).
template <class Read>
[[nodiscard]] int32_t ReadStoredBlob(ZTUnknown *context, const bloKeyObj &key, int32_t set, ZTBlob &blob, Read read) {
    ClientBlobMgr blobs(context);
    blob.Clear();
    int32_t rc = read(blobs);
    if (rc == 0 && blob.IsEmpty()) {
        rc = blobs.GetBlob(key, set, nullptr);
        if (rc == 0)
            rc = read(blobs);
    }
    return rc;
}

template <class Read>
[[nodiscard]] int32_t ReadStoredBlob(ZTUnknown *context, const bloKeyObj &key, ZTBlob &blob, Read read) {
    return ReadStoredBlob(context, key, 1, blob, read);
}
