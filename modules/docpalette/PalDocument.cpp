/*
 * Runs the documents palette: a project tree, a document list with a thumbnail view, two popups
 * and a list of layout variants, with buttons that act on the selection. Selections flow
 * downwards: the tree gives project keys, the popups give pagination and project variant, these
 * load the documents, and the chosen document loads its layout variants. The result of each step
 * is kept in key members, which the rules, the settings and the actions read instead of the
 * controls. Controls must be created before their data is connected, and m_ready guards whatever
 * needs them. Actions go through the services object and then reread the lists.
 */
#include "modules/docpalette/PalDocument.h"

#include "app/contracts/IModSection.h"
#include "app/contracts/IModSectionUI.h"
#include "app/core/ModSectionPtr.h"
#include "app/core/ModSectionUIPtr.h"
#include "app/contracts/IModuleApp.h"
#include "app/ui/AttachControls.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/list/MCListBas2.h"
#include "base/core/misc/ZTConfig.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTString.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/bnuData.h"
#include "datamodel/cltData.h"
#include "datamodel/dokData.h"
#include "datamodel/dvaData.h"
#include "datamodel/dvfData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/ktyData.h"
#include "datamodel/saiData.h"
#include "datamodel/strData.h"
#include "db/LongKeyObj.h"
#include "ix/core/IxAlert.h"
#include "ix/window/IxButton.h"
#include "ix/window/IxEdit.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxImageList.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxPalleteUtils.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxSplitBar.h"
#include "ix/window/IxStaticText.h"
#include "ix/window/IxTreeCtrl.h"
#include "managers/objects/CatalogDocument.h"
#include "managers/objects/Document.h"
#include "managers/sql/VeskNGErrors.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientDokMgr.h"
#include "managers/proxies/ClientDvfMgr.h"
#include "managers/proxies/ClientKatMgr.h"
#include "managers/proxies/ClientDveMgr.h"
#include "base/core/container/ZTKeyArr.h"
#include "managers/proxies/ClientKavMgr.h"
#include "managers/proxies/ClientRightsMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/proxies/DocumentRightsMgr.h"
#include "managers/proxies/ThreadingTreeMgr.h"
#include "datamodel/hirData.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/docpalette/DocPreviewImageListData.h"
#include "modules/docpalette/DunkaOpenDocTree.h"
#include "app/ui/ListLayoutConfig.h"
#include "modules/docpalette/OpenDocListBoxData.h"
#include "modules/docpalette/OpenDocTreeCtrlData.h"
#include "modules/docpalette/OpenDocTreeLoader.h"
#include "modules/docpalette/OpenDvaListBoxData.h"
#include "modules/docpalette/PalDocumentActions.h"
#include "modules/docpalette/PalDocumentServices.h"
#include "modules/docpalette/PalDocumentSettings.h"
#include "modules/docpalette/PalDocumentVariants.h"
#include "modules/docpalette/dialogs/DlgDocStatistic.h"
#include "modules/docpalette/dialogs/DlgNewDocVar.h"
#include "modules/docpalette/dialogs/DlgNewDocument.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <new>
#include <vector>

namespace pal_document {

// The first Document this host has loaded under the document key that passes the test; the
// list's code when the loaded documents cannot be listed.
template <class Test>
int32_t FindLoaded(DataModelFactory *factory, const dokKeyObj &document, Test test, const Document *&found) {
    // The list is asked for by document key alone, so it can hold files loaded under other project
    // variants. Those are filtered out by comparing the variant key before the test runs, and the
    // loop ends at the first hit.
    found = nullptr;
    DocumentMgr documents(factory);
    ZTObjArr files;
    if (const int32_t rc = documents.GetLoadedDocumentsOfDocument(document.dokkeyi, files))
        return rc;
    for (int32_t i = 0; i < files.GetCount() && !found; ++i) {
        const Document *loaded = documents.GetLoadedDocument(*static_cast<const dvfKeyObj *>(files.GetAt(i)));
        if (loaded && loaded->GetDokKey().dokkavkeyi == document.dokkavkeyi && test(*loaded))
            found = loaded;
    }
    return 0;
}

// The document row of a document loaded in this host, which may be ahead of the database's.
bool LoadedRow(DataModelFactory *factory, const dokKeyObj &document, dokData &row) {
    const Document *loaded = nullptr;
    const auto withCatalogue = [](const Document &d) { return d.GetCatalogDocument() != nullptr; };
    // A list that cannot be read counts as not loaded here, which sends the caller to the
    // database. IsLoaded takes the opposite view of the same error.
    if (FindLoaded(factory, document, withCatalogue, loaded) != 0 || !loaded)
        return false;
    row = loaded->GetCatalogDocument()->GetData();
    return true;
}

// Whether this host has a Document loaded under the document key. A list that cannot be read
// counts as loaded: the document is then not offered for deletion.
bool IsLoaded(DataModelFactory *factory, const dokKeyObj &document) {
    const Document *loaded = nullptr;
    return FindLoaded(
               factory, document, [](const Document &) { return true; }, loaded) != 0 ||
           loaded;
}

// The row fileOpen and isMainLayout read: the loaded one, else the database's; a document not in
// the database under the selected variant falls back to the one loaded under the top variant.
int32_t DocumentRowForRules(DataModelFactory *factory, const dokKeyObj &document, int32_t topVariant,
                            int32_t selectedVariant, dokData &row) {
    // The order matters: memory first, then the database, then the top variant in memory. For
    // document (12, 5) with top variant 3, a missing database row leads to a look at (12, 3). Any
    // other database error is returned as it is, without the fallback.
    if (LoadedRow(factory, document, row))
        return 0;
    const int32_t rc = ClientDokMgr(factory).LoadByKey(document, row, 0);
    if (rc == VESKNGERR_DOK_NOT_IN_DB && topVariant != 0 && topVariant != selectedVariant &&
        LoadedRow(factory, dokKeyObj(document.dokkeyi, topVariant), row))
        return 0;
    return rc;
}

// The position in this table is also the index into m_buttons. Code further down addresses 8
// (section document), 9 (out of date) and 10 (compress) by number, and the state array in
// UpdateControls follows the same order, so an entry must not be moved or inserted without
// changing those places.
struct ButtonEntry {
    int32_t id, textId, icon, action;
};
// In creation order, with their tooltips, icons and action numbers.
constexpr ButtonEntry kButtonEntrys[PalDocument::kButtonCount] = {
    {view_pal_document::kImagebutton, 0x6071B, 20955, 10226},
    {view_pal_document::kOpenDocument, 0x6071C, 20960, 10227},
    {view_pal_document::kDeleteDocument, 0x6071D, 20965, 10228},
    {view_pal_document::kNewLayoutVariant, 0x6071E, 20970, 10229},
    {view_pal_document::kDeleteLayoutVariant, 0x6071F, 20975, 10230},
    {view_pal_document::kRecoverLayoutVariant, 0x60720, 20980, 10231},
    {view_pal_document::kStatistics, 0x60721, 20985, 10232},
    {view_pal_document::kUpdateVariants, 0x60722, 20990, 10233},
    {view_pal_document::kSectionDocument, 0x60723, 20995, 10234},
    {view_pal_document::kOutOfDate, 0x60745, 21005, 10236},
    {view_pal_document::kCompress, 0x60796, 20210, 10237},
    {view_pal_document::kRefresh, 0x607C9, 23230, 10238},
    {view_pal_document::kToggleView, 0x60724, 21000, 10235},
};
constexpr int32_t kNodeBuckets = 8003;
constexpr int32_t kMinWidth = 700, kMinHeight = 500, kMaxWidth = 2500, kMaxHeight = 1000;
constexpr int32_t kListCountOne = 0x6029B, kListCountMany = 0x6029C;
constexpr int32_t kVariantCountOne = 0x60725, kVariantCountMany = 0x60726;
constexpr int32_t kPaginationText = 0x1120002, kVariantText = 0x1120003, kPageText = 0x1120004, kGoText = 0x1120005;
constexpr int32_t kActionNew = 1, kActionNewVariant = 2, kActionOpen = 4, kActionDelete = 6, kActionDeleteVariant = 7,
                  kActionRecover = 11, kActionSectionDocument = 18;
constexpr int32_t kSelectionChanged = 1, kListDoubleClick = 5, kImageDoubleClick = 2;

ZTWString Text(int32_t id) {
    return ZTWString(GetTextById(id).GetText());
}

// Digits only, as the rules checked; a number too long for a page is no page.
int32_t PageNumber(const ZTWString &text) {
    // The text "12" gives 1, then 1 * 10 + 2 = 12. The 64-bit value is checked after every digit,
    // so it is at most 2147483647 before the next step and cannot overflow. "2147483648" gives 0,
    // and so does an empty text; GoToPage ignores 0.
    int64_t value = 0;
    for (int32_t i = 0; i < text.GetLength(); ++i) {
        value = value * 10 + (text.GetAt(i) - u'0');
        if (value > INT32_MAX)
            return 0;
    }
    return int32_t(value);
}

} // namespace pal_document

using namespace pal_document;

PalDocument::PalDocument(IModuleApp &app, PalDocumentServices *services)
    : PalBasePalette(app, kWindowId, kResourceId, kParentWindowId, kTitleText, kConfigId), m_services(services) {}

