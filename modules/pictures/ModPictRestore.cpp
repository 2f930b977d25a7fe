// The pictures module puts the unscaled images back after output: each box that showed a scaled
// copy gets its asset's file again, at the scale and offset it had before.
#include "modules/pictures/ModPict.h"

#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWPath.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "modules/pictures/PictFunctions.h"
#include "modules/pictures/RestoreScaleData.h"

namespace mod_pict_restore {

bool Holds(const IxUIDRefList &list, const IxUIDRef &item) {
    for (int32_t i = 0; i < list.GetCount(); ++i)
        if (const IxUIDRef *entry = list.GetAt(i); entry && *entry == item)
            return true;
    return false;
}

} // namespace mod_pict_restore

// Goes through the entries CreateMediaJobs kept and stops at the first failure, whose code it
// returns. Entries whose box is not among the document's image boxes, or whose slug has no image
// key, are passed over without an error.
int32_t ModPict::RestoreImageScales(const IxUIDRef &document) {
    IxUIDRefList boxes;
    PictGetImageBoxes(document, boxes, nullptr);
    int32_t rc = 0;
    for (int32_t i = 0; i < m_boxesToRestore.GetCount() && rc == 0; ++i) {
        const RestoreScaleData &entry = *m_boxesToRestore.GetAt(i);
        if (!mod_pict_restore::Holds(boxes, entry.box))
            continue;
        IxBldSlug slug;
        if (!IxSlugUtils::GetSlug(entry.box, slug) || slug.GetImageKey() == 0)
            continue;
        const int32_t key = slug.GetImageKey();
        int16_t version = 0, kind = 0;
        ZTWString placement;
        // Only version and kind are used from this call; the path in placement is not, as the file
        // to install comes from GetImageFile for that kind.
        rc = PictGetPlacementFile(key, version, placement, kind);
        ZTWPath file;
        if (rc == 0)
            rc = GetImageFile(key, kind, file);
        if (rc == 0)
            rc = PictInstallImage(entry.box, file, key, 1, 0);
        ZTWString name, fileName;
        if (rc == 0)
            rc = PictGetImageNames(key, name, &fileName);
        // The slug is written back once the file is in place, so that it names the version and
        // file the box now shows.
        if (rc == 0) {
            slug.SetImageType(kind);
            slug.SetVersion(version);
            slug.SetImageName(name);
            slug.SetFileName(fileName);
            rc = IxSlugUtils::SetSlugOnItems(entry.box, slug);
        }
        // Scale and offset are set last, on the image just installed; set earlier they would apply
        // to the copy being replaced.
        if (rc == 0)
            rc = IxLayObjUtils::SetImageScale(entry.box, entry.scaleX, entry.scaleY);
        if (rc == 0)
            rc = IxLayObjUtils::SetImageOffset(entry.box, entry.offsetX, entry.offsetY);
    }
    // Emptied after a failure too, so a second call does not take up the entries that were left.
    m_boxesToRestore.DeleteAll(0);
    return rc;
}
