/*
 * Shows a template's page layouts in a folder tree with the selected layout's fields listed below,
 * and runs the button actions on whatever the tree has selected. The tree's selection is turned
 * into m_context, which feeds the field list and is announced to the context module; a context
 * coming from outside takes the opposite path through TakeContext. Button clicks arrive in
 * OnControlEvent, are matched to the selection in RunButton and end in the raster, document or
 * components module. UpdateControls gathers facts about the front document, the selection and the
 * current page, and the button states are derived from these alone. The session's factory must be
 * taken before the tree or the field list reads data.
 */
#include "modules/raster/palettes/PalRasterPages.h"

#include "app/contracts/IModContext.h"
#include "app/ui/ListLayoutConfig.h"
#include "app/core/KeyMessage.h"
#include "app/core/ModCompUIPtr.h"
#include "app/core/ModContextPtr.h"
#include "app/core/ModDokuUIPtr.h"
#include "app/contracts/IModDokuUI.h"
#include "app/contracts/IModCompUI.h"
#include "app/contracts/IModuleApp.h"
#include "base/io/config/ZTWConfig.h"
#include "app/ui/DocDbContext.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/list/ZTObjGroup.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/hirData.h"
#include "datamodel/rasData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxStorageReader.h"
#include "ix/core/IxStorageWriter.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxPalleteUtils.h"
#include "ix/window/IxSplitBar.h"
#include "ix/window/IxTreeCtrl.h"
#include "datamodel/dokData.h"
#include "datamodel/dpgData.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/Document.h"
#include "managers/objects/DocumentPage.h"
#include "managers/objects/LRasterPage.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/proxies/DocumentRightsMgr.h"
#include "managers/proxies/HierarchyMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/proxies/RasterMgr.h"
#include "modules/raster/ModRaster.h"
#include "modules/raster/model/RasterScanners.h"
#include "modules/raster/palettes/RasterFolders.h"
#include "modules/raster/palettes/RasterLayoutTrees.h"

#include <algorithm>
#include <new>

namespace pal_raster_pages {

using Button = RasterLayoutPalette::Button;
// The nine actions in the row's order, then the field-list toggle.
constexpr Button kButtons[] = {
    {view_pal_raster_pages::kImagebutton, 0x603BB, 10091, 20080},
    {view_pal_raster_pages::kEdit, 0x603BC, 10092, 20000},
    {view_pal_raster_pages::kRead, 0x603BD, 10093, 20015},
    {view_pal_raster_pages::kPut, 0x603BE, 10094, 20010},
    {view_pal_raster_pages::kAssign, 0x603BF, 10095, 23335},
    {view_pal_raster_pages::kApplyAssigned, 0x603C0, 10096, 23340},
    {view_pal_raster_pages::kDuplicate, 0x60729, 10097, 23800},
    {view_pal_raster_pages::kPrint, 0x603C1, 10098, 23445},
    {view_pal_raster_pages::kDelete, 0x603C2, 10099, 20005},
    {view_pal_raster_pages::kToggleFields, 0x60775, 10238, 20200},
};
// The toggle is a button but not an action: UpdateControls enables the first nine rows, while the
// tenth is positioned by hand in ApplyPaletteConfig. The row order is relied on by index: 1 is
// edit, 8 is delete and 9 is the toggle, so a new row shifts those uses and the state array in
// UpdateControls.
constexpr int32_t kActionCount = 9, kButtonCount = 10;
constexpr int32_t kCountOne = 0x602AB, kCountMany = 0x602AC;

} // namespace pal_raster_pages

namespace prp = pal_raster_pages;

// The field list starts with the factory the application has at this moment; TakeFactory replaces
// it later.
PalRasterPages::PalRasterPages(IModuleApp &app, ModRaster *module)
    : RasterLayoutPalette(app, module, kWindowId, kResourceId, kParentWindowId, kTitleTextId, kConfigId,
                          {kTree, kDragPageLayout, kDragFolder, RasterTreeKinds::kPageLayoutFolders}),
      m_fields(app.GetDataModelFactory()) {}

