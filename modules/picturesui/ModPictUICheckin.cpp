// Checking edited files back in and a new file for an asset, as the running application offers
// them: the standard connector and the pictures module's rights, the two dialogs through their
// slots, the file manager's cache and the front document's frames.
#include "modules/picturesui/ModPictUI.h"

#include "app/core/AppErrHand.h"
#include "app/core/ModPictPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTImageList.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "datamodel/bldData.h"
#include "datamodel/wobData.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/registry/DataModelFactory.h"
#include "app/contracts/IModPict.h"
#include "modules/pictures/PictDialogHooks.h"
#include "modules/pictures/PictFunctions.h"
#include "modules/pictures/VariantCounter.h"
#include "modules/pictures/ZTPict2.h"
#include "modules/pictures/ZTPictCon2.h"
#include "modules/pictures/connectors/ZentPict2.h"
#include "modules/pictures/connectors/ZentPictCon2.h"
#include "modules/picturesui/ImageCheckin.h"
#include "modules/picturesui/PictUIRules.h"
#include "services/vfs/FileManager.h"

#include <memory>

namespace mod_pict_ui_checkin {

// File kinds by which the file manager tells apart the cached files of one asset; CleanCache
// deletes all three, StoreLocally writes only the high-resolution one.
constexpr int32_t kFileTypePreview = 3;
constexpr int32_t kFileTypeHighRes = 4;
constexpr int32_t kFileTypeFpo = 11;

IModPict *CheckinPictures() {
    ModPictPtr handle;
    return handle.Get();
}

// The rights, jobs and document steps both roads share.
class AppAssetChange {
public:
    // The cast gives null when the connector is not a ZentPictCon2, which Ready then reports.
    // Neither pointer is owned, and the module is held by reference, so an object of this class
    // must not outlive the module.
    AppAssetChange(ModPictUI &module, IModPict *pictures)
        : m_module(module), m_pictures(pictures),
          m_standard(pictures ? dynamic_cast<ZentPictCon2 *>(pictures->GetConnector()) : nullptr) {}

    // Has to be true before the other methods are used, since most of them follow these pointers
    // without a test of their own.
    bool Ready() const { return m_pictures && m_standard && m_pictures->GetPictCon(); }
    bool MayEdit(int32_t key) { return m_standard && m_standard->MayEditPicture(bldKeyObj(key)) != 0; }
    // The reason for a refusal is dropped here; the caller learns only yes or no.
    bool MayCheckin(int32_t key, int32_t overExisting) {
        int32_t reason = 0;
        return m_pictures->MayCheckinImage(key, overExisting, 1, 0, &reason) != 0;
    }
    bool IsLocked(int32_t key) { return m_pictures->GetPictCon()->IsPictureLocked(key); }
    // Separates a plain no from an error. A refusal with reason 5 returns 5, a refusal with reason
    // 0 returns 0 and leaves may false, so callers must test both the code and may. MayUpdate
    // follows the same rule.
    int32_t MayVariant(int32_t key, bool &may) {
        int32_t reason = 0;
        may = m_pictures->MayAddImageVariant(key, &reason) != 0;
        return may || reason == 0 ? 0 : reason;
    }
    int32_t MayUpdate(int32_t key, bool &may) {
        int32_t reason = 0;
        may = m_pictures->MayUpdateImage(key, &reason) != 0;
        return may || reason == 0 ? 0 : reason;
    }
    int32_t ImportVariant(const ZTWPath &file, int32_t key, int32_t &newKey) {
        return m_pictures->GetPictCon()->ImportAsset(file, key, newKey, 1);
    }
    int32_t UpdateFile(int32_t key, const ZTWPath &file, int32_t deletePlaceholder) {
        return m_pictures->GetPictCon()->UpdateAsset(key, file, deletePlaceholder, 1);
    }
    // Without a factory nothing is counted, and a failed count is not passed on.
    void CountVariant(int32_t newKey) {
        IModuleApp *app = m_module.GetApp();
        if (DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr)
            ZTDiscard(VariantCounter(factory, m_standard).ApplyToKey(newKey), "the counter shows its own errors");
    }
    bool Front(IxUIDRef &document) { return IxDocUtils::GetFrontDocument(document) && !document.IsNull(); }
    // No front document means nothing to replace and counts as success.
    int32_t ReplaceInDocument(int32_t key, int32_t newKey) {
        IxUIDRef front;
        if (!Front(front))
            return 0;
        int32_t placed = 0;
        return m_module.ReplaceImageInSelection(key, newKey, placed, front);
    }
    // Puts the same asset again into each frame of the front document that PictGetImageBoxes finds
    // for the key. The first frame that fails ends the loop; frames done before it keep their new
    // content.
    int32_t RefreshFrames(int32_t key, int32_t installFlag) {
        IxUIDRef front;
        if (!Front(front))
            return 0;
        IxUIDRefList frames;
        if (!PictGetImageBoxes(front, frames, &key))
            return 0;
        for (int32_t i = 0; i < frames.GetCount(); ++i) {
            int32_t placed = 0;
            if (const int32_t rc = m_module.PutImageIntoBox(front, *frames.GetAt(i), key, placed, installFlag, 1))
                return rc;
        }
        return 0;
    }
    void ShowError(int32_t code) { IxErrorAlert(code); }

protected:
    ModPictUI &m_module;
    IModPict *m_pictures;
    ZentPictCon2 *m_standard;
};

// Answers the questions of ImageCheckin with the running application. Several overrides share
// their name with a method of the second base and call it with the class name in front; without
// that qualifier they would call themselves endlessly.
class AppCheckinSource : public ImageCheckin::Source, public AppAssetChange {
public:
    using AppAssetChange::AppAssetChange;

