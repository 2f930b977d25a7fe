/*
 * Runs a dialog in which the user picks a project in a tree, then documents in a list, with popups
 * for the variant and the pagination. The tree selection decides what the popups offer, their keys
 * filter the list, and the list's selection feeds back into the variant popup; the member keys
 * carry this state between the steps. Controls are created first, then receive their models, and
 * stored settings are applied last. Confirming turns each selected document into a record that
 * callers fetch as copies, and files of the documents can also leave as a drag.
 */
#include "modules/docpalette/DlgSelectDoc.h"

#include "app/contracts/DocParam.h"
#include "app/contracts/LanguageContext.h"
#include "app/core/DlgSelectDocumentMessage.h"
#include "app/core/ModContextPtr.h"
#include "datamodel/dvaData.h"
#include "datamodel/dvfData.h"
#include "ix/core/IxStorageReader.h"
#include "ix/core/IxStorageWriter.h"
#include "app/ui/AttachControls.h"
#include "base/core/misc/ZTTextHandler.h"
#include "ix/core/IxTexts.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxSplitBar.h"
#include "ix/window/IxStaticText.h"
#include "ix/window/IxTreeCtrl.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientDvaMgr.h"
#include "managers/proxies/ClientDvfMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/docpalette/DunkaOpenDocTree.h"
#include "app/ui/ListLayoutConfig.h"
#include "modules/docpalette/PalDocumentVariants.h"
#include "managers/proxies/ThreadingTreeMgr.h"
#include "app/contracts/IModDokuUI.h"
#include "app/core/ModDokuUIPtr.h"

#include "app/contracts/IModuleApp.h"
#include "base/io/config/ZTWConfig.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/misc/ZTConfig.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/cltData.h"
#include "datamodel/dokData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/ktyData.h"
#include "datamodel/strData.h"
#include "db/LongKeyObj.h"
#include "ix/core/IxPlugin.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientKavMgr.h"
#include "managers/proxies/ClientKatMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/docpalette/OpenDocListBoxData.h"
#include "modules/docpalette/OpenDocTreeCtrlData.h"
#include "modules/docpalette/OpenDocTreeLoader.h"
#include "base/core/object/ZTErrors.h"
#include "ix/core/IxAlert.h"
#include "ix/window/IxPallete.h"
#include "ix/window/IxRider.h"
#include "ix/window/IxWindowManager.h"
#include "app/ui/DocDbContext.h"
#include "datamodel/dvfData.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"

#include <new>
#include <utility>

namespace dlg_select_doc {
// The number CentralConfig is asked about; a match makes InitControls build the edition's own tree
// instead of the general one.
constexpr int32_t kDunkaEdition = 4;
// GetSizeLimits hands these out. The minimum width of 821 exceeds kListWidthMin by 255, which is
// what tree, split bar and left margin share at the smallest size.
constexpr int32_t kMinWidth = 821, kMinHeight = 540, kMaxWidth = 2500, kMaxHeight = 1000;
// The list's narrowest width with its right margin, and what tree, split bar and list leave below
// them: the buttons and the rider's tabs, or the buttons alone.
constexpr int32_t kListWidthMin = 566;
constexpr int32_t kTabsMargin = 55, kButtonsMargin = 40;
// Settings key for the split bar's left edge. SaveState writes it and LoadState reads it back, so
// a changed name drops the stored position.
constexpr char kSplitX[] = "VertSplitterX";

// Widths are the plain difference of the edges: a frame from 10 to 110 is 100 wide.
struct Frame {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    int32_t Width() const { return right - left; }
    int32_t Height() const { return bottom - top; }
};

// Gives a snapshot that stays as it was when the control moves later. The layout methods depend on
// this: they read the old frames first and compute every new place from them.
Frame FrameOf(const IxControl &control) {
    Frame frame;
    control.GetFrame(frame.left, frame.top, frame.right, frame.bottom);
    return frame;
}

// The control at the new left edge, its width and vertical place kept.
void MoveLeftTo(IxControl &control, int32_t left) {
    const Frame frame = FrameOf(control);
    control.SetFrame(left, frame.top, left + frame.Width(), frame.bottom);
}
} // namespace dlg_select_doc

// Without a module context the result is a default-constructed key, so callers need no check of
// their own.
lanKeyObj DlgSelectDoc::ContentLanguage() {
    ModContextPtr context;
    if (!context)
        return lanKeyObj();
    LanguageContext language;
    context->GetLanguage(language);
    return language.m_contentLanguage;
}

DlgSelectDoc::DlgSelectDoc(IModuleApp *app, int32_t mode, int32_t titleTextId)
    : DlgBaseDialog(kWindowId, kResourceId, titleTextId, 0), m_app(app), m_titleTextId(titleTextId), m_mode(mode) {
    // Read once here; the tree loader, the list model and the variant list later get this stored
    // key rather than asking the context again.
    m_languageKey = ContentLanguage().lankeyi;
}

DlgSelectDoc::~DlgSelectDoc() {
    // Holds only pages that KeepPages took over; pages the window manager already knew are not
    // deleted here.
    delete m_ownPages[1];
    delete m_ownPages[0];
    DeleteResults();
    // The controls may outlive the models on the host's side.
    if (m_tree)
        m_tree->SetController(nullptr);
    if (m_list)
        m_list->SetListData(nullptr);
    // A tree model was given its loader and the node table, and a loader the node table, so they
    // go in reverse order of creation: model, loader, table.
    delete m_treeControl;
    delete m_treeLoader;
    delete m_dunkaControl;
    delete m_dunkaLoader;
    delete m_nodes;
    delete m_listData;
}

// A page is taken over when looking up its id does not lead back to this very object; the
// destructor then frees it. The documents page is required in every case, while the settings page
// may be null only if wanted is 1. If a required page is missing, the user is alerted and the
// dialog ends, but a page taken over before that is still freed with the dialog.
bool DlgSelectDoc::KeepPages(IxPallete *documents, IxPallete *settings, int32_t wanted) {
    IxPallete *pages[2] = {documents, settings};
    for (int32_t i = 0; i < 2; ++i) {
        if (pages[i] && FindPageWindow(pages[i]->GetWindowId()) != pages[i])
            m_ownPages[i] = pages[i];
    }
    if (documents && (settings || wanted == 1))
        return true;
    IxErrorAlert(ZTErr::ALLOCERR);
    EndDialog();
    return false;
}

