/*
 * Lets the user attach documents and assets to a job and remove them again. The tree controller
 * holds the working lists; after a change the lists in the shared job data are rebuilt from it as
 * copies, so the controller is changed first and the data follows. The assets on offer are a
 * snapshot InitControls takes from the image browser, so a later selection there is not seen until
 * it runs again. SetJobData and CreateControls have to come before InitControls.
 */
#include "modules/jobs/PalJobAttachment.h"

#include "app/contracts/DocParamArr.h"
#include "app/ui/AttachControls.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/bldData.h"
#include "datamodel/dokData.h"
#include "ix/core/IxAlert.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxTreeCtrl.h"
#include "ix/window/IxWindowManager.h"
#include "managers/objects/Job.h"
#include "modules/jobs/DlgJob.h"
#include "modules/jobs/DlgSelectDocAttach.h"
#include "modules/jobs/JobAttachTreeController.h"
#include "modules/jobs/JobDialogData.h"
#include "modules/picturesui/browser/PalImageBrowser.h"

#include <new>

namespace pal_job_attachment {
constexpr int32_t kEmbeddedKind = 3;
constexpr int32_t kAttachDocumentText = 0x7C0005, kAttachAssetsText = 0x7C0006, kRemoveText = 0x7C0004;
} // namespace pal_job_attachment

namespace pja = pal_job_attachment;

PalJobAttachment::PalJobAttachment(IModuleApp *app, DlgJob *dialog)
    : IxPallete(kWindowId, kResourceId, DlgJob::kWindowId, pja::kEmbeddedKind, kTitleText, -1), m_app(app),
      m_dialog(dialog) {}

// The tree is detached first, so that it is not left with a pointer to the deleted controller.
PalJobAttachment::~PalJobAttachment() {
    if (m_tree)
        m_tree->SetController(nullptr);
    delete m_controller;
}

void PalJobAttachment::CreateControls() {
    m_attachDocument =
        new (std::nothrow) IxButton(this, view_pal_job_attachment::kAttachDocument, pja::kAttachDocumentText);
    m_attachAssets = new (std::nothrow) IxButton(this, view_pal_job_attachment::kAttachAssets, pja::kAttachAssetsText);
    m_remove = new (std::nothrow) IxButton(this, view_pal_job_attachment::kRemove, pja::kRemoveText);
    m_tree = new (std::nothrow) IxTreeCtrl(this, kTree);
    if (!m_attachDocument || !m_attachAssets || !m_remove || !m_tree) {
        IxErrorAlert(ZTErr::ALLOCERR);
        // Without a tree InitControls creates no controller, and the other methods that react to
        // events stop at that.
        m_tree = nullptr;
        return;
    }
    if (AttachControls({m_attachDocument, m_attachAssets, m_remove, m_tree}) != 0)
        m_tree = nullptr;
}

void PalJobAttachment::InitControls() {
    if (!m_tree || !m_data)
        return;
    m_controller = new (std::nothrow) JobAttachTreeController(m_app);
    int32_t rc = m_controller ? 0 : ZTErr::ALLOCERR;
    if (rc == 0) {
        m_controller->LoadIcons(kDocumentIcon, kAssetIcon);
        m_tree->SetMultiSelect(1);
        m_tree->SetClickSelect(1);
        m_tree->SetClearOnEmptyClick(1);
        m_tree->SetController(m_controller);
        rc = m_controller->SetAttachments(m_data->documents, m_data->assets);
    }
    m_attachDocument->Enable(1);
    // Emptied first, so that a closed image browser leaves no keys from an earlier call and the
    // asset button stays disabled.
    m_browserSelection.CopyFrom(ZTKeyArr());
    IxWindowManager *windows = IxWindowManager::Get();
    if (rc == 0 && windows)
        if (auto *browser = dynamic_cast<vesk::modPict::PalImageBrowser *>(windows->FindWindow(kImageBrowserWindow)))
            rc = browser->GetSelectedKeys(m_browserSelection);
    m_attachAssets->Enable(m_browserSelection.GetCount() > 0 ? 1 : 0);
    // Reported after the buttons are set, so a failure still leaves them in a defined state.
    if (rc != 0)
        IxErrorAlert(rc);
    UpdateControls();
}

// Removing needs a selection, so the button follows the number of selected documents and assets
// together.
void PalJobAttachment::UpdateControls() {
    if (!m_controller || !m_remove)
        return;
    ZTObjArr documents, assets;
    ZTDiscard(m_controller->GetSelectedDocuments(documents), "out of memory nothing reads as selected");
    ZTDiscard(m_controller->GetSelectedAssets(assets), "out of memory nothing reads as selected");
    m_remove->Enable(documents.GetCount() + assets.GetCount() > 0 ? 1 : 0);
}