    bool IsAssetServerRunning() override { return m_module.IsAssetServerRunning(); }
    int32_t GetCheckoutFolder(ZTWPath &folder) override { return m_module.GetCheckoutFolder(folder); }
    // Translates the database row into the few fields the check-in works with: the file name and
    // the version numbers of the high-resolution, placeholder and preview files. False means that
    // the key has no record, and row is then unchanged.
    bool ReadRow(int32_t key, ImageCheckin::AssetRow &row) override {
        bldData data;
        if (!m_standard->GetRecordRow(key, data))
            return false;
        row.fileName = data.bldfnmc;
        row.highRes = data.bldvnrs;
        row.fpo = data.bldfvni;
        row.preview = data.bldpvni;
        return true;
    }
    // Only the return code matters: the bitmap is given up at once, whether or not the file could
    // be loaded.
    int32_t LoadBitmap(const ZTWPath &file) override {
        ZTBitMapRef bitmap;
        const int32_t rc = m_standard->LoadBitmap(file, bitmap);
        bitmap.Release();
        bitmap.Detach();
        return rc;
    }
    bool MayEditPicture(int32_t key) override { return MayEdit(key); }
    // Confirmed is cleared first, so a dialog that is absent or fails cannot pass for a consent.
    int32_t RunDialog(CheckinOptions &options, int32_t &confirmed) override {
        confirmed = 0;
        const DlgCheckinImageHook &dialog = DlgCheckinImageSlot.Get();
        return dialog.run ? dialog.run(options, confirmed) : ZTErr::ALLOCERR;
    }
    bool MayCheckinImage(int32_t key, int32_t overExisting) override { return MayCheckin(key, overExisting); }
    bool IsPictureLocked(int32_t key) override { return IsLocked(key); }
    int32_t MayAddImageVariant(int32_t key, bool &may) override { return MayVariant(key, may); }
    int32_t MayUpdateImage(int32_t key, bool &may) override { return MayUpdate(key, may); }
    // Deletes each cached file under the version number held in the row passed in, which therefore
    // must describe the files meant to go. The results come in the order high-resolution,
    // placeholder, preview; without a file manager they stay as the caller set them.
    void CleanCache(int32_t key, const ImageCheckin::AssetRow &row, int32_t (&results)[3]) override {
        IModuleApp *app = m_module.GetApp();
        FileManager *files = app ? app->GetFileManager() : nullptr;
        if (!files)
            return;
        results[0] = files->Del(key, kFileTypeHighRes, row.highRes, 0);
        results[1] = files->Del(key, kFileTypeFpo, row.fpo, 0);
        results[2] = files->Del(key, kFileTypePreview, row.preview, 0);
    }
    void Log(const ZTWString &line) override {
        IModuleApp *app = m_module.GetApp();
        if (AppErrHand *handler = app ? app->GetErrorHandler() : nullptr)
            ZTDiscard(handler->WriteLogA(ZTWideToString(line, 0)), "a log line that cannot be written changes nothing");
    }
    // The import comes first because clusters and counter both need the new key. If the import
    // succeeds but yields no positive key, both steps are left out. An error from the clusters is
    // returned after the variant has been made, with newKey already filled and the counter not yet
    // applied.
    int32_t ImportVariant(const ZTWPath &file, int32_t key, int32_t &newKey) override {
        if (const int32_t rc = AppAssetChange::ImportVariant(file, key, newKey))
            return rc;
        // The variant belongs where the original does, as far as the user may assign it.
        ZTKeyArr clusters;
        if (newKey > 0) {
            if (const int32_t rc = m_standard->GetAssignableClusters(key, clusters))
                return rc;
            // With no assignable cluster the call is left out, so the variant keeps whatever
            // assignment the import gave it.
            if (clusters.GetCount() > 0)
                if (const int32_t rc = m_standard->SetPictureClusters(newKey, clusters))
                    return rc;
        }
        if (newKey > 0)
            CountVariant(newKey);
        return 0;
    }
    // Stores the file and then finds out whether the image's pixel size has changed. The size is
    // read once before and once after Reload: 800 x 600 both times leaves the components alone,
    // while 800 x 650 afterwards marks those that use the image.
    int32_t UpdateFile(int32_t key, const ZTWPath &file, int32_t deletePlaceholder) override {
        if (const int32_t rc = AppAssetChange::UpdateFile(key, file, deletePlaceholder))
            return rc;
        ZTPict2 *opened = nullptr;
        const int32_t open = m_pictures->OpenImage(key, opened);
        // Ownership is taken before the code is tested, so an image delivered along with an error
        // is freed as well.
        const std::unique_ptr<ZTPict2> image(opened);
        // If opening yields no image but also no error, this returns 0: the update itself has
        // succeeded and only the comparison is left out.
        if (open != 0 || !image)
            return open;
        int32_t width = 0, height = 0;
        if (const int32_t rc = image->GetPixelSize(&width, &height))
            return rc;
        if (const int32_t rc = image->Reload())
            return rc;
        int32_t newWidth = 0, newHeight = 0;
        if (const int32_t rc = image->GetPixelSize(&newWidth, &newHeight))
            return rc;
        if (width != newWidth || height != newHeight)
            return m_pictures->MarkComponentsOfImage(key);
        return 0;
    }
    // Keeps an edited file on this machine: the record gets the new file name, the file goes into
    // the cache as the high-resolution version, and the edited file is deleted. A key without a
    // record returns 0 with nothing done.
    int32_t StoreLocally(int32_t key, const ZTWPath &file, const ZTWString &fileName) override {
        bldData row;
        if (!m_standard->GetRecordRow(key, row))
            return 0;
        row.bldfnmc = fileName;
        ZentPict2 *record = nullptr;
        // SavePictureData wants a workflow row as well; where the record cannot be fetched, an
        // empty one is passed.
        const wobData workflow =
            m_standard->GetRecord(key, record) == 0 && record ? record->GetWorkflowRow() : wobData();
        if (const int32_t rc = m_standard->SavePictureData(row, workflow))
            return rc;
        IModuleApp *app = m_module.GetApp();
        FileManager *files = app ? app->GetFileManager() : nullptr;
        // The record has already been saved at this point, but without a cache the edited file
        // stays where it is.
        if (!files)
            return 0;
        // The cache path is built from key, file kind and version; its extension is then derived
        // from the edited file's name, which may be of another format than the stored one.
        ZTWPath cached = files->GetCachePath(key, kFileTypeHighRes, row.bldvnrs);
        cached.SetExtension(pict_ui::CheckedOutExtension(file.GetName()));
        // Copying must succeed before the delete below, otherwise the only edited file would be
        // lost.
        if (const int32_t rc = file.CopyFile(cached, 1))
            return rc;
        return ZTWPath(file).DeleteTree();
    }
    // A variant has a new key, so it takes the original's place in the document. A replaced file
    // keeps its key and its frames are filled again, but only if the user may update the image; a
    // refusal, even one with an error code, silently leaves the frames as they are.
    int32_t RefreshDocument(int32_t key, int32_t newKey, bool replaced) override {
        if (!replaced)
            return ReplaceInDocument(key, newKey);
        bool may = false;
        if (MayUpdate(key, may) != 0 || !may)
            return 0;
        return RefreshFrames(key, 1);
    }
    void ShowError(int32_t code) override { AppAssetChange::ShowError(code); }
    bool AskContinue(int32_t code) override {
        ZTWString text = GetTextById(ImageCheckin::kTextContinue);
        // The error handler's message of the code, with its context and detail.
        ZTWString message;
        // The placeholder in the question is filled with the message for the code, and only an
        // explicit Yes lets the check-in go on.
        text.Replace(ZTWString(u"%1"), GetErrorMessage(message, code), 0);
        return IxModalAlert(text, IxAlertYes | IxAlertNo, 1, IxAlertNo) == IxAlertYes;
    }
};

} // namespace mod_pict_ui_checkin