// Tabs are added by window id, not by pointer. They have to exist before InitControls runs,
// because StretchOverEmptyRider hides a rider without tabs and gives its place to tree and list.
void DlgSelectDoc::ShowPages(IxPallete &documents, IxPallete &settings) {
    if (!m_rider)
        return;
    m_rider->AddTab(documents.GetWindowId());
    m_rider->AddTab(settings.GetWindowId());
    m_rider->SelectTab(documents.GetWindowId());
}

// The counterpart of ShowPages for a dialog that KeepPages let through with the documents page
// alone.
void DlgSelectDoc::ShowPage(IxPallete &documents) {
    if (!m_rider)
        return;
    m_rider->AddTab(documents.GetWindowId());
    m_rider->SelectTab(documents.GetWindowId());
}

// Own pages are searched first, since KeepPages holds just those for which the window manager gave
// another window or none. The result is null when neither side knows the id.
IxWindow *DlgSelectDoc::FindPageWindow(int32_t windowId) const {
    for (IxPallete *page : m_ownPages) {
        if (page && page->GetWindowId() == windowId)
            return page;
    }
    IxWindowManager *windows = IxWindowManager::Get();
    return windows ? windows->FindWindow(windowId) : nullptr;
}

// The array holds owning pointers, so the records are deleted before the size drops to 0. An
// emptied array makes a further call harmless, for instance the destructor's after OnOk has
// cleared up.
void DlgSelectDoc::DeleteResults() {
    for (int32_t i = 0; i < m_results.GetCount(); ++i)
        delete m_results.At(i);
    m_results.SetSize(0);
}

int32_t DlgSelectDoc::GetSelectedCount() {
    return m_selectedDocuments.GetCount();
}

// OK and Apply need at least one selected document; other commands are refused. UpdateOkButton and
// CollectResults both ask here, which keeps the button's state and the outcome in step.
bool DlgSelectDoc::IsActionAllowed(int32_t command) {
    if (command == kCommandOk || command == kCommandApply)
        return GetSelectedCount() > 0;
    return false;
}

// Appends one record per selected document, so the caller empties m_results first, as OnOk does. A
// command that is not allowed adds nothing and still returns 0. After an error the records added
// so far remain, and the caller has to remove them.
int32_t DlgSelectDoc::CollectResults(int32_t command) {
    if (!IsActionAllowed(command))
        return 0;
    const int32_t count = GetSelectedCount();
    for (int32_t i = 0; i < count; ++i) {
        auto *param = new (std::nothrow) DocParam();
        if (!param)
            return ZTErr::ALLOCERR;
        const int32_t rc = FillDocParam(i, *param, command);
        if (rc != 0) {
            delete param;
            return rc;
        }
        // Ownership passes to m_results only when Add returns 0; on every exit before that the
        // record has to be deleted here.
        if (m_results.Add(param) != 0) {
            delete param;
            return ZTErr::ALLOCERR;
        }
    }
    return 0;
}

// The records of one run share project, variants and pagination, and only the document key depends
// on the index: with documents 11 and 12 selected, two records differ just in _nDokKey. The top
// variant goes into _nKavKey, the selected one into the content key, and the two may differ. The
// index must lie below the number of selected documents.
int32_t DlgSelectDoc::FillDocParam(int32_t index, DocParam &param, int32_t command) {
    (void)command;
    param._nKtyKey = m_ktyKey;
    param._nKatKey = m_katKey;
    param._nKavKey = m_topVariantKey;
    param._nContentKavKey = m_selectedVariantKey;
    param._nAquKavKey = m_selectedVariantKey;
    param._nPavKey = m_selectedPaginationKey;
    param._nDokKey = m_selectedDocuments.GetAt(index);
    return 0;
}

// Goes from the file's row to its variant row and from there to the document. It sets the two keys
// ReadDocumentPages looks up by, so it comes first when only a file key is known. If the second
// load fails, _nDvaKey and _nKavKey are already set while _nDokKey is not.
int32_t DlgSelectDoc::ReadFileVariant(DataModelFactory &factory, int32_t fileKey, DocParam &param) {
    dvfData file;
    if (const int32_t rc = ClientDvfMgr(&factory).LoadByKey(dvfKeyObj(fileKey), file, 0); rc != 0)
        return rc;
    param._nDvaKey = file.dvfdvakeyi;
    param._nKavKey = file.dvfkavkeyi;
    dvaData variant;
    if (const int32_t rc = ClientDvaMgr(&factory).LoadByKey(dvaKeyObj(file.dvfdvakeyi), variant); rc != 0)
        return rc;
    param._nDokKey = variant.dvadokkeyi;
    return 0;
}

// The document row is found by document and variant together, so _nDokKey and _nKavKey must be
// filled beforehand. The other fields are written only after the row was read.
int32_t DlgSelectDoc::ReadDocumentPages(DataModelFactory &factory, DocParam &param) {
    dokData document;
    if (const int32_t rc = ClientDokMgr(&factory).LoadByKey(dokKeyObj(param._nDokKey, param._nKavKey), document, 0);
        rc != 0)
        return rc;
    param._nKatKey = document.dokkatkeyi;
    param._nFirstPage = document.doksnei;
    param._nLastPage = document.doksnli;
    return 0;
}

// Takes nothing over and reports success; Drop alerts only on a nonzero code, so such a drop ends
// silently.
int32_t DlgSelectDoc::OnDropDocuments(int32_t kind, const DlgSelectDocumentMessage &message) {
    (void)kind;
    (void)message;
    return 0;
}

// Replaces the target's content with separate copies, so the dialog and the caller each own their
// records. What the target held before is deleted, hence it must hold heap objects that nobody
// else frees. On failure the target ends empty, not half filled.
int32_t DlgSelectDoc::GetResults(DocParamArr &target) const {
    for (int32_t i = 0; i < target.GetCount(); ++i)
        delete target.At(i);
    target.SetSize(0);
    for (int32_t i = 0; i < m_results.GetCount(); ++i) {
        auto *copy = new (std::nothrow) DocParam(*m_results.At(i));
        if (!copy || target.Add(copy) != 0) {
            // The copy is null if the allocation failed, and deleting null does nothing, so one
            // branch serves both failures.
            delete copy;
            for (int32_t j = 0; j < target.GetCount(); ++j)
                delete target.At(j);
            target.SetSize(0);
            return ZTErr::ALLOCERR;
        }
    }
    return 0;
}

