// The loading road of the pictures module: each image frame of a document gets the file its slug
// asks for, fetched into the local cache when it is missing, and its slug written back.
#include "app/contracts/IModBatch.h"
#include "modules/pictures/ProgressNumbers.h"
#include "app/core/ModBatchPtr.h"
#include "modules/pictures/ModPict.h"

#include "app/contracts/IModAutomatOld.h"
#include "app/core/AppErrHand.h"
#include "app/core/AppTxtHand.h"
#include "app/core/ModAutomatOldPtr.h"
#include "app/core/ModConfigPtr.h"
#include "app/contracts/IModConfig.h"
#include "app/core/UnattendedWork.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/DocDbContext.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/SubErrHand.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTUtf8.h"
#include "base/core/string/ZTWString.h"
#include "base/io/file/ZTWFileCache.h"
#include "modules/pictures/FetchedFile.h"
#include "base/io/file/ZTWPath.h"
#include "datamodel/aquData.h"
#include "datamodel/dvfData.h"
#include "datamodel/jseData.h"
#include "datamodel/komData.h"
#include "host/values/records/KomSlug.h"
#include "datamodel/tczData.h"
#include "datamodel/tsjData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxNotify.h"
#include "ix/objects/IxBox.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxImageInstallSettings.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/Document.h"
#include "ix/storage/IxStorageData.h"
#include "ix/storage/IxStorageType.h"
#include "managers/objects/AutomatJobSetting.h"
#include "managers/objects/ComponentAssignment.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/AutomatMgr.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientTsjMgr.h"
#include "managers/proxies/ClientVFSServletMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/pictures/AssetFileName.h"
#include "modules/pictures/PictErrors.h"
#include "modules/pictures/PictFunctions.h"
#include "modules/pictures/RestoreScaleDataArr.h"
#include "modules/pictures/ZTPict2.h"
#include "modules/pictures/ZTPictCon2.h"
#include "modules/pictures/connectors/ZentPictCon2.h"
#include "platform/sys/FileSystem.h"
#include "services/vfs/FileManager.h"
#include "services/vfs/VeskVfsHttpAccess.h"

#include <cmath>
#include <memory>
#include <string>

namespace mod_pict_load {

constexpr int16_t kJobDone = 5;
constexpr int16_t kPrefetchEdition = 13;
constexpr int32_t kMissingFileText = 0x606D2;
constexpr int32_t kPrefetchText = 0x607D2;
constexpr int32_t kProgressText = 0x60283;
constexpr int32_t kTextAsset = 0x50010;
constexpr int32_t kMaxDetail = 1000;
// The kind of component whose images a document's preload collects.
constexpr int16_t kPreloadedKind = 1;
// The first number of a job's settings; a job without settings counts as 3.
constexpr int32_t kJobSettingsDefault = 3;
constexpr int32_t kJobSettingsSkipLoad = 4;

using PictHolder = std::unique_ptr<ZTPict2>;

// Together with kJobDone this sorts the job states: 5 is done, 4, 7 and 10 have failed, and
// ResolveImportJob treats any other state as still pending.
bool JobFailed(int16_t state) {
    return state == 4 || state == 7 || state == 10;
}

bool HasSlug(const IxUIDRef &item, int32_t storageType) {
    IxStorageData slug(storageType);
    return IxSlugUtils::GetSlugUnchecked(item, slug) == 1;
}

bool IsDatabaseDocument(const IxUIDRef &document) {
    return HasSlug(document, IxStorageType::DokSlug) || HasSlug(document, IxStorageType::VgbSlug) ||
           HasSlug(document, IxStorageType::TempDocSlug);
}

// Compares the references by value, not by pointer, and passes over null entries.
bool Contains(const IxUIDRefList &list, const IxUIDRef &item) {
    for (int32_t i = 0; i < list.GetCount(); ++i)
        if (const IxUIDRef *entry = list.GetAt(i); entry && *entry == item)
            return true;
    return false;
}

// The text of the id, or the English one where the texts have none.
ZTWString TextOr(AppTxtHand *texts, int32_t id, const char16_t *fallback) {
    ZTWString text;
    if (!texts || texts->GetText(id, text) != 0 || text.IsEmpty())
        text = ZTWString(fallback);
    return text;
}

ZTWString FileBaseName(const ZTWPath &path) {
    return path.GetPartText(INT_MAX, 0);
}

// The host names a linked file by its local path, the system by the platform's path text.
ZTWString HostPathText(const ZTWPath &path) {
    const ZTWString text = path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
    std::string local;
    if (psys::MapToLocalPath(std::u16string(text.GetText() ? text.GetText() : u"", size_t(text.GetLength())), local) !=
        0)
        return text;
    return ZTWStringFromUTF8(ZTString(local.c_str()));
}

bool LinkedFileExists(const ZTWString &link) {
    std::u16string text;
    if (psys::MapToWindowsPath(ZTWStringToUTF8(link).GetText(), text))
        return ZTWPath(ZTWString(text.c_str()), ZTWPath::PLATFORM_PATH_TYPE).Exists();
    return ZTWPath(link, ZTWPath::PLATFORM_PATH_TYPE).Exists();
}

// A failed placing names the asset beside its file: the cache's file name alone tells neither
// which picture it is nor which record to mend.
void NameAssetInDetail(int32_t rc, int32_t key) {
    // Reads the detail already held for the code and sets it again with the asset in front, for
    // example "4711 (Tower): " after the asset word and before the old detail. Without an error
    // store or with key 0 nothing changes.
    SubErrHand *errors = SubErrHand::GetInstance();
    if (!errors || key == 0)
        return;
    ZTString detail;
    ZTDiscard(errors->GetErrorText(rc, detail), "without a detail the asset is named alone");
    ZTWString name;
    ZTDiscard(PictGetImageNames(key, name, nullptr), "an asset whose record cannot be read goes by its key");
    ZTString text;
    GetTextByIdA(text, kTextAsset);
    ZTString number;
    number.Format(" %ld", static_cast<long>(key));
    text += number;
    if (!name.IsEmpty()) {
        text += " (";
        text += ZTWideToString(name, ZTCodePageWestern);
        text += ")";
    }
    if (!detail.IsEmpty()) {
        text += ": ";
        text += detail;
    }
    // The old detail stands last, so a text over 1000 characters loses its end while the key in
    // front is kept.
    if (text.GetLength() > kMaxDetail)
        text = text.Mid(0, kMaxDetail);
    errors->SetErrorText(text, rc);
}

} // namespace mod_pict_load

