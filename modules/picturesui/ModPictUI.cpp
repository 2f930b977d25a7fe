/*
 * Connects the interactive picture commands with the running application. For each command a
 * ModPictUI method fetches the pictures module, builds a short-lived source object and hands it to
 * a class such as ImageExport, ImageOpen or ScalingJobs, which holds the sequence of steps. The
 * source objects translate the requests into calls on the pictures module, the connector, the
 * managers and the dialogs. ModPictUI itself keeps what outlasts a command: the central image
 * settings and the open folder, which LoadState and SaveState carry between sessions.
 */
#include "modules/picturesui/ModPictUI.h"

#include "base/io/file/ZTFileNameScaner.h"

#include "app/contracts/ConfigData.h"
#include "app/contracts/IModConfig.h"
#include "app/contracts/IModPict.h"
#include "app/core/AppErrHand.h"
#include "app/core/ModConfigPtr.h"
#include "app/core/ModVeskLayoutAppUIPtr.h"
#include "app/contracts/IModVeskLayoutAppUI.h"
#include "app/core/ModPictPtr.h"
#include "app/core/UnattendedWork.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/misc/ConfigW.h"
#include "base/core/value/ZTDatum.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTUtf8.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/bldData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxNotify.h"
#include "ix/core/IxUtils.h"
#include "ix/utils/IxFileUtils.h"
#include "base/io/file/ZTEditingPrograms.h"
#include "datamodel/staData.h"
#include "managers/proxies/ClientStaMgr.h"
#include "managers/proxies/ClientEprMgr.h"
#include "managers/proxies/ClientImageUsageMgr.h"
#include "datamodel/eprData.h"
#include "base/core/container/ZTObjArr.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/pictures/PictDialogHooks.h"
#include "modules/pictures/PictErrors.h"
#include "modules/pictures/ZTPict2.h"
#include "modules/pictures/ZTPictCon2.h"
#include "modules/pictures/connectors/ZentPictCon2.h"
#include "modules/picturesui/AppProgressBar.h"
#include "modules/picturesui/ImageCheckout.h"
#include "modules/picturesui/ImageDelete.h"
#include "modules/picturesui/ImageExport.h"
#include "modules/picturesui/ImageOpen.h"
#include "modules/picturesui/ModPictUIBrowserHook.h"
#include "modules/picturesui/ScalingJobs.h"
#include "modules/picturesui/SelectedImagesUpdate.h"
#include "ix/objects/IxLayoutUtils.h"
#include "modules/pictures/PictFunctions.h"
#include "base/geometry/bitmap/ConversionRequest.h"
#include "datamodel/mjbData.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientMediaJobMgr.h"
#include "app/ui/DlgSelect.h"
#include "modules/picturesui/PictUIRules.h"
#include "platform/sys/FileSystem.h"
#include "services/vfs/FileManager.h"

#include <filesystem>
#include <memory>
#include <new>
#include <string>
#include <system_error>

namespace mod_pict_ui {

// The file type given to FileManager::Del when a cached original is dropped before an export or a
// checkout.
constexpr int32_t kFileTypeHighRes = 4;

// An empty result means the path could not be mapped, so callers must test for it before they
// touch the file system.
std::string LocalOf(const ZTWPath &path) {
    const ZTWString text = path.GetPathText(ZTWPath::PLATFORM_PATH_TYPE);
    std::string local;
    if (psys::MapToLocalPath(std::u16string(text.GetText(), static_cast<size_t>(text.GetLength())), local) != 0)
        return {};
    return local;
}

// The overload with an error code makes a missing or unreadable path answer false instead of
// throwing.
bool IsFolder(const ZTWPath &path) {
    const std::string local = LocalOf(path);
    std::error_code error;
    return !local.empty() && std::filesystem::is_directory(local, error);
}

// The export as the running application offers it: the pictures module, its rights, the
// application's texts, error handler and progress, and the host's alerts.
class AppExportSource : public ImageExport::Source {
public:
    // Neither pointer is owned. The pictures module must be there, as the overrides use it
    // unchecked; the caller tests it before building the source.
    AppExportSource(IModuleApp *app, IModPict *pictures) : m_app(app), m_pictures(pictures) {}