// The controls are disconnected from their data before the data is deleted. The deletes then
// follow the dependencies: each tree controller before its loader, and both before the node table,
// which the two trees share. Objects that were not created are null, and deleting null does
// nothing.
PalDocument::~PalDocument() {
    if (m_tree)
        m_tree->SetController(nullptr);
    if (m_documentList)
        m_documentList->SetListData(nullptr);
    if (m_thumbnails)
        m_thumbnails->SetData(nullptr);
    if (m_layoutVariants)
        m_layoutVariants->SetListData(nullptr);
    delete m_treeControl;
    delete m_treeLoader;
    delete m_dunkaControl;
    delete m_dunkaLoader;
    delete m_nodes;
    delete m_listData;
    delete m_thumbnailData;
    delete m_dvaData;
}

PalDocument *MakePalDocument(IModuleApp &app, PalDocumentServices *services) {
    return new (std::nothrow) PalDocument(app, services);
}

// Works in three passes: create everything, check for null, then attach one by one. A failure at
// any point returns with m_ready still 0, which keeps the other methods away from a partly built
// palette.
void PalDocument::CreateControls() {
    int32_t i = 0;
    for (const ButtonEntry &entry : kButtonEntrys) {
        m_buttons[i] = new (std::nothrow) IxImageButton(this, entry.id, entry.textId, entry.action);
        // The index moves on inside the test, after the button just stored has been looked at.
        if (!m_buttons[i++]) {
            IxErrorAlert(ZTErr::ALLOCERR);
            return;
        }
    }
    m_tree = new (std::nothrow) IxTreeCtrl(this, kTree);
    m_verticalSplit = new (std::nothrow) IxSplitBar(this, view_pal_document::kSplitbar);
    m_documentList = new (std::nothrow) IxListBox(this, view_pal_document::kDocumentList);
    m_thumbnails = new (std::nothrow) IxImageList(this, view_pal_document::kThumbnails);
    m_paginationLabel = new (std::nothrow) IxStaticText(this, view_pal_document::kFolioVersion, kPaginationText);
    m_paginationPopup = new (std::nothrow) IxPopup(this, view_pal_document::kFolioVersionPopup);
    m_variantLabel = new (std::nothrow) IxStaticText(this, view_pal_document::kVariant, kVariantText);
    m_variantPopup = new (std::nothrow) IxPopup(this, view_pal_document::kVariantPopup);
    m_pageLabel = new (std::nothrow) IxStaticText(this, view_pal_document::kWorkingPage, kPageText);
    m_pageEdit = new (std::nothrow) IxEdit(this, view_pal_document::kWorkingPageEdit, 0);
    m_go = new (std::nothrow) IxButton(this, view_pal_document::kGo, kGoText);
    m_horizontalSplit = new (std::nothrow) IxSplitBar(this, view_pal_document::kHorizontalSplit);
    m_layoutVariants = new (std::nothrow) IxListBox(this, view_pal_document::kLayoutVariants);
    m_selectionLine = new (std::nothrow) IxStaticText(this, view_pal_document::kSelectionLine, 0);
    IxControl *const controls[] = {m_tree,
                                   m_verticalSplit,
                                   m_documentList,
                                   m_thumbnails,
                                   m_paginationLabel,
                                   m_paginationPopup,
                                   m_variantLabel,
                                   m_variantPopup,
                                   m_pageLabel,
                                   m_pageEdit,
                                   m_go,
                                   m_horizontalSplit,
                                   m_layoutVariants,
                                   m_selectionLine};
    for (IxControl *control : controls)
        if (!control) {
            IxErrorAlert(ZTErr::ALLOCERR);
            return;
        }
    for (IxImageButton *button : m_buttons)
        if (const int32_t rc = AttachControls({button})) {
            IxErrorAlert(rc);
            return;
        }
    for (IxControl *control : controls) {
        if (const int32_t rc = AttachControls({control})) {
            IxErrorAlert(rc);
            return;
        }
        // Ranges and count texts are set right after the control concerned has been attached, not
        // before.
        if (control == m_verticalSplit)
            m_verticalSplit->SetRange(200, 470);
        else if (control == m_documentList)
            m_documentList->SetDisplayParams(kListCountOne, kListCountMany);
        else if (control == m_horizontalSplit)
            m_horizontalSplit->SetRange(200, 170);
        else if (control == m_layoutVariants)
            m_layoutVariants->SetDisplayParams(kVariantCountOne, kVariantCountMany);
    }
    // This stays the last statement: from here on the methods use the buttons and controls without
    // testing each pointer.
    m_ready = 1;
}

// A chain of steps joined by rc: each block runs only while rc is 0, and the last one leaves with
// return, so reaching the alert at the end means that something failed. Objects made before the
// failure stay in their members until the destructor deletes them.
void PalDocument::InitControls() {
    if (!m_ready)
        return;
    for (int32_t i = 0; i < kButtonCount; ++i)
        m_buttons[i]->SetValue(kButtonEntrys[i].icon);
    IModuleApp *app = &GetApp();
    // Each object needs the one before it, so a null travels down the chain and shows up as a
    // missing m_treeControl, reported as an allocation error.
    m_nodes = new (std::nothrow) ZTObjHashTable(kNodeBuckets);
    m_treeLoader = m_nodes ? new (std::nothrow) OpenDocTreeLoader(app, m_nodes) : nullptr;
    m_treeControl = m_treeLoader ? new (std::nothrow) OpenDocTreeCtrlData(app, m_nodes, m_treeLoader) : nullptr;
    int32_t rc = m_treeControl ? m_treeControl->AddNodeIcons() : ZTErr::ALLOCERR;
    if (rc == 0) {
        // The second tree is prepared as well, although only one controller is connected at a
        // time. Which one is used depends on m_dunka, and Refresh makes the switch.
        m_dunkaLoader = new (std::nothrow) DunkaOpenDocTreeLoader(app, m_nodes);
        m_dunkaControl = m_dunkaLoader ? new (std::nothrow) DunkaOpenDocTreeCtrlData(m_nodes, m_dunkaLoader) : nullptr;
        if (!m_dunkaControl)
            rc = ZTErr::ALLOCERR;
        using D = DunkaOpenDocTreeLoader;
        const int32_t dunkaIcons[][2] = {
            {D::kProjectType, 20025}, {D::kWtrGroup, 20035}, {D::kCalendarWeek, 20030}, {D::kProject, 20040}};
        for (const auto &icon : dunkaIcons)
            if (rc == 0)
                rc = m_dunkaControl->AddNodeIcon(icon[0], icon[1]);
    }
    if (rc == 0) {
        m_tree->SetController(m_treeControl);
        m_listData = new (std::nothrow) OpenDocListBoxData(app, m_language);
        rc = m_listData ? m_listData->DefineColumns() : ZTErr::ALLOCERR;
        // Several documents at once: statistics, synchronisation and section documents take them.
        if (rc == 0)
            m_listData->m_cellClickOption = 1;
    }
    if (rc == 0) {
        m_documentList->SetListData(m_listData);
        m_thumbnailData = new (std::nothrow) DocPreviewImageListData(app);
        rc = m_thumbnailData ? 0 : ZTErr::ALLOCERR;
    }
    if (rc == 0) {
        m_thumbnails->SetData(m_thumbnailData);
        m_dvaData = new (std::nothrow) OpenDvaListBoxData(app);
        rc = m_dvaData ? m_dvaData->DefineColumns() : ZTErr::ALLOCERR;
    }
    if (rc == 0) {
        m_layoutVariants->SetListData(m_dvaData);
        m_pageEdit->SetEditable(1);
        m_pageEdit->SetMode(6);
        m_pageEdit->SetText(ZTWString());
        // SetViewMode needs m_ready and m_listData, so it can only come after the data objects
        // exist. Mode 1 is the document list, mode 2 the thumbnails.
        SetViewMode(1);
        UpdateSelectionText();
        return;
    }
    IxErrorAlert(rc);
}

void PalDocument::GetSizeLimits() {
    using namespace pal_document;
    m_minWidth = kMinWidth;
    m_minHeight = kMinHeight;
    m_maxWidth = kMaxWidth;
    m_maxHeight = kMaxHeight;
}

// Holds only the actions that return an error code for the caller to show. The refresh and view
// buttons are handled in OnControlEvent before this is reached, so here they would fall to the
// default and do nothing.
int32_t PalDocument::RunAction(int32_t widgetId) {
    switch (widgetId) {
    case view_pal_document::kImagebutton:
        return NewDocument();
    case view_pal_document::kOpenDocument:
        return OpenDocument();
    case view_pal_document::kDeleteDocument:
        return DeleteDocument();
    case view_pal_document::kNewLayoutVariant:
        return NewLayoutVariant();
    case view_pal_document::kDeleteLayoutVariant:
        return DeleteLayoutVariant();
    case view_pal_document::kRecoverLayoutVariant:
        return RecoverLayoutVariant();
    case view_pal_document::kStatistics:
        return ShowStatistics();
    case view_pal_document::kOutOfDate:
        return DetermineOutOfDate();
    case view_pal_document::kCompress:
        return CompressDocuments();
    case view_pal_document::kUpdateVariants:
        return SynchronizeDocuments();
    case view_pal_document::kSectionDocument:
        return CreateSectionDocument();
    default:
        return 0;
    }
}