using namespace mod_pict_load;

// Changes the slug in memory only; LoadImageFile and UpdateImage store it once the picture is in
// place. A caller has to test three things: the result, the pending flag, and whether the image
// key is still 0.
int32_t ModPict::ResolveImportJob(IxBldSlug &slug, bool &pending) {
    pending = false;
    if (slug.GetImageKey() != 0 || slug.GetJobKey() == 0)
        return 0;
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    // Without the data model the slug keeps image key 0 with no error, and both callers then leave
    // the box alone.
    if (!factory)
        return 0;
    tsjData job;
    if (const int32_t rc = ClientTsjMgr(factory).LoadByKey(tsjKeyObj(slug.GetJobKey()), job))
        return rc;
    if (job.tsjstas == kJobDone) {
        // The finished job's image key replaces the job key, so a later call for the stored slug
        // returns at the first test.
        slug.SetImageKey(job.tsjlf1i);
        slug.SetJobKey(0);
        return 0;
    }
    if (JobFailed(job.tsjstas)) {
        // The server's own text is set under the same code that is returned, so the message for
        // that code can carry it.
        if (AppErrHand *errors = app->GetErrorHandler(); errors && !job.tsjerrc.IsEmpty())
            errors->SetErrorText(ZTWideToString(job.tsjerrc, ZTCodePageWestern), PictLoadErr::IMPORT_JOB_FAILED);
        return PictLoadErr::IMPORT_JOB_FAILED;
    }
    pending = true;
    return 0;
}

// A result of 0 means no scaling: images of one bit depth or less, excluded images, and boxes
// without a readable graphic. Otherwise LoadImageFile reads 1 as the x factor being decisive and
// any other value as the y factor. The four numbers are overwritten only once the box has been
// read.
int32_t ModPict::DecideScaling(const IxUIDRef &box, ZTPict2 *image, double &offsetX, double &offsetY, double &scaleX,
                               double &scaleY) {
    if (!image || image->GetColorDepth() <= 1 || IsScalingExcluded(image) || !IxLayObjUtils::HasGraphicContent(box))
        return 0;
    IxBox current;
    if (IxLayObjUtils::GetBox(box, current, 1) != 0 || current.IsEmpty())
        return 0;
    current.GetImageScale(scaleX, scaleY);
    current.GetImageOffset(offsetX, offsetY);
    // A mirrored image is scaled like its unmirrored size.
    scaleX = std::fabs(scaleX);
    scaleY = std::fabs(scaleY);
    return ChooseScalingAxis(scaleX, scaleY);
}

// A code without a message text is left out of the list. The list then has no entry for that box,
// so the output's questions do not mention it.
void ModPict::AddError(LBArray2 &errors, int32_t code) {
    IModuleApp *app = GetApp();
    AppErrHand *handler = app ? app->GetErrorHandler() : nullptr;
    ZTString message;
    if (!handler || handler->GetMessage(code, message, nullptr) != 0 || message.GetLength() == 0)
        return;
    ZTWString entry(u": ");
    entry += ZTStringToWide(message, ZTCodePageWestern);
    ZTDiscard(errors.Add(entry, code), "a list that cannot grow still holds the earlier errors");
}