    int32_t OpenImage(int32_t key, ZTPict2 *&image) override { return m_pictures->OpenImage(key, image); }
    // Turns a yes or no with an optional reason into one code. A refusal that gives no reason
    // becomes FILE_PERM, because a 0 would read as permission.
    int32_t MayExportImage(int32_t key) override {
        int32_t reason = 0;
        if (m_pictures->MayExportImage(key, &reason))
            return 0;
        return reason != 0 ? reason : ZTErr::FILE_PERM;
    }
    void DropCachedOriginal(int32_t key) override {
        // The cached file is addressed by key, file type and version number, and the version is in
        // the asset's record. Another connector, or a record that cannot be read, leaves the cache
        // untouched.
        auto *standard = dynamic_cast<ZentPictCon2 *>(m_pictures->GetConnector());
        FileManager *files = m_app ? m_app->GetFileManager() : nullptr;
        bldData row;
        if (standard && files && standard->GetRecordRow(key, row))
            ZTDiscard(files->Del(key, kFileTypeHighRes, row.bldvnrs, 0), "a fresh copy is fetched either way");
    }
    ZTWString Text(int32_t id) override { return GetTextById(id); }
    // The code's full message (context, text and detail), as the error handler gives it.
    ZTWString ErrorText(int32_t code) override {
        ZTWString text;
        return GetErrorMessage(text, code);
    }
    void BeginProgress() override { m_progress.Begin(m_app); }
    void Progress(const ZTWString &text, int16_t percent) override { m_progress.Update(text, percent); }
    bool Cancelled() override { return m_progress.Cancelled(); }
    void EndProgress() override { m_progress.End(); }
    void Alert(const ZTWString &text) override {
        ZTDiscard(IxModalAlert(text, 1, 1, 1), "an information has one button");
    }
    int32_t HomeFolder(ZTWPath &folder) override { return folder.SetHomeFolder(); }
    std::tm Now() override {
        ZTDatum now;
        now.SetNow();
        // Zeroed first, so that a field ToTm might not fill has a defined value.
        std::tm t{};
        now.ToTm(t);
        return t;
    }

private:
    IModuleApp *m_app;
    IModPict *m_pictures;
    AppProgressBar m_progress;
};

// Deleting as the running application offers it: the pictures module's right and protection
// checks, its connector, and the error report of the application.
class AppDeleteSource : public ImageDelete::Source {
public:
    AppDeleteSource(IModuleApp *app, IModPict *pictures, ZTPictCon2 *connector)
        : m_app(app), m_pictures(pictures), m_connector(connector) {}

    // As with the export, a refusal without a reason must not come back as 0, or the asset would
    // count as free to delete.
    int32_t MayDeleteImage(int32_t key) override {
        int32_t reason = 0;
        if (m_pictures->MayDeleteImage(key, &reason))
            return 0;
        return reason != 0 ? reason : ZTErr::FILE_PERM;
    }
    bool IsUsedInProtectedDocument(int32_t key) override { return m_pictures->IsUsedInProtectedDocument(key) != 0; }
    int32_t DeleteImage(int32_t key) override { return m_connector->DeletePicture(key); }
    bool ImageName(int32_t key, ZTWString &name) override {
        ZTPict2 *opened = nullptr;
        const int32_t rc = m_pictures->OpenImage(key, opened);
        // The pointer is wrapped before rc is looked at, so the image is freed on each way out.
        // When false is returned, name has not been changed.
        std::unique_ptr<ZTPict2> image(opened);
        if (rc != 0 || !image)
            return false;
        image->GetName(name);
        return true;
    }
    void Report(int32_t code, const ZTWString &name) override {
        // The asset's name is set for the code first, so it is in place when the report for the
        // same code is made.
        if (AppErrHand *handler = m_app ? m_app->GetErrorHandler() : nullptr)
            handler->SetErrorText(ZTWideToString(name, 0), code);
        ReportErrorOrLog(code, 0);
    }

private:
    IModuleApp *m_app;
    IModPict *m_pictures;
    ZTPictCon2 *m_connector;
};

// The checkout as the running application offers it.
class AppCheckoutSource : public ImageCheckout::Source {
public:
    AppCheckoutSource(ModPictUI &module, IModuleApp *app, IModPict *pictures)
        : m_module(module), m_app(app), m_pictures(pictures) {}

