// Reading the stored blob of a business object through the blob manager: the object is cleared
// and read from the editing cache (or the one the caller names); when that succeeds but leaves it empty, the blob is loaded
// into the cache once and read again. The last code is returned.
#pragma once

#include "base/core/value/ZTBlob.h"
#include "datamodel/bloData.h"
#include "managers/objects/ClientBlobMgr.h"

#include <cstdint>

template <class Read>
int32_t ReadStoredBlob(ZTUnknown *context, const bloKeyObj &key, ZTBlob &blob, Read read, int32_t edit = 1) {
    ClientBlobMgr blobs(context);
    blob.Clear();
    int32_t rc = read(blobs);
    if (rc == 0 && blob.IsEmpty()) {
        rc = blobs.GetBlob(key, edit, nullptr);
        if (rc == 0)
            rc = read(blobs);
    }
    return rc;
}
