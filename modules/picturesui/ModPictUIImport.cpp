// The asset server's imports as the running application offers them: the pictures module's
// standard connector and rights, the asset dialog through its slot, the application's progress,
// texts and alerts, and the host's page items.
#include "modules/picturesui/ModPictUI.h"

#include "app/core/ModPictPtr.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/DlgSelect.h"
#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "datamodel/tsjData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxNotify.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "managers/proxies/ClientTsjMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "app/contracts/IModPict.h"
#include "modules/pictures/PictFunctions.h"
#include "modules/pictures/ZTPictCon2.h"
#include "modules/pictures/connectors/ZentPictCon2.h"
#include "modules/picturesui/ImageImport.h"
#include "platform/sys/Clock.h"

namespace mod_pict_ui_import {

// Text ids for ShowFailures: the first is given to the dialog's constructor, the second to its
// Init.
constexpr int32_t kFailedTitle = 0x60372;
constexpr int32_t kAssetNameColumn = 0x604DC;

IModPict *ImportPictures() {
    ModPictPtr handle;
    return handle.Get();
}

// Answers the questions of ImageImport with the running application. MayImport is the gate: it
// checks the module, the standard connector and GetPictCon, which the file, keyword, insert and
// reset calls then use without a check of their own. They may be called only after it has returned
// true.
class AppImportSource : public ImageImport::Source {
public:
    explicit AppImportSource(ModPictUI &module)
        : m_module(module), m_pictures(ImportPictures()),
          m_standard(m_pictures ? dynamic_cast<ZentPictCon2 *>(m_pictures->GetConnector()) : nullptr) {}