    // Follows the same rule as the other rights: 0 stands for allowed, and a refusal always has a
    // code.
    int32_t MayCheckoutImage(int32_t key) override {
        int32_t reason = 0;
        if (m_pictures->MayCheckoutImage(key, 1, 0, &reason))
            return 0;
        return reason != 0 ? reason : ZTErr::FILE_PERM;
    }
    int32_t GetCheckoutFolder(ZTWPath &folder) override { return m_module.GetCheckoutFolder(folder); }
    // Tells the user why the folder was not accepted, then offers the settings. Only a dialog
    // result of 1 gives true; a missing application module or missing settings count as not
    // changed.
    bool AskForCheckoutFolder(int32_t code) override {
        ReportErrorOrLog(code, 0);
        ModVeskLayoutAppUIPtr application;
        ModConfigPtr settings;
        ConfigData *data = settings ? settings->GetConfigData() : nullptr;
        return application && data && application->ShowSettingsDialog(data) == 1;
    }
    int32_t OpenImage(int32_t key, ZTPict2 *&image) override { return m_pictures->OpenImage(key, image); }
    // Copies just the four record fields the checkout works with. On false the row keeps its
    // former contents, so it must not be used.
    bool ReadRow(int32_t key, ImageCheckout::AssetRow &row) override {
        auto *standard = dynamic_cast<ZentPictCon2 *>(m_pictures->GetConnector());
        bldData data;
        if (!standard || !standard->GetRecordRow(key, data))
            return false;
        row.editorClass = data.bldcres;
        row.fileType = data.bldftyc;
        row.fileName = data.bldfnmc;
        row.version = data.bldvnrs;
        return true;
    }
    // The version comes from the row read by ReadRow, which spares a second look at the record but
    // ties the call to a row that was read successfully.
    void DropCachedOriginal(int32_t key, const ImageCheckout::AssetRow &row) override {
        if (FileManager *files = m_app ? m_app->GetFileManager() : nullptr)
            ZTDiscard(files->Del(key, kFileTypeHighRes, row.version, 0), "a fresh copy is fetched either way");
    }
    ZTWString Text(int32_t id) override { return GetTextById(id); }
    void Alert(const ZTWString &text) override { ZTDiscard(IxModalAlert(text, IxAlertOk, 1, IxAlertOk), "one button"); }
    bool Ask(const ZTWString &question) override {
        // Anything but an explicit yes counts as no.
        return IxModalAlert(question, IxAlertYes | IxAlertNo, 1, IxAlertNo) == IxAlertYes;
    }
    void SetErrorText(const ZTWString &text, int32_t code) override {
        if (AppErrHand *handler = m_app ? m_app->GetErrorHandler() : nullptr)
            handler->SetErrorText(ZTWideToString(text, 0), code);
    }
    int32_t OpenInEditors(const CheckoutDataArr &list) override { return m_module.OpenInEditors(list); }

private:
    ModPictUI &m_module;
    IModuleApp *m_app;
    IModPict *m_pictures;
};

// Opening as the running application offers it.
class AppOpenSource : public ImageOpen::Source {
public:
    AppOpenSource(IModuleApp *app, IModPict *pictures) : m_app(app), m_pictures(pictures) {}