// A failed allocation leaves a null member, so all ten controls are checked before the first one
// is used. When one is missing the dialog ends with the others still in place, which is why later
// methods test their control pointers.
void DlgSelectDoc::CreateControls() {
    m_paginationLabel = new (std::nothrow) IxStaticText(this, view_select_doc::kPaginationLabelId, kPaginationText);
    m_paginationPopup = new (std::nothrow) IxPopup(this, view_select_doc::kPaginationPopupId);
    m_variantLabel = new (std::nothrow) IxStaticText(this, view_select_doc::kVariantLabelId, kVariantText);
    m_variantPopup = new (std::nothrow) IxPopup(this, view_select_doc::kVariantPopupId);
    m_list = new (std::nothrow) IxListBox(this, view_select_doc::kListId);
    m_splitBar = new (std::nothrow) IxSplitBar(this, view_select_doc::kSplitBarId);
    m_tree = new (std::nothrow) IxTreeCtrl(this, view_select_doc::kTreeId);
    m_rider = new (std::nothrow) IxRider(this, view_select_doc::kRiderId);
    m_ok = new (std::nothrow) IxButton(this, GetOkButtonId(), kOkText);
    m_cancel = new (std::nothrow) IxButton(this, GetCancelButtonId(), IxMsg::CANCEL);
    IxControl *const controls[] = {
        m_paginationLabel, m_paginationPopup, m_variantLabel, m_variantPopup, m_list, m_splitBar, m_tree, m_rider, m_ok,
        m_cancel};
    for (IxControl *control : controls)
        if (!control) {
            IxErrorAlert(ZTErr::ALLOCERR);
            EndDialog();
            return;
        }
    m_paginationLabel->SetStyle(1);
    m_variantLabel->SetStyle(1);
    m_list->SetDisplayParams(kCountSingular, kCountPlural);
    m_splitBar->SetRange(200, 566);
    m_ok->SetTag(10);
    m_cancel->SetTag(10);
    // A control left without its widget would not hear the user: the dialog does not open so.
    if (AttachEachControl(controls) != 0)
        EndDialog();
}

void DlgSelectDoc::SetOkButtonText(const ZTWString &text) {
    if (m_ok)
        m_ok->SetText(text);
}

// Creates the tree and list models and hooks them to the controls, so CreateControls must have
// run; without a tree, a list or an app nothing happens. Errors are gathered in rc and reported at
// the very end, after everything that could be built is in place.
void DlgSelectDoc::InitControls() {
    if (!m_tree || !m_list || !m_app)
        return;
    DataModelFactory *factory = m_app->GetDataModelFactory();
    // Without a factory the customer cannot be asked, and the general tree is used.
    const bool dunka = factory && CentralConfig(factory).IsCustomer(dlg_select_doc::kDunkaEdition);
    SetOkButtonText(GetTextById(kOkText));
    // The threads are read anew for the tree the chooser builds.
    if (factory)
        ThreadingTreeMgr(factory).UnloadAll();
    // A failed allocation travels down the chain below: no table means no loader, no loader means
    // no model, and the null model is what sets rc to ALLOCERR.
    m_nodes = new (std::nothrow) ZTObjHashTable(kNodeBuckets);
    ZTObjTreeCtrl *shown = nullptr;
    int32_t rc = 0;
    if (dunka) {
        // The edition's own tree of project types, groups, weeks and projects.
        m_dunkaLoader = m_nodes ? new (std::nothrow) DunkaOpenDocTreeLoader(m_app, m_nodes) : nullptr;
        m_dunkaControl = m_dunkaLoader ? new (std::nothrow) DunkaOpenDocTreeCtrlData(m_nodes, m_dunkaLoader) : nullptr;
        rc = m_dunkaControl ? 0 : ZTErr::ALLOCERR;
        using D = DunkaOpenDocTreeLoader;
        const int32_t icons[][2] = {
            {D::kProjectType, 20025}, {D::kCalendarWeek, 20030}, {D::kWtrGroup, 20035}, {D::kProject, 20040}};
        // The check inside the loop stops after the first error and also keeps a null
        // m_dunkaControl from being used.
        for (const auto &icon : icons)
            if (rc == 0)
                rc = m_dunkaControl->AddNodeIcon(icon[0], icon[1]);
        if (rc == 0) {
            // Must be set before Rebuild further down, so that the loader knows the language by
            // the time the tree is built.
            m_dunkaLoader->SetLanguage(m_languageKey);
            // The documents module's answer for the user, which narrows the projects listed.
            if (ModDokuUIPtr interactive; interactive)
                m_dunkaLoader->SetRestricted(interactive->GetDunkaValue());
        }
        shown = m_dunkaControl;
    } else {
        m_treeLoader = m_nodes ? new (std::nothrow) OpenDocTreeLoader(m_app, m_nodes) : nullptr;
        m_treeControl = m_treeLoader ? new (std::nothrow) OpenDocTreeCtrlData(m_app, m_nodes, m_treeLoader) : nullptr;
        rc = m_treeControl ? m_treeControl->AddNodeIcons() : ZTErr::ALLOCERR;
        if (rc == 0)
            m_treeLoader->SetLanguage(m_languageKey);
        shown = m_treeControl;
    }
    if (rc == 0) {
        m_listData = new (std::nothrow) OpenDocListBoxData(m_app, m_languageKey);
        // The columns the documents palette shows.
        if (ModDokuUIPtr interactive; m_listData && interactive)
            m_listData->SetColumnOptions(interactive->GetDocumentListFlags());
        rc = m_listData ? m_listData->DefineColumns() : ZTErr::ALLOCERR;
        // Several documents at once, as in the documents palette.
        if (rc == 0)
            m_listData->m_cellClickOption = 1;
    }
    // Models are attached even when a step failed, but the tree is rebuilt only if every step
    // before succeeded.
    if (shown)
        m_tree->SetController(shown);
    if (m_listData)
        m_list->SetListData(m_listData);
    if (shown && rc == 0)
        ZTDiscard(shown->Rebuild(0, 0), "the tree shows what was read");
    StretchOverEmptyRider();
    // Both popups are filled for m_katKey, so the tree is read first. ReadVariantSelection has to
    // follow FillVariantPopup, because only it turns the chosen index into keys.
    ReadTreeSelection();
    FillVariantPopup();
    ReadVariantSelection();
    FillPaginationPopup();
    UpdateControls();
    if (rc != 0)
        IxErrorAlert(rc);
}

