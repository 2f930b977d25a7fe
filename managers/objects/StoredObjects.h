// What business objects do with the object stores and the blob cache of the object model:
// handing a newly made object to its store, and reading a stored blob that may not be cached yet.
#pragma once

#include "base/core/object/ZTObject.h"
#include "base/core/value/ZTBlob.h"
#include "datamodel/bloData.h"
#include "managers/objects/ClientBlobMgr.h"

#include <cstdint>

// Adds a new object to the store of the id: when the store refuses it, or is not there (then
// nobody would own it: VESKNGERR_MGR_NOT_AVAILABLE), the object is deleted and the code returned.
// After the add the object's count is raised by the count of the object that made it. 0x70019
// when the object could not be made (null).
int32_t AddToStore(ZTUnknown *context, int32_t storeId, const ZTObject &key, ZTUnknown *object, int32_t references);

// Reads a stored blob through the blob manager's cache of the set: the blob is emptied and read;
// one that reads as empty is not cached yet, so it is loaded once and read again.
template <class Read>
int32_t ReadCachedBlob(ZTUnknown *context, const bloKeyObj &key, int32_t set, ZTBlob &blob, Read read) {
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