    int32_t ChooseFolder(ZTWPath &folder) override { return IxFileUtils::SelectFolder(folder); }
    bool ControlKeyHeld() override { return (IxUtils::GetModifierKeys() & 0x20) != 0; }
    int32_t OpenImage(int32_t key, ZTPict2 *&image) override { return m_pictures->OpenImage(key, image); }
    bool IsLockedByWorkflow(int32_t key) override {
        DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
        // Without a factory or the standard connector no status can be looked up, and the image
        // counts as unlocked.
        if (!factory || !dynamic_cast<ZentPictCon2 *>(m_pictures->GetConnector()))
            return false;
        // What cannot be read does not lock: first the asset's own status, then those of the
        // documents or elements that use it.
        ClientStaMgr statuses(factory);
        staData status;
        // The lock is one bit of starc3i, whatever the others hold: 12 & 8 gives 8 and locks, 7 &
        // 8 gives 0 and does not.
        if (statuses.LoadByObject(key, kWorkflowImage, 0, status) == 0 && (status.starc3i & kLockedBit) != 0)
            return true;
        ZTObjArr users;
        if (ClientImageUsageMgr(factory).GetUsageWorkflowStates(key, users) != 0)
            return false;
        for (int32_t i = 0; i < users.GetCount(); ++i) {
            // The cast is unchecked and relies on GetUsageWorkflowStates filling the list with
            // staKeyObj entries; empty places are skipped. The first locked user decides, so the
            // rest need not be loaded.
            const auto *user = static_cast<const staKeyObj *>(users.GetAt(i));
            staData row;
            if (user && statuses.LoadByKey(*user, row) == 0 && (row.starc3i & kLockedBit) != 0)
                return true;
        }
        return false;
    }
    int32_t MayExportImage(int32_t key) override {
        int32_t reason = 0;
        if (m_pictures->MayExportImage(key, &reason))
            return 0;
        return reason != 0 ? reason : ZTErr::FILE_PERM;
    }
    int32_t Open(const ZTWPath &file) override { return ZTShellOpen(file); }
    ZTWString Text(int32_t id) override { return GetTextById(id); }
    void Alert(const ZTWString &text) override { ZTDiscard(IxModalAlert(text, IxAlertOk, 1, IxAlertOk), "one button"); }

private:
    static constexpr int16_t kWorkflowImage = 140;
    static constexpr int32_t kLockedBit = 8;
    IModuleApp *m_app;
    IModPict *m_pictures;
};

// The scaling jobs as the running application offers them: the front document's boxes, the
// pictures module's scaling decision and instructions, the media-job manager and the dialogs.
class AppScalingSource : public ScalingJobs::Source {
public:
    // The boxes are collected once here, and the box numbers of the other methods are positions in
    // this list. Without a front document it stays empty and there is nothing to scale. The job
    // methods use m_factory untested, which is why CreateScalingJobs checks for a factory
    // beforehand.
    AppScalingSource(IModuleApp *app, IModPict *pictures) : m_pictures(pictures) {
        m_factory = app ? app->GetDataModelFactory() : nullptr;
        IxUIDRef front;
        if (IxDocUtils::GetFrontDocument(front) && !front.IsNull())
            ZTDiscard(PictGetNestedImageBoxes(front, m_boxes), "without boxes there is nothing to scale");
        if (m_factory)
            m_timeout = CentralConfig(m_factory).GetPhotoshopTimeout();
    }

