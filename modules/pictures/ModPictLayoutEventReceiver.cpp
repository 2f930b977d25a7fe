/*
 * Keeps the image slug stored on a graphic frame in step with the picture in it, and answers the
 * host when it asks for a picture's file or state. A slug carries the image's key, kind and
 * version: placing a picture writes it, deleting the graphic empties it, and the status check
 * compares it with the image's record. After a placing, the slug comes from the source frame of a
 * copy or else from the name of the placed file. Fetching and placing files is left to ModPict,
 * with UpdateImage bringing a frame up to date and LoadImage loading it again.
 */
#include "modules/pictures/ModPictLayoutEventReceiver.h"

#include "app/core/UnattendedWork.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTUtf8.h"
#include "base/io/file/ZTWPath.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/pictures/ModPict.h"
#include "modules/pictures/PictFunctions.h"
#include "modules/pictures/ZTPict2.h"
#include "platform/sys/FileSystem.h"
#include "services/vfs/FileManager.h"

namespace mod_pict_layout {

constexpr int16_t kCustomerPemo = 13;
constexpr int32_t kHighResolution = 2;

constexpr int32_t kFpo = 3;

// GetImageStatus hands these out as plain numbers, so a changed value changes what its callers
// read.
enum ImageStatus : int32_t { kStatusCurrent = 1, kStatusUnknown = 2, kStatusOutOfDate = 3, kStatusMissing = 4 };

// The host gives the link in its own notation; it counts only when it names a file that is there.
bool LinkPresent(const ZTWString &link) {
    if (link.IsEmpty())
        return false;
    std::u16string text;
    ZTWPath path;
    // A link that cannot be mapped is tried as it stands. Either way the outcome is read from the
    // path's error field, and a link to a folder does not count as present.
    if (psys::MapToWindowsPath(ZTWStringToUTF8(link).GetText(), text))
        ZTDiscard(path.SetPath(ZTWString(text.c_str()), ZTWPath::PLATFORM_PATH_TYPE), "the error field says it");
    else
        ZTDiscard(path.SetPath(link, ZTWPath::PLATFORM_PATH_TYPE), "the error field says it");
    return path.GetError() == 0 && path.GetKind() == ZTWPath::KIND_FILE;
}

} // namespace mod_pict_layout

// A slug with key 0 gives 0 and leaves path and name as they came in. The cached file is protected
// only after the lookup succeeded.
int32_t ModPictLayoutEventReceiver::ResolveImageSlug(const IxBldSlug &slug, ZTWString &path, ZTWString &name) {
    // A slug that holds only an import job's key has no file yet; the loading road resolves it.
    if (slug.GetImageKey() == 0)
        return 0;
    if (const int32_t rc = PictGetPlacementFileAndName(slug.GetImageKey(), path, name))
        return rc;
    // The placed files stay in the cache while the document shows them.
    IModuleApp *app = GetApp();
    if (FileManager *files = app ? app->GetFileManager() : nullptr)
        files->ProtectImage(slug.GetImageKey(), 1);
    return 0;
}

// Frames that are null, not graphic or without a slug are skipped. A failure is shown at once and
// the loop goes on, so one bad frame does not keep the others from losing their slugs.
void ModPictLayoutEventReceiver::OnDeleteImageItems(const IxUIDRef &, const IxUIDRefList &frames) {
    ModPict *pictures = &m_module;
    for (int32_t i = 0; i < frames.GetCount(); ++i) {
        const IxUIDRef *frame = frames.GetAt(i);
        IxBldSlug slug;
        if (!frame || !IxLayObjUtils::IsGraphicFrame(*frame) || IxSlugUtils::GetSlug(*frame, slug) != 1)
            continue;
        // The module is told while the slug still holds the image key; the slug is emptied
        // afterwards, even when this call failed.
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
    // If the source is not a graphic frame or has no slug, the new frame's slug stays as it is and
    // no error arises.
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
        // A kind of -1 stands for "not a cache file". It is set back after a failed parse, so that
        // both tests below can rely on it.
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
        ModPict *pictures = &m_module;
        // Asked for each placed cache file, also when the slug already fitted and was not
        // rewritten.
        if (rc == 0 && kind != -1 && pictures && factory &&
            CentralConfig(factory).IsCustomer(mod_pict_layout::kCustomerPemo))
            rc = pictures->EnsureServerFile(key, mod_pict_layout::kHighResolution);
    }
    if (rc != 0)
        ReportErrorOrLog(rc, 0);
}

