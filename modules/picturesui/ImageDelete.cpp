/*
 * Tries each key in turn and edits the caller's list in place, so that it ends up holding the
 * deleted images only.
 */
#include "modules/picturesui/ImageDelete.h"

#include "base/core/container/ZTKeyArr.h"

void ImageDelete::Run(Source &source, ZTKeyArr &keys) {
    constexpr int32_t kMaxName = 1000;
    for (int32_t i = 0; i < keys.GetCount();) {
        const int32_t key = keys.GetAt(i);
        int32_t rc = source.MayDeleteImage(key);
        if (rc == 0 && source.IsUsedInProtectedDocument(key))
            rc = kInProtectedDocument;
        if (rc == 0)
            rc = source.DeleteImage(key);
        if (rc == 0) {
            ++i;
            continue;
        }
        // The next key moves into this place, so i stays: if 6 fails in 5, 6, 7, index 1 then
        // holds 7.
        keys.RemoveAt(i);
        ZTWString name;
        if (source.ImageName(key, name) && name.GetLength() > kMaxName)
            name = name.Mid(0, kMaxName);
        source.Report(rc, name);
    }
}
