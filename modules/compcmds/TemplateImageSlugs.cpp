/*
 * Goes through a layout's picture items, asks the pictures UI module which asset to use for each
 * image, and rewrites the slug where the answer differs. The pairs of old and new keys are
 * collected for the caller along the way. An error ends the walk at once, and items changed before
 * it keep their new slugs.
 */
#include "modules/compcmds/TemplateImageSlugs.h"

#include "app/contracts/IModPict.h"
#include "app/contracts/IModPictUI.h"
#include "app/core/ModPictPtr.h"
#include "app/core/ModPictUIPtr.h"
#include "base/core/container/ZTKeyArr.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxBldSlug.h"

int32_t TemplateImageSlugs::ResolveArchive(IxLayObj &layout, int16_t pictureKind, ZTKeyArr &replaced,
                                           ZTKeyArr &replacing) {
    ModPictUIPtr picturesUI;
    if (!picturesUI)
        return 0;
    IxUIDRefList items;
    if (const int32_t rc = layout.GetPageItemRefs(items, pictureKind))
        return rc;
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        const IxUIDRef item = *items.GetAt(i);
        IxBldSlug image;
        // Items without an image slug, or whose slug names no image, have nothing to resolve.
        if (layout.GetSlug(item, image) != 1 || image.GetImageKey() == 0)
            continue;
        // An archive asset may be copied to an ordinary one or used directly.
        int32_t useKey = image.GetImageKey();
        if (const int32_t rc = picturesUI->ResolveArchiveImage(image.GetImageKey(), useKey))
            return rc;
        if (useKey == image.GetImageKey())
            continue;
        if (const int32_t rc = SetPlaced(layout, item, useKey))
            return rc;
        // The two arrays are parallel, so a key is added to both or to neither. If two items show
        // 40 and the module answers 90, both slugs change, but 40 and 90 are entered once.
        if (replaced.Find(image.GetImageKey()) < 0) {
            if (const int32_t rc = replaced.Add(image.GetImageKey()))
                return rc;
            if (const int32_t rc = replacing.Add(useKey))
                return rc;
        }
    }
    return 0;
}

int32_t TemplateImageSlugs::SetPlaced(IxLayObj &layout, const IxUIDRef &item, int32_t image) {
    // Without the pictures module the slug is still written, with kind and version 0. Mind the
    // order: GetPlacementFile fills version before kind, while the slug takes kind before version.
    int16_t version = 0, kind = 0;
    if (ModPictPtr pictures; pictures)
        if (const int32_t rc = pictures->GetPlacementFile(image, version, kind))
            return rc;
    IxBldSlug slug(image, kind, version);
    return layout.SetSlug(item, slug);
}
