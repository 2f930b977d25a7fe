/*
 * Runs the asset dialog in its import, edit, copy and view modes and hands the result to the
 * pictures module through the three Run functions at the end. Each of them builds a dialog on the
 * stack, has CreateTabs make the tab pages, passes in its settings and then calls DoModal, so
 * whatever the controls start from must be set before that call. The general and the additional
 * tab work on the dialog's one asset row, and GetImageRow gathers their controls into it for the
 * caller. OK runs the saving steps through ConfirmImageDialog, and an error there keeps the dialog
 * open. A missing tab, connector or session is tolerated in most places by skipping that part.
 */
#include "modules/picturesui/dialogs/DlgZentImage.h"

#include "modules/picturesui/dialogs/ImageDataRules.h"
#include "modules/picturesui/dialogs/ImageDialogConfirm.h"
#include "modules/picturesui/dialogs/PalImageAdditional.h"
#include "modules/picturesui/dialogs/PalImageWorkflow.h"
#include "modules/picturesui/dialogs/PalZentImage.h"
#include "modules/picturesui/models/ImageFileListData.h"

#include "app/core/ModPictPtr.h"
#include "app/ui/AttachControls.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/geometry/bitmap/FileType.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "base/io/config/ZTWConfig.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ClientWobMgr.h"
#include "base/core/container/ZTObjArr.h"
#include "modules/picturesui/dialogs/ImageWorkflowRules.h"
#include "managers/registry/DataModelFactory.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxCheckBox.h"
#include "ix/window/IxImageView.h"
#include "ix/window/IxRider.h"
#include "ix/window/BmpStore.h"
#include "ix/window/IxStaticText.h"
#include "ix/window/IxWindowManager.h"
#include "app/contracts/IModPict.h"
#include "modules/pictures/ZTPict2.h"
#include "modules/pictures/connectors/ZentPictCon2.h"
#include "modules/pictures/connectors/ZentPictTemplates.h"

#include <algorithm>
#include <memory>
#include <new>