// The list box and m_fields point at each other, and m_fields is destroyed right after this body,
// so both links are cut here first.
PalRasterPages::~PalRasterPages() {
    if (m_list)
        m_list->SetListData(nullptr);
    m_fields.SetListControl(nullptr);
}

// Writes key only when a page layout is selected; with a folder or nothing selected the caller's
// value stays as it was.
bool PalRasterPages::SelectedLayoutKey(int32_t &key) {
    rasKeyObj layout;
    if (!m_treeControl || !GetTreeControl()->GetSelectedPageLayout(layout))
        return false;
    key = layout.raskeyi;
    return true;
}

// Needs an existing tree control, which it does not test for.
void PalRasterPages::SelectedLayoutFolder(hirKeyObj &folder) {
    rasKeyObj layout;
    ZTDiscard(GetTreeControl()->GetSelectedPageLayoutAndFolder(folder, layout), "nothing selected: the top");
}

int32_t PalRasterPages::MoveLayoutIntoFolder(HierarchyMgr &hierarchies, const hirKeyObj &target, int32_t key) {
    return hierarchies.MoveObjectToHierarchyType10(target, key);
}

// The document is marked modified whatever rc holds; without a front document nothing happens.
void PalRasterPages::FolderDeleted(int32_t rc) {
    (void)rc;
    IxUIDRef front;
    if (IxDocUtils::GetFrontDocument(front) == 1)
        IxDocUtils::SetModified(front, 1);
}

// Called ahead of data access in ShowTemplateDocument, Reload, RefreshFieldList and TakeContext,
// so that a factory change since construction reaches the tree and the fields.
void PalRasterPages::TakeFactory() {
    TakeSessionFactory(m_fields);
}

// The first failed allocation ends the method before AttachControls, so controls are attached as a
// full set or not at all. The other methods therefore test the control pointers before using them.
void PalRasterPages::CreateControls() {
    auto fail = [] {
        IxErrorAlert(ZTErr::ALLOCERR);
    };
    if (!(m_tree = new (std::nothrow) IxTreeCtrl(this, kTree)) ||
        !(m_list = new (std::nothrow) IxListBox(this, view_pal_raster_pages::kFields)) ||
        !(m_split = new (std::nothrow) IxSplitBar(this, view_pal_raster_pages::kSplitbar)))
        return fail();
    if (!MakeButtons(prp::kButtons, prp::kButtonCount))
        return;
    m_list->SetDisplayParams(prp::kCountOne, prp::kCountMany);
    // Starting range; ApplyPaletteConfig sets it again to top + 100 once the tree's top is known
    // to move. 129 is what that formula gives for a top of 29.
    m_split->SetRange(129, 99);
    AttachControls({m_tree, m_list, m_split, m_buttons[0], m_buttons[1], m_buttons[2], m_buttons[3], m_buttons[4],
                    m_buttons[5], m_buttons[6], m_buttons[7], m_buttons[8], m_buttons[9]});
}

// If the tree cannot be set up, the field list is not given its data either.
void PalRasterPages::InitControls() {
    ShowButtonIcons(prp::kButtons, prp::kButtonCount);
    if (!InitTree<RasterPagesTreeLoader, RasterPagesTreeCtrlData>())
        return;
    ShowListData(m_list, m_fields);
}

// The minimum height is the same constant ToggleFieldList uses when hiding the list would make the
// palette too low.
void PalRasterPages::GetSizeLimits() {
    m_minWidth = 313;
    m_minHeight = kMinPaletteHeight;
    m_maxWidth = 2500;
    m_maxHeight = 1000;
}

// The template comes first because the field list is read for the context's layout and edit flag.
// A failure there skips the list, so the user gets one alert at most.
void PalRasterPages::OnActivate() {
    int32_t rc = ShowFrontTemplate();
    if (rc == 0)
        rc = RefreshFieldList(0);
    if (rc != 0)
        IxErrorAlert(rc);
}