// Does nothing once the rider has a tab. Otherwise it extends list and tree down to the rider's
// bottom edge and remembers their heights: a list from 60 to 400 over a rider ending at 495 saves
// 340 and becomes 435 high.
void DlgSelectDoc::StretchOverEmptyRider() {
    if (!m_rider || !m_list || !m_tree || m_rider->GetTabCount() > 0)
        return;
    m_rider->Show(0);
    int32_t left = 0, top = 0, right = 0, bottom = 0, riderBottom = 0;
    // The rider's bottom needs its own variable, since the loop overwrites the other four with
    // each control's frame.
    m_rider->GetFrame(left, top, right, riderBottom);
    for (auto [control, saved] : {std::pair<IxControl *, int32_t *>{m_list, &m_savedListHeight},
                                  std::pair<IxControl *, int32_t *>{m_tree, &m_savedTreeHeight}}) {
        control->GetFrame(left, top, right, bottom);
        *saved = bottom - top;
        control->SetFrame(left, top, right, riderBottom);
    }
}

// Undoes StretchOverEmptyRider before the dialog closes: with a saved height of 340, a list whose
// top is at 60 ends at 400 again. A saved height of 0 means the control was not stretched, and
// resetting it to 0 makes a repeated call change nothing.
void DlgSelectDoc::RestoreHeights() {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    for (auto [control, saved] : {std::pair<IxControl *, int32_t *>{m_list, &m_savedListHeight},
                                  std::pair<IxControl *, int32_t *>{m_tree, &m_savedTreeHeight}}) {
        if (!control || *saved == 0)
            continue;
        control->GetFrame(left, top, right, bottom);
        control->SetFrame(left, top, right, top + *saved);
        *saved = 0;
    }
    // Without tabs is the one case in which StretchOverEmptyRider hid the rider, so only then is
    // it shown again.
    if (m_rider && m_rider->GetTabCount() == 0)
        m_rider->Show(1);
}

void DlgSelectDoc::GetSizeLimits() {
    m_minWidth = dlg_select_doc::kMinWidth;
    m_minHeight = dlg_select_doc::kMinHeight;
    m_maxWidth = dlg_select_doc::kMaxWidth;
    m_maxHeight = dlg_select_doc::kMaxHeight;
}

// Places everything anew for the given size, computing from the frames read before anything moves.
// If the space right of the list's left edge is too small, the list keeps its least width and the
// tree shrinks; otherwise tree and split bar keep their horizontal place and the list takes the
// difference.
void DlgSelectDoc::OnResize(int32_t width, int32_t height) {
    using dlg_select_doc::Frame;
    using dlg_select_doc::FrameOf;
    using dlg_select_doc::MoveLeftTo;
    if (!m_list || !m_tree || !m_splitBar || !m_paginationLabel || !m_paginationPopup || !m_variantLabel ||
        !m_variantPopup)
        return;
    // The labels and popups are hidden while they move and shown again at the end. A return added
    // in between would leave them invisible.
    IxControl *const heads[] = {m_paginationLabel, m_paginationPopup, m_variantLabel, m_variantPopup};
    for (IxControl *head : heads)
        head->Show(0);
    const Frame label1 = FrameOf(*m_paginationLabel), popup1 = FrameOf(*m_paginationPopup),
                label2 = FrameOf(*m_variantLabel), popup2 = FrameOf(*m_variantPopup);
    const Frame list = FrameOf(*m_list), split = FrameOf(*m_splitBar), tree = FrameOf(*m_tree);
    const Frame rider = m_rider ? FrameOf(*m_rider) : Frame{};
    // Tree, split bar and list leave room for the rider's tabs, or only for the buttons.
    const int32_t bottom =
        height - (!m_rider || m_rider->GetTabCount() > 0 ? dlg_select_doc::kTabsMargin + rider.Height()
                                                         : dlg_select_doc::kButtonsMargin);
    const int32_t heads1 = label1.Width() + popup1.Width(), heads2 = label2.Width() + popup2.Width();
    // With a width of 821 and the list at 270, only 551 remain, less than 566. The list then moves
    // to 821 - 566 = 255 and ends at 806, which keeps 15 free on the right, and the split bar ends
    // at 255.
    if (width - list.left < dlg_select_doc::kListWidthMin) {
        const int32_t x0 = width - dlg_select_doc::kListWidthMin;
        // Half of what labels, popups and 45 of fixed spacing leave free. If each label and popup
        // pair is 200 wide, the gap is (566 - 45 - 400) / 2 = 60, and the variant label starts 270
        // right of x0.
        const int32_t gap = (dlg_select_doc::kListWidthMin - 45 - heads1 - heads2) / 2;
        MoveLeftTo(*m_paginationLabel, x0);
        MoveLeftTo(*m_paginationPopup, x0 + label1.Width() + 10);
        MoveLeftTo(*m_variantLabel, x0 + heads1 + gap + 10);
        MoveLeftTo(*m_variantPopup, x0 + heads1 + label2.Width() + gap + 20);
        m_list->SetFrame(x0, list.top, x0 + dlg_select_doc::kListWidthMin - 15, bottom);
        m_splitBar->SetFrame(x0 - split.Width(), split.top, x0, bottom);
        // 581 is the list's 566 plus a left margin of 15. With the tree starting at 15, its right
        // edge falls exactly on the split bar's left edge.
        m_tree->SetFrame(tree.left, tree.top, tree.left + width - split.Width() - 581, bottom);
    } else {
        // The pagination label and popup stay put here because the list's left edge does not move.
        // For a width of 1000, the first label at 300 and pairs of 200 each, the gap is 255 / 2 =
        // 127, which puts the variant label at 637.
        const int32_t gap = (width - label1.left - heads1 - heads2 - 45) / 2;
        m_list->SetFrame(list.left, list.top, width - 15, bottom);
        m_splitBar->SetFrame(split.left, split.top, split.right, bottom);
        m_tree->SetFrame(tree.left, tree.top, tree.right, bottom);
        MoveLeftTo(*m_variantLabel, label1.left + heads1 + gap + 10);
        MoveLeftTo(*m_variantPopup, label1.left + heads1 + label2.Width() + gap + 20);
    }
    if (m_rider)
        m_rider->SetFrame(15, height - rider.Height() - 45, width - rider.left, height - 45);
    for (IxControl *head : heads)
        head->Show(1);
}