namespace vesk::modPict {

namespace dlg_zent_image {

constexpr int32_t kEditTitle = 0x10004, kImportTitle = 0x10005, kCopyTitle = 0x10006, kViewTitle = 0x10007,
                  kSaveText = 0x1000A, kOkText = 0x60004;
// Entry i labels the check box with id kAsVariant + i, so the order here must match the order of
// those ids.
constexpr int32_t kCopyBoxTexts[3] = {0x6C002D, 0x6C002E, 0x6C002F};

// A mode without a case of its own gets the view title.
int32_t TitleOf(int32_t mode) {
    switch (mode) {
    case kModeImport:
        return kImportTitle;
    case kModeEdit:
        return kEditTitle;
    case kModeCopy:
    case kModeArchiveCopy:
        return kCopyTitle;
    default:
        return kViewTitle;
    }
}

DataModelFactory *Factory() {
    ModPictPtr handle;
    const auto *pictures = handle.Get();
    return pictures ? pictures->GetDataModelFactory() : nullptr;
}

bool IsCopy(int32_t mode) {
    return mode == kModeCopy || mode == kModeArchiveCopy;
}

// The dialog's steps on OK over the tabs it has.
class DialogSteps : public ImageDialogSteps {
public:
    // The two tab pointers and the connector may be null; a step that lacks its part answers 0,
    // which lets the confirmation go on. The workflow row is held by reference, so the steps must
    // not outlive the dialog; OnOk keeps them as a local.
    DialogSteps(PalZentImage &general, PalImageAdditional *additional, PalImageWorkflow *workflowTab,
                ZentPictCon2 *connector, int32_t imageKey, const wobData &workflow)
        : m_general(general), m_additional(additional), m_workflowTab(workflowTab), m_connector(connector),
          m_imageKey(imageKey), m_workflow(workflow) {}
    int32_t StoreToRow() override { return m_general.StoreToRow(); }
    int32_t StoreUserFields() override { return m_additional ? m_additional->StoreUserFields() : 0; }
    int32_t SaveAssignments() override { return m_additional ? m_additional->SaveAssignments() : 0; }
    int32_t SaveWorkflow() override { return m_workflowTab ? m_workflowTab->Save() : 0; }
    int32_t Commit() override { return m_general.Commit(); }
    // The next new asset starts from this one's workflow; a copy takes it from there too.
    int32_t RememberDefaults() override {
        // CreateTabs reads this same template row in import mode, which is how the value gets into
        // the next new asset.
        if (wobData *remembered = m_connector ? m_connector->Templates().GetWorkflowRow() : nullptr)
            *remembered = m_workflow;
        return 0;
    }
    int32_t SetImageWorkflow() override {
        // A workflow row with key 0 is not passed on, and the step still counts as done.
        if (m_connector && m_workflow.wobkeyi != 0)
            ZTDiscard(m_connector->SetRecordWorkflow(m_imageKey, m_workflow), "it keeps the row and always answers 1");
        return 0;
    }

private:
    PalZentImage &m_general;
    PalImageAdditional *m_additional;
    PalImageWorkflow *m_workflowTab;
    ZentPictCon2 *m_connector;
    int32_t m_imageKey;
    const wobData &m_workflow;
};

} // namespace dlg_zent_image

namespace dzi = dlg_zent_image;

// Leaves the tabs unmade. CreateTabs has to succeed before the dialog runs, since CreateControls
// reports ALLOCERR when there is no general tab.
DlgZentImage::DlgZentImage(int32_t mode, int32_t imageKey, const bldData &row, ZentPictCon2 *connector)
    : IxDialog(kWindowId, kResourceId, kTitleText, 0), m_mode(mode), m_imageKey(imageKey), m_connector(connector),
      m_row(row) {}

// Deletes a tab only if the window manager does not have that very object under the tab's id. The
// pointers are compared, so another window found under the same id does not keep this dialog's tab
// from being deleted. Without a window manager every tab made is deleted here.
DlgZentImage::~DlgZentImage() {
    ReleaseShown();
    IxWindowManager *windows = IxWindowManager::Get();
    if (m_general && !(windows && windows->FindWindow(PalZentImage::kWindowId) == m_general))
        delete m_general;
    if (m_workflowTab && !(windows && windows->FindWindow(PalImageWorkflow::kWindowId) == m_workflowTab))
        delete m_workflowTab;
    if (m_additional && !(windows && windows->FindWindow(PalImageAdditional::kWindowId) == m_additional))
        delete m_additional;
}

// Does nothing once the general tab exists. When a later allocation fails, the tabs already made
// stay in their members and are left to the destructor.
int32_t DlgZentImage::CreateTabs() {
    if (m_general)
        return 0;
    m_general = new (std::nothrow) PalZentImage(*this, m_row);
    if (!m_general)
        return ZTErr::ALLOCERR;
    m_general->SetContext(m_connector, m_mode, m_imageKey);
    m_additional = new (std::nothrow) PalImageAdditional(*this, m_row);
    if (!m_additional)
        return ZTErr::ALLOCERR;
    m_additional->SetContext(m_connector, m_mode, m_imageKey);
    DataModelFactory *factory = dzi::Factory();
    // Without a session there is no workflow to show.
    if (!factory)
        return 0;
    m_workflow = wobData();
    // An import has no asset key to look up, so it starts from the connector's template row. The
    // other modes take the first workflow row stored for their key. If the load fails or finds
    // nothing, the fresh row set above stays and no error is reported.
    if (m_mode == kModeImport) {
        if (const wobData *remembered = m_connector ? m_connector->Templates().GetWorkflowRow() : nullptr)
            m_workflow = *remembered;
    } else if (m_imageKey != 0) {
        ZTObjArr rows;
        if (ClientWobMgr(factory).LoadByObjectType(m_imageKey, kAssetObjectType, rows) == 0 && rows.GetCount() > 0)
            if (const auto *first = dynamic_cast<const wobData *>(rows.GetAt(0)))
                m_workflow = *first;
    }
    m_workflowTab = new (std::nothrow) PalImageWorkflow(*this);
    if (!m_workflowTab)
        return ZTErr::ALLOCERR;
    m_workflowTab->SetContext(factory, m_connector, m_mode, m_imageKey);
    return 0;
}

void DlgZentImage::CreateControls() {
    m_rider = new (std::nothrow) IxRider(this, view_zent_image::kTabs);
    m_ok = new (std::nothrow) IxButton(this, GetOkButtonId(), IxMsg::OK);
    auto *cancel = new (std::nothrow) IxButton(this, GetCancelButtonId(), IxMsg::CANCEL);
    bool complete = m_rider && m_ok && cancel;
    // The && stops at the first failed allocation, so no further control is made after it. The ids
    // run from kAsVariant upwards and must be consecutive in the view.
    for (int32_t i = 0; i < 3; ++i)
        complete = complete && (m_copyBoxes[i] = new (std::nothrow)
                                    IxCheckBox(this, view_zent_image::kAsVariant + i, dzi::kCopyBoxTexts[i]));
    auto *preview = m_preview = new (std::nothrow) IxImageView(this, view_zent_image::kPanel);
    complete = complete && preview;
    for (int32_t i = 0; i < 5; ++i)
        complete = complete && (m_info[i] = new (std::nothrow) IxStaticText(this, kInfoIds[i], 0));
    int32_t rc = complete ? AttachControls({preview, m_rider, m_ok, m_copyBoxes[0], m_copyBoxes[1], m_copyBoxes[2],
                                            cancel, m_info[0], m_info[1], m_info[2], m_info[3], m_info[4]})
                          : ZTErr::ALLOCERR;
    if (rc == 0 && !m_general)
        rc = ZTErr::ALLOCERR;
    if (rc != 0) {
        // A null m_ok marks the dialog as not built: InitControls and UpdateControls then return
        // at once, and OnOk goes straight to the base class without saving.
        m_ok = nullptr;
        IxErrorAlert(rc);
        return;
    }
    m_rider->AddTab(PalZentImage::kWindowId);
    if (m_additional)
        m_rider->AddTab(PalImageAdditional::kWindowId);
    if (m_workflowTab)
        m_rider->AddTab(PalImageWorkflow::kWindowId);
    m_rider->SelectTab(PalZentImage::kWindowId);
}

void DlgZentImage::InitControls() {
    if (!m_ok)
        return;
    m_ok->SetText(GetTextById(dzi::kOkText));
    m_readOnly = 0;
    if (m_mode == kModeEdit) {
        // A locked asset stays with its creator and those who may edit locked assets.
        const bool other = m_row.blderbc != m_userName;
        // Comes out as 1 only when bldspes is nonzero, the creator is someone else and the user
        // may not edit locked assets. RunEdit supplies the user and that right through SetEditor
        // before the dialog runs. Other modes keep the 0 set above.
        m_readOnly = m_row.bldspes != 0 && other && !m_mayEditLocked ? 1 : 0;
        // Holds only until the UpdateControls call at the end, which sets the button again from
        // the read-only flag and the tabs.
        m_ok->Enable(0);
    } else {
        m_ok->Enable(1);
    }
    SetTitle(GetTextById(dzi::TitleOf(m_mode)));
    if (m_mode == kModeEdit)
        m_ok->SetText(GetTextById(dzi::kSaveText));
    const bool copy = dzi::IsCopy(m_mode);
    for (int32_t i = 0; i < 3; ++i) {
        m_copyBoxes[i]->Show(copy ? 1 : 0);
        m_copyBoxes[i]->SetChecked(0);
        m_copyBoxes[i]->Enable(copy ? 1 : 0);
    }
    // Has to follow the loop, which clears and enables the boxes. Box 0 is the variant choice; it
    // is ticked and disabled so that the user cannot take it back.
    if (m_forceCopyAsVariant) {
        m_copyBoxes[0]->SetChecked(1);
        m_copyBoxes[0]->Enable(0);
    }
    ShowImageInfo(&m_row);
    // A preview that fails is reported but does not stop the dialog; the controls are still
    // updated afterwards.
    if (const int32_t rc = ShowPreview())
        IxErrorAlert(rc);
    UpdateControls();
}

// Used before a new preview is attached and by the destructor, so m_shown holds one bitmap at
// most.
void DlgZentImage::ReleaseShown() {
    m_shown.Release();
    m_shown.Detach();
}

// Answers 0 with an empty bitmap when the file is of a kind or size that is not previewed, which
// ShowPreview takes as nothing to show. A nonzero result is an error. A readable picture comes
// back scaled to the thumbnail side.
int32_t DlgZentImage::LoadFilePreview(ZTBitMapRef &bitmap) {
    const int32_t kind = FileTypeDetect(m_filePath);
    if (kind == FILETYPE_UNKNOWN || kind == FILETYPE_TIFF)
        return 0;
    // The header tells the size; a picture too large to preview is never decoded.
    int32_t width = 0, height = 0, dpiX = 0, dpiY = 0;
    int16_t bits = 0;
    double widthMM = 0, heightMM = 0;
    // If the header cannot be read, the size test is skipped and the file is loaded all the same;
    // the second test below then catches a picture that proves too large once decoded.
    if (BitmapGetFileInfo(m_filePath, width, height, dpiX, dpiY, bits, widthMM, heightMM, 0, 1) == 0 &&
        (width > kLargestPreviewed || height > kLargestPreviewed))
        return 0;
    if (const int32_t rc = BitmapLoadFile(m_filePath, &bitmap))
        return rc;
    if (!bitmap.IsEmpty()) {
        bitmap.GetSize(width, height);
        if (width > kLargestPreviewed || height > kLargestPreviewed) {
            bitmap.Release();
            bitmap.Detach();
            return 0;
        }
        return BitmapScaleToFit(&bitmap, ImageFileListData::kThumbnailSide);
    }
    bitmap.Release();
    bitmap.Detach();
    // The loader hides why it failed: an empty bitmap is a file that cannot be read.
    return BmpStore::Register(ImageFileListData::kPlaceholderBitmap, bitmap);
}

// An import shows the chosen file, as no stored asset exists yet; the other modes fetch the stored
// preview by key. Having nothing to show answers 0 and is no error.
int32_t DlgZentImage::ShowPreview() {
    if (!m_preview)
        return 0;
    m_preview->Enable(1);
    ZTBitMapRef bitmap;
    int32_t rc = 0;
    if (m_mode == kModeImport) {
        rc = LoadFilePreview(bitmap);
    } else {
        ModPictPtr handle;
        auto *pictures = handle.Get();
        if (!pictures || m_imageKey == 0)
            return 0;
        ZTPict2 *opened = nullptr;
        rc = pictures->OpenImage(m_imageKey, opened);
        // Takes ownership before rc is looked at, so an object handed out together with an error
        // is deleted too.
        std::unique_ptr<ZTPict2> image(opened);
        if (rc == 0 && image)
            rc = image->GetBitmap(ZTPict2::kKindPreview, bitmap);
    }
    int32_t width = 0, height = 0;
    if (rc == 0 && !bitmap.IsEmpty())
        bitmap.GetSize(width, height);
    // Width and height are still 0 after an error or an empty bitmap, so this test covers those
    // cases and also keeps the divisions below from dividing by zero.
    if (rc != 0 || width <= 0 || height <= 0) {
        bitmap.Release();
        bitmap.Detach();
        return rc;
    }
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    if (m_rider)
        m_rider->GetFrame(left, top, right, bottom);
    // The preview box stands to the right of the tabs, level with their top.
    const int32_t boxLeft = right + kPreviewGap, boxTop = top;
    // The smaller ratio makes the picture fit both ways, and one smaller than the box is enlarged.
    // Were the side 200, a 400 by 100 picture would get min(0.5, 2) = 0.5, so 200 by 50, placed
    // from 75 to 125 below boxTop. Both frame edges round down alike, which keeps the computed
    // size exact.
    const double scale = std::min(double(kPreviewSide) / width, double(kPreviewSide) / height);
    const auto shownWidth = int32_t(width * scale + 0.5), shownHeight = int32_t(height * scale + 0.5);
    m_preview->SetFrame(boxLeft + (kPreviewSide - shownWidth) / 2, boxTop + (kPreviewSide - shownHeight) / 2,
                        boxLeft + (kPreviewSide + shownWidth) / 2, boxTop + (kPreviewSide + shownHeight) / 2);
    // The previous bitmap goes first, and the local reference lets go of the new one only after
    // m_shown has attached it.
    ReleaseShown();
    m_shown.Attach(bitmap.GetBitMap());
    bitmap.Release();
    bitmap.Detach();
    m_preview->SetImage(m_shown);
    return 0;
}

// Writes nothing unless every text control exists. The number of info lines must not exceed the
// number of entries in m_info.
void DlgZentImage::ShowImageInfo(const bldData *row) {
    for (IxStaticText *text : m_info)
        if (!text)
            return;
    const ImageInfoLines info = MakeImageInfoLines(row);
    for (int32_t i = 0; i < ImageInfoLines::kCount; ++i)
        m_info[i]->SetText(info.lines[i]);
}

void DlgZentImage::UpdateControls() {
    if (!m_ok || !m_general)
        return;
    // Without a workflow tab that condition counts as met, so a dialog opened without a session
    // can still be confirmed. A read-only asset keeps the button disabled whatever the tabs say.
    const bool ok = !m_readOnly && m_general->IsNameValid() && m_general->CheckNameCharacters(0) &&
                    (!m_workflowTab || m_workflowTab->IsValid());
    m_ok->Enable(ok ? 1 : 0);
}

void DlgZentImage::OnOk() {
    if (!m_general || !m_ok) {
        IxDialog::OnOk();
        return;
    }
    // A name the check refuses never closes the dialog, whatever the button's state was.
    if (m_mode != kModeView && !m_readOnly && !m_general->CheckNameCharacters(1))
        return;
    dzi::DialogSteps steps(*m_general, m_additional, m_workflowTab, m_connector, m_imageKey, m_workflow);
    // On an error the base class is not called, so the dialog stays open with the user's entries
    // and OK can be tried again.
    if (const int32_t rc = ConfirmImageDialog(m_mode, m_readOnly, steps)) {
        IxErrorAlert(rc);
        return;
    }
    // The boxes are read before the base class ends the dialog. Outside the two copy modes all
    // three choices become 0.
    const bool copy = dzi::IsCopy(m_mode);
    for (int32_t i = 0; i < 3; ++i)
        m_copyChoices[i] = copy && m_copyBoxes[i]->IsChecked() ? 1 : 0;
    IxDialog::OnOk();
}

// Stores the controls once more before handing out the row, so the caller gets what they show now.
// A missing tab leaves its part of the row as it was.
void DlgZentImage::GetImageRow(bldData &out) {
    if (m_general)
        ZTDiscard(m_general->StoreToRow(), "storing the controls always succeeds");
    if (m_additional)
        ZTDiscard(m_additional->StoreUserFields(), "a refused value keeps the row's, which OK then refuses");
    out = m_row;
}

// The user fields are filled anew after a change of asset type; without the additional tab there
// is nothing to fill.
int32_t DlgZentImage::OnAssetTypeChanged() {
    return m_additional ? m_additional->FillUserFields() : 0;
}

void DlgZentImage::ShowTab(int32_t tabId) {
    if (m_rider)
        m_rider->SelectTab(tabId);
}

int32_t DlgZentImage::GetAssetType() const {
    return m_general ? m_general->GetAssetType() : 0;
}

namespace {

// Null when there is no pictures module or its connector is of another type. The dialog accepts a
// null connector.
ZentPictCon2 *StandardConnector() {
    ModPictPtr handle;
    auto *pictures = handle.Get();
    return pictures ? dynamic_cast<ZentPictCon2 *>(pictures->GetConnector()) : nullptr;
}

// "ForceCopyAsVariant" of the central images settings; unreadable counts as off.
int32_t ForceCopyAsVariant() {
    ModPictPtr handle;
    const auto *pictures = handle.Get();
    DataModelFactory *factory = pictures ? pictures->GetDataModelFactory() : nullptr;
    ZTWConfig *central = nullptr;
    if (!factory || ClientCentralConfigMgr(factory).GetSection("VESK", central, 0) != 0 || !central)
        return 0;
    central->SetSectionA("Images", 0);
    int32_t force = 0;
    ZTDiscard(central->GetBool("ForceCopyAsVariant", force, 0), "missing: off");
    return force != 0 ? 1 : 0;
}

// Turns the id of the closing button into the hook's value; any other result gives 0, which is
// neither OK nor cancel.
int32_t Ended(const DlgZentImage &dialog, int32_t result) {
    if (result == dialog.GetOkButtonId())
        return DlgZentImageHook::kOk;
    return result == dialog.GetCancelButtonId() ? DlgZentImageHook::kCancel : 0;
}

// The return value is an error code, while ended tells how the dialog was closed. Clearing ended
// first makes it 0 whenever the tabs or the dialog itself fail.
int32_t RunCopy(ImageCopyOptions &options, int32_t &ended) {
    ended = 0;
    DlgZentImage dialog(options.mode, options.key, options.row, StandardConnector());
    if (const int32_t rc = dialog.CreateTabs())
        return rc;
    // Must come before DoModal, because InitControls ticks and locks the variant box from it.
    dialog.SetForceCopyAsVariant(ForceCopyAsVariant());
    if (const int32_t rc = dialog.DoModal())
        return rc;
    ended = Ended(dialog, dialog.GetResult());
    if (ended != DlgZentImageHook::kOk)
        return 0;
    // Reached only after OK, so a cancelled copy does not write these results into the options.
    dialog.GetImageRow(options.row);
    options.asVariant = dialog.IsCopyAsVariant();
    options.checkout = dialog.IsCheckOutCopy();
    options.replaceInFrame = dialog.IsReplaceInFrame();
    // Without a session there is no workflow tab, and the user list and its changed flag stay as
    // the caller passed them.
    if (PalImageWorkflow *workflow = dialog.GetWorkflowTab())
        return workflow->GetChosenUsers(options.usersChanged, options.assignedUsers);
    return 0;
}

int32_t RunImport(AssetImportChoice &choice, int32_t &confirmed) {
    confirmed = 0;
    ZentPictCon2 *connector = StandardConnector();
    bldData *defaults = connector ? connector->GetImportRow() : nullptr;
    bldData start;
    // Starts from a copy of the connector's import row; without one, a default row is used.
    if (defaults)
        start = *defaults;
    DlgZentImage dialog(kModeImport, 0, start, connector);
    if (const int32_t rc = dialog.CreateTabs())
        return rc;
    dialog.SetFilePath(choice.path);
    // The general tab needs no null check here: CreateTabs has answered 0 on a new dialog, which
    // it does only after making that tab.
    dialog.GetGeneralTab()->SetUseForOthers(choice.useForOthers);
    dialog.GetGeneralTab()->SetForcedSynchronous(choice.synchronous);
    if (const int32_t rc = dialog.GetGeneralTab()->LoadKeywords(choice.keywords))
        return rc;
    if (const int32_t rc = dialog.DoModal())
        return rc;
    // Any ending but OK returns without an error and with confirmed still 0, so the caller must
    // look at both values.
    if (dialog.GetResult() != dialog.GetOkButtonId())
        return 0;
    // A local row is enough, since only the file name is taken from it into the choice.
    bldData row;
    dialog.GetImageRow(row);
    choice.useForOthers = dialog.GetGeneralTab()->GetUseForOthers();
    choice.synchronous = dialog.GetGeneralTab()->GetSynchronous();
    choice.fileName = row.bldfnmc;
    if (const int32_t rc = dialog.GetGeneralTab()->GetKeywordKeys(choice.keywords))
        return rc;
    // Set last, so a failure to read the keywords back leaves the import unconfirmed even though
    // the user pressed OK.
    confirmed = 1;
    return 0;
}

int32_t RunEdit(ImageEditOptions &options, int32_t &ended) {
    ended = 0;
    // Any mode other than edit is run as view, so a copy or import mode passed in by mistake
    // cannot start those paths.
    const int32_t mode = options.mode == kModeEdit ? kModeEdit : kModeView;
    DlgZentImage dialog(mode, options.key, options.row, StandardConnector());
    if (const int32_t rc = dialog.CreateTabs())
        return rc;
    dialog.SetEditor(options.userName, options.mayEditLocked);
    if (const int32_t rc = dialog.GetGeneralTab()->LoadKeywords(options.keywords))
        return rc;
    if (const int32_t rc = dialog.DoModal())
        return rc;
    ended = Ended(dialog, dialog.GetResult());
    // The caller's row is replaced only after OK; after cancel or another ending it is not written
    // here.
    if (ended == DlgZentImageHook::kOk)
        dialog.GetImageRow(options.row);
    return 0;
}

} // namespace

} // namespace vesk::modPict

DlgZentImageHook ZentImageDialogRoutines() {
    DlgZentImageHook hook;
    hook.copy = vesk::modPict::RunCopy;
    hook.import = vesk::modPict::RunImport;
    hook.edit = vesk::modPict::RunEdit;
    return hook;
}