// Rebuilds the context's layout, folder and fields from the tree. A selected layout leaves the
// folder key empty, and a selected folder leaves the layout key 0. With keepFolder set, the former
// folder survives when neither is selected; without a tree control everything ends empty,
// keepFolder or not.
void PalRasterPages::ContextFromSelection(bool keepFolder) {
    m_context.m_fieldKeys.Reset(0);
    // Copied before the reset below, otherwise there would be nothing left to restore.
    const hirKeyObj kept = m_context.m_folderKey;
    m_context.m_layoutKey = rasKeyObj(0);
    m_context.m_folderKey = hirKeyObj();
    if (!m_treeControl)
        return;
    hirKeyObj folder;
    rasKeyObj layout;
    if (GetTreeControl()->GetSelectedPageLayout(layout))
        m_context.m_layoutKey = layout;
    else if (m_treeControl->GetSelectedFolder(folder))
        m_context.m_folderKey = folder;
    else if (keepFolder)
        m_context.m_folderKey = kept;
}

// Loads the tree only for a forced call, another template or another edit flag. The same template
// with the same flag and force 0 leaves the tree alone, yet the buttons are still refreshed, since
// the front document may have changed.
int32_t PalRasterPages::ShowTemplateDocument(const vgbKeyObj &docTemplate, int32_t edit, int32_t force) {
    if (!IsShown())
        return 0;
    TakeFactory();
    const RasterPageContext before(m_context);
    int32_t rc = 0;
    if (force || !docTemplate.IsEqual(m_context.m_templateKey) || edit != m_context.m_templateFlag) {
        if (m_treeControl) {
            rc = m_treeControl->SetTemplate(docTemplate, edit, force);
            // Read after SetTemplate, because the selection of the previous template's tree no
            // longer counts.
            ContextFromSelection(false);
        }
        // A failed load leaves the old key and flag in place, so the next call with this template
        // sees a difference and tries again.
        if (rc == 0) {
            m_context.m_templateKey = docTemplate;
            m_context.m_templateFlag = edit;
        }
    }
    // Compared with the copy taken on entry, so a call that changes nothing announces nothing.
    if (m_context.Differs(before))
        if (ModContextPtr context; context)
            context->SetRasterPageContext(m_context, 0);
    UpdateControls();
    return rc;
}

// Reads the current template again after a change to its layouts. The selection is re-read even
// when the tree fails to load, the field list only when it succeeded, and the first error is the
// one answered. The context module is not told from here.
int32_t PalRasterPages::Reload(int32_t force) {
    if (!IsShown() || !m_treeControl)
        return 0;
    TakeFactory();
    int32_t rc = m_treeControl->SetTemplate(m_context.m_templateKey, m_context.m_templateFlag, force);
    ContextFromSelection(false);
    if (rc == 0)
        rc = RefreshFieldList(force);
    UpdateControls();
    return rc;
}

int32_t PalRasterPages::RefreshFieldList(int32_t force) {
    if (!IsShown())
        return 0;
    TakeFactory();
    const int32_t rc = m_fields.SetPageLayout(m_context.m_layoutKey, m_context.m_templateFlag, force);
    // The rows must be loaded before they can be selected by key; after a failed load the
    // selection is left alone.
    if (rc == 0)
        m_fields.SelectRowsByKey(m_context.m_fieldKeys);
    return rc;
}

// Adopts a context announced elsewhere without announcing it again. A hidden palette still stores
// it, but RefreshFieldList then answers 0 without loading and the buttons stay as they are.
int32_t PalRasterPages::TakeContext(const RasterPageContext &context) {
    if (context.Differs(m_context)) {
        TakeFactory();
        // The test needs the old layout key, so m_context is overwritten only after the tree has
        // been moved to the new layout.
        if (m_treeControl && !context.m_layoutKey.IsEqual(m_context.m_layoutKey))
            ZTDiscard(GetTreeControl()->SelectPageLayout(context.m_layoutKey),
                      "a layout the tree lacks stays unselected");
        m_context = context;
    }
    // Forced, so the rows are read again even when the announced context equals the present one.
    const int32_t rc = RefreshFieldList(1);
    if (IsShown())
        UpdateControls();
    return rc;
}