// Each case repeats the part of the selection chain that lies below the control touched: a tree
// event runs all of it, a click in the layout variant list only the end. UpdateControls comes last
// in these chains because the rules read the keys gathered before it.
void PalDocument::OnControlEvent(int32_t widgetId, int32_t event) {
    if (!m_ready || !m_listData)
        return;
    switch (widgetId) {
    case view_pal_document::kToggleView:
        // Subtracting from 3 swaps the two modes: 3 - 1 = 2 and 3 - 2 = 1.
        SetViewMode(3 - m_viewMode);
        return;
    case view_pal_document::kRefresh:
        Refresh(1);
        return;
    case kTree:
        if (event != kSelectionChanged)
            return;
        {
            // The keys are compared before and after reading. If the node is the same and the list
            // has rows, nothing is reloaded; with an empty list the event is handled in full even
            // for the same node.
            const int32_t before[] = {m_ktyKey, m_katKey, m_strKey, m_hirKey, m_thrKey, m_saiKey};
            ReadTreeSelection();
            const int32_t after[] = {m_ktyKey, m_katKey, m_strKey, m_hirKey, m_thrKey, m_saiKey};
            // The host reports a restored path after the refresh chose its documents: the same
            // node keeps the user's choice.
            if (std::equal(std::begin(before), std::end(before), std::begin(after)) && m_listData->GetRowCount() > 0)
                return;
        }
        FillPaginationPopup();
        ReadPaginationSelection();
        // The documents selected so far belong to the previous node. Clearing both views first
        // keeps them out of FillVariantPopup, which takes the list's selection into account.
        m_listData->SelectDocuments(ZTObjArr());
        m_thumbnailData->SelectDocuments(ZTObjArr());
        SetViewMode(m_viewMode);
        // The popup is filled twice. This first time supplies the top variant that ReloadList
        // needs; the second time, after loading, it takes in the documents then selected.
        ZTDiscard(FillVariantPopup(), "the popup shows what was read");
        ReadVariantSelection();
        ReloadList(0);
        ReadListSelection();
        ZTDiscard(FillVariantPopup(), "the popup shows what was read");
        ReadVariantSelection();
        LoadSingleLayoutVariants(0);
        ReadLayoutVariantSelection();
        UpdateSelectionText();
        UpdateControls();
        return;
    case view_pal_document::kDocumentList:
    case view_pal_document::kThumbnails:
        if ((widgetId == view_pal_document::kDocumentList && event == kListDoubleClick) ||
            (widgetId == view_pal_document::kThumbnails && event == kImageDoubleClick)) {
            // A double click follows the state last computed by UpdateControls, so it opens a
            // document only when the open button is enabled as well.
            if (m_states.openDocument)
                if (const int32_t rc = OpenDocument())
                    IxErrorAlert(rc);
            return;
        }
        if (event != kSelectionChanged)
            return;
        ReadListSelection();
        if (widgetId == view_pal_document::kDocumentList)
            m_listData->SelectDocuments(m_selectedDocuments);
        ZTDiscard(FillVariantPopup(), "the popup shows what was read");
        ReadVariantSelection();
        LoadSingleLayoutVariants(0);
        ReadLayoutVariantSelection();
        UpdateSelectionText();
        // Only a selection made by the user in the list reports a failed lock check. ReloadList
        // runs the same check without reporting it.
        if (widgetId == view_pal_document::kDocumentList && CompressionOn()) {
            int32_t error = 0;
            CheckCompressible(&error);
            if (error)
                IxErrorAlert(error);
        }
        UpdateControls();
        return;
    case view_pal_document::kVariantPopup:
        ReadVariantSelection();
        // The popup is not filled again here, so the entry just chosen stays. The list is forced
        // to load because the project variant decides which documents it holds.
        ReloadList(1);
        ReadListSelection();
        LoadSingleLayoutVariants(0);
        ReadLayoutVariantSelection();
        UpdateSelectionText();
        UpdateControls();
        return;
    case view_pal_document::kFolioVersionPopup:
        ReadPaginationSelection();
        // The pagination key must be read before this load, which passes it on to the list data.
        ReloadList(0);
        ReadListSelection();
        ZTDiscard(FillVariantPopup(), "the popup shows what was read");
        ReadVariantSelection();
        UpdateControls();
        return;
    case view_pal_document::kSplitbar:
    case view_pal_document::kHorizontalSplit: {
        // The host has already moved the split bar. Its new frame is read with all the others, the
        // neighbours are computed from it and everything is written back; setting the view mode
        // again then shows the right one of the two document views.
        paldocumentlayout::Frames frames;
        ReadFrames(frames);
        if (widgetId == view_pal_document::kSplitbar)
            paldocumentlayout::MoveVerticalSplit(frames, frames.verticalSplit);
        else
            paldocumentlayout::MoveHorizontalSplit(frames, frames.horizontalSplit);
        WriteFrames(frames);
        SetViewMode(m_viewMode);
        return;
    }
    case view_pal_document::kLayoutVariants:
        if (event == kListDoubleClick) {
            if (m_states.openDocument)
                if (const int32_t rc = OpenDocument())
                    IxErrorAlert(rc);
            return;
        }
        if (event != kSelectionChanged)
            return;
        ReadLayoutVariantSelection();
        UpdateSelectionText();
        UpdateControls();
        return;
    case view_pal_document::kGo: {
        ZTWString text;
        m_pageEdit->GetText(text);
        // PageNumber relies on this check, since it subtracts the digit zero from each character
        // without looking at it.
        if (paldocumentrules::IsPageText(text))
            GoToPage(PageNumber(text));
        UpdateControls();
        return;
    }
    case view_pal_document::kWorkingPageEdit:
        UpdateControls();
        return;
    default:
        // Only ids in the button table reach RunAction; events from other controls, such as the
        // labels, end here without effect.
        for (const ButtonEntry &entry : kButtonEntrys)
            if (entry.id == widgetId) {
                if (const int32_t rc = RunAction(widgetId))
                    IxErrorAlert(rc);
                UpdateControls();
                return;
            }
    }
}

// --- configuration at login and logout ---------------------------------------------------------

void PalDocument::ApplyConfiguration(int32_t dunkaMode, int32_t dunkaVlId, int32_t displayFlags) {
    // Threading trees of the previous login may name folders this database does not have.
    DropThreadingTrees();
    // The list names projects of the previous login's database, whose keys mean nothing in the
    // next one.
    m_cataloguesWithoutEntry.FreeBlock();
    if (dunkaMode != m_dunka) {
        m_dunka = dunkaMode;
        m_dunkaVlId = dunkaVlId;
    }
    // Refresh returns early while the palette is hidden, so this flag keeps the request to connect
    // the tree again until the palette is shown.
    m_reattach = 1;
    m_displayFlags = displayFlags;
    if (m_ready) {
        // A button whose action the palette set withholds stays hidden whatever the configuration says.
        const auto granted = [this](const IxControl &button) { return IsGrantedBySet(button); };
        // Index 9 is the out-of-date button of the table. It is shown only when both the display
        // flag and the palette set allow it, and disabled when the flag is missing.
        IxImageButton *outOfDate = m_buttons[9];
        const int32_t shown = (displayFlags & kDisplayOutOfDate) != 0 ? 1 : 0;
        outOfDate->Show(shown && granted(*outOfDate) ? 1 : 0);
        if (!shown)
            outOfDate->Enable(0);
        // Compression is asked from the central configuration. Turned off, the button is disabled
        // and hidden; turned on, it is only shown, and enabling it is left to UpdateControls.
        if (!CompressionOn()) {
            m_buttons[10]->Enable(0);
            m_buttons[10]->Show(0);
        } else {
            m_buttons[10]->Show(granted(*m_buttons[10]) ? 1 : 0);
        }
        // Without the section module the button keeps its state.
        if (ModSectionPtr sections; sections) {
            IxImageButton *section = m_buttons[8];
            const int32_t enabled = sections->IsEnabled() ? 1 : 0;
            if (!enabled)
                section->Enable(0);
            section->Show(enabled && granted(*section) ? 1 : 0);
        }
    }
    if (m_listData)
        m_listData->SetColumnOptions(displayFlags);
    // Comes last so that the rebuilt tree and list already follow the new mode, flags and button
    // visibility.
    Refresh(1);
}

void PalDocument::DropThreadingTrees() {
    if (DataModelFactory *factory = GetApp().GetDataModelFactory())
        ThreadingTreeMgr(factory).UnloadAll();
}

// Threading trees and remembered projects are dropped even if the controls were never made. The
// rest empties the views from the tree down and zeroes the keys, so that no selection of the old
// login reaches the next one.
void PalDocument::ClearForLogout() {
    DropThreadingTrees();
    m_cataloguesWithoutEntry.FreeBlock();
    if (!m_ready || !m_listData)
        return;
    if (m_dunka && m_dunkaControl)
        m_dunkaControl->Clear();
    else if (m_treeControl)
        m_treeControl->Clear();
    m_paginationEntries.Clear();
    m_paginationPopup->SetItems(m_paginationEntries, -1);
    m_variantEntries.Clear();
    m_variantPopup->SetItems(m_variantEntries, -1);
    m_pageEdit->SetText(ZTWString());
    m_listData->ResetContent();
    ZTDiscard(m_thumbnailData->LoadDocuments(ZTObjArr()), "an empty set always loads");
    m_selectedDocuments.Reset(0);
    // The empty key empties the layout variant list. Force is needed because an empty key equal to
    // the last one loaded would otherwise return at once.
    LoadLayoutVariants(dokKeyObj(), 1);
    m_ktyKey = m_saiKey = m_katKey = m_strKey = m_hirKey = m_thrKey = 0;
    m_dvaKey = m_dvfKey = 0;
    // Without this, the next refresh could look for the old login's node in the new tree.
    m_chosenPath = ZTString();
    m_reattach = 1;
    UpdateSelectionText();
}

