/*
 * Runs two menu actions on the module and front document passed in, and hands the module's error
 * code back to the caller.
 */
#include "app/core/AppMenuRuns.h"

#include "app/contracts/IModDokuUI.h"
#include "app/contracts/IModPict.h"
#include "datamodel/dvfData.h"
#include "host/values/records/DokSlug.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxSlugUtils.h"

int32_t ChangeFrontDocumentStatus(IModDokuUI &documents, const IxUIDRef *front) {
    DokSlug slug;
    // A document without a readable slug or with file key 0 ends as success, so the user sees no
    // error.
    if (!front || IxSlugUtils::GetSlugUnchecked(*front, slug) != 1 || slug.dvfkey == 0)
        return 0;
    return documents.ChangeDocumentStatus(dvfKeyObj(slug.dvfkey), nullptr);
}

int32_t ToggleAssetKeys(IModPict &pictures, const IxUIDRef *front) {
    const int32_t shown = pictures.GetAssetKeysShown();
    int32_t rc = 0;
    if (front)
        rc = shown ? pictures.HideImageKeys(*front) : pictures.ShowImageKeys(*front);
    // The flag flips only after success, so it keeps matching what is shown if hiding or showing
    // fails.
    if (rc == 0)
        pictures.SetAssetKeysShown(shown ? 0 : 1);
    return rc;
}