// Gives 0 for a box without a graphic or link, and also while m_mediaJobCount is not 0, as a copy
// still to be made has no file to find.
int32_t ModPict::CheckLinkedFile(const IxUIDRef &box, LBArray2 &errors) {
    if (!IxLayObjUtils::HasGraphicContent(box) || m_mediaJobCount != 0)
        return 0;
    ZTWString link;
    if (IxLayObjUtils::GetImagePath(box, link) != 0 || link.IsEmpty())
        return 0;
    if (LinkedFileExists(link))
        return 0;
    IModuleApp *app = GetApp();
    ZTWString entry = TextOr(app ? app->GetTextHandler() : nullptr, kMissingFileText, u"An asset file is missing");
    entry += u": ";
    entry += link;
    // The list entry carries the text id as its key, while the returned code is LINK_NOT_LOADED,
    // under which the bare link is set as detail.
    ZTDiscard(errors.Add(entry, kMissingFileText), "a list that cannot grow still holds the earlier errors");
    if (AppErrHand *handler = app ? app->GetErrorHandler() : nullptr)
        handler->SetErrorText(ZTWideToString(link, ZTCodePageWestern), PictErr::LINK_NOT_LOADED);
    return PictErr::LINK_NOT_LOADED;
}

// Preloads the records, loads or updates each box with a slug, then checks the links of the boxes
// without one. With a user, failures are collected in the list and the loop goes on; in automation
// the first failure ends the work and is returned.
int32_t ModPict::LoadImages(const IxUIDRef &document, LBArray2 &errors, int32_t kindWish, int32_t scale,
                            int32_t assetFileNames, int32_t skipPreload) {
    IModuleApp *app = GetApp();
    if (!app || !app->IsLoggedIn())
        return 0;
    // Cleared before LoadsBoxesInJob, which may set it for a proof job; in the other order
    // UpdateImage would pick the wrong resolution.
    m_proofMode = 0;
    const bool automation = AutomationRuns();
    // The job's settings are asked only in automation; otherwise the boxes are loaded whatever
    // they say.
    const bool loadBoxes = !automation || LoadsBoxesInJob();
    // Boxes kept by an earlier load must not be put back to their old scales after this one.
    m_boxesToRestore.DeleteAll(0);

    const IxUIDRefList none;
    int32_t rc = 0;
    if (!skipPreload)
        rc = PreloadImages(document, 0);
    IxUIDRefList withSlug, withoutSlug, nested;
    if (rc == 0 && PictScanImageBoxes(document, withSlug, withoutSlug)) {
        ZTDiscard(PictGetNestedImageBoxes(document, nested), "an empty nested list only asks for FPO");
        ZTString line;
        line.Format("LoadImages: type=%ld docref=%ld/%ld images=%ld/%ld", static_cast<long>(kindWish),
                    static_cast<long>(document.GetDatabase()), static_cast<long>(document.GetId()),
                    static_cast<long>(nested.GetCount()), static_cast<long>(withSlug.GetCount()));
        if (AppErrHand *handler = app->GetErrorHandler())
            ZTDiscard(handler->WriteLogA(line), "a log line that cannot be written changes nothing");
        IxNotify *notifier = app->GetProgressNotifier();
        ZTString progress;
        if (notifier) {
            notifier->SetHostBarFlag(0);
            notifier->Begin(0);
            progress = ZTWideToString(TextOr(app->GetTextHandler(), kProgressText, u"Update assets: (%d of %d)"),
                                      ZTCodePageWestern);
        }

        const int32_t count = withSlug.GetCount();
        // The condition on rc is what stops automation at the first failure. With a user, rc is
        // set back to 0 after each box.
        for (int32_t i = 0; i < count && rc == 0; ++i) {
            const IxUIDRef &box = *withSlug.GetAt(i);
            // A box that is not in the nested list gets the FPO kind whatever was wished. If the
            // image has no use for an FPO file, LoadImageFile turns that into the original again.
            const int32_t boxWish = Contains(nested, box) ? kindWish : ZTPict2::kKindFpo;
            bool load = loadBoxes;
            // An empty colour separation box is not filled by a load. An update with kind wish -1
            // does not look at this flag.
            if (HasSlug(box, IxStorageType::ColorSepSlug) && !IxLayObjUtils::HasGraphicContent(box))
                load = false;
            if (notifier) {
                const std::string text = FillProgressNumbers(progress, i + 1, count);
                // The product is formed in 64 bits so that long lists cannot overflow it; box 3 of
                // 8 shows 37 percent.
                ZTDiscard(notifier->Update(text.c_str(), static_cast<int16_t>(int64_t(i + 1) * 100 / count)),
                          "the notifier offers no cancel here");
            }
            if (kindWish == -1)
                rc = UpdateImage(box, 1, 1, nullptr, 0, 0, nullptr);
            else if (load)
                rc = LoadImage(box, boxWish, scale, assetFileNames);
            // A box that failed here is already in the list, so the link check is skipped and it
            // is not reported twice.
            if (rc != 0) {
                AddError(errors, rc);
                if (!automation)
                    rc = 0;
                continue;
            }
            rc = CheckLinkedFile(box, errors);
            if (!automation)
                rc = 0;
        }
        // Links of boxes without a slug are checked just for documents that carry one of the three
        // database slugs. After a failure in automation rc is not 0 and the loop does not start.
        if (IsDatabaseDocument(document)) {
            for (int32_t i = 0; i < withoutSlug.GetCount() && rc == 0; ++i) {
                rc = CheckLinkedFile(*withoutSlug.GetAt(i), errors);
                if (!automation)
                    rc = 0;
            }
        }
        // Begin was called on this notifier above, so End also has to run after a failure.
        if (notifier)
            notifier->End();
        if (AppErrHand *handler = app->GetErrorHandler())
            ZTDiscard(handler->WriteLogA(ZTString("LoadImages: ready")), "a log line changes nothing");
    }
    ZTDiscard(IxLayoutUtils::SetSelection(none), "a selection left standing harms no box");
    return rc;
}