// The language is kept for later loads and popups, and the column titles change at once. The tree
// loaders receive it only when Refresh connects the tree again.
void PalDocument::SetLanguage(int32_t languageKey) {
    m_language = languageKey;
    if (m_listData)
        m_listData->RetitleColumns(languageKey);
    if (m_dvaData)
        m_dvaData->RetitleColumns();
}

// --- the selection model -------------------------------------------------------------------------

void PalDocument::ReadTreeSelection() {
    // In the second tree's mode only project type and project are read; section, hierarchy, thread
    // and campaign keep their values. The normal tree sets all of them.
    int32_t kty = 0, kat = 0;
    if (m_dunka && m_dunkaControl) {
        m_dunkaControl->GetSelectionContext(&kty, &kat);
        m_ktyKey = kty;
    } else if (m_treeControl) {
        int32_t section = 0, hierarchy = 0, thread = 0, campaign = 0;
        m_treeControl->GetSelectionContext(&kty, &kat, &section, &hierarchy, &thread, &campaign);
        ZTString chosen;
        // An empty or failed path does not replace the remembered one. A tree that lost its
        // selection during a rebuild can therefore still be put back to the node the user chose.
        if (m_treeControl->SelectedPathText(chosen) == 0 && chosen.GetLength() > 0)
            m_chosenPath = chosen;
        m_ktyKey = kty;
        m_strKey = section;
        m_hirKey = hierarchy;
        m_thrKey = thread;
        m_saiKey = campaign;
    }
    // The project's default keys depend on the project alone, so they are read again only when it
    // changes.
    if (kat == m_katKey)
        return;
    katData row;
    DataModelFactory *factory = GetApp().GetDataModelFactory();
    if (kat != 0 && factory) {
        ZTDiscard(ClientKatMgr(factory).LoadByKey(katKeyObj(kat), row, 0), "the cleared row stands");
        // A project row without a variant of its own takes the only one it has. With exactly one
        // variant, say 7, katkavkeyi becomes 7; with none or several it stays 0. The change is
        // made to the local copy and is not stored.
        if (row.katkavkeyi == 0) {
            LBArray2 variants;
            if (paldocumentvariants::LoadCatalogueVariants(factory, kat, variants) == 0 && variants.GetCount() == 1)
                row.katkavkeyi = variants.GetKeyAt(0);
        }
    }
    m_katKey = kat;
    // Without a project both defaults become 0, whatever the row holds.
    m_katKavKey = kat != 0 ? row.katkavkeyi : 0;
    m_katPavKey = kat != 0 ? row.katpavkeyi : 0;
}

int32_t PalDocument::IndexOf(const LBArray2 &entries, int32_t key) {
    for (int32_t i = 0; i < entries.GetCount(); ++i)
        if (entries.GetKeyAt(i) == key)
            return i;
    return -1;
}

// A key that is not in the entries leaves the popup's selection as it is, so callers may pass
// remembered keys without checking them.
void PalDocument::SelectEntry(IxPopup *popup, const LBArray2 &entries, int32_t key) {
    if (const int32_t index = IndexOf(entries, key); index >= 0 && popup)
        popup->SetSelectedIndex(index);
}

void PalDocument::FillPaginationPopup() {
    if (!m_ready)
        return;
    ZTDiscard(paldocumentvariants::FillPaginationEntries(GetApp().GetDataModelFactory(), m_katKey, m_paginationEntries),
              "the popup shows what was read");
    // The candidates are the pagination chosen last and the project's default one. The member
    // changes only when an entry was found, so an empty popup does not forget the user's choice at
    // this point.
    const int32_t index = paldocumentvariants::ChooseEntry(m_paginationEntries, {m_selectedPavKey, m_katPavKey});
    m_paginationPopup->SetItems(m_paginationEntries, index);
    if (index >= 0)
        m_selectedPavKey = m_paginationEntries.GetKeyAt(index);
}

// The opposite direction of filling: the popup decides, and without a valid index the key becomes
// 0. Code that must keep the old key across this call has to save it first.
void PalDocument::ReadPaginationSelection() {
    const int32_t index = m_ready ? m_paginationPopup->GetSelectedIndex() : -1;
    m_selectedPavKey = index >= 0 && index < m_paginationEntries.GetCount() ? m_paginationEntries.GetKeyAt(index) : 0;
}

int32_t PalDocument::FillVariantList(int32_t catalogueKey, const ZTObjArr &documents, LBArray2 &entries) {
    return paldocumentvariants::FillVariantList(GetApp().GetDataModelFactory(), catalogueKey, m_language, documents,
                                                entries);
}

int32_t PalDocument::FillVariantPopup() {
    if (!m_ready || !m_listData)
        return 0;
    // The key of the chosen entry is read before the entries are cleared, as the index means
    // nothing once they are rebuilt. If index 1 stood for key 7, it is 7 that is looked for in the
    // new entries.
    const int32_t index = m_variantPopup->GetSelectedIndex();
    const int32_t remembered = index >= 0 && index < m_variantEntries.GetCount() ? m_variantEntries.GetKeyAt(index) : 0;
    ZTObjArr selected;
    ZTDiscard(m_listData->GetSelectedDocuments(selected), "none selected");
    m_variantEntries.Clear();
    const int32_t rc = FillVariantList(m_katKey, selected, m_variantEntries);
    int32_t first = 0;
    if (selected.GetCount() > 0)
        first = static_cast<const dokKeyObj *>(selected.GetAt(0))->dokkavkeyi;
    // The candidates are the entry chosen before, the variant of the first selected document and
    // the project's default variant.
    const int32_t chosen = paldocumentvariants::ChooseEntry(m_variantEntries, {remembered, first, m_katKavKey});
    m_variantPopup->SetItems(m_variantEntries, chosen);
    return rc;
}

// One popup entry yields two keys and two key lists. The top key loads the document list and is
// compared with the project's default; the selected key goes into the job parameters. All four are
// replaced together so that they describe the same entry.
void PalDocument::ReadVariantSelection() {
    paldocumentvariants::VariantSelection selection;
    const int32_t index = m_ready ? m_variantPopup->GetSelectedIndex() : -1;
    ZTDiscard(paldocumentvariants::ReadVariantSelection(m_variantEntries, index, selection),
              "a key not kept leaves the list shorter");
    m_topVariantKey = selection.topKey;
    m_selectedVariantKey = selection.selectedKey;
    ZTDiscard(m_topVariantKeys.AssignKeys(selection.topKeys), "a key not kept leaves the list shorter");
    ZTDiscard(m_selectedVariantKeys.AssignKeys(selection.selectedKeys), "a key not kept leaves the list shorter");
}

// Loads with the key members as they stand, so the tree and popup selections must have been read
// before. The previews are reloaded only after the list loaded without an error, from the keys the
// list then holds.
void PalDocument::ReloadList(int32_t force) {
    if (!m_listData)
        return;
    const int32_t rc =
        m_listData->Load(m_ktyKey, m_katKey, m_strKey, m_topVariantKey, m_selectedPavKey, m_hirKey, m_thrKey, force);
    ZTObjArr listed, selected;
    ZTDiscard(m_listData->GetDocumentKeys(listed), "an empty list shows no previews");
    ZTDiscard(m_listData->GetSelectedDocuments(selected), "none selected");
    if (rc == 0 && m_thumbnailData->LoadDocuments(listed) == 0) {
        // The preview images are fetched only while the thumbnails are visible. Switching to them
        // later fetches the images through SetViewMode.
        if (m_viewMode == 2)
            ZTDiscard(m_thumbnailData->LoadThumbnails(), "always 0");
        m_thumbnailData->SelectDocuments(selected);
    }
    if (CompressionOn())
        CheckCompressible(nullptr);
}

// Both views keep a selection of their own; the visible one is the source. m_selectedDocuments is
// what the rules and actions work with, so this has to run after each change in a view.
void PalDocument::ReadListSelection() {
    m_selectedDocuments.Reset(0);
    if (!m_listData)
        return;
    if (m_viewMode == 2)
        ZTDiscard(m_thumbnailData->GetSelectedDocuments(m_selectedDocuments), "none selected");
    else
        ZTDiscard(m_listData->GetSelectedDocuments(m_selectedDocuments), "none selected");
}

void PalDocument::LoadLayoutVariants(const dokKeyObj &document, int32_t force) {
    if (m_dvaData)
        ZTDiscard(m_dvaData->LoadVariants(document, force), "the list shows what was read");
}

// Layout variants are shown for exactly one document. With none or several selected, the empty key
// clears the list.
void PalDocument::LoadSingleLayoutVariants(int32_t force) {
    if (m_selectedDocuments.GetCount() == 1)
        LoadLayoutVariants(*static_cast<const dokKeyObj *>(m_selectedDocuments.GetAt(0)), force);
    else
        LoadLayoutVariants(dokKeyObj(), force);
}

int32_t PalDocument::SelectedLayoutVariantRows() const {
    MCListBas2 *control = m_dvaData ? m_dvaData->GetListControl() : nullptr;
    return control ? control->GetSelectedCount() : 0;
}

void PalDocument::ReadLayoutVariantSelection() {
    // Both keys are zeroed first and set only for a single selected row whose file can be read.
    // The rules take two non-zero keys to mean that a layout variant is selected.
    m_dvaKey = m_dvfKey = 0;
    MCListBas2 *control = m_dvaData ? m_dvaData->GetListControl() : nullptr;
    DataModelFactory *factory = GetApp().GetDataModelFactory();
    if (!control || !factory || control->GetSelectedCount() != 1)
        return;
    const int32_t row = control->GetSingleSelection();
    if (row < 0 || row >= m_dvaData->GetRowCount())
        return;
    dvfData file;
    // The row key is a file key, and the variant key has to be read from that file's row.
    if (ClientDvfMgr(factory).LoadByKey(dvfKeyObj(m_dvaData->GetRowKey(row)), file, 0) == 0) {
        m_dvaKey = file.dvfdvakeyi;
        m_dvfKey = file.dvfkeyi;
    }
}