// Fits the neighbours to a split bar at x: with x at 300 and a bar 5 wide, the tree ends at 300
// and the list starts at 305, along with the labels and popups above it. The bar itself is not
// moved, so the caller places it. Vertical positions stay as they are.
void DlgSelectDoc::LayoutSplit(int32_t x, int32_t y, int32_t splitWidth, int32_t splitHeight) {
    using dlg_select_doc::Frame;
    using dlg_select_doc::FrameOf;
    using dlg_select_doc::MoveLeftTo;
    (void)y;
    (void)splitHeight;
    if (!m_list || !m_tree || !m_paginationLabel || !m_paginationPopup || !m_variantLabel || !m_variantPopup)
        return;
    int32_t width = 0, height = 0;
    GetSize(width, height);
    const Frame label1 = FrameOf(*m_paginationLabel), popup1 = FrameOf(*m_paginationPopup),
                label2 = FrameOf(*m_variantLabel), popup2 = FrameOf(*m_variantPopup);
    const Frame list = FrameOf(*m_list), tree = FrameOf(*m_tree);
    const int32_t heads1 = label1.Width() + popup1.Width();
    // The same division of free space as in the wide case of OnResize, measured from the list's
    // new left edge.
    const int32_t gap = (width - x - splitWidth - heads1 - label2.Width() - popup2.Width() - 45) / 2;
    const int32_t left = x + splitWidth;
    MoveLeftTo(*m_paginationLabel, left);
    MoveLeftTo(*m_paginationPopup, left + label1.Width() + 10);
    MoveLeftTo(*m_variantLabel, left + heads1 + gap + 10);
    MoveLeftTo(*m_variantPopup, left + heads1 + label2.Width() + gap + 20);
    m_tree->SetFrame(tree.left, tree.top, x, tree.bottom);
    m_list->SetFrame(left, list.top, list.right, list.bottom);
}

// The split bar is served before the event code is checked, so any event from it renews the
// layout. The other controls react only to a changed selection, and only once the list model
// exists. Within each branch, keys are read before the step that filters or fills by them.
void DlgSelectDoc::OnControlEvent(int32_t widgetId, int32_t event) {
    if (widgetId == view_select_doc::kSplitBarId && m_splitBar) {
        const dlg_select_doc::Frame split = dlg_select_doc::FrameOf(*m_splitBar);
        LayoutSplit(split.left, split.top, split.Width(), split.Height());
        return;
    }
    if (!m_listData || event != kSelectionChangedEvent)
        return;
    if (widgetId == view_select_doc::kTreeId) {
        // A new project changes everything after it, so the whole chain runs. The variant popup is
        // filled twice: the first pass yields the top variant ReloadList filters by, the second
        // follows ReadListSelection because the entries also depend on the selected documents.
        ReadTreeSelection();
        FillPaginationPopup();
        m_listData->SelectDocuments(ZTObjArr());
        FillVariantPopup();
        ReadVariantSelection();
        ReloadList(0);
        ReadListSelection();
        FillVariantPopup();
        ReadVariantSelection();
    } else if (widgetId == view_select_doc::kListId) {
        // Selecting rows does not change what the list shows, so there is no reload; only the
        // variants depend on the selected documents.
        ReadListSelection();
        FillVariantPopup();
        ReadVariantSelection();
    } else if (widgetId == view_select_doc::kVariantPopupId) {
        // The popup is not refilled here, so the entry just picked stays. Its keys have to be read
        // before the reload, which filters by m_topVariantKey.
        m_variantIndex = m_variantPopup->GetSelectedIndex();
        ReadVariantSelection();
        ReloadList(1);
        ReadListSelection();
    } else if (widgetId == view_select_doc::kPaginationPopupId) {
        // An index outside the entries, such as -1 for no choice, gives key 0. The list is
        // reloaded because the pagination is one of its filters.
        const int32_t index = m_paginationPopup->GetSelectedIndex();
        m_selectedPaginationKey =
            index >= 0 && index < m_paginationEntries.GetCount() ? m_paginationEntries.GetKeyAt(index) : 0;
        ReloadList(0);
        ReadListSelection();
        FillVariantPopup();
        ReadVariantSelection();
    }
    UpdateControls();
}

// An empty popup is disabled, and the OK button follows the number of selected documents. Call it
// after the entries and the selection have been brought up to date.
void DlgSelectDoc::UpdateControls() {
    if (m_variantPopup)
        m_variantPopup->Enable(m_variantEntries.GetCount() > 0 ? 1 : 0);
    if (m_paginationPopup)
        m_paginationPopup->Enable(m_paginationEntries.GetCount() > 0 ? 1 : 0);
    UpdateOkButton(kCommandOk);
}

void DlgSelectDoc::UpdateOkButton(int32_t command) {
    EnableControl(GetOkButtonId(), IsActionAllowed(command) ? 1 : 0);
}

// Copies the tree's selection into the member keys that the popups and the list work with. For the
// edition's tree, section, hierarchy and thread stay 0.
void DlgSelectDoc::ReadTreeSelection() {
    if (!m_treeControl && !m_dunkaControl)
        return;
    int32_t kty = 0, kat = 0, section = 0, hierarchy = 0, thread = 0, campaign = 0;
    // The edition's tree knows only project types and projects.
    if (m_dunkaControl)
        m_dunkaControl->GetSelectionContext(&kty, &kat);
    else
        m_treeControl->GetSelectionContext(&kty, &kat, &section, &hierarchy, &thread, &campaign);
    m_ktyKey = kty;
    m_strKey = section;
    m_hirKey = hierarchy;
    m_thrKey = thread;
    // With the project unchanged, m_katKavKey and m_katPavKey still belong to it and the database
    // read is spared. The other keys may have changed and are therefore stored above.
    if (kat == m_katKey)
        return;
    katData row;
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    // A failed load is not reported: the project still becomes the current one, with its default
    // keys taken from the unread row.
    if (kat != 0 && factory)
        ZTDiscard(ClientKatMgr(factory).LoadByKey(katKeyObj(kat), row, 0), "the cleared row stands");
    m_katKey = kat;
    m_katKavKey = kat != 0 ? row.katkavkeyi : 0;
    m_katPavKey = kat != 0 ? row.katpavkeyi : 0;
}

// Offers the key selected so far and the project's own pagination as candidates. The selected key
// is then taken from the entry chosen, and becomes 0 if none was, so it cannot name an entry the
// popup lacks.
void DlgSelectDoc::FillPaginationPopup() {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    ZTDiscard(paldocumentvariants::FillPaginationEntries(factory, m_katKey, m_paginationEntries),
              "the popup shows what was read");
    const int32_t index = paldocumentvariants::ChooseEntry(m_paginationEntries, {m_selectedPaginationKey, m_katPavKey});
    if (m_paginationPopup) {
        m_paginationPopup->SetItems(m_paginationEntries, index);
        m_paginationPopup->Enable(m_paginationEntries.GetCount() > 0 ? 1 : 0);
    }
    m_selectedPaginationKey = index >= 0 ? m_paginationEntries.GetKeyAt(index) : 0;
}