// Besides answering, this sets m_proofMode for the updates that follow. Without the automation
// module or a current job row the answer is true.
bool ModPict::LoadsBoxesInJob() {
    ModAutomatOldPtr automat;
    if (!automat)
        return true;
    m_proofMode = automat->IsProofJob() ? 1 : 0;
    const aquData *current = automat->GetCurrentJobRow();
    if (!current)
        return true;
    const aquData job(*current);
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    // The default 3 differs from 4, so a job without settings loads its boxes. Loading is left out
    // only for number 4 together with job kind 11 or 15.
    int32_t number = kJobSettingsDefault;
    if (const AutomatJobSetting *settings =
            factory ? AutomatMgr(factory).GetJobSetting(jseKeyObj(job.aqujsekeyi)) : nullptr)
        number = settings->GetData().jself1i;
    // The job's settings say whether its kind loads; updates of kind wish -1 run anyway.
    return !(number == kJobSettingsSkipLoad && (job.aqujobs == 11 || job.aqujobs == 15));
}

// The path is logged before the placing, so the log also names a file the host then refuses.
// Inside automation it goes to the automation log, elsewhere to the error log and only with
// picture tracing on.
int32_t ModPict::InstallImage(const IxUIDRef &box, const ZTWPath &file, int32_t key, int32_t option,
                              int32_t clippingBehaviour) {
    IModuleApp *app = GetApp();
    const ZTWString pathText = file.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
    ModAutomatOldPtr automat;
    if (automat && automat->AutomatIsActive()) {
        ZTWString line(u"   ");
        line += pathText;
        // The paths are the report's extended detail.
        ZTDiscard(automat->AutomatLogText(line, 4, 1), "the automation log is a record, not a step");
    } else if (AppErrHand *errors = app ? app->GetErrorHandler() : nullptr; errors && GetPictureTrace()) {
        ZTString line("Install image: ");
        line += ZTWideToString(pathText, 65001);
        ZTString number;
        number.Format(" (%ld)", static_cast<long>(option));
        line += number;
        ZTDiscard(errors->WriteLogA(line), "a trace line that cannot be written changes nothing");
    }
    IxImageInstallSettings settings(option, clippingBehaviour);
    settings.SetPdfCrop(GetPdfCrop());
    settings.SetPdfTransparent(GetPdfTransparency());
    const int32_t rc = IxLayObjUtils::InstallImage(box, file, settings);
    if (rc != 0) {
        NameAssetInDetail(rc, key);
        return rc;
    }
    ZTPictCon2 *connector = GetPictCon();
    // The file is protected in the cache only once it is really placed; a failed placing has
    // returned before this.
    if (FileManager *files = connector ? connector->GetFileManager() : nullptr)
        files->ProtectImage(key, 1);
    return 0;
}

// Wraps LoadImageFile so that a failure in automation is logged once: the inner method sets the
// flag when it has already written the entry itself.
int32_t ModPict::LoadImage(const IxUIDRef &box, int32_t kindWish, int32_t scale, int32_t assetFileNames) {
    bool logged = false;
    const int32_t rc = LoadImageFile(box, kindWish, scale, assetFileNames, logged);
    if (rc != 0 && !logged) {
        if (ModAutomatOldPtr automat; automat && automat->AutomatIsActive())
            ZTDiscard(automat->AutomatLogError(rc, 1, 1, 0), "the box's result is returned anyway");
    }
    return rc;
}