// Stores the fields in the context, selects them in the front document and announces the context.
// The context's own array is emptied first, so it must not be passed in as fields. An empty array
// skips the document but is still announced, which clears the fields for listeners. A failed
// selection in the document does not hold back the announcement; its code is answered afterwards.
int32_t PalRasterPages::SetSelectedFields(const ZTObjArr &fields, int32_t sendNow) {
    m_context.m_fieldKeys.Reset(0);
    ZTDiscard(m_context.m_fieldKeys.CopyFrom(fields), "a copy short of memory keeps what it cloned");
    Front front;
    int32_t rc = 0;
    if (fields.GetCount() > 0 && m_module && FrontDocument(front))
        rc = m_module->SelectRasterPage(front.document, fields);
    if (ModContextPtr context; context)
        context->SetRasterPageContext(m_context, sendNow);
    return rc;
}

// Keeps the last folder when the selection becomes empty. The context module gets the context and
// also a list of page layouts, holding the selected one or nothing when a folder or no item is
// selected.
void PalRasterPages::SelectionChanged() {
    ContextFromSelection(true);
    if (ModContextPtr context; context) {
        context->SetRasterPageContext(m_context, 0);
        ZTObjArr layouts;
        if (m_context.m_layoutKey.raskeyi != 0)
            ZTDiscard(layouts.Add(m_context.m_layoutKey), "without memory the context names no layout");
        context->SetPageLayouts(layouts);
    }
    if (const int32_t rc = RefreshFieldList(0))
        IxErrorAlert(rc);
    UpdateControls();
}

// Fills the page facts for a template document. An early return leaves the remaining facts at
// their initial values.
void PalRasterPages::CurrentPageFacts(const IxUIDRef &document, PageLayoutButtons::Facts &facts) const {
    IxUIDRef page;
    IxLayObjInfo info;
    if (IxDocUtils::GetCurrentPage(page) != 1 || !page.IsValid() || IxLayObjUtils::GetPageInfo(page, info) != 0)
        return;
    facts.currentPage = true;
    const int32_t position = info.GetPagePos();
    const int32_t pages = IxUIDRefUtils::GetGeometryValue(info.GetSpread());
    // With two pages in the spread, position 1 passes (1 < 2) and position 2 fails. With one page,
    // position 1 fails the first test (1 < 1) and passes by the second.
    facts.startsDoublePage = position < pages || position == 1;
    // Readable: nothing selected, and a placed element layout on the current page's spread.
    if (IxDocUtils::GetSelectedItems() != 0)
        return;
    // A negative index means the page's spread was not found, so there is nothing to scan.
    const int32_t spread = IxUIDRefUtils::GetSpreadIndex(page);
    if (spread < 0)
        return;
    // The scan runs from this spread to this same spread and collects its hits in the table; one
    // hit is enough. A failed scan leaves the page not readable.
    ZTObjHashTable found;
    RasterElementScanner scan(Factory(), found, 1);
    if (IxBoxScaner::Scan(scan, document, spread, spread) == 0)
        facts.readable = found.GetCount() > 0;
}

// The database counterpart of CurrentPageFacts. The user's right is stored before the page is
// looked up, so it holds even when no document page is current.
void PalRasterPages::DatabaseDocumentFacts(const IxUIDRef &document, PageLayoutButtons::Facts &facts) const {
    DataModelFactory *factory = Factory();
    const Document *dbDocument = factory ? GetDocDbContext(factory, document) : nullptr;
    if (!dbDocument)
        return;
    const dokKeyObj key = dbDocument->GetDokKey();
    facts.mayApplyPageLayouts = DocumentRightsMgr(factory).MayApplyRasterLayout(key, nullptr) != 0;
    ModContextPtr context;
    if (!context)
        return;
    dpgKeyObj current;
    context->GetDocumentPage(current);
    const DocumentPage *page = current.dpgdokkeyi != 0 ? DocumentMgr(factory).FindDocumentPage(current) : nullptr;
    if (!page)
        return;
    const dpgData &row = page->GetData();
    facts.documentPage = true;
    facts.firstInSpread = row.dpgspos == 0;
    facts.assignedLayout = row.dpgraskeyi;
    ZTObjArr spread;
    // True only when the spread's pages could be read and there is more than one; a failed read
    // counts as a single page.
    facts.spreadOfSeveral = DocumentMgr(factory).GetSpreadPages(key, row.dpgspns, spread) == 0 && spread.GetCount() > 1;
}