// Looks for the first row whose file belongs to the variant. Rows that cannot be read are passed
// over, and without a match neither the selection nor the keys change.
void PalDocument::SelectLayoutVariant(int32_t layoutVariantKey) {
    MCListBas2 *control = m_dvaData ? m_dvaData->GetListControl() : nullptr;
    DataModelFactory *factory = GetApp().GetDataModelFactory();
    if (!control || !factory)
        return;
    for (int32_t row = 0; row < m_dvaData->GetRowCount(); ++row) {
        dvfData file;
        if (ClientDvfMgr(factory).LoadByKey(dvfKeyObj(m_dvaData->GetRowKey(row)), file, 0) != 0)
            continue;
        if (file.dvfdvakeyi != layoutVariantKey)
            continue;
        control->SelectRow(row);
        // The keys are set here directly, so the caller need not wait for a selection event or
        // read the selection again.
        m_dvaKey = layoutVariantKey;
        m_dvfKey = file.dvfkeyi;
        return;
    }
}

void PalDocument::UpdateSelectionText() {
    if (!m_ready)
        return;
    m_selectionLine->SetText(paldocumentvariants::SelectionText(Text(kSelectionText), m_selectedDocuments.GetCount(),
                                                                SelectedLayoutVariantRows()));
}

// The mode is stored before the checks, so it is remembered even while the controls cannot yet be
// switched. One view is hidden and disabled before the other appears, and the common selection is
// then carried over to it.
void PalDocument::SetViewMode(int32_t mode) {
    m_viewMode = mode;
    if (!m_ready || !m_listData || (mode != 1 && mode != 2))
        return;
    IxControl *shown = mode == 1 ? static_cast<IxControl *>(m_documentList) : m_thumbnails;
    IxControl *hidden = mode == 1 ? static_cast<IxControl *>(m_thumbnails) : m_documentList;
    hidden->Enable(0);
    hidden->Show(0);
    shown->Show(1);
    shown->Enable(1);
    if (mode == 1) {
        m_listData->SelectDocuments(m_selectedDocuments);
    } else {
        ZTDiscard(m_thumbnailData->LoadThumbnails(), "always 0");
        m_thumbnailData->SelectDocuments(m_selectedDocuments);
    }
}

// The visible view selects the document with that page, and then the lower part of the selection
// chain is run by hand. Pages of 0 or less, including a number PageNumber refused, do nothing.
void PalDocument::GoToPage(int32_t page) {
    if (page <= 0 || !m_listData)
        return;
    if (m_viewMode == 2)
        m_thumbnailData->SelectDocumentWithPage(page);
    else
        m_listData->SelectDocumentOfPage(page);
    ReadListSelection();
    ZTDiscard(FillVariantPopup(), "the popup shows what was read");
    ReadVariantSelection();
    if (m_selectedDocuments.GetCount() == 1)
        LoadSingleLayoutVariants(0);
    ReadLayoutVariantSelection();
    UpdateSelectionText();
}

int32_t PalDocument::CompressionOn() const {
    DataModelFactory *factory = GetApp().GetDataModelFactory();
    return factory && CentralConfig(factory).GetCompressionEnabled() ? 1 : 0;
}

void PalDocument::CheckCompressible(int32_t *error) {
    // Starts from not compressible; only a check that succeeds and finds no locked file sets it to
    // 1. A failed check thus leaves the button off. Callers that do not want to report the failure
    // pass null.
    m_compressible = 0;
    if (!m_services)
        return;
    int32_t failed = 0;
    const int32_t locked = m_services->AnyVariantFileLocked(m_selectedDocuments, &failed);
    m_compressible = failed == 0 && locked == 0 ? 1 : 0;
    if (error)
        *error = failed;
}

void PalDocument::OnShow() {
    SetViewMode(m_viewMode);
    // Shown now, whatever the host's panel state says while it shows the panel.
    m_showing = 1;
    Refresh(1);
    m_showing = 0;
}

void PalDocument::OnActivate() {
    OnShow();
}

// Rebuilds everything from the tree down and puts the user's choices back. Each rebuilding step
// can overwrite a key member, so the keys to be restored are saved before that step. While the
// palette is hidden nothing happens, unless OnShow has set m_showing.
void PalDocument::Refresh(int32_t force) {
    if (!m_ready || !m_listData || (!m_showing && !IsShown()))
        return;
    int32_t treeError = 0;
    // The flag is copied before it is cleared, because the choice between the stored path and the
    // last chosen node comes only after the rebuild.
    const int32_t reattached = m_reattach;
    if (m_reattach) {
        if (m_dunka) {
            m_dunkaLoader->SetLanguage(m_language);
            // The documents module's answer for the user, which narrows the projects listed.
            m_dunkaLoader->SetRestricted(m_dunkaVlId);
            m_tree->SetController(m_dunkaControl);
        } else {
            m_treeLoader->SetLanguage(m_language);
            m_tree->SetController(m_treeControl);
        }
        m_reattach = 0;
    }
    ZTObjTreeCtrl *control = m_dunka ? static_cast<ZTObjTreeCtrl *>(m_dunkaControl) : m_treeControl;
    treeError = control->Rebuild(0, 0);
    // Right after connecting, the path kept in the settings is restored; at later refreshes the
    // node chosen last is selected. Neither is done for the second tree or after a failed rebuild.
    if (treeError == 0 && reattached && !m_dunka)
        m_treeControl->RestorePath();
    else if (treeError == 0 && !m_dunka && m_chosenPath.GetLength() > 0)
        // The rebuild, and the host's hiding of the tree, lose its selection: the node the user
        // chose is chosen again.
        m_treeControl->SelectPathText(m_chosenPath);
    ReadTreeSelection();
    FillPaginationPopup();
    SelectEntry(m_paginationPopup, m_paginationEntries, m_selectedPavKey);
    ReadPaginationSelection();
    ZTDiscard(FillVariantPopup(), "the popup shows what was read");
    SelectEntry(m_variantPopup, m_variantEntries, m_topVariantKey);
    ReadVariantSelection();
    // Taken from the list before it reloads, and selected again afterwards by document key rather
    // than by row, as rows may have moved.
    ZTObjArr remembered;
    ZTDiscard(m_listData->GetSelectedDocuments(remembered), "none selected");
    // Nothing chosen yet: the selection the settings kept.
    if (remembered.GetCount() == 0)
        ZTDiscard(remembered.AddCopies(m_listData->GetLastSelection()), "a selection not copied is not restored");
    ReloadList(force);
    m_listData->SelectDocuments(remembered);
    ReadListSelection();
    // ReadVariantSelection overwrites this member from whatever entry the refilled popup settles
    // on, so the key is saved to select its entry again.
    const int32_t selectedVariant = m_selectedVariantKey;
    ZTDiscard(FillVariantPopup(), "the popup shows what was read");
    SelectEntry(m_variantPopup, m_variantEntries, selectedVariant);
    ReadVariantSelection();
    if (m_selectedDocuments.GetCount() == 1) {
        // The load selects the document's own variant and the read after it stores that in
        // m_dvaKey. The saved key then brings back the layout variant selected before, if it is
        // still listed.
        const int32_t layout = m_dvaKey;
        LoadSingleLayoutVariants(force);
        ReadLayoutVariantSelection();
        if (layout != 0)
            SelectLayoutVariant(layout);
    }
    UpdateSelectionText();
    int32_t compressError = 0;
    if (CompressionOn())
        CheckCompressible(&compressError);
    // Alerts wait until the controls match the new state. Only one is shown, and a tree error
    // takes precedence over a compression error.
    UpdateControls();
    if (treeError)
        IxErrorAlert(treeError);
    else if (compressError)
        IxErrorAlert(compressError);
}

void PalDocument::RefreshDocumentStates() {
    if (m_listData)
        m_listData->RefreshRows();
    // A document that closed may be opened or deleted again.
    UpdateControls();
}