// Works in stages: resolve the slug, choose kind and version, find or make the file, give it its
// local name, place it, and write the slug last. Each stage runs only while rc is 0, so a failure
// leaves the stored slug as it was.
int32_t ModPict::LoadImageFile(const IxUIDRef &box, int32_t kindWish, int32_t scale, int32_t assetFileNames,
                               bool &logged) {
    IxBldSlug slug;
    if (IxSlugUtils::GetSlug(box, slug) != 1)
        return 0;
    bool pending = false;
    int32_t rc = ResolveImportJob(slug, pending);
    // A pending import job leaves the box untouched and returns 0; it is no error.
    if (rc != 0 || pending || slug.GetImageKey() == 0)
        return rc;
    const int32_t key = slug.GetImageKey();
    ZTPict2 *opened = nullptr;
    rc = OpenImage(key, opened);
    // Takes the image over before rc is looked at, so it is freed on each return, even when
    // OpenImage failed but gave an object.
    PictHolder image(opened);
    if (rc != 0 || !image)
        return rc;

    double scaleX = 1.0, scaleY = 1.0, offsetX = 0.0, offsetY = 0.0;
    // Read before anything is placed, because these are the values to put back after the output
    // and the ones the new proportions are worked out from. A box that cannot be read counts as
    // scale 1 and offset 0.
    if (IxBox current; IxLayObjUtils::GetBox(box, current, 1) == 0 && !current.IsEmpty()) {
        current.GetImageScale(scaleX, scaleY);
        current.GetImageOffset(offsetX, offsetY);
    }
    int32_t kind = kindWish;
    // An FPO wish falls back to the original when the image does not use its FPO file. The version
    // is chosen after this step, so it belongs to the final kind.
    if (kind == ZTPict2::kKindFpo && !UseFpoFile(image.get()))
        kind = ZTPict2::kKindHighRes;
    const int16_t version = kind == ZTPict2::kKindFpo ? image->GetFpoVersion() : image->GetVersion();
    bool scaledWanted = false;
    // Only originals are scaled. In automation the scale argument decides; with a user the
    // argument is ignored and both settings must be on.
    if (kind == ZTPict2::kKindHighRes) {
        if (AutomationRuns()) {
            scaledWanted = scale != 0;
        } else {
            ModConfigPtr config;
            const ConfigData *settings = config ? config->GetConfigData() : nullptr;
            scaledWanted = settings && settings->PrintOriginals && settings->ScaleImages;
        }
    }
    int32_t axis = 0;
    // Working copies, because DecideScaling drops the signs; the untouched values keep a mirrored
    // image mirrored when the scale is restored.
    double factorX = scaleX, factorY = scaleY, dX = offsetX, dY = offsetY;
    if (scaledWanted)
        axis = DecideScaling(box, image.get(), dX, dY, factorX, factorY);

    ZTWPath path;
    ZTWString localName;
    bool fetch = true;
    if (axis != 0) {
        // A batch print goes on to its next document: nothing is put back after it.
        if (ModBatchPtr batch; !batch || batch->GetJobCount() == 0)
            rc = m_boxesToRestore.Keep(box, offsetX, offsetY, scaleX, scaleY);
        ZTWPath cacheRoot;
        if (ZTWFileCache *cache = GetApp() ? GetApp()->GetFileCache() : nullptr)
            cacheRoot = cache->GetRootPath();
        // The chosen axis supplies the factor for both directions, so the copy keeps the image's
        // own proportions: axis 1 with factors 0.5 and 0.4 makes a copy at 0.5 by 0.5.
        const double factor = axis == 1 ? factorX : factorY;
        LBArray2 found;
        if (rc == 0)
            rc = ScaleImages(box, image.get(), cacheRoot, path, found, factor, factor, nullptr);
        // Media jobs the server failed fail the automation job itself; other errors end the box.
        if (rc != 0)
            if (ModAutomatOldPtr automat; automat && automat->AutomatIsActive()) {
                ZTDiscard(automat->AutomatLogError(rc, 1, 1, rc == PictLoadErr::AUTO_MJB_FAILED ? 1 : 0),
                          "the box's result is returned anyway");
                logged = true;
            }
        // ScaleImages has supplied the path, so the steps that fetch an original or look for it
        // under its asset name are skipped.
        fetch = false;
    } else {
        rc = image->GetAccessPath(kind, path);
    }
    if (rc == 0 && fetch && assetFileNames) {
        ZTWString assetName;
        // The asset's name is database text: only one plain part of it names a local file.
        if (image->GetFileName(assetName) == 0 && AssetFileName::ToLocalName(assetName, localName)) {
            // Looks in the same folder for a file already renamed by an earlier load; if it is
            // there, neither a transfer nor a rename is needed.
            ZTWPath named(path);
            named.SetPartText(localName, INT_MAX, 1);
            if (named.Exists()) {
                fetch = false;
                path = named;
            }
        } else {
            // The empty name switches off the rename after the transfer, so the file keeps its
            // cache name.
            localName.Empty();
        }
    }
    // A file already in the cache is used as it is; only a missing one is transferred, and
    // protected once it has arrived.
    if (rc == 0 && fetch && !path.Exists()) {
        rc = image->Transfer(kind, path, 0);
        IModuleApp *app = GetApp();
        if (FileManager *files = app ? app->GetFileManager() : nullptr; rc == 0 && files)
            files->ProtectImage(key, 1);
    }
    if (rc == 0 && fetch && !localName.IsEmpty() && path.GetName() != localName)
        rc = fetched_file::RenameTo(path, localName);
    // A copy the server's media processor is still to make has no file to rename yet.
    if (rc == 0 && axis != 0 && assetFileNames && path.Exists()) {
        ZTWString assetName;
        if (image->GetFileName(assetName) == 0 && AssetFileName::ToLocalName(assetName, localName) &&
            path.GetName() != localName) {
            // The folder holds the scaled copies of every asset: a different file under the name
            // is another scale or another asset, and the copy made for this box keeps its own name.
            const int32_t renamed = fetched_file::RenameTo(path, localName);
            // FILE_EXISTS is not passed on: rc stays 0 and the copy is placed under its own name.
            if (renamed != ZTErr::FILE_EXISTS)
                rc = renamed;
        }
    }

    // If there is still no file, as with a copy not yet made, the box and its slug stay unchanged
    // and the result is 0.
    if (rc == 0 && path.Exists()) {
        ZTWString link;
        // Kind, version and link must all agree for the picture to count as placed already. Then
        // the file is just placed again by its path, and the slug needs no writing.
        const bool current = slug.GetImageType() == kind && slug.GetVersion() == version &&
                             IxLayObjUtils::GetImagePath(box, link) == 0 && link == HostPathText(path);
        if (current) {
            rc = PictPlaceFileByPath(box, path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE));
        } else {
            ZTString line;
            line.Format("LoadImage ID=%ld: '", static_cast<long>(key));
            line += ZTWideToString(FileBaseName(path), 65001);
            line += "'";
            if (AppErrHand *handler = GetApp() ? GetApp()->GetErrorHandler() : nullptr)
                ZTDiscard(handler->WriteLogA(line), "a log line that cannot be written changes nothing");
            rc = PictInstallImage(box, path, key, 1, m_clippingBehaviour);
            // The copy is made at the box's size: the axis used shows it at 100 %, the other
            // keeps the box's proportion.
            if (rc == 0 && axis != 0) {
                // With box scales 0.5 and 0.4 and axis 1, the copy was made at 0.5, so x is shown
                // at 1.0 and y at 0.4 / 0.5 = 0.8. With axis 2 the roles change: x is 0.5 / 0.4 =
                // 1.25 and y 1.0. The tests against 0 keep the divisions valid.
                const double ratioX = axis == 2 && scaleX != scaleY && scaleY != 0 ? scaleX / scaleY : 1.0;
                const double ratioY = axis == 1 && scaleX != scaleY && scaleX != 0 ? scaleY / scaleX : 1.0;
                rc = IxLayObjUtils::SetImageScale(box, ratioX, ratioY);
            }
            if (rc == 0) {
                ZTWString name, fileName;
                // The slug follows the placing, so it does not claim a version the box fails to
                // show. This write also stores the image key taken from a finished import job.
                rc = PictGetImageNames(key, name, &fileName);
                if (rc == 0) {
                    slug.SetImageType(static_cast<int16_t>(kind));
                    slug.SetVersion(version);
                    slug.SetImageName(name);
                    slug.SetFileName(fileName);
                    rc = IxSlugUtils::SetSlugOnItems(box, slug);
                }
            }
        }
    }
    return rc;
}