int32_t ModPictLayoutEventReceiver::GetImageStatus(const IxUIDRef &doc, const IxUIDRef &frame) {
    IxBldSlug slug;
    ModPict *pictures = &m_module;
    IModuleApp *app = GetApp();
    if (IxSlugUtils::GetSlug(frame, slug) != 1 || !pictures || !app || !app->GetDataModelFactory())
        return mod_pict_layout::kStatusUnknown;
    ZTPict2 *image = nullptr;
    // OpenImage hands the image over to the caller, so it is deleted on each way out, also when an
    // error came with an object.
    if (pictures->OpenImage(slug.GetImageKey(), image) != 0 || !image) {
        delete image;
        return mod_pict_layout::kStatusUnknown;
    }
    // Kind and version must come from the same choice, since the two kinds count their versions
    // separately. Both are read before the image is deleted.
    const bool fpo = pictures->UseFpoFile(image);
    const int32_t kind = fpo ? mod_pict_layout::kFpo : mod_pict_layout::kHighResolution;
    const int16_t version = fpo ? image->GetFpoVersion() : image->GetVersion();
    delete image;
    ZTWString link;
    const bool present = IxLayObjUtils::GetImagePath(frame, link) == 0 && mod_pict_layout::LinkPresent(link);
    // Both must match: a slug of kind 3 and version 4 is out of date when the FPO file has version
    // 5, and also when the original is now the kind to show.
    const bool current = slug.GetVersion() == version && slug.GetImageType() == kind;
    // During output the state is mended instead of reported, so the answer here is 1 or 2. A frame
    // that is current but lacks its file just has the file fetched again; its link and slug stay.
    if (IxDocUtils::IsOutputRunning(doc)) {
        int32_t rc = 0;
        if (!current) {
            rc = pictures->UpdateImage(frame, 1, 1, nullptr, 0, 0, nullptr);
        } else if (!present) {
            ZTWPath file;
            rc = pictures->GetImageFile(slug.GetImageKey(), kind, file);
        }
        return rc == 0 ? mod_pict_layout::kStatusCurrent : mod_pict_layout::kStatusUnknown;
    }
    // A missing file is tested before the version, so a frame with both troubles reports 4.
    if (!present)
        return mod_pict_layout::kStatusMissing;
    return current ? mod_pict_layout::kStatusCurrent : mod_pict_layout::kStatusOutOfDate;
}

void ModPictLayoutEventReceiver::ReloadImage(const IxUIDRef &, const IxUIDRef &frame, int32_t *update) {
    ModPict *pictures = &m_module;
    if (!pictures || NoBatchWorkRunning(0) == 0)
        return;
    int32_t rc = 0;
    // A null flag counts the same as 0 and leads to the plain reload.
    if (update && *update) {
        rc = pictures->UpdateImage(frame, 1, 1, nullptr, 0, 0, nullptr);
    } else {
        // The original is the default; FPO is taken only when the image could be opened and
        // UseFpoFile says so.
        int32_t kind = mod_pict_layout::kHighResolution;
        IxBldSlug slug;
        ZTPict2 *image = nullptr;
        if (IxSlugUtils::GetSlug(frame, slug) == 1 && pictures->OpenImage(slug.GetImageKey(), image) == 0 && image &&
            pictures->UseFpoFile(image))
            kind = mod_pict_layout::kFpo;
        // LoadImage opens the image for itself, so this object is needed just for the choice of
        // kind; deleting null does nothing.
        delete image;
        rc = pictures->LoadImage(frame, kind, 0, 0);
    }
    if (rc != 0)
        ReportErrorOrLog(rc, 0);
}