    bool ScaleUsingVfs() override { return m_pictures->GetScaleUsingVFS() != 0; }
    int32_t BoxCount() override { return m_boxes.GetCount(); }
    bool BoxImageKey(int32_t box, int32_t &key) override {
        IxBldSlug slug;
        // Key 0 stands both for a box without an image slug and for a slug without an asset; in
        // either case the answer is false.
        key = IxSlugUtils::GetSlug(*m_boxes.GetAt(box), slug) == 1 ? slug.GetImageKey() : 0;
        return key != 0;
    }
    int32_t OpenImage(int32_t key, ZTPict2 *&image) override { return m_pictures->OpenImage(key, image); }
    bool NeedsScaledImage(int32_t box, ZTPict2 &image, double &factor) override {
        double dX = 0, dY = 0, sX = 1, sY = 1;
        const int32_t axis = m_pictures->DecideScaling(*m_boxes.GetAt(box), &image, dX, dY, sX, sY);
        // The axis chooses the factor. With axis 1, sX 0.5 and sY 0.4 the factor is 0.5; with axis
        // 2 it is 0.4. For other values factor is still written, but false tells the caller not to
        // use it.
        factor = axis == 1 ? sX : sY;
        return axis == 1 || axis == 2;
    }
    int32_t Instructions(ZTPict2 &image, double factor, ZTWString &text) override {
        ConversionRequest request;
        request.timeoutMinutes = m_timeout;
        // The same factor is given for both directions, so the image keeps its proportions.
        if (const int32_t rc = m_pictures->BuildScaleInstructions(&image, factor, factor, request, nullptr, nullptr))
            return rc;
        // FindJob and CreateJob take this text beside the asset key. A change in how it is built
        // can therefore keep existing jobs from being found.
        ZTString narrow;
        request.BuildText(narrow);
        text = ZTStringToWide(narrow, ZTCodePageWestern);
        return 0;
    }
    int32_t FindJob(int32_t key, const ZTWString &instructions, int32_t &job) override {
        mjbKeyObj found;
        const int32_t rc = ClientMediaJobMgr(m_factory).FindMediaJob(key, instructions, found);
        // On an error job is 0, so a half-filled key does not reach the caller.
        job = rc == 0 ? found.mjbkeyi : 0;
        return rc;
    }
    int32_t ReadJobVersion(int32_t job, int16_t &version) override {
        mjbData row;
        const int32_t rc = ClientMediaJobMgr(m_factory).LoadMediaJob(mjbKeyObj(job), row);
        // Set even when the load failed; the caller has to check the returned code before using
        // the version.
        version = row.mjbbvns;
        return rc;
    }
    int32_t RenewJob(int32_t job) override {
        ClientMediaJobMgr jobs(m_factory);
        mjbData row;
        // The whole row is loaded first and written back with just the status changed, so the
        // job's other fields keep their values.
        if (const int32_t rc = jobs.LoadMediaJob(mjbKeyObj(job), row))
            return rc;
        row.mjbstas = 1;
        return jobs.UpdateMediaJob(row);
    }
    int32_t CreateJob(int32_t key, const ZTWString &instructions, int32_t &job) override {
        mjbKeyObj made;
        const int32_t rc = ClientMediaJobMgr(m_factory).CreateMediaJob(key, instructions, made);
        job = rc == 0 ? made.mjbkeyi : 0;
        return rc;
    }
    int32_t SetJobVersion(int32_t job, int16_t version) override {
        ClientMediaJobMgr jobs(m_factory);
        mjbData row;
        // Load, change one field, write back, as in RenewJob; a row that was not loaded is not
        // written.
        if (const int32_t rc = jobs.LoadMediaJob(mjbKeyObj(job), row))
            return rc;
        row.mjbbvns = version;
        return jobs.UpdateMediaJob(row);
    }
    void Alert(int32_t textId) override {
        ZTDiscard(IxModalAlert(GetTextById(textId), IxAlertOk, 1, IxAlertOk), "one button");
    }
    void ShowJobs(int32_t titleId, const LBArray2 &entries) override {
        DlgSelect dialog(titleId);
        if (const int32_t rc =
                dialog.Init(entries, nullptr, ScalingJobs::kTextAssetName, DlgSelect::kViewOnly, ZTWString())) {
            IxErrorAlert(rc);
            return;
        }
        // Closing the list by cancelling is a normal end and is not shown as an error.
        if (const int32_t rc = dialog.DoModal(); rc != 0 && rc != ZTErr::CMDCANC)
            IxErrorAlert(rc);
    }

private:
    IModPict *m_pictures;
    DataModelFactory *m_factory = nullptr;
    IxUIDRefList m_boxes;
    int32_t m_timeout = 0;
};

// The update of the selection as the running application offers it.
class AppSelectionUpdateSource : public SelectedImagesUpdate::Source {
public:
    // The selection is taken once at construction. Item numbers refer to that list, so a selection
    // that changes while images are updated does not shift them.
    AppSelectionUpdateSource(ModPictUI &module, IModuleApp *app, IModPict *pictures)
        : m_module(module), m_app(app), m_pictures(pictures) {
        ZTDiscard(IxLayoutUtils::GetSelection(&m_items, 0), "no selection updates nothing");
    }