int32_t DlgSelectDoc::FillVariantList(int32_t catalogKey, const ZTObjArr &documents, LBArray2 &entries) {
    return paldocumentvariants::FillVariantList(m_app ? m_app->GetDataModelFactory() : nullptr, catalogKey,
                                                m_languageKey, documents, entries);
}

// Refills the entries and chooses an index, but leaves the variant keys as they were.
// ReadVariantSelection must follow, otherwise the list would be filtered by the variant of the
// former entry.
void DlgSelectDoc::FillVariantPopup() {
    const int32_t remembered = m_selectedVariantKey;
    m_variantEntries.Clear();
    ZTObjArr documents;
    // Selected documents are kept as bare numbers, so each is paired with the top variant again to
    // form a full key.
    for (int32_t i = 0; i < m_selectedDocuments.GetCount(); ++i)
        if (documents.Add(dokKeyObj(m_selectedDocuments.GetAt(i), m_topVariantKey)) != 0)
            break;
    // The popup shows what could be read.
    const int32_t first = m_selectedDocuments.GetCount() > 0 ? m_topVariantKey : 0;
    if (m_katKey != 0)
        ZTDiscard(FillVariantList(m_katKey, documents, m_variantEntries), "the popup shows what was read");
    // Candidates are the variant selected so far, the top variant if documents are selected, and
    // the project's main variant. Without a project the entries are empty.
    m_variantIndex = paldocumentvariants::ChooseEntry(m_variantEntries, {remembered, first, m_katKavKey});
    if (m_variantPopup)
        m_variantPopup->SetItems(m_variantEntries, m_variantIndex);
}

// All filters come from members, so the tree, variant and pagination keys must be current before
// the call.
void DlgSelectDoc::ReloadList(int32_t force) {
    if (m_listData)
        ZTDiscard(m_listData->Load(m_ktyKey, m_katKey, m_strKey, m_topVariantKey, m_selectedPaginationKey, m_hirKey,
                                   m_thrKey, force),
                  "database errors leave the list empty");
}

void DlgSelectDoc::ReadListSelection() {
    // Cleared before the list model is checked, so that without a model no stale documents remain
    // selected.
    m_selectedDocuments.FreeBlock();
    ZTObjArr selected;
    if (!m_listData)
        return;
    ZTDiscard(m_listData->GetSelectedDocuments(selected), "none selected");
    // Only the document number is kept; the variant part of the key is dropped and later supplied
    // from m_topVariantKey.
    for (int32_t i = 0; i < selected.GetCount(); ++i)
        ZTDiscard(m_selectedDocuments.Add(static_cast<const dokKeyObj *>(selected.GetAt(i))->dokkeyi),
                  "a key not kept leaves the selection shorter");
}

// Looks up one file for each pair of document and top variant: two documents and two top variants
// make four lookups and at most four files. After an error the files found so far remain in the
// array, so the result counts only if 0 is returned.
int32_t DlgSelectDoc::CollectDocumentFiles(const ZTObjArr &documents, ZTKeyArr &files) {
    DataModelFactory *factory = m_app ? m_app->GetDataModelFactory() : nullptr;
    if (!factory)
        return ZTErr::SQL_NOSRV;
    for (int32_t i = 0; i < documents.GetCount(); ++i) {
        const auto *document = static_cast<const dokKeyObj *>(documents.GetAt(i));
        // The document in every top variant the popup stands for.
        for (int32_t v = 0; v < m_topVariantKeys.GetCount(); ++v) {
            dvfData file;
            const int32_t rc =
                ClientDvfMgr(factory).LoadByDocument(dokKeyObj(document->dokkeyi, m_topVariantKeys.GetAt(v)), file);
            // A document without a file in this variant is normal and is skipped, whether the
            // lookup says so by its code or by an empty key.
            if (rc == VESKNGERR_DVF_NOT_IN_DB || (rc == 0 && file.dvfkeyi == 0))
                continue;
            if (rc != 0)
                return rc;
            if (const int32_t added = files.AddUnique(file.dvfkeyi); added < 0)
                return ZTErr::ALLOCERR;
        }
    }
    return 0;
}

// Writes the files to drag and returns 1, or returns 0 if there is nothing to drag. A drag from
// the tree takes the documents the list model reports as a whole, one from the list only the
// selected ones. Errors are shown here, and the caller sees just 0.
int32_t DlgSelectDoc::GetDragData(int32_t source, IxStorageWriter &data) {
    if ((source != view_select_doc::kTreeId && source != view_select_doc::kListId) || !m_listData)
        return 0;
    // The export takes its documents while no database document is in front.
    if (m_mode == kModeExport) {
        IxUIDRef front;
        dvfKeyObj file;
        if (IxDocUtils::GetFrontDocument(front) && !front.IsNull() && ReadDvfKeyFromDokSlug(front, file) == 1 &&
            file.dvfkeyi != 0)
            return 0;
    }
    ZTObjArr documents;
    int32_t rc = 0;
    if (source == view_select_doc::kTreeId)
        rc = m_listData->GetDocumentKeys(documents);
    else
        ZTDiscard(m_listData->GetSelectedDocuments(documents), "nothing selected drags nothing");
    ZTKeyArr files, variants, paginations;
    if (rc == 0)
        rc = CollectDocumentFiles(documents, files);
    // The three arrays run in parallel: entry i of variants and paginations belongs to file i.
    // Three files therefore get the same variant key and the same pagination key three times.
    for (int32_t i = 0; rc == 0 && i < files.GetCount(); ++i) {
        rc = variants.Add(m_selectedVariantKey);
        if (rc == 0)
            rc = paginations.Add(m_selectedPaginationKey);
    }
    if (rc == 0 && files.GetCount() > 0) {
        DlgSelectDocumentMessage message(kDragToSelection, files, variants, paginations);
        rc = data.Write(message);
    }
    if (rc != 0) {
        IxErrorAlert(rc);
        return 0;
    }
    return files.GetCount() > 0 ? 1 : 0;
}

// The wrapper lets LoadState work on a general ZTConfig; SaveSettings uses the same one, so both
// sides see the same layout of the settings.
void DlgSelectDoc::LoadSettings(ZTWConfig &config) {
    ListLayoutConfig state(config);
    LoadState(state);
}

void DlgSelectDoc::SaveSettings(ZTWConfig &config) {
    ListLayoutConfig state(config);
    SaveState(state);
}