// Collects the facts, lets Enable decide and applies the result. The front document is looked up
// only while the palette is visible, and template and database document exclude each other, so at
// most one of the two fact methods runs.
void PalRasterPages::UpdateControls() {
    using namespace PageLayoutButtons;
    Facts facts;
    facts.visible = IsShown() != 0;
    facts.fieldListShown = m_settings.showFieldList;
    Front front;
    facts.frontDocument = facts.visible && FrontDocument(front);
    facts.templateDocument = facts.frontDocument && front.isTemplate;
    facts.databaseDocument =
        facts.frontDocument && !front.isTemplate && GetDocDbContext(Factory(), front.document) != nullptr;
    if (facts.frontDocument) {
        hirKeyObj folder;
        rasKeyObj layout;
        if (m_treeControl && GetTreeControl()->GetSelectedPageLayout(layout)) {
            facts.selected = Selected::PageLayout;
            facts.layoutKey = layout.raskeyi;
            // A layout that is selected in the tree but not found in the data leaves the type at
            // its initial value.
            if (const LRasterPage *stored = RasterMgr(Factory()).GetRasterPage(layout, front.isTemplate ? 1 : 0))
                facts.layoutType = stored->GetData().rastyps;
        } else if (m_treeControl && m_treeControl->GetSelectedFolder(folder)) {
            facts.selected = Selected::Folder;
            facts.folderHasChildren = SelectedFolderHasChildren();
        }
        if (front.isTemplate)
            CurrentPageFacts(front.document, facts);
        else if (facts.databaseDocument)
            DatabaseDocumentFacts(front.document, facts);
    }
    m_buttonStates = Enable(facts);
    const Buttons &b = m_buttonStates;
    // Must follow the row order of kButtons, because the loop below pairs the two by index.
    const bool states[prp::kActionCount] = {b.newFolder,     b.edit,      b.read,  b.put,   b.assign,
                                            b.applyAssigned, b.duplicate, b.print, b.remove};
    for (int32_t i = 0; i < prp::kActionCount; ++i)
        EnableControl(prp::kButtons[i].widget, states[i] ? 1 : 0);
    // A tip of 0 means no change: the button keeps the text it had.
    if (b.editTip != 0 && m_buttons[1])
        m_buttons[1]->SetTextId(b.editTip);
    if (b.removeTip != 0 && m_buttons[8])
        m_buttons[8]->SetTextId(b.removeTip);
    // The list and the split bar follow the user's setting, not the facts.
    EnableControl(view_pal_raster_pages::kFields, m_settings.showFieldList ? 1 : 0);
    EnableControl(view_pal_raster_pages::kSplitbar, m_settings.showFieldList ? 1 : 0);
}

// Needs a context with the edit flag set. The answer 0 covers both a finished edit and unmet
// preconditions, so callers cannot tell them apart.
int32_t PalRasterPages::EditPageLayout(const rasKeyObj &layout) {
    Front front;
    if (!m_module || !m_context.m_templateFlag || !FrontDocument(front))
        return 0;
    int32_t rc = m_module->EditRasterPage(front.document, layout);
    // The tree is reloaded before the document is marked dirty; an error from the edit skips both.
    if (rc == 0)
        rc = Reload(1);
    if (rc == 0)
        IxDocUtils::SetFrontDocDirty(front.document, 1);
    return rc;
}