using namespace mod_pict_ui_checkin;

int32_t ModPictUI::CheckinImages(const ZTKeyArr &keys, ZTKeyArr &newKeys) {
    AppCheckinSource source(*this, CheckinPictures());
    // A source that is not ready gets the more telling code: if the asset server is not running,
    // that is reported, otherwise ALLOCERR.
    if (!source.Ready())
        return IsAssetServerRunning() ? ZTErr::ALLOCERR : ImageCheckin::kAssetServerDown;
    const int32_t rc = ImageCheckin(source).CheckinImages(keys, newKeys);
    // The connector's records of the new assets are read again only after an entirely successful
    // run that produced keys; on an error newKeys is returned without this step.
    if (rc == 0 && newKeys.GetCount() > 0)
        if (auto *standard = dynamic_cast<ZentPictCon2 *>(CheckinPictures()->GetConnector()))
            standard->ReloadRecords(&newKeys);
    return rc;
}

// The result is cleared before any test, so a caller never finds an old key after a failure.
int32_t ModPictUI::CheckinImage(int32_t key, int32_t &newKey) {
    newKey = 0;
    AppCheckinSource source(*this, CheckinPictures());
    if (!source.Ready())
        return IsAssetServerRunning() ? ZTErr::ALLOCERR : ImageCheckin::kAssetServerDown;
    return ImageCheckin(source).CheckinImage(key, newKey);
}