// Makes the palette point at a given document, also while it is hidden: the path, the selection
// and the variant keys go into the configuration and the members, and the controls are touched
// only as far as they exist. Without a configuration, a document key or a project variant there is
// nothing to do and 0 is returned.
int32_t PalDocument::ShowDocument(ZTConfig *config, const DocParam &param) {
    if (!config || param._nDokKey == 0 || param._nKavKey == 0)
        return 0;
    DataModelFactory *factory = GetApp().GetDataModelFactory();
    if (!factory)
        return ZTErr::SQL_NOSRV;
    config->m_section = ZTString("PalDocument");
    int32_t catalogue = 0, type = 0;
    if (const int32_t rc = paldocumentvariants::ReadDocumentCatalogue(*factory, param, catalogue, type))
        return rc;
    // The path lists the nodes from the top: project type, an optional cltKeyObj, a campaign or
    // "All projects", the project and perhaps a section. For type 4, project 17 and no campaign it
    // is type 4, "All projects" of type 4, project 17.
    ZTObjArr path;
    int32_t rc = path.Add(ktyKeyObj(type));
    if (rc == 0 && param._nCltKey != 0)
        rc = path.Add(cltKeyObj(param._nCltKey));
    if (rc == 0) {
        // A project remembered as having no entry below its campaign is looked for under "All
        // projects" instead.
        if (param._nSaiKey != 0 && m_cataloguesWithoutEntry.Find(catalogue) < 0)
            rc = path.Add(saiKeyObj(param._nSaiKey));
        else
            rc = path.Add(LongKeyObj(type, OpenDocTreeLoader::kAllProjects));
    }
    if (rc == 0)
        rc = path.Add(katKeyObj(catalogue));
    // The document's section is followed only if the palette already stands in a section;
    // otherwise the path ends at the project.
    const int32_t section = param._nStrKey != 0 && m_strKey != 0 ? param._nStrKey : 0;
    if (rc == 0 && section != 0)
        rc = path.Add(strKeyObj(section));
    if (rc != 0)
        return rc;
    // The path is saved before RestorePath is called further down, and a failure to save ends the
    // call before any key member changes.
    if (m_treeControl)
        if (const int32_t saved = m_treeControl->SavePath(config, path))
            return saved;
    // The tree and the list are rebuilt only when the project or section differs. Within the same
    // node the present list is kept and only the selection moves.
    if (catalogue != m_katKey || section != m_strKey) {
        m_ktyKey = type;
        m_katKey = catalogue;
        m_strKey = section;
        m_topVariantKey = param._nKavKey;
        m_selectedVariantKey = param._nContentKavKey != 0 ? param._nContentKavKey : param._nKavKey;
        m_selectedPavKey = param._nPavKey;
        if (m_treeControl && m_ready && !m_dunka)
            m_treeControl->RestorePath();
        if (m_ready) {
            ReadTreeSelection();
            FillPaginationPopup();
            SelectEntry(m_paginationPopup, m_paginationEntries, param._nPavKey);
            ReadPaginationSelection();
            ZTDiscard(FillVariantPopup(), "the popup shows what was read");
            SelectEntry(m_variantPopup, m_variantEntries, param._nKavKey);
            ReadVariantSelection();
            ReloadList(1);
        }
    }
    const dokKeyObj shown(param._nDokKey, param._nKavKey);
    // Compared before the selection is replaced. The views are told to select again only if the
    // document is a different one or several were selected.
    const bool changed = !(m_selectedDocuments.GetCount() == 1 && m_selectedDocuments.GetAt(0)->IsEqual(shown));
    m_selectedDocuments.Reset(0);
    if (const int32_t added = m_selectedDocuments.Add(shown))
        return added;
    if (m_listData) {
        if (const int32_t saved = m_listData->SaveSelection(config, m_selectedDocuments))
            return saved;
        if (changed) {
            m_listData->SelectDocuments(m_selectedDocuments);
            m_thumbnailData->SelectDocuments(m_selectedDocuments);
        }
    }
    // Set again although the block above may have done so, because ReadVariantSelection can have
    // replaced the keys there. A document without a content variant uses its project variant for
    // both keys.
    m_topVariantKey = param._nKavKey;
    ZTDiscard(config->SetLong("catalogvariantkey", param._nKavKey), "an unstored key opens at the default");
    if (param._nContentKavKey != 0) {
        m_selectedVariantKey = param._nContentKavKey;
        ZTDiscard(config->SetLong("contentcatalogvariantkey", param._nContentKavKey),
                  "an unstored key opens at the default");
    } else {
        m_selectedVariantKey = m_topVariantKey;
    }
    m_selectedPavKey = param._nPavKey;
    if (param._nPavKey != 0)
        ZTDiscard(config->SetLong("paginavariantkey", param._nPavKey), "an unstored key opens at the default");
    // Must be worked out before the two members take the new keys, else the comparison would find
    // no change.
    const bool layoutChanged = m_dvaKey != param._nDvaKey || m_dvfKey != param._nDvfKey;
    m_dvaKey = param._nDvaKey;
    m_dvfKey = param._nDvfKey;
    if (m_ready && IsShown() && (changed || layoutChanged)) {
        LoadLayoutVariants(shown, 0);
        SelectLayoutVariant(param._nDvaKey);
        UpdateSelectionText();
        UpdateControls();
    }
    return 0;
}

// --- settings and layout -------------------------------------------------------------------------

void PalDocument::LoadSettings(ZTWConfig &config) {
    ListLayoutConfig layout(config);
    if (m_treeControl)
        m_treeControl->LoadState(layout);
    if (m_dunkaControl)
        m_dunkaControl->LoadState(layout);
    if (m_listData)
        ZTDiscard(m_listData->LoadLayout(layout), "a missing layout keeps the defined one");
    if (m_dvaData)
        ZTDiscard(m_dvaData->LoadLayout(layout), "a missing layout keeps the defined one");
    // The present keys are filled in before loading and are then read back from the same
    // structure.
    paldocumentsettings::Stored stored{m_selectedPavKey, m_topVariantKey, m_selectedVariantKey, 0};
    paldocumentsettings::Load(layout, stored);
    m_selectedPavKey = stored.paginationKey;
    m_topVariantKey = stored.topVariantKey;
    m_selectedVariantKey = stored.selectedVariantKey;
    if (!m_ready)
        return;
    paldocumentlayout::Frames frames;
    ReadFrames(frames);
    // The frames are written only if the stored split position leads to a change that
    // RestoreVerticalSplit accepts. The view mode is then applied again on top of the new frames.
    if (paldocumentlayout::RestoreVerticalSplit(frames, stored.splitX)) {
        WriteFrames(frames);
        SetViewMode(m_viewMode);
    }
    // Read again when the host shows the palette again: its controls came back empty after the
    // refresh of the show. Before the next login's configuration nothing is listed.
    if (IsShown() && !m_reattach)
        Refresh(1);
}

// Both trees save their state, whichever is in use. The part below needs the popups and the split
// bar, so it is left out when the controls are incomplete.
void PalDocument::SaveSettings(ZTWConfig &config) {
    ListLayoutConfig layout(config);
    if (m_treeControl)
        m_treeControl->SaveState(layout);
    if (m_dunkaControl)
        m_dunkaControl->SaveState(layout);
    if (m_listData)
        ZTDiscard(m_listData->SaveLayout(layout), "a layout not kept is defined anew");
    if (m_dvaData)
        ZTDiscard(m_dvaData->SaveLayout(layout), "a layout not kept is defined anew");
    if (!m_ready)
        return;
    ZTDiscard(paldocumentsettings::Save(layout, m_paginationEntries, m_paginationPopup->GetSelectedIndex(),
                                        m_variantEntries, m_variantPopup->GetSelectedIndex(), SplitX()),
              "keys not kept open the palette at its defaults");
}

int32_t PalDocument::SplitX() const {
    int32_t x = 0, y = 0;
    if (m_verticalSplit)
        m_verticalSplit->GetPosition(x, y);
    return x;
}

// A control that does not exist leaves its frame as it was. The order of the row array has to
// match the one in WriteFrames, since the frames are paired with the controls by index alone.
void PalDocument::ReadFrames(paldocumentlayout::Frames &frames) const {
    auto read = [](const IxControl *control, paldocumentlayout::Frame &frame) {
        if (control)
            control->GetFrame(frame.left, frame.top, frame.right, frame.bottom);
    };
    const IxControl *row[paldocumentlayout::kRowControls] = {
        m_paginationLabel, m_paginationPopup, m_variantLabel, m_variantPopup, m_pageLabel, m_pageEdit, m_go};
    for (int32_t i = 0; i < paldocumentlayout::kRowControls; ++i)
        read(row[i], frames.row[i]);
    read(m_tree, frames.tree);
    read(m_verticalSplit, frames.verticalSplit);
    read(m_documentList, frames.documentList);
    read(m_thumbnails, frames.thumbnails);
    read(m_horizontalSplit, frames.horizontalSplit);
    read(m_layoutVariants, frames.layoutVariants);
    read(m_selectionLine, frames.selectionText);
}

void PalDocument::WriteFrames(const paldocumentlayout::Frames &frames) {
    auto write = [](IxControl *control, const paldocumentlayout::Frame &frame) {
        if (control)
            control->SetFrame(frame.left, frame.top, frame.right, frame.bottom);
    };
    IxControl *row[paldocumentlayout::kRowControls] = {
        m_paginationLabel, m_paginationPopup, m_variantLabel, m_variantPopup, m_pageLabel, m_pageEdit, m_go};
    // The row controls are hidden while they move.
    for (int32_t i = 0; i < paldocumentlayout::kRowControls; ++i) {
        if (!row[i])
            continue;
        row[i]->Show(0);
        write(row[i], frames.row[i]);
        row[i]->Show(1);
    }
    write(m_tree, frames.tree);
    write(m_verticalSplit, frames.verticalSplit);
    write(m_documentList, frames.documentList);
    write(m_thumbnails, frames.thumbnails);
    write(m_horizontalSplit, frames.horizontalSplit);
    write(m_layoutVariants, frames.layoutVariants);
    write(m_selectionLine, frames.selectionText);
}