    void HoldCachedFiles(bool on) override {
        if (FileManager *files = m_app ? m_app->GetFileManager() : nullptr) {
            // The two switches move in opposite directions: on keeps files and stops touching
            // them, off sets keep to 0 and touch to 1. A call with true needs a later one with
            // false, or the file manager stays in the holding state.
            files->SwitchKeepFiles(on ? 1 : 0);
            files->SwitchTouchFiles(on ? 0 : 1);
        }
    }
    void ReloadRecords() override {
        if (auto *standard = dynamic_cast<ZentPictCon2 *>(m_pictures->GetConnector()))
            standard->ReloadRecords(nullptr);
    }
    int32_t SelectionCount() override { return m_items.GetCount(); }
    int32_t UpdateItem(int32_t item) override {
        return m_pictures->UpdateImage(*m_items.GetAt(item), 1, 1, nullptr, 0, 0, nullptr);
    }
    bool HasImageSlug(int32_t item) override {
        IxBldSlug slug;
        // The slug must be present and name an asset; a slug with key 0 does not make the item a
        // database image.
        return IxSlugUtils::GetSlug(*m_items.GetAt(item), slug) == 1 && slug.GetImageKey() != 0;
    }
    ZTWString Text(int32_t id) override { return GetTextById(id); }
    void BeginProgress() override { m_progress.Begin(m_app); }
    void Progress(const ZTWString &text, int16_t percent) override { m_progress.Update(text, percent); }
    bool Cancelled() override { return m_progress.Cancelled(); }
    void EndProgress() override { m_progress.End(); }
    // The listed images drawn anew: their files and versions changed.
    void RebuildBrowser() override {
        // The panel may not exist and the browser may not have registered its routine; without
        // either there is nothing to draw.
        IxPallete *browser = m_module.GetImageBrowser();
        const auto rebuild = ModPictUIBrowserSlot.Get().rebuild;
        if (browser && rebuild)
            ZTDiscard(rebuild(*browser), "the browser shows what it could read");
    }

private:
    ModPictUI &m_module;
    IModuleApp *m_app;
    IModPict *m_pictures;
    IxUIDRefList m_items;
    AppProgressBar m_progress;
};

// The label points to a string literal, so entries need no cleanup and the table can be a
// compile-time constant.
struct MetadataLabel {
    int32_t number;
    const char16_t *label;
};

// The numbers run from 1 to 22 without a gap and follow the order of the rows. FillMetadataLabels
// adds the rows in this order, so inserting or moving one shifts the positions of those behind it.
constexpr MetadataLabel kMetadataLabels[] = {
    {1, u"Creator (XMP)"},
    {2, u"Headline (XMP)"},
    {3, u"Description (XMP)"},
    {4, u"Keywords (XMP)"},
    {5, u"Genre (XMP)"},
    {6, u"Scene Code (XMP)"},
    {7, u"Subject Code (XMP)"},
    {8, u"Provider (XMP)"},
    {9, u"Importance (XMP)"},
    {10, u"MIME Type (XMP)"},
    {11, u"Camera (EXIF)"},
    {12, u"Date/Time (EXIF)"},
    {13, u"ISO Speed (EXIF)"},
    {14, u"Color Space (XMP)"},
    {15, u"ICC Profile (XMP)"},
    {16, u"Document Title (XMP)"},
    {17, u"Copyright Status (XMP)"},
    {18, u"Copyright Notice (XMP)"},
    {19, u"Copyright URL (XMP)"},
    {20, u"zentavia article number (XMP)"},
    {21, u"zentavia element id (XMP)"},
    {22, u"zentavia article properties (XMP)"},
};

} // namespace mod_pict_ui

ModPictUI::ModPictUI() : ModVeskLayoutBase(kModuleId) {}

ModPictUI::~ModPictUI() = default;

// Answers 0 in all cases; a read error is shown, not returned. Without a data model factory it
// ends early and the palettes are not set up either.
int32_t ModPictUI::ReadConfiguration() {
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    if (!factory)
        return 0;
    ZTWConfig *central = nullptr;
    const int32_t rc = ClientCentralConfigMgr(factory).GetSection("VESK", central, 0);
    // The central switches are applied before the browser session starts, so the session already
    // finds them set.
    if (rc == 0 && central)
        ApplyConfiguration(*central);
    // The palettes take the user's settings even when the central ones cannot be read.
    StartBrowserSession();
    ApplyAssignedThumbSize();
    if (rc)
        IxErrorAlert(rc);
    return 0;
}

// Reads from two sections whose names differ by one letter: the hierarchy and file name switches
// from Image, the replacement rules from Images. The section has to be chosen before its values
// are read.
void ModPictUI::ApplyConfiguration(ZTWConfig &central) {
    central.SetSectionA("Image", 0);
    central.GetBool("EnableHierarchy", m_enableHierarchy, 0);
    central.GetBool("EnableHierarchyManagement", m_enableHierarchyManagement, 0);
    central.GetBool("AssetCopyUsesKeyAsFileName", m_assetCopyUsesKeyAsFileName, 0);
    central.SetSectionA("Images", 0);
    central.GetBool("ReplaceNonVeskImages", m_replaceNonVeskImages, 0);
    ZTWString text;
    central.GetString("ReplaceNonVeskImages_Token", text, u"");
    m_nameRule.Token = NonVeskNameRule::ReadToken(text);
    // Pairs each setting with the rule list it fills. The lists are references, so parsing writes
    // straight into m_nameRule.
    const struct {
        const char *key;
        ZTWStrArr &list;
    } lists[] = {
        {"ReplaceNonVeskImages_IgnorePattern", m_nameRule.IgnorePattern},
        {"ReplaceNonVeskImages_IgnoreLead", m_nameRule.IgnoreLead},
        {"ReplaceNonVeskImages_IgnoreTrail", m_nameRule.IgnoreTrail},
    };
    for (const auto &entry : lists) {
        central.GetString(entry.key, text, u"");
        // An empty setting is not parsed, and the list keeps what it held.
        if (!text.IsEmpty())
            NonVeskNameRule::ParseQuotedList(text, entry.list);
    }
}