// An empty folder key files the new layout at the top. The key of the layout read is not used
// further here.
int32_t PalRasterPages::ReadPageLayout(const hirKeyObj &folder) {
    Front front;
    if (!m_module || !FrontDocument(front))
        return 0;
    rasKeyObj read;
    return m_module->ReadRasterPageFromDoc(front.document, folder, read);
}

int32_t PalRasterPages::UpdatePageLayoutFromDoc(const rasKeyObj &layout) {
    Front front;
    if (!m_module || !FrontDocument(front))
        return 0;
    return m_module->UpdateRasterPageFromDoc(front.document, layout);
}

// RunButton passes an empty layout key when a folder is selected, so a key of 0 stands for the
// folder itself.
int32_t PalRasterPages::DuplicatePageLayout(const hirKeyObj &folder, const rasKeyObj &layout) {
    Front front;
    if (!m_module || !m_context.m_templateFlag || !FrontDocument(front))
        return 0;
    int32_t rc = m_module->DuplicateRasterPage(front.document, folder, layout);
    if (rc == 0)
        rc = Reload(1);
    return rc;
}

// Besides a front document this needs it to be a template; a database document goes through
// AssignPageLayout instead.
int32_t PalRasterPages::PutPageLayoutIntoDoc(const rasKeyObj &layout) {
    Front front;
    if (!m_module || !FrontDocument(front) || !front.isTemplate)
        return 0;
    return m_module->PutRasterPageIntoDoc(front.document, front.docTemplate, layout);
}

// Goes through the document module rather than m_module. The buttons are refreshed whatever the
// outcome, because the assigned layout is one of their facts.
int32_t PalRasterPages::AssignPageLayout(const rasKeyObj &layout, const dpgKeyObj &page) {
    IxUIDRef document;
    ModDokuUIPtr documents;
    if (!documents || IxDocUtils::GetFrontDocument(document) != 1)
        return 0;
    const int32_t rc = documents->ApplyPageLayout(document, layout, page);
    UpdateControls();
    return rc;
}

int32_t PalRasterPages::DeletePageLayout(const rasKeyObj &layout) {
    Front front;
    if (!m_module || !FrontDocument(front))
        return 0;
    // The module takes a list, so the single layout is wrapped in one. If it cannot be added,
    // nothing has been deleted yet.
    ZTObjArr layouts;
    if (const int32_t rc = layouts.Add(layout))
        return rc;
    int32_t rc = m_module->DeleteRasterPages(front.document, layouts);
    if (rc == 0)
        rc = Reload(1);
    return rc;
}

// Works from the context's template and not from the front document; a template key of 0 means
// none is shown. The caller's reference is overwritten even when the creation fails.
int32_t PalRasterPages::PrintPageLayout(const rasKeyObj &layout, IxUIDRef *overview) {
    if (!m_module || m_context.m_templateKey.vgbkeyi == 0)
        return 0;
    IxUIDRef made;
    const int32_t rc = m_module->CreateRasterPageOverview(made, m_context.m_templateKey, m_context.m_templateFlag, layout);
    if (overview)
        *overview = made;
    return rc;
}