    bool MayImport() override {
        int32_t reason = 0;
        // The pointers are tested before the right is asked. The reason the module gives for a
        // refusal is not passed on; the caller learns only yes or no.
        return m_standard && m_pictures && m_pictures->GetPictCon() && m_pictures->MayImportImage(&reason) != 0;
    }
    bool IsAssetServerRunning() override { return m_module.IsAssetServerRunning(); }
    bool UniqueFileNames() override { return m_standard && m_standard->UniqueFileNames(); }
    int32_t SetNewPictureFile(int32_t mode, const ZTWPath &file) override {
        return m_pictures->GetPictCon()->SetNewPictureFile(&mode, &file);
    }
    void GetNewPictureKeywords(ZTKeyArr &keys) override { m_standard->GetNewPictureKeywords(keys); }
    int32_t SetNewPictureKeywords(const ZTKeyArr &keys) override { return m_standard->SetNewPictureKeywords(keys); }
    // Clears confirmed first, so an empty slot gives ALLOCERR together with an unconfirmed choice.
    int32_t RunAssetDialog(AssetImportChoice &choice, int32_t &confirmed) override {
        confirmed = 0;
        const DlgZentImageHook &dialog = DlgZentImageSlot.Get();
        return dialog.import ? dialog.import(choice, confirmed) : ZTErr::ALLOCERR;
    }
    int32_t InsertPicture(const ZTWPath &file, const ZTWString &name, int32_t &job) override {
        return m_pictures->GetPictCon()->InsertPicture(file, name, job, 1, 0);
    }
    int32_t ResetNewPictureInfo() override { return m_pictures->GetPictCon()->ResetNewPictureInfo(); }
    // Without an application or a notifier the import runs on with no progress shown; the two
    // methods below allow for null.
    void StartProgress() override {
        IModuleApp *app = m_module.GetApp();
        m_notifier = app ? app->GetProgressNotifier() : nullptr;
        if (m_notifier) {
            m_notifier->SetHostBarFlag(1);
            m_notifier->Begin(1);
        }
    }
    // True means go on. With no notifier there is nobody to cancel, so the answer is true;
    // otherwise the notifier's cancel state decides, not the result of the update.
    bool StepProgress(const ZTWString &text, int16_t percent) override {
        if (!m_notifier)
            return true;
        ZTDiscard(m_notifier->Update(ZTWideToString(text, 0).GetText(), percent), "the cancel is asked below");
        return m_notifier->WasCancelled() == 0;
    }
    void EndProgress() override {
        if (m_notifier)
            m_notifier->End();
        // Forgetting the notifier makes a second EndProgress harmless and lets a late StepProgress
        // answer true without touching it.
        m_notifier = nullptr;
    }
    void Pause(int32_t milliseconds) override { psys::SleepMilliseconds(uint32_t(milliseconds)); }
    // Row is filled only after the job was loaded, so it keeps its former content on an error. A
    // missing factory is reported as SQL_NOSRV, not as a job without a state.
    int32_t ReadJob(int32_t job, ImageImport::JobState &row) override {
        IModuleApp *app = m_module.GetApp();
        DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
        if (!factory)
            return ZTErr::SQL_NOSRV;
        tsjData stored;
        if (const int32_t rc = ClientTsjMgr(factory).LoadByKey(tsjKeyObj(job), stored))
            return rc;
        row.job = job;
        row.state = stored.tsjstas;
        row.error = stored.tsjerrc;
        row.image = stored.tsjlf1i;
        return 0;
    }
    void Tell(const ZTWString &text) override {
        ZTDiscard(IxModalAlert(text, IxAlertOk, 0, IxAlertOk), "a message with OK alone");
    }
    void ShowError(int32_t code) override { IxErrorAlert(code); }
    ZTWString TextOf(int32_t id) override { return GetTextById(id); }
    int32_t ShowImagesInBrowser(const ZTKeyArr &keys) override { return m_module.ShowImagesInBrowser(keys, 1); }
    // Builds one line for each failure, with the failure's own message first and the text of its
    // code only when that message is empty. A failure of a.jpg with no message and code 7 reads
    // "a.jpg: " followed by text 7.
    int32_t ShowFailures(const std::vector<ImageImport::Failure> &failures) override {
        LBArray2 rows;
        for (size_t i = 0; i < failures.size(); ++i) {
            ZTWString line = failures[i].fileName;
            line += u": ";
            line += failures[i].message.IsEmpty() ? GetTextById(failures[i].code) : failures[i].message;
            // Row ids start at 1: failure 0 gets id 1, failure 1 gets id 2.
            if (const int32_t rc = rows.Add(line, int32_t(i + 1)))
                return rc;
        }
        DlgSelect dialog(kFailedTitle);
        if (const int32_t rc = dialog.Init(rows, nullptr, kAssetNameColumn, DlgSelect::kViewOnly, ZTWString()))
            return rc;
        return dialog.DoModal();
    }
    bool IsGroup(const IxUIDRef &item) override { return IxLayObjUtils::IsGroup(item) != 0; }
    void GetGroupItems(const IxUIDRef &group, IxUIDRefList &items) override {
        ZTDiscard(IxLayObjUtils::GetHierarchyChildItems(group, items), "an empty list is a group without members");
    }
    bool HasPlacedGraphic(const IxUIDRef &item) override { return IxLayObjUtils::HasFrameContent(item) != 0; }
    bool HasImageSlug(const IxUIDRef &item) override {
        IxBldSlug slug;
        // Only the answer 1 counts as a slug found; every other value, an error code included,
        // reads as no image slug.
        return IxSlugUtils::GetSlug(item, slug) == 1;
    }
    ZTWString GetLinkPath(const IxUIDRef &item) override {
        ZTWString path;
        ZTDiscard(IxLayObjUtils::GetLinkedFilePath(item, path), "an empty path is offered as it is");
        return path;
    }
    // Resolving may exchange the key, and from there on only useKey counts: if 100 becomes 250,
    // the file, the installed image and the slug all belong to 250. The slug comes last, so an
    // item whose installation failed is not marked as holding the image. A cancel is returned as
    // its code here, while PutImageIntoBox turns it into 0.
    int32_t PlaceImage(const IxUIDRef &item, int32_t key) override {
        int32_t useKey = key;
        if (const int32_t rc = m_module.ResolveArchiveImage(key, useKey))
            return rc;
        ZTWString file;
        int16_t version = 0, kind = 0;
        if (const int32_t rc = PictGetPlacementFile(useKey, version, file, kind))
            return rc;
        const ZTWPath path(file, ZTWPath::GuessPathType(file, 0));
        if (const int32_t rc = PictInstallImage(item, path, useKey, 1, 0))
            return rc;
        ZTWString name, fileName;
        ZTDiscard(PictGetImageNames(useKey, name, &fileName), "the slug keeps the key without its names");
        // Kind and version are those PictGetPlacementFile returned with the file, so the slug
        // describes the file that was installed.
        IxBldSlug slug(useKey, kind, version, &name, &fileName);
        return IxSlugUtils::SetSlugOnItems(item, slug);
    }
    // The slug gets a job key and no image key here, which ties the item to the job while there is
    // no image to name.
    int32_t MarkPendingJob(const IxUIDRef &item, int32_t job) override {
        IxBldSlug slug;
        slug.SetJobKey(job);
        return IxSlugUtils::SetSlugOnItems(item, slug);
    }

private:
    ModPictUI &m_module;
    // Must stay declared before m_standard: members are initialised in declaration order, and the
    // constructor derives m_standard from this pointer.
    IModPict *m_pictures;
    ZentPictCon2 *m_standard;
    // Set only between StartProgress and EndProgress, and null even then when the application
    // offers no notifier.
    IxNotify *m_notifier = nullptr;
};

} // namespace mod_pict_ui_import

using namespace mod_pict_ui_import;

// A source is made for each call, so the connector and the notifier are looked up afresh and no
// progress state is left over from an earlier import.
int32_t ModPictUI::ImportImageFiles(const std::vector<ZTWPath> &files, ZTKeyArr *created, ZTKeyArr *pending,
                                    int32_t flag) {
    AppImportSource source(*this);
    return ImageImport(source).ImportImageFiles(files, created, pending, flag);
}

int32_t ModPictUI::ImportNonDatabaseImages(const IxUIDRefList &items) {
    AppImportSource source(*this);
    return ImageImport(source).ImportNonDatabaseImages(items);
}