// The button row is laid out first because its bottom edge, returned in rowBottom, is where the
// arrangement of the remaining controls starts from.
void PalDocument::ApplyPaletteConfig(int32_t width, int32_t height, IxPaletteConfig &config) {
    if (!m_ready)
        return;
    ZTKeyArr row;
    for (int32_t id :
         {view_pal_document::kImagebutton, view_pal_document::kOpenDocument, view_pal_document::kDeleteDocument,
          view_pal_document::kNewLayoutVariant, view_pal_document::kDeleteLayoutVariant,
          view_pal_document::kRecoverLayoutVariant, view_pal_document::kStatistics, view_pal_document::kUpdateVariants,
          view_pal_document::kSectionDocument})
        if (row.Add(id) != 0)
            return;
    // The out-of-date button gets a place in the row only if the display flag is set; otherwise
    // the following buttons close up.
    if ((m_displayFlags & kDisplayOutOfDate) != 0 && row.Add(view_pal_document::kOutOfDate) != 0)
        return;
    for (int32_t id : {view_pal_document::kCompress, view_pal_document::kRefresh, view_pal_document::kToggleView})
        if (row.Add(id) != 0)
            return;
    int32_t rowBottom = 0;
    if (const int32_t rc = IxPalleteUtils::CreatePaletteMenu(this, row, config, width, rowBottom)) {
        IxErrorAlert(rc);
        return;
    }
    paldocumentlayout::Frames frames;
    ReadFrames(frames);
    paldocumentlayout::Arrange(frames, width, height, rowBottom);
    WriteFrames(frames);
    SetViewMode(m_viewMode);
    UpdateControls();
}

// --- the rules and the actions -------------------------------------------------------------------

paldocumentrules::SelectionFacts PalDocument::ReadFacts(int32_t &error) {
    // Collects what the button rules need as plain numbers, so the rules themselves ask neither
    // managers nor controls. Facts that cannot be found out keep their initial value, and a failed
    // row read is returned through error for UpdateControls to show.
    paldocumentrules::SelectionFacts f;
    error = 0;
    DataModelFactory *factory = GetApp().GetDataModelFactory();
    f.docs = m_selectedDocuments.GetCount();
    f.listed = m_listData ? m_listData->GetRowCount() : 0;
    f.layoutVariantSelected = m_dvaKey != 0 && m_dvfKey != 0 ? 1 : 0;
    f.mainVariant = m_topVariantKey == m_katKavKey ? 1 : 0;
    f.loggedIn = factory ? 1 : 0;
    f.paginationEntries = m_paginationEntries.GetCount();
    f.variantEntries = m_variantEntries.GetCount();
    f.compressible = m_compressible;
    // Without a data model only the facts from the palette's own members are filled; the rights
    // and file checks below need the factory.
    if (!factory)
        return f;
    f.catalogueRight = m_katKey != 0 && ClientRightsMgr(factory).IsKatInWork(katKeyObj(m_katKey)) ? 1 : 0;
    f.variantRight =
        m_topVariantKey != 0 && DocumentRightsMgr(factory).MayCreateDocument(kavKeyObj(m_topVariantKey)) ? 1 : 0;
    // The rights to a document and the state of its files are asked for only with a single
    // selected document, and the file facts only if a layout variant is selected too.
    if (f.docs == 1) {
        const auto &document = *static_cast<const dokKeyObj *>(m_selectedDocuments.GetAt(0));
        f.deleteRight = DocumentRightsMgr(factory).MayDeleteDocument(document, nullptr) ? 1 : 0;
        if (f.layoutVariantSelected) {
            dokData row;
            const int32_t rc =
                pal_document::DocumentRowForRules(factory, document, m_topVariantKey, m_selectedVariantKey, row);
            if (rc == 0) {
                f.fileOpen = m_services && m_services->IsFileOpen(dvfKeyObj(m_dvfKey)) ? 1 : 0;
                f.isMainLayout = row.dokdvakeyi == m_dvaKey ? 1 : 0;
            } else {
                error = rc;
            }
            f.variantOpen = m_services && m_services->IsDocumentVariantOpen(dvaKeyObj(m_dvaKey)) ? 1 : 0;
            f.recoverRight = DocumentRightsMgr(factory).MaySaveLocalDoc(dvfKeyObj(m_dvfKey), nullptr) ? 1 : 0;
        }
    }
    f.singleVariantOpen = m_services ? m_services->IsSingleVariantOpen() : 0;
    // The section check reads a row and rights for every selected document, so it is left out when
    // its button is hidden.
    if (f.docs > 0 && m_buttons[8] && m_buttons[8]->IsVisible())
        f.sectionDocumentAllowed = SectionDocumentAllowed(factory, error);
    // A document loaded in this host, under its own variant or the top variant, is not offered
    // for deletion.
    for (int32_t i = 0; i < f.docs && !f.anyLoaded; ++i) {
        // A document listed under the selected variant may be open under the top one. With top
        // variant 3 and selected variant 5, the document (12, 5) is looked for as itself and as
        // (12, 3). The first hit ends the loop.
        const auto *key = static_cast<const dokKeyObj *>(m_selectedDocuments.GetAt(i));
        if (pal_document::IsLoaded(factory, *key) ||
            (m_topVariantKey != 0 && m_topVariantKey != m_selectedVariantKey &&
             pal_document::IsLoaded(factory, dokKeyObj(key->dokkeyi, m_topVariantKey))))
            f.anyLoaded = 1;
    }
    return f;
}

void PalDocument::UpdateControls() {
    if (!m_ready)
        return;
    int32_t error = 0;
    const paldocumentrules::SelectionFacts facts = ReadFacts(error);
    ZTWString page;
    m_pageEdit->GetText(page);
    // The states are kept in a member because OnControlEvent looks at them when a double click
    // wants to open a document.
    m_states = paldocumentrules::EnableControls(facts, page);
    // The order must be that of the button table. The twelve states cover buttons 0 to 11; the
    // last one, which toggles the view, has no state and is not touched here.
    const int32_t states[] = {m_states.newDocument,
                              m_states.openDocument,
                              m_states.deleteDocument,
                              m_states.newLayoutVariant,
                              m_states.deleteLayoutVariant,
                              m_states.recoverLayoutVariant,
                              m_states.statistics,
                              m_states.updateVariants,
                              m_states.sectionDocument,
                              m_states.outOfDate,
                              m_states.compress,
                              m_states.refresh};
    for (int32_t i = 0; i < int32_t(std::size(states)); ++i) {
        // Buttons the configuration hid stay off.
        if ((i == 8 || i == 9 || i == 10) && !m_buttons[i]->IsVisible())
            continue;
        m_buttons[i]->Enable(states[i]);
    }
    m_paginationPopup->Enable(m_states.paginationPopup);
    m_variantPopup->Enable(m_states.variantPopup);
    m_pageEdit->Enable(m_states.workingPage);
    m_go->Enable(m_states.go);
    if (error)
        IxErrorAlert(error);
}

// Gathers the palette's keys for one job. The list of projects without an entry is handed over as
// well; ShowDocument later reads it to choose the node above the project. The section key is not
// part of this, so NewDocument adds it itself.
void PalDocument::FillDocParam(DocParam &param, const dokKeyObj &document, int32_t action) {
    paldocumentrules::PaletteKeys keys;
    keys.ktyKey = m_ktyKey;
    keys.katKey = m_katKey;
    keys.saiKey = m_saiKey;
    keys.selectedKavKey = m_selectedVariantKey;
    keys.selectedPavKey = m_selectedPavKey;
    keys.dvaKey = m_dvaKey;
    keys.dvfKey = m_dvfKey;
    ZTDiscard(paldocumentrules::FillDocParam(param, keys, document, action, m_cataloguesWithoutEntry),
              "a catalogue not remembered is shown below all projects");
}

void PalDocument::RememberDocument(const DocParam &param) {
    if (m_services)
        m_services->AddRecentDocument(param);
}

// Only an explicit Yes returns 1; any other answer counts as No.
int32_t PalDocument::Ask(int32_t textId) const {
    return IxModalAlert(Text(textId), IxAlertYes | IxAlertNo, 3, IxAlertNo) == IxAlertYes ? 1 : 0;
}

// Runs the selection chain from the document list down, always with a forced load of the
// documents. The argument decides only about the layout variants: deleting a variant passes 1,
// because the selected document may be unchanged and would otherwise not be read again.
void PalDocument::RefreshAfterChange(int32_t layoutForce) {
    ReloadList(1);
    ReadListSelection();
    ZTDiscard(FillVariantPopup(), "the popup shows what was read");
    ReadVariantSelection();
    LoadSingleLayoutVariants(layoutForce);
    ReadLayoutVariantSelection();
    UpdateSelectionText();
}

int32_t PalDocument::NewDocument() {
    // Type, project and pagination must all be chosen, since they go into the new document's
    // parameters. Otherwise the call ends quietly with 0.
    if (m_ktyKey == 0 || m_katKey == 0 || m_selectedPavKey == 0 || !m_services)
        return 0;
    DocParam param;
    FillDocParam(param, dokKeyObj(), kActionNew);
    param._nStrKey = m_strKey;
    DlgNewDocument dialog(&GetApp());
    dialog.GetParams() = param;
    if (const int32_t rc = dialog.DoModal())
        return rc;
    if (!dialog.IsConfirmed())
        return 0;
    // The dialog works on its own copy of the parameters, so what the user entered is taken from
    // it after the confirmation.
    DocParam made(dialog.GetParams());
    ZTDiscard(m_services->CreateDocument(made), "the module reports its own errors");
    RefreshAfterChange(0);
    RememberDocument(made);
    return 0;
}