// Restores the state from the top down: tree, pagination, variant, list, split bar. Each step
// needs the keys of the one before, so the order must stay. Missing values read as 0, which leaves
// the choice to the project's defaults.
void DlgSelectDoc::LoadState(ZTConfig &config) {
    if (m_treeControl || m_dunkaControl) {
        if (m_dunkaControl)
            m_dunkaControl->LoadState(config);
        else
            m_treeControl->LoadState(config);
        ReadTreeSelection();
        int32_t pagination = 0;
        ZTDiscard(config.GetLong("paginavariantkey", pagination, 0), "absent: the project's own");
        // Set before the popup is filled, because FillPaginationPopup offers this key as its first
        // candidate.
        m_selectedPaginationKey = pagination;
        FillPaginationPopup();
    }
    if (!m_listData)
        return;
    int32_t variant = 0;
    ZTDiscard(config.GetLong("catalogvariantkey", variant, 0), "absent: the project's main variant");
    // Holds the stored top variant for now, so that the list is loaded for it. The variant that
    // was really selected is applied further down, once the selected documents are known and the
    // popup can be filled for them.
    m_selectedVariantKey = variant;
    FillVariantPopup();
    ReadVariantSelection();
    ReloadList(0);
    ZTDiscard(m_listData->LoadLayout(config), "a missing layout keeps the defined one");
    ReadListSelection();
    int32_t content = 0;
    ZTDiscard(config.GetLong("contentcatalogvariantkey", content, 0), "absent: the variant above");
    if (content != 0)
        m_selectedVariantKey = content;
    FillVariantPopup();
    ReadVariantSelection();
    UpdateControls();
    int32_t splitX = 0;
    ZTDiscard(config.GetLong(dlg_select_doc::kSplitX, splitX, 0), "absent: the designed split");
    // A stored 0 counts as absent. SetFrame moves only the bar, so LayoutSplit has to bring tree,
    // list and popups after it.
    if (splitX != 0 && m_splitBar) {
        const dlg_select_doc::Frame split = dlg_select_doc::FrameOf(*m_splitBar);
        m_splitBar->SetFrame(splitX, split.top, splitX + split.Width(), split.bottom);
        LayoutSplit(splitX, split.top, split.Width(), split.Height());
    }
}

// The counterpart of LoadState, and PresetSettings writes the same three variant and pagination
// keys, so a name changed here must change there too. The top variant goes under
// catalogvariantkey, the selected one under contentcatalogvariantkey.
void DlgSelectDoc::SaveState(ZTConfig &config) {
    if (m_dunkaControl)
        m_dunkaControl->SaveState(config);
    else if (m_treeControl)
        m_treeControl->SaveState(config);
    ZTDiscard(config.SetLong("paginavariantkey", m_selectedPaginationKey), "an unstored key opens at the default");
    ZTDiscard(config.SetLong("catalogvariantkey", m_topVariantKey), "an unstored key opens at the default");
    ZTDiscard(config.SetLong("contentcatalogvariantkey", m_selectedVariantKey), "an unstored key opens at the default");
    if (m_listData)
        ZTDiscard(m_listData->SaveLayout(config), "a layout not kept is defined anew");
    if (m_splitBar)
        ZTDiscard(config.SetLong(dlg_select_doc::kSplitX, dlg_select_doc::FrameOf(*m_splitBar).left),
                  "an unstored split opens at the designed place");
}

// Right and bottom edges count as outside: for a list from 300 to 600, x = 599 is inside and x =
// 600 is not.
bool DlgSelectDoc::IsOverList(const ZTRealPoint &point) const {
    if (!m_list)
        return false;
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    m_list->GetFrame(left, top, right, bottom);
    return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
}

// Only documents coming back from a selection are accepted; what GetDragData writes carries
// kDragToSelection instead.
int32_t DlgSelectDoc::CanAcceptDrag(const ZTRealPoint &target, IxStorageReader &data) {
    return data.GetType() == kDragFromSelection && IsOverList(target) ? 1 : 0;
}

// The cursor is set only when the drag is accepted; otherwise the caller's value stays.
int32_t DlgSelectDoc::DragOver(const ZTRealPoint &point, IxStorageReader &data, int32_t &cursor) {
    if (data.GetType() != kDragFromSelection || !IsOverList(point))
        return 0;
    cursor = 3;
    return 1;
}

void DlgSelectDoc::Drop(const ZTRealPoint &point, IxStorageReader &data) {
    if (data.GetType() != kDragFromSelection || !IsOverList(point))
        return;
    // Only a drop on one of the list's rows takes the documents back.
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    // The point is relative to the dialog, the row lookup to the list. With the list at 300, 80, a
    // drop at 350, 120 is looked up at 50, 40. A negative row means empty space below or beside
    // the rows.
    m_list->GetFrame(left, top, right, bottom);
    if (m_list->GetRowAtPoint(point.x - left, point.y - top, 0) < 0)
        return;
    DlgSelectDocumentMessage message(kDragFromSelection);
    int32_t rc = data.Read(message);
    if (rc == 0)
        rc = OnDropDocuments(kDragFromSelection, message);
    if (rc != 0)
        IxErrorAlert(rc);
}

// Collects the records before anything closes. On an error the dialog stays open with no results,
// and kDocumentLocked does so without an alert. m_confirmed is set only when the list is complete.
void DlgSelectDoc::OnOk() {
    DeleteResults();
    const int32_t rc = CollectResults(kCommandOk);
    if (rc != 0) {
        // A partial list never leaves the dialog.
        DeleteResults();
        if (rc != kDocumentLocked)
            IxErrorAlert(rc);
        return;
    }
    m_confirmed = 1;
    RestoreHeights();
    EndDialog();
}

// The results are not touched here; m_confirmed tells how the dialog ended.
void DlgSelectDoc::OnCancel() {
    m_confirmed = 0;
    RestoreHeights();
    EndDialog();
}

// Stores the keys only: no project row is read, no popup filled and no list reloaded.
void DlgSelectDoc::SetTreeSelection(int32_t ktyKey, int32_t katKey, int32_t strKey, int32_t hirKey, int32_t thrKey) {
    m_ktyKey = ktyKey;
    m_katKey = katKey;
    m_strKey = strKey;
    m_hirKey = hirKey;
    m_thrKey = thrKey;
}

// The keys are derived at once, so entries, index and variant keys match when this returns.
void DlgSelectDoc::SetVariantEntries(const LBArray2 &entries, int32_t selected) {
    m_variantEntries.CopyFrom(entries);
    m_variantIndex = selected;
    ReadVariantSelection();
}