// Reads the selection once for all buttons. A layout wins over a folder, so hasLayout and
// hasFolder are never both true, and a button without a suitable selection answers 0.
int32_t PalRasterPages::RunButton(int32_t widgetId) {
    hirKeyObj folder;
    rasKeyObj layout;
    const bool hasLayout = m_treeControl && GetTreeControl()->GetSelectedPageLayout(layout);
    const bool hasFolder = !hasLayout && m_treeControl && m_treeControl->GetSelectedFolder(folder);
    switch (widgetId) {
    case view_pal_raster_pages::kImagebutton:
        return NewFolder();
    case view_pal_raster_pages::kEdit:
        if (hasFolder)
            return EditFolderName(folder);
        return hasLayout ? EditPageLayout(layout) : 0;
    case view_pal_raster_pages::kRead:
        // The same button has two meanings: a selected layout is rebuilt from the document,
        // otherwise a new one is read into the selected folder, or to the top when nothing is
        // selected.
        if (hasLayout)
            return UpdatePageLayoutFromDoc(layout);
        return ReadPageLayout(hasFolder ? folder : hirKeyObj());
    case view_pal_raster_pages::kDuplicate:
        if (hasLayout) {
            // The copy is filed beside its original. If the folder cannot be found, the key is
            // emptied again so that a half-filled one is not passed on.
            hirKeyObj filed;
            if (!GetTreeControl()->GetSelectedPageLayoutAndFolder(filed, layout))
                filed = hirKeyObj();
            return DuplicatePageLayout(filed, layout);
        }
        return hasFolder ? DuplicatePageLayout(folder, rasKeyObj()) : 0;
    case view_pal_raster_pages::kPut:
        return hasLayout ? PutPageLayoutIntoDoc(layout) : 0;
    case view_pal_raster_pages::kAssign: {
        if (!hasLayout)
            return 0;
        // Without a context module the page key stays empty and is passed on like that.
        dpgKeyObj page;
        if (ModContextPtr context; context)
            context->GetDocumentPage(page);
        return AssignPageLayout(layout, page);
    }
    case view_pal_raster_pages::kPrint:
        return hasLayout ? PrintPageLayout(layout) : 0;
    case view_pal_raster_pages::kApplyAssigned: {
        // Only for a database document, through the components UI module.
        IxUIDRef front;
        ModCompUIPtr components;
        // The tests run in order: the module, then a front document, then a session factory, and
        // only then the lookup, which finds nothing for a document outside the database.
        Document *document = components && IxDocUtils::GetFrontDocument(front) == 1 && Factory()
                                 ? GetDocDbContext(Factory(), front)
                                 : nullptr;
        return document ? components->ApplyPageLayout(front, *document) : 0;
    }
    case view_pal_raster_pages::kDelete:
        if (hasFolder)
            return DeleteFolder(folder);
        return hasLayout ? DeletePageLayout(layout) : 0;
    default:
        return 0;
    }
}

// The tree, the toggle, the split bar and the field list are handled here; other widgets are taken
// for action buttons and go to RunButton by way of the error-showing call.
void PalRasterPages::OnControlEvent(int32_t widgetId, int32_t event) {
    switch (widgetId) {
    case kTree:
        return TreeEvent(event, view_pal_raster_pages::kEdit);
    case view_pal_raster_pages::kToggleFields:
        return ToggleFieldList();
    case view_pal_raster_pages::kSplitbar: {
        if (!m_split || !m_tree || !m_list)
            return;
        // The bar's new top divides the space, and 6 is the bar's own height. With the tree from
        // 29, the bar at 300 and the list ending at 450, the tree gets 271 and the list runs from
        // 306 with 144.
        int32_t left = 0, top = 0, l = 0, t = 0, r = 0, b = 0;
        m_split->GetPosition(left, top);
        m_tree->GetFrame(l, t, r, b);
        m_tree->SetFrame(l, t, r, top);
        // Must stand before the list's GetFrame, which overwrites t with the list's top.
        m_settings.treeHeight = top - t;
        m_list->GetFrame(l, t, r, b);
        m_list->SetFrame(l, top + 6, r, b);
        m_settings.fieldListHeight = b - top - 6;
        return;
    }
    case view_pal_raster_pages::kFields: {
        ZTObjArr rows;
        ZTDiscard(m_fields.GetSelectedFields(&rows), "no selected row empties the context's fields");
        if (const int32_t rc = SetSelectedFields(rows, 0))
            IxErrorAlert(rc);
        return;
    }
    default:
        return RunButtonShowingError(widgetId);
    }
}