// UpdateImage calls this after the slug is written, when the version has changed. A variant key
// that is null or points to 0 means that the document's own file is looked up; if that is unknown
// too, the entry is logged with file 0.
int32_t ModPict::LogVersionChange(const IxUIDRef &box, int32_t imageKey, const int32_t *variantKey) {
    IxUIDRef document;
    ZTDiscard(IxDocUtils::GetItemDocument(box, document), "a box outside a document has no variant file");
    int32_t file = variantKey ? *variantKey : 0;
    // Without a given variant file the entry goes to the box's own document's.
    if (file == 0)
        if (DataModelFactory *factory = GetApp() ? GetApp()->GetDataModelFactory() : nullptr)
            if (const Document *known = GetDocDbContext(factory, document))
                file = known->GetDvfKey().dvfkeyi;
    KomSlug component;
    // A box without a component slug is logged with an empty component key.
    const komKeyObj componentKey =
        IxSlugUtils::GetSlug(box, component) ? komKeyObj(component.komkey, component.kavkey) : komKeyObj();
    return LogImageUpdated(document, imageKey, componentKey, file, kImageUpdatedText);
}

// Brings a box to the kind and version due now. With keepUnchanged, a box whose slug already
// agrees is neither fetched nor placed again, and a moved link goes unnoticed. A box without a
// slug, with a pending job or with key 0 gives 0.
int32_t ModPict::UpdateImage(const IxUIDRef &box, int32_t option, int32_t logVersionChange, const int32_t *variantKey,
                             int32_t keepUnchanged, int32_t keepKind, int32_t *pathChanged) {
    int32_t changedPath = 0;
    IxBldSlug slug;
    int32_t rc = 0;
    if (IxSlugUtils::GetSlug(box, slug) == 1) {
        bool pending = false;
        rc = ResolveImportJob(slug, pending);
        const int32_t key = slug.GetImageKey();
        // Remembered now because the slug gets the new version before the comparison's result is
        // used for the log.
        const int16_t placedVersion = slug.GetVersion();
        if (rc == 0 && !pending && key != 0) {
            int32_t kind = ZTPict2::kKindFpo;
            int16_t version = 0;
            ZTPict2 *opened = nullptr;
            rc = OpenImage(key, opened);
            if (PictHolder image(opened); image) {
                if (UseFpoFile(image.get())) {
                    version = image->GetFpoVersion();
                } else {
                    version = image->GetVersion();
                    kind = ZTPict2::kKindHighRes;
                }
            }
            if (rc == 0) {
                // LoadImages sets m_proofMode through LoadsBoxesInJob, so proof jobs follow their
                // own resolution setting. A setting for originals overrides the FPO choice unless
                // keepKind is given.
                const int16_t resolution = m_proofMode ? m_proofResolution : m_layoutResolution;
                if (resolution == kPlaceHighRes && !keepKind)
                    kind = ZTPict2::kKindHighRes;
                bool changed = slug.GetImageType() != kind || slug.GetVersion() != version;
                ZTWPath path;
                bool fetched = false;
                if (changed || !keepUnchanged) {
                    rc = GetImageFile(key, kind, path);
                    fetched = rc == 0;
                    ZTWString link;
                    // The same version can lie at another path, for instance after the cache
                    // folder has moved. The picture is then placed anew, and pathChanged tells the
                    // caller why.
                    if (fetched && (IxLayObjUtils::GetImagePath(box, link) != 0 || link != HostPathText(path))) {
                        changed = true;
                        changedPath = 1;
                    }
                }
                ZTWString name, fileName;
                bool logged = false;
                if (rc == 0 && changed) {
                    ZTString line;
                    line.Format("UpdateImage ID=%ld: '", static_cast<long>(key));
                    line += ZTWideToString(FileBaseName(path), 65001);
                    line += "'";
                    if (AppErrHand *handler = GetApp() ? GetApp()->GetErrorHandler() : nullptr)
                        ZTDiscard(handler->WriteLogA(line), "a log line that cannot be written changes nothing");
                    rc = PictInstallImage(box, path, key, option, m_clippingBehaviour);
                    // Just notes that an entry is due; it is written at the end, when the slug has
                    // been stored. A box placed again merely because its link differed makes no
                    // entry.
                    if (rc == 0 && logVersionChange && placedVersion != version)
                        logged = true;
                }
                // Unchanged, the box links the fetched file already: its slug takes the current
                // names even when placing it again fails, and that failure stays the result (the
                // box would show a file the host cannot read).
                int32_t placed = 0;
                if (rc == 0 && !changed && fetched)
                    placed = PictPlaceFileByPath(box, path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE));
                // If the names cannot be read, the slug is left as it was and the update still
                // counts as done.
                if (rc == 0 && (changed || fetched) && PictGetImageNames(key, name, &fileName) == 0) {
                    slug.SetImageType(static_cast<int16_t>(kind));
                    slug.SetVersion(version);
                    slug.SetImageName(name);
                    slug.SetFileName(fileName);
                    rc = IxSlugUtils::SetSlugOnItems(box, slug);
                }
                // The failed placing takes over only now, after the slug was written; taken over
                // earlier, it would have blocked that write.
                if (rc == 0)
                    rc = placed;
                if (rc == 0 && logged)
                    rc = LogVersionChange(box, key, variantKey);
            }
        }
    }
    // Set on failure as well: 1 tells that the link differed from the fetched file, even if
    // placing it then failed.
    if (pathChanged)
        *pathChanged = changedPath;
    return rc;
}