// A selected index outside the entries gives key 0, the same rule as for a choice in the popup.
void DlgSelectDoc::SetPaginationEntries(const LBArray2 &entries, int32_t selected) {
    m_paginationEntries.CopyFrom(entries);
    m_selectedPaginationKey =
        selected >= 0 && selected < m_paginationEntries.GetCount() ? m_paginationEntries.GetKeyAt(selected) : 0;
}

// Replaces the documents that the OK check and the records work on, without touching the list; the
// next ReadListSelection overwrites them.
void DlgSelectDoc::SetSelectedDocuments(const ZTKeyArr &documents) {
    m_selectedDocuments.CopyFrom(documents);
}

// Turns the chosen entry into keys. The single keys serve the list's filter, the records and the
// settings, while the array of top variants serves the file lookups, where one entry may stand for
// several.
void DlgSelectDoc::ReadVariantSelection() {
    paldocumentvariants::VariantSelection selection;
    ZTDiscard(paldocumentvariants::ReadVariantSelection(m_variantEntries, m_variantIndex, selection),
              "a key not kept leaves the list shorter");
    m_topVariantKey = selection.topKey;
    m_selectedVariantKey = selection.selectedKey;
    ZTDiscard(m_topVariantKeys.AssignKeys(selection.topKeys), "a key not kept leaves the list shorter");
    ZTDiscard(m_selectedVariantKeys.AssignKeys(selection.selectedKeys), "a key not kept leaves the list shorter");
}

// Writes the settings LoadState later reads, so that the dialog opens on the given document. It
// uses no dialog object, only the running plug-in. Without settings, document, variant or app it
// returns 0 and writes nothing.
int32_t DlgSelectDoc::PresetSettings(ZTConfig *config, const DocParam &param) {
    auto *app = dynamic_cast<IModuleApp *>(IxPlugin::Get());
    if (!config || param._nDokKey == 0 || param._nKavKey == 0 || !app)
        return 0;
    DataModelFactory *factory = app->GetDataModelFactory();
    if (!factory)
        return ZTErr::SQL_NOSRV;
    int32_t project = 0, projectType = 0;
    if (const int32_t rc = paldocumentvariants::ReadDocumentCatalogue(*factory, param, project, projectType))
        return rc;
    config->m_section = ZTString("DlgSelectDoc");
    using K = OpenDocTreeLoader;
    // The path lists the tree's nodes from the root down. For project type 3, project 120 and
    // section 7 without a client key, it holds four entries: 3, the all-projects node of 3, 120,
    // and 7. After the first failed Add the remaining steps are skipped.
    ZTObjArr path;
    int32_t rc = path.Add(ktyKeyObj(projectType));
    if (rc == 0 && param._nCltKey != 0)
        rc = path.Add(cltKeyObj(param._nCltKey));
    if (rc == 0)
        rc = path.Add(LongKeyObj(projectType, K::kAllProjects));
    if (rc == 0)
        rc = path.Add(katKeyObj(project));
    if (rc == 0 && param._nStrKey != 0)
        rc = path.Add(strKeyObj(param._nStrKey));
    // Temporary models without a control; they serve only to store the path and the selection in
    // the form the real ones read. They are declared in this order so that the tree, which holds
    // pointers to the loader and the table, is destroyed first.
    ZTObjHashTable nodes;
    OpenDocTreeLoader loader(app, &nodes);
    OpenDocTreeCtrlData tree(app, &nodes, &loader);
    if (rc == 0)
        rc = tree.SavePath(config, path);
    ZTObjArr selection;
    if (rc == 0)
        rc = selection.Add(dokKeyObj(param._nDokKey, param._nKavKey));
    OpenDocListBoxData list(app, 0);
    if (rc == 0)
        rc = list.SaveSelection(config, selection);
    if (rc != 0)
        return rc;
    ZTDiscard(config->SetLong("catalogvariantkey", param._nKavKey), "an unstored key opens at the default");
    // Left out when 0, since LoadState then stays with the variant from catalogvariantkey.
    if (param._nContentKavKey != 0)
        ZTDiscard(config->SetLong("contentcatalogvariantkey", param._nContentKavKey),
                  "an unstored key opens at the default");
    if (param._nPavKey != 0)
        ZTDiscard(config->SetLong("paginavariantkey", param._nPavKey), "an unstored key opens at the default");
    return 0;
}

// Fills three parallel arrays with every file of the selected documents in each top variant. Two
// documents in two variants, one of them missing in the second, with three files each give nine
// entries. Without a factory it returns 0 and adds nothing. After an error the arrays may differ
// in length, so they are usable only if 0 is returned.
int32_t DlgSelectDoc::CollectSelectedFiles(ZTKeyArr &files, ZTKeyArr &variants, ZTKeyArr &paginations) {
    DataModelFactory *factory = App() ? App()->GetDataModelFactory() : nullptr;
    if (!factory)
        return 0;
    const ZTKeyArr &topVariants = GetTopVariantKeys();
    // The base chooser's record of each document selected in its list.
    const int32_t count = DlgSelectDoc::GetSelectedCount();
    // The qualified calls run this class's own versions even where a subclass overrides them.
    for (int32_t i = 0; i < count; ++i) {
        DocParam chosen;
        if (const int32_t rc = DlgSelectDoc::FillDocParam(i, chosen, kCommandOk); rc != 0)
            return rc;
        for (int32_t j = 0; j < topVariants.GetCount(); ++j) {
            dokData row;
            int32_t rc = ClientDokMgr(factory).LoadByKey(dokKeyObj(chosen._nDokKey, topVariants.GetAt(j)), row, 0);
            // A document not seen in this project variant has no files there.
            if (rc == VESKNGERR_DOK_NOT_IN_DB)
                continue;
            if (rc != 0)
                return rc;
            ZTObjArr rows;
            if (rc = ClientDvfMgr(factory).LoadByDocVariant(dvaKeyObj(row.dokdvakeyi), 1, rows); rc != 0)
                return rc;
            for (int32_t k = 0; k < rows.GetCount(); ++k) {
                // Each file gets the selected variant, not the top variant it was found under.
                rc = files.Add(static_cast<const dvfData *>(rows.GetAt(k))->dvfkeyi);
                if (rc == 0)
                    rc = variants.Add(GetSelectedVariantKey());
                if (rc == 0)
                    rc = paginations.Add(GetSelectedPaginationKey());
                if (rc != 0)
                    return rc;
            }
        }
    }
    return 0;
}