// Lays out the button row first, then the tree, bar and list in the height that remains below it.
void PalRasterPages::ApplyPaletteConfig(int32_t width, int32_t height, IxPaletteConfig &config) {
    int32_t bottom = 0, rc = 0;
    if (!CreateActionMenu(prp::kButtons, prp::kActionCount, config, width - 28, bottom, rc))
        return;
    // LoadSettings sets this flag for one layout. It is cleared even if the row reports an error,
    // and later layouts start from the tree's present height.
    const int32_t first = m_firstLayout;
    m_firstLayout = 0;
    if (rc != 0) {
        IxErrorAlert(rc);
        return;
    }
    if (!m_tree || !m_split || !m_list || !m_buttons[9])
        return;
    const int32_t top = bottom + 1;
    int32_t x = 0, y = 0, w = 0, t = 0;
    m_tree->GetPosition(x, y);
    m_tree->GetSize(w, t);
    if (first)
        t = m_settings.treeHeight;
    // The limit is counted from the tree's top, so it has to be renewed when the row of buttons
    // wraps differently and moves that top.
    if (y != top)
        m_split->SetRange(top + 100, 99);
    const int32_t W = width - x;
    if (m_settings.showFieldList) {
        // The tree keeps its height and the list takes the rest, but at least 100. With height 600
        // and top 30, a tree of 300 leaves c = 270, so the list gets 264 and the tree stays at
        // 300. A tree of 500 leaves c = 70, so the list gets 100 and the tree shrinks to 464.
        const int32_t c = height - top - t;
        const int32_t list = c >= 106 ? c - 6 : 100;
        m_settings.fieldListHeight = list;
        t = height - top - list - 6;
        m_split->SetFrame(x, height - list - 6, x + W, height - list);
        m_list->SetFrame(x, height - list, x + W, height);
    } else {
        // The stored list height is left untouched here, because ToggleFieldList needs it to bring
        // the list back.
        t = height - top;
    }
    m_tree->SetFrame(x, top, x + W, top + t);
    m_settings.treeHeight = t;
    m_buttons[9]->MoveTo(width - 33, 0);
}

// Grows or shrinks the palette by the list and its 6-high bar, so the tree keeps its height.
// Hiding a list of 194 at height 700 gives 500, provided that is not below the minimum, and
// showing it again gives 700.
void PalRasterPages::ToggleFieldList() {
    int32_t width = 0, height = 0;
    GetSize(width, height);
    const int32_t list = m_settings.fieldListHeight;
    // Flipped before the size changes, because ApplyPaletteConfig reads this setting to decide
    // whether to leave room for the list.
    m_settings.showFieldList = !m_settings.showFieldList;
    if (m_split)
        m_split->Show(m_settings.showFieldList ? 1 : 0);
    if (m_list)
        m_list->Show(m_settings.showFieldList ? 1 : 0);
    if (m_settings.showFieldList) {
        SetSize(width, height + list + 6);
    } else if (height - list - 6 < kMinPaletteHeight) {
        m_settings.treeHeight = kHiddenListTreeHeight;
        SetSize(width, kMinPaletteHeight);
    } else {
        SetSize(width, height - list - 6);
    }
    UpdateControls();
}

void PalRasterPages::LoadSettings(ZTWConfig &config) {
    ListLayoutConfig layout(config);
    ZTDiscard(m_fields.LoadLayout(layout), "a missing layout keeps the defined columns");
    // Remembered before Load overwrites it, so the controls are hidden only when the stored
    // setting turns a shown list off.
    const bool shown = m_settings.showFieldList;
    m_settings.Load(config);
    if (!m_settings.showFieldList && shown) {
        if (m_split)
            m_split->Show(0);
        if (m_list)
            m_list->Show(0);
    }
    // Makes the next ApplyPaletteConfig use the stored tree height instead of the one the control
    // has now.
    m_firstLayout = 1;
}

// The column layout and the palette's own settings are saved separately; a failure of the first
// does not stop the second, and only the second alerts the user.
void PalRasterPages::SaveSettings(ZTWConfig &config) {
    ListLayoutConfig layout(config);
    ZTDiscard(m_fields.SaveLayout(layout), "a layout not saved is defined again next time");
    if (const int32_t rc = m_settings.Save(config))
        IxErrorAlert(rc);
}