void ModPictUI::LoadState(ConfigW &ini) {
    ini.m_section = "ModPictUI";
    ZTString text;
    ZTDiscard(ini.GetString("OpenPath", text, ""), "a missing key leaves the text empty");
    // Cleared before the stored text is used, so a missing entry does not leave an older path
    // behind. With an empty path ImageOpen::Run asks for a folder.
    m_openPath.Clear();
    if (text.GetLength() > 0)
        ZTDiscard(m_openPath.SetPath(ZTWStringFromUTF8(text), ZTWPath::PLATFORM_PATH_TYPE),
                  "a path that cannot be read starts empty");
}

void ModPictUI::SaveState(ConfigW &ini) {
    ini.m_section = "ModPictUI";
    // UTF-8 and the platform path form must match what LoadState reads, otherwise the folder is
    // lost at the next start.
    const ZTString text = ZTWStringToUTF8(m_openPath.GetPathText(ZTWPath::PLATFORM_PATH_TYPE));
    ZTDiscard(ini.SetString("OpenPath", text.GetText() ? text.GetText() : ""), "the state file reports its own write");
}

// Judges by the rows stored under one name pattern, not by contacting the server. One row that
// counts as alive is enough; a missing factory or a failed load answers false.
bool ModPictUI::IsAssetServerRunning() {
    IModuleApp *app = GetApp();
    DataModelFactory *factory = app ? app->GetDataModelFactory() : nullptr;
    if (!factory)
        return false;
    ZTObjArr rows;
    if (ClientEprMgr(factory).LoadByNamePattern(ZTWString(u"AssetServerMediaImportJobs"), rows) != 0)
        return false;
    // Taken once before the loop, so all rows are measured against the same moment.
    ZTDatum now;
    now.SetNow();
    for (int32_t i = 0; i < rows.GetCount(); ++i) {
        const auto *row = static_cast<const eprData *>(rows.GetAt(i));
        // A row without an update time is skipped before the time is converted; it gives no sign
        // of when the server last wrote.
        if (row && !row->eprupdd.IsNull() &&
            pict_ui::IsAssetServerRowAlive(row->eprrfgs, row->eprvf1c, row->eprupdd.ToTimeT(), now.ToTimeT()))
            return true;
    }
    return false;
}

// Without settings it returns 0 and leaves folder untouched, so success alone does not prove there
// is a folder. If the configured path is no folder, it is still handed back along with the error
// code.
int32_t ModPictUI::GetCheckoutFolder(ZTWPath &folder) {
    ModConfigPtr settings;
    ConfigData *data = settings ? settings->GetConfigData() : nullptr;
    if (!data)
        return 0;
    folder = data->CheckoutPath;
    return mod_pict_ui::IsFolder(folder) ? 0 : PictErr::NO_CHECKOUT_FOLDER;
}

// Derives the checked-out assets from the names found in the checkout folder, not from the
// database. Keys already in the list stay and are not added twice.
int32_t ModPictUI::GetCheckedOutImageKeys(ZTKeyArr &keys) {
    ZTWPath folder;
    if (const int32_t rc = GetCheckoutFolder(folder))
        return rc;
    // Covers the answer 0 without settings, where the path is still empty and there is nothing to
    // scan.
    if (folder.GetPartCount() == 0)
        return 0;
    ZTWStrArr names;
    ZTFileNameScaner scanner(names);
    if (const int32_t rc =
            scanner.Scan(folder, ZTFileScaner::SCAN_FILES | ZTFileScaner::SCAN_READONLY | ZTFileScaner::SCAN_FOLDERS))
        return rc;
    // Names that give no positive key are passed over. Names yielding 17, 0 and 17 add 17 once:
    // the 0 fails the range test, and the second 17 is found in the list.
    for (int32_t i = 0; i < names.GetCount(); ++i)
        if (const int32_t key = pict_ui::CheckoutFolderKey(names.GetAt(i)); key > 0 && keys.Find(key) < 0)
            if (const int32_t rc = keys.Add(key))
                return rc;
    return 0;
}