int32_t PalDocument::OpenDocument() {
    if (m_selectedDocuments.GetCount() != 1 || m_dvaKey == 0 || m_dvfKey == 0 || !m_services)
        return 0;
    DocParam param;
    FillDocParam(param, *static_cast<const dokKeyObj *>(m_selectedDocuments.GetAt(0)), kActionOpen);
    DataModelFactory *factory = GetApp().GetDataModelFactory();
    const dvfKeyObj file(m_dvfKey);
    // This and the struct below are thin adapters: they give the shared opening routine the member
    // functions it calls and pass the calls on to the services. The last argument of
    // LockDocumentVariant is not used here.
    struct Doku {
        PalDocumentServices &services;
        int32_t LockDocumentVariant(const dvfKeyObj &key, int32_t &noLock, int32_t &loaded, int32_t) {
            return services.LockDocumentVariant(key, noLock, loaded);
        }
    } doku{*m_services};
    struct Ui {
        PalDocumentServices &services;
        int32_t OpenDocument(const DocParam &job) { return services.OpenDocument(job); }
    } ui{*m_services};
    // The editing right is passed as a function, so it is asked for only if and when the routine
    // calls it. Without a factory the answer is 0. The document enters the recent ones only after
    // a successful opening.
    const int32_t rc = paldocumentactions::OpenLayoutVariant(
        doku, ui, param, [&] { return factory && DocumentRightsMgr(factory).MayEditDocumentFile(file) ? 1 : 0; });
    if (rc == 0)
        RememberDocument(param);
    return rc;
}

int32_t PalDocument::DeleteDocument() {
    if (m_selectedDocuments.GetCount() != 1 || !m_services)
        return 0;
    if (!Ask(kAskDeleteDocument))
        return 0;
    DocParam param;
    FillDocParam(param, *static_cast<const dokKeyObj *>(m_selectedDocuments.GetAt(0)), kActionDelete);
    // The result is kept until the end: the folders and lists are reread whether or not the
    // deletion succeeded, and the caller then shows the error.
    const int32_t rc = m_services->DeleteDocument(param);
    // The hierarchy's folders are read anew, without the deleted document.
    if (DataModelFactory *factory = GetApp().GetDataModelFactory(); factory && m_hirKey != 0)
        ZTDiscard(ThreadingTreeMgr(factory).UnloadHierarchy(hirKeyObj(m_hirKey, 0)),
                  "a hierarchy not loaded has nothing to drop");
    RefreshAfterChange(0);
    return rc;
}

int32_t PalDocument::NewLayoutVariant() {
    if (m_selectedDocuments.GetCount() != 1 || !m_services)
        return 0;
    DataModelFactory *factory = GetApp().GetDataModelFactory();
    if (!factory)
        return ZTErr::SQL_NOSRV;
    const auto &document = *static_cast<const dokKeyObj *>(m_selectedDocuments.GetAt(0));
    DocParam param;
    FillDocParam(param, document, kActionNewVariant);
    dokData row;
    // The row is read for its template key, which the dialog receives with the other parameters.
    if (const int32_t rc = ClientDokMgr(factory).LoadByKey(document, row, 0))
        return rc;
    param._nVgbKey = row.dokvgbkeyi;
    DlgNewDocVar dialog(&GetApp());
    dialog.GetParams() = param;
    if (const int32_t rc = dialog.DoModal())
        return rc;
    if (dialog.GetResult() != dialog.GetOkButtonId())
        return 0;
    DocParam made(dialog.GetParams());
    ZTDiscard(m_services->CreateDocumentVariant(made), "the module reports its own errors");
    // The same document is already in the list, so only a forced load makes the new variant
    // appear. The document list itself is not reloaded.
    LoadLayoutVariants(document, 1);
    ReadLayoutVariantSelection();
    UpdateSelectionText();
    RememberDocument(made);
    return 0;
}

int32_t PalDocument::DeleteLayoutVariant() {
    if (m_selectedDocuments.GetCount() != 1 || m_dvaKey == 0 || m_dvfKey == 0 || !m_services)
        return 0;
    if (!Ask(kAskDeleteLayoutVariant))
        return 0;
    DocParam param;
    FillDocParam(param, *static_cast<const dokKeyObj *>(m_selectedDocuments.GetAt(0)), kActionDeleteVariant);
    // As with documents, the lists are refreshed before the error is returned, here with a forced
    // read of the variants.
    const int32_t rc = m_services->DeleteDocumentVariant(param);
    RefreshAfterChange(1);
    return rc;
}

int32_t PalDocument::RecoverLayoutVariant() {
    if (m_selectedDocuments.GetCount() != 1 || m_dvaKey == 0 || m_dvfKey == 0 || !m_services)
        return 0;
    if (!Ask(kAskRecover))
        return 0;
    const auto &document = *static_cast<const dokKeyObj *>(m_selectedDocuments.GetAt(0));
    DocParam param;
    FillDocParam(param, document, kActionRecover);
    struct Doku {
        PalDocumentServices &services;
        int32_t LockDocumentVariant(const dvfKeyObj &key, int32_t &noLock, int32_t &loaded, int32_t) {
            return services.LockDocumentVariant(key, noLock, loaded);
        }
        int32_t RecoverDocumentVariant(DocParam &job) { return services.RecoverDocumentVariant(job); }
    } doku{*m_services};
    // Two results come back: an error code, and whether anything was recovered. With no error and
    // nothing recovered the call ends without touching the lists.
    int32_t recovered = 0;
    if (const int32_t rc = paldocumentactions::RecoverLayoutVariant(doku, param, recovered))
        return rc;
    if (!recovered)
        return 0;
    const dokKeyObj shown(document);
    LoadLayoutVariants(shown, 0);
    ReadLayoutVariantSelection();
    UpdateSelectionText();
    RememberDocument(param);
    return 0;
}

int32_t PalDocument::ShowStatistics() {
    if (m_selectedDocuments.GetCount() == 0)
        return 0;
    // The documents are put straight into the dialog's own list, built from the selection and all
    // top variant keys. The dialog opens only if that worked.
    DlgDocStatistic dialog(&GetApp());
    if (const int32_t rc =
            paldocumentactions::StatisticsDocuments(m_selectedDocuments, m_topVariantKeys, dialog.GetDocuments()))
        return rc;
    return dialog.DoModal();
}

// Every selected document is free in this host, has a readable row and may be made into sections,
// and the templates allow one section document; the first failure decides.
int32_t PalDocument::SectionDocumentAllowed(DataModelFactory *factory, int32_t &error) {
    // Only a failed row read sets error and leads to an alert. The other refusals, such as a
    // loaded document or a missing right, return 0 and simply leave the button off.
    DocumentMgr documents(factory);
    ZTKeyArr templates;
    for (int32_t i = 0; i < m_selectedDocuments.GetCount(); ++i) {
        const auto &key = *static_cast<const dokKeyObj *>(m_selectedDocuments.GetAt(i));
        ZTObjArr loaded;
        if (documents.GetLoadedDocumentsOfDocument(key.dokkeyi, loaded) != 0 || loaded.GetCount() > 0)
            return 0;
        dokData row;
        if (const int32_t rc = ClientDokMgr(factory).LoadByKey(key, row, 0)) {
            error = rc;
            return 0;
        }
        // The templates are compared after every document, so the first one that does not go with
        // the others ends the loop before further rows are read. The rights come last.
        if (templates.Add(row.dokvgbkeyi) != 0)
            return 0;
        if (!paldocumentrules::SameTemplates(templates))
            return 0;
        if (!DocumentRightsMgr(factory).MayChangeDocuments(key, nullptr))
            return 0;
    }
    return 1;
}

int32_t PalDocument::CreateSectionDocument() {
    if (m_selectedDocuments.GetCount() == 0)
        return 0;
    DataModelFactory *factory = GetApp().GetDataModelFactory();
    if (!factory)
        return 0;
    DocParam param;
    FillDocParam(param, dokKeyObj(), kActionSectionDocument);
    // The job is for the project variant the list was loaded with, so it replaces the variant key
    // filled in just before.
    param._nKavKey = m_topVariantKey;
    for (int32_t i = 0; i < m_selectedDocuments.GetCount(); ++i) {
        const auto &key = *static_cast<const dokKeyObj *>(m_selectedDocuments.GetAt(i));
        // A document selected under two project variants counts once: (12, 3), (12, 5) and (14, 3)
        // give 12 and 14.
        if (const int32_t rc = param._aDokKeys.AddUnique(key.dokkeyi))
            return rc;
        // The template comes from the first document that has one; once it is set, no further rows
        // are read.
        if (param._nVgbKey != 0)
            continue;
        dokData row;
        if (const int32_t rc = ClientDokMgr(factory).LoadByKey(key, row, 0))
            return rc;
        param._nVgbKey = row.dokvgbkeyi;
    }
    // Without the section module's interactive part nothing is created and 0 is returned, so no
    // alert appears.
    ModSectionUIPtr sections;
    return sections ? sections->CreateSectionDocument(param) : 0;
}

// Works on all listed documents, not on the selection. The services name the outdated ones, the
// rest of the list is taken as up to date, and both sets go to the list together. An error leaves
// the marks as they were.
int32_t PalDocument::DetermineOutOfDate() {
    if (!m_listData || !m_services)
        return 0;
    ZTObjArr listed, outOfDate, upToDate;
    if (const int32_t rc = m_listData->GetDocumentKeys(listed))
        return rc;
    if (listed.GetCount() == 0)
        return 0;
    if (const int32_t rc = m_services->DescribeOutOfDate(listed, outOfDate))
        return rc;
    if (const int32_t rc = paldocumentactions::UpToDateDocuments(listed, outOfDate, upToDate))
        return rc;
    m_listData->SetUpToDateState(outOfDate, upToDate);
    return 0;
}

int32_t PalDocument::CompressDocuments() {
    if (m_selectedDocuments.GetCount() == 0 || !m_services)
        return 0;
    const int32_t rc = m_services->CompressDocuments(m_selectedDocuments);
    // The compression changes the documents' files whatever it answers.
    Refresh(1);
    return rc;
}