// Asks the file server for a file and, when it is absent, submits a job to bring it there. A
// result of 0 does not mean the file is there: it also comes when the conditions are not met and
// when the job was merely submitted.
int32_t ModPict::EnsureServerFile(int32_t key, int32_t kind) {
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    FileManager *files = app ? app->GetFileManager() : nullptr;
    if (!factory || !files || key == 0 || kind == -1 || !CentralConfig(factory).IsCustomer(kPrefetchEdition))
        return 0;
    // Both tables are indexed by kind and must stay in step: kind 2 is looked up as type 4 and
    // requested as "hires", kind 3 as type 11 and "fpo". Kind 0 has no word, so it is looked up
    // but not requested.
    static constexpr int32_t kTypes[] = {6, 3, 4, 11};
    static constexpr const char16_t *kWords[] = {nullptr, u"prev", u"hires", u"fpo"};
    // Keeps the index within the four entries of both tables.
    if (kind < 0 || kind > 3)
        return 0;
    int32_t code = 0;
    const bool exists = files->Exist(key, kTypes[kind], &code, 0) != 0;
    // Not found is the expected answer that leads to the job; any other code is returned and no
    // job is submitted.
    if (code == VfsErr::FILE_NOT_FOUND)
        code = 0;
    if (exists || code != 0 || !kWords[kind])
        return code;
    const ZTWString *store = app->GetFileStoreName();
    if (!store || store->IsEmpty())
        return 0;
    const ZTWString word(kWords[kind]);
    const int32_t rc = ClientVFSServletMgr(factory).SubmitPrefetchJob(*store, word, key);
    // The message is modal, so it is shown only when NoBatchWorkRunning(0) is nonzero; otherwise
    // it could hold up work with nobody there to close it.
    if (rc == 0 && NoBatchWorkRunning(0)) {
        ZTWString text =
            TextOr(app->GetTextHandler(), kPrefetchText,
                   u"A prefetch job for the VeskFS servlet was submitted successfully. (Type: <FILETYPE>, key: <KEY>)");
        text.Replace(ZTWString(u"<FILETYPE>"), word, 1);
        text.Replace(ZTWString(u"<KEY>"), ZTWStringFromLong(key), 1);
        ZTDiscard(IxModalAlert(text, 1, 1, 1), "the message only tells what was done");
    }
    return rc;
}