// Either all labels or none: the list is emptied at the start and again when an entry cannot be
// added.
void ModPictUI::FillMetadataLabels(LBArray2 &labels) {
    ZTDiscard(labels.Reset(0), "an empty list needs no memory");
    for (const mod_pict_ui::MetadataLabel &entry : mod_pict_ui::kMetadataLabels)
        if (const int32_t rc = labels.Add(ZTWString(entry.label), entry.number)) {
            // A list missing some labels would show values under the wrong names.
            IxErrorAlert(rc);
            ZTDiscard(labels.Reset(0), "an empty list needs no memory");
            return;
        }
}

int32_t ModPictUI::CheckoutImages(const ZTKeyArr &keys) {
    // The handle stays in scope until the checkout is over, because the source keeps only the
    // plain pointer taken from it. A missing pictures module means nothing to do and answers 0.
    ModPictPtr handle;
    auto *pictures = handle.Get();
    if (!pictures)
        return 0;
    mod_pict_ui::AppCheckoutSource source(*this, GetApp(), pictures);
    return ImageCheckout(source).CheckoutImages(keys);
}

int32_t ModPictUI::OpenImages(const ZTKeyArr &keys) {
    ModPictPtr handle;
    auto *pictures = handle.Get();
    if (!pictures)
        return 0;
    mod_pict_ui::AppOpenSource source(GetApp(), pictures);
    // The remembered folder is passed by reference, so a newly chosen one is kept in m_openPath
    // for the next call and for SaveState.
    return ImageOpen::Run(source, keys, m_openPath);
}

int32_t ModPictUI::UpdateSelectedImages() {
    ModPictPtr handle;
    auto *pictures = handle.Get();
    if (!pictures)
        return 0;
    // Building the source already takes the selection, so it has to happen at the moment the
    // command is given.
    mod_pict_ui::AppSelectionUpdateSource source(*this, GetApp(), pictures);
    return SelectedImagesUpdate::Run(source);
}

int32_t ModPictUI::CreateScalingJobs() {
    ModPictPtr handle;
    auto *pictures = handle.Get();
    // The factory is required here, unlike in the neighbouring commands, because the source's job
    // methods use it without a test.
    if (!pictures || !GetApp() || !GetApp()->GetDataModelFactory())
        return 0;
    mod_pict_ui::AppScalingSource source(GetApp(), pictures);
    // Both lists belong to this call and are gone after Run, dialogs included.
    LBArray2 fresh, existing;
    return ScalingJobs::Run(source, fresh, existing);
}

int32_t ModPictUI::DeleteImages(ZTKeyArr &keys) {
    ModPictPtr handle;
    auto *pictures = handle.Get();
    // One test on the connector covers a missing pictures module and a missing connector alike.
    ZTPictCon2 *connector = pictures ? pictures->GetPictCon() : nullptr;
    if (!connector)
        return 0;
    mod_pict_ui::AppDeleteSource source(GetApp(), pictures, connector);
    // The key list is passed on as changeable, so callers must not count on it being the same
    // afterwards. Errors reach the user through the source's Report; the result here is 0 either
    // way.
    ImageDelete::Run(source, keys);
    return 0;
}

int32_t ModPictUI::ExportImages(const ZTKeyArr &keys, int32_t listMode) {
    // The dialog is registered from elsewhere through a slot. Without it there are no options to
    // export with, and the call fails before the pictures module is asked for.
    const DlgExportImagesHook &dialog = DlgExportImagesSlot.Get();
    if (!dialog.run)
        return ZTErr::ALLOCERR;
    ModPictPtr handle;
    auto *pictures = handle.Get();
    if (!pictures)
        return 0;
    ImageExportOptions options;
    int32_t confirmed = 0;
    // A cancel reported as a code ends the call as a success with nothing done; other codes go
    // back to the caller.
    if (const int32_t rc = dialog.run(options, confirmed))
        return rc == ZTErr::CMDCANC ? 0 : rc;
    mod_pict_ui::AppExportSource source(GetApp(), pictures);
    ImageExport exporter(source);
    // A dialog that returns 0 without confirming is a case of its own: no image is exported, but
    // the report for listMode is still made.
    if (!confirmed)
        return exporter.Report(listMode);
    return exporter.Run(keys, options, listMode);
}

// The caller owns the new module. If memory runs out it gets a null pointer instead of an
// exception and has to test for it.
ModVeskLayoutBase *MakeModPictUI() {
    return new (std::nothrow) ModPictUI;
}
