#include "modules/pictures/ModPictLayoutEventReceiver.h"

#include "app/core/ModPictPtr.h"
#include "app/core/UnattendedWork.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/misc/ZTDiscard.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/pictures/ModPict.h"
#include "modules/pictures/PictFunctions.h"
#include "services/vfs/FileManager.h"

namespace mod_pict_layout {

constexpr int16_t kCustomerPemo = 13;
constexpr int32_t kHighResolution = 2;

ModPict *Pictures() {
    ModPictPtr handle;
    return dynamic_cast<ModPict *>(handle.Get());
}

} // namespace mod_pict_layout

int32_t ModPictLayoutEventReceiver::ResolveImageSlug(const IxBldSlug &slug, ZTWString &path, ZTWString &name) {
    // A slug that holds only an import job's key has no file yet; the loading road resolves it.
    if (slug.GetImageKey() == 0)
        return 0;
    if (const int32_t rc = PictGetPlacementFileAndName(slug.GetImageKey(), path, name))
        return rc;
    // The placed files stay in the cache while the document shows them.
    VeskLayoutAppImpl *app = GetApp();
    if (FileManager *files = app ? app->GetFileManager() : nullptr)
        files->ProtectImage(slug.GetImageKey(), 1);
    return 0;
}

void ModPictLayoutEventReceiver::OnDeleteImageItems(const IxUIDRef &, const IxUIDRefList &frames) {
    ModPict *pictures = mod_pict_layout::Pictures();
    for (int32_t i = 0; i < frames.GetCount(); ++i) {
        const IxUIDRef *frame = frames.GetAt(i);
        IxBldSlug slug;
        if (!frame || !IxLayObjUtils::IsGraphicFrame(*frame) || IxSlugUtils::GetSlug(*frame, slug) != 1)
            continue;
        if (pictures)
            if (const int32_t rc = pictures->NotifyImageRemoved(IxUIDRef(), slug.GetImageKey()))
                IxErrorAlert(rc);
        IxBldSlug empty;
        if (const int32_t rc = IxSlugUtils::SetSlugOnItems(*frame, empty))
            IxErrorAlert(rc);
    }
}

void ModPictLayoutEventReceiver::OnImagePlaced(const IxUIDRef &, const IxUIDRef &frame, const IxUIDRef &source,
                                               const ZTWString &path) {
    if (!IxLayObjUtils::IsGraphicFrame(frame))
        return;
    int32_t rc = 0;
    if (!source.IsNull()) {
        // A copy of a database image takes its slug along.
        IxBldSlug copied;
        if (IxLayObjUtils::IsGraphicFrame(source) && IxSlugUtils::GetSlug(source, copied) == 1)
            rc = IxSlugUtils::SetSlugOnItems(frame, copied);
    } else {
        IxBldSlug slug;
        const bool hasSlug = IxSlugUtils::GetSlug(frame, slug) == 1;
        ZTWString placed = path;
        if (placed.IsEmpty())
            ZTDiscard(IxLayObjUtils::GetImagePath(frame, placed), "a frame without a link names no image");
        int32_t key = 0, kind = -1;
        int16_t version = 0;
        if (!placed.IsEmpty() && PictParseImageFileName(placed, key, version, kind) != 0)
            kind = -1;
        // Only a file of the cache names an image; any other file keeps its own link.
        if (kind != -1 && key != (hasSlug ? slug.GetImageKey() : 0)) {
            ZTWString name, fileName;
            rc = PictGetImageNames(key, name, &fileName);
            IxBldSlug named(key, static_cast<int16_t>(kind), version, &name, &fileName);
            if (rc == 0)
                rc = IxSlugUtils::SetSlugOnItems(frame, named);
        }
        // The edition that places from the file server needs the original there.
        DataModelFactory *factory = GetApp() ? GetApp()->GetDataModelFactory() : nullptr;
        ModPict *pictures = mod_pict_layout::Pictures();
        if (rc == 0 && kind != -1 && pictures && factory &&
            CentralConfig(factory).IsCustomer(mod_pict_layout::kCustomerPemo))
            rc = pictures->EnsureServerFile(key, mod_pict_layout::kHighResolution);
    }
    if (rc != 0)
        ReportErrorOrLog(rc, 0);
}