// Collects the image keys of the document and has the connector read them in one go. It only saves
// time: each way out returns 0, and an image missed here is read when its box is loaded.
int32_t ModPict::PreloadImages(const IxUIDRef &document, int32_t useDataModel) {
    IModuleApp *app = GetApp();
    if (!app || !app->IsLoggedIn())
        return 0;
    // The batch reading belongs to this one connector class; with another connector, or none,
    // nothing is preloaded.
    auto *connector = dynamic_cast<ZentPictCon2 *>(GetPictCon());
    if (!connector)
        return 0;
    const bool trace = app->GetAutomationMode() != 0;
    ZTKeyArr keys;
    keys.SetSorted(1);
    dvfKeyObj file;
    // If the document names no file in its slug, the data model cannot be asked and the method
    // goes on with the boxes alone.
    if (useDataModel && ReadDvfKeyFromDokSlug(document, file) != 1)
        useDataModel = 0;
    const char *const start = useDataModel ? "ModPict::PreloadImages() using data model" : "ModPict::PreloadImages()";
    if (AppErrHand *handler = app->GetErrorHandler())
        ZTDiscard(handler->WriteLogA(ZTString(start)), "a log line changes nothing");
    if (trace) {
        AutomatTrace(start);
        AutomatTrace("ModPict::PreloadImages(): check document image boxes");
    }
    IxUIDRefList boxes;
    if (PictGetImageBoxes(document, boxes, nullptr)) {
        for (int32_t i = 0; i < boxes.GetCount(); ++i) {
            const IxUIDRef &box = *boxes.GetAt(i);
            IxBldSlug slug;
            // A component's frame shows what the component's own images say.
            if (IxSlugUtils::GetSlug(box, slug) != 1 || slug.GetImageKey() == 0 ||
                (useDataModel && HasSlug(box, IxStorageType::KomSlug)))
                continue;
            // An image placed in five boxes is entered once and so read once. Slugs that still
            // hold just an import job's key were skipped above, having no image key.
            ZTDiscard(keys.AddUnique(slug.GetImageKey()), "a key left out is read on its own later");
        }
    }
    if (useDataModel) {
        if (trace) {
            AutomatTrace("ModPict::PreloadImages(): found " + std::to_string(keys.GetCount()) + " image keys in file");
            AutomatTrace("ModPict::PreloadImages(): get image keys from components to be placed");
        }
        AddComponentImageKeys(app->GetDataModelFactory(), file, keys);
    }
    if (trace)
        AutomatTrace("ModPict::PreloadImages(): preload " + std::to_string(keys.GetCount()) + " images from DB");
    // Both calls work on the same keys, so the list has to be complete, component images included,
    // before the first of them.
    connector->ReloadRecords(&keys);
    ZTDiscard(connector->PreloadPictures(keys), "each image is read on its own when the batch fails");
    if (trace)
        AutomatTrace("ModPict::PreloadImages(): end");
    return 0;
}

// Adds the image keys of the components that belong to the file. If the selection fails, the keys
// collected so far stay as they are.
void ModPict::AddComponentImageKeys(DataModelFactory *factory, const dvfKeyObj &file, ZTKeyArr &keys) {
    if (!factory)
        return;
    ClientComponentMgr components(factory);
    ZTObjArr found;
    if (components.SelectDocumentComponents(file, found) != 0)
        return;
    for (int32_t i = 0; i < found.GetCount(); ++i) {
        // The cast relies on SelectDocumentComponents filling the list with komKeyObj entries;
        // another entry type would make it invalid.
        const auto &key = static_cast<const komKeyObj &>(*found.GetAt(i));
        const LComponent *component = components.FindComponent(key, 0);
        // An unlinked component of kind 1 stands for the one it is assigned to.
        if (component && component->IsKindOneUnlinked()) {
            // Without an assignment the component stays null and is passed over below.
            component = nullptr;
            if (const ComponentAssignment *assignment = components.FindComponentAssignment(key, 0)) {
                const tczData &row = assignment->GetData();
                component = components.FindComponent(komKeyObj(row.tczcobkeyi, row.tczvarkeyi), 0);
                // The assigned variant may be absent, and then its base entry stands in: if key
                // (80, 3) is not found, (80, 0) is tried.
                if (!component && row.tczvarkeyi != 0)
                    component = components.FindComponent(komKeyObj(row.tczcobkeyi, 0), 0);
            }
        }
        if (!component || component->GetData().komtyps != kPreloadedKind)
            continue;
        // The kind was tested on the assigned component, but the images are read from the
        // document's own one, which is therefore looked up again under the original key.
        const LComponent *own = components.FindComponent(key, 0);
        ZTKeyArr images;
        if (!own || own->GetImageKeys(images) != 0)
            continue;
        for (int32_t j = 0; j < images.GetCount(); ++j)
            ZTDiscard(keys.AddUnique(images.GetAt(j)), "a key left out is read on its own later");
    }
}

// Writes nothing unless the automation is active, so callers may use it without asking first. The
// line is taken as UTF-8.
void ModPict::AutomatTrace(const std::string &line) {
    ModAutomatOldPtr automat;
    if (automat && automat->AutomatIsActive())
        ZTDiscard(automat->AutomatLogText(ZTWStringFromUTF8(ZTString(line.c_str())), 2, 1),
                  "the automation log only follows the work");
}