void PalJobAttachment::OnControlEvent(int32_t widgetId, int32_t event) {
    (void)event;
    if (!m_controller || !m_data)
        return;
    // The methods below set the flag just when they changed something, so comparing it with the
    // old value tells whether the dialog needs a refresh.
    const int32_t was = m_data->modified;
    int32_t rc = 0;
    if (widgetId == view_pal_job_attachment::kAttachDocument)
        rc = AttachDocuments(&m_data->modified);
    else if (widgetId == view_pal_job_attachment::kAttachAssets)
        rc = AttachAssets(&m_data->modified);
    else if (widgetId == view_pal_job_attachment::kRemove)
        rc = RemoveSelected(&m_data->modified);
    if (rc != 0)
        IxErrorAlert(rc);
    UpdateControls();
    if (m_data->modified != was && m_dialog)
        m_dialog->UpdateControls();
}

int32_t PalJobAttachment::AttachDocuments(int32_t *modified) {
    DlgSelectDocAttach chooser(m_app);
    // Cancelling the chooser is no error: 0 comes back and the flag stays as it was.
    if (chooser.DoModal() != 0 || !chooser.IsConfirmed())
        return 0;
    DocParamArr chosen;
    // The records are the caller's to delete.
    struct Owned {
        // Declared after chosen and therefore destroyed before it, so the list still exists while
        // its records are deleted. This covers the early returns as well.
        DocParamArr &records;
        ~Owned() {
            for (int32_t i = 0; i < records.GetCount(); ++i)
                delete records.At(i);
        }
    } owned{chosen};
    if (const int32_t rc = chooser.GetResults(chosen))
        return rc;
    if (chosen.GetCount() == 0)
        return 0;
    for (int32_t i = 0; i < chosen.GetCount(); ++i)
        if (const int32_t rc = m_controller->AddDocument(dokKeyObj(chosen.At(i)->_nDokKey, chosen.At(i)->_nKavKey)))
            return rc;
    m_data->documents.Reset(0);
    if (const int32_t rc = m_data->documents.AddCopies(m_controller->GetDocuments()))
        return rc;
    m_data->attachmentsChanged = 1;
    *modified = 1;
    return 0;
}

// Adds the snapshot's assets the job does not hold yet. With 5, 7 and 9 in the snapshot and 7
// attached, 5 and 9 are added; a second click finds them all held and leaves the job unmodified.
int32_t PalJobAttachment::AttachAssets(int32_t *modified) {
    bool added = false;
    for (int32_t i = 0; i < m_browserSelection.GetCount(); ++i) {
        const int32_t key = m_browserSelection.GetAt(i);
        bool held = false;
        for (int32_t j = 0; !held && j < m_controller->GetAssets().GetCount(); ++j)
            held = static_cast<const bldKeyObj *>(m_controller->GetAssets().GetAt(j))->bldkeyi == key;
        if (held)
            continue;
        if (const int32_t rc = m_controller->AddAsset(bldKeyObj(key)))
            return rc;
        added = true;
    }
    if (!added)
        return 0;
    m_data->assets.Reset(0);
    if (const int32_t rc = m_data->assets.AddCopies(m_controller->GetAssets()))
        return rc;
    *modified = 1;
    return 0;
}

int32_t PalJobAttachment::RemoveSelected(int32_t *modified) {
    // Both selections are read before the first removal, since removing items changes the tree
    // they are read from.
    ZTObjArr documents, assets;
    if (const int32_t rc = m_controller->GetSelectedDocuments(documents))
        return rc;
    if (const int32_t rc = m_controller->GetSelectedAssets(assets))
        return rc;
    if (documents.GetCount() > 0) {
        for (int32_t i = 0; i < documents.GetCount(); ++i)
            m_controller->RemoveDocument(*static_cast<const dokKeyObj *>(documents.GetAt(i)));
        m_data->documents.Reset(0);
        if (const int32_t rc = m_data->documents.AddCopies(m_controller->GetDocuments()))
            return rc;
        // The job must not go on pointing to a document that is no longer attached. The test is
        // made against what is left, so a job whose document was not among the attachments is
        // moved as well.
        if (m_data->job) {
            const dokKeyObj owner = m_data->job->GetDocumentKey();
            bool kept = false;
            for (int32_t i = 0; !kept && i < m_data->documents.GetCount(); ++i) {
                const auto *left = static_cast<const dokKeyObj *>(m_data->documents.GetAt(i));
                kept = left->dokkeyi == owner.dokkeyi && left->dokkavkeyi == owner.dokkavkeyi;
            }
            if (!kept) {
                // The first remaining document takes over, or the key (0, 0) when none is left. If
                // the job belongs to (10, 1) and (11, 1) remains after the removal, the job moves
                // to (11, 1).
                const dokKeyObj next = m_data->documents.GetCount() > 0
                                           ? *static_cast<const dokKeyObj *>(m_data->documents.GetAt(0))
                                           : dokKeyObj(0, 0);
                if (const int32_t rc = m_data->job->SetDocument(next))
                    return rc;
            }
        }
        m_data->attachmentsChanged = 1;
        *modified = 1;
    }
    // Assets have no part in the job's document key, so the copied list is all that has to follow.
    if (assets.GetCount() > 0) {
        for (int32_t i = 0; i < assets.GetCount(); ++i)
            m_controller->RemoveAsset(*static_cast<const bldKeyObj *>(assets.GetAt(i)));
        m_data->assets.Reset(0);
        if (const int32_t rc = m_data->assets.AddCopies(m_controller->GetAssets()))
            return rc;
        *modified = 1;
    }
    return 0;
}
