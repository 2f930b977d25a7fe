/*
 * Runs a palette made of a tree of element layouts and folders, an optional preview and an
 * optional component list. The tree's selection is copied into m_context, which the preview and
 * the list are loaded from and which is announced to the module context; UpdateControls then
 * derives the button states. Outside changes enter through ShowTemplateDocument and TakeContext,
 * user events through OnControlEvent. Editing, reading in and deleting a layout go through
 * m_module and then Reload(1), since the tree shows stored data.
 */
#include "modules/raster/palettes/PalElementLayouts.h"

#include "app/contracts/IModContext.h"
#include "app/core/KeyMessage.h"
#include "app/core/ModContextPtr.h"
#include "app/contracts/IModCorr.h"
#include "app/core/ModCorrPtr.h"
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
#include "datamodel/proData.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxStorageReader.h"
#include "ix/core/IxStorageWriter.h"
#include "ix/objects/IxRgbColor.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxPalleteUtils.h"
#include "app/ui/ListLayoutConfig.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "datamodel/thnData.h"
#include "ix/window/IxPrimitiveBmp.h"
#include "ix/window/IxPrimitiveRect.h"
#include "ix/window/IxPrimitiveText.h"
#include "ix/window/IxPrimitiveView.h"
#include "ix/window/IxSplitBar.h"
#include "ix/window/IxTreeCtrl.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/proxies/ClientRfpMgr.h"
#include "managers/proxies/ElementRightsMgr.h"
#include "managers/proxies/HierarchyMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "app/contracts/IModComp.h"
#include "app/core/ModCompPtr.h"
#include "datamodel/rafData.h"
#include "datamodel/rkpData.h"
#include "managers/objects/RasterComponent.h"
#include "managers/objects/RasterElement.h"
#include "managers/proxies/RasterMgr.h"
#include "managers/proxies/ThumbnailMgr.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/raster/ModRaster.h"
#include "modules/raster/editing/RasterElementEdit.h"
#include "modules/raster/palettes/RasterFolders.h"
#include "modules/raster/palettes/RasterLayoutTrees.h"

#include <algorithm>
#include <new>

namespace pal_element_layouts {

using Button = RasterLayoutPalette::Button;
// The five actions (their palette-configuration ids let the palette set hide them), then the
// two toggles, which always show.
constexpr Button kButtons[] = {
    {view_pal_element_layouts::kImagebutton, 0x603AD, 10104, 20080},
    {view_pal_element_layouts::kEdit, 0x603AE, 10105, 20000},
    {view_pal_element_layouts::kRead, 0x603B0, 10106, 20015},
    {view_pal_element_layouts::kApply, 0x603B2, 10107, 20010},
    {view_pal_element_layouts::kDelete, 0x603B1, 10108, 20005},
    {view_pal_element_layouts::kTogglePreview, 0x6076D, -1, 20205},
    {view_pal_element_layouts::kToggleCategories, 0x6076E, -1, 20200},
};
// The first five entries of kButtons are the actions. UpdateControls lists its states and tips in
// the same order, and ApplyPaletteConfig places entries 5 and 6 as the toggles, so a reordered
// table means changing both.
constexpr int32_t kActionCount = 5, kButtonCount = 7;
constexpr int32_t kCountOne = 0x602AF, kCountMany = 0x602B0;
constexpr int32_t kDeleteQuestion = 0x6001B;
constexpr int32_t kUsedByElements = 0x60174, kUsedByPageLayouts = 0x60175;
// The tree is at least this far below its top before a split bar may move.
constexpr int32_t kRangeFirst = 242, kRangeSecond = 106;
// The preview's frames: 4-point dashes; a component's own picture is thumbnail type 7.
constexpr int32_t kPreviewDash = 4;
constexpr int16_t kComponentThumbnail = 7;

// The second argument only picks the preselected answer; anything other than Yes counts as a
// refusal.
bool AskYes(int32_t textId, int32_t defaultYes) {
    return IxModalAlert(GetTextById(textId), IxAlertYes | IxAlertNo, 1, defaultYes ? IxAlertYes : IxAlertNo) ==
           IxAlertYes;
}

} // namespace pal_element_layouts

namespace pel = pal_element_layouts;

PalElementLayouts::PalElementLayouts(IModuleApp &app, ModRaster *module)
    : RasterLayoutPalette(app, module, kWindowId, kResourceId, kParentWindowId, kTitleTextId, kConfigId,
                          {kTree, kDragElementLayout, kDragFolder, RasterTreeKinds::kElementLayoutFolders}),
      m_categories(app.GetDataModelFactory()) {}

// The list loses its model before the list data goes.
PalElementLayouts::~PalElementLayouts() {
    if (m_list)
        m_list->SetListData(nullptr);
    // The link is cut from both sides, so that neither the list control nor m_categories still
    // points at the other during destruction.
    m_categories.SetListControl(nullptr);
}

// With no tree or no element layout selected the answer is false and the key is left as it was.
bool PalElementLayouts::SelectedLayoutKey(int32_t &key) {
    rafKeyObj layout;
    if (!m_treeControl || !m_treeControl->GetSelectedElementLayout(layout))
        return false;
    key = layout.rafkeyi;
    return true;
}

// Needs an existing m_treeControl, which is used here without a test. The layout is just the
// call's second output and is dropped.
void PalElementLayouts::SelectedLayoutFolder(hirKeyObj &folder) {
    rafKeyObj layout;
    ZTDiscard(m_treeControl->GetSelectedElementLayoutAndFolder(folder, layout), "nothing selected: the top");
}

int32_t PalElementLayouts::MoveLayoutIntoFolder(HierarchyMgr &hierarchies, const hirKeyObj &target, int32_t key) {
    return hierarchies.MoveObjectToHierarchyType4(target, key);
}

// Comes before the data is loaded in ShowTemplateDocument, Reload, RefreshCategoryList and
// TakeContext, so that m_categories works with the session's factory.
void PalElementLayouts::TakeFactory() {
    TakeSessionFactory(m_categories);
}

// A control that cannot be made ends the method before AttachControls, and the members after it
// stay unset. This is why the other methods test the control pointers before they use them.
void PalElementLayouts::CreateControls() {
    auto fail = [] {
        IxErrorAlert(ZTErr::ALLOCERR);
    };
    // The nothrow form gives null when memory is short, which ends in an error alert instead of an
    // exception.
    if (!(m_tree = new (std::nothrow) IxTreeCtrl(this, kTree)))
        return fail();
    if (!MakeButtons(pel::kButtons, pel::kButtonCount))
        return;
    if (!(m_upperSplit = new (std::nothrow) IxSplitBar(this, view_pal_element_layouts::kSplitbar)) ||
        !(m_preview = new (std::nothrow) IxPrimitiveView(this, view_pal_element_layouts::kPreview)) ||
        !(m_lowerSplit = new (std::nothrow) IxSplitBar(this, view_pal_element_layouts::kLowerSplit)) ||
        !(m_list = new (std::nothrow) IxListBox(this, view_pal_element_layouts::kCategories)))
        return fail();
    // Starting ranges only; SetRanges replaces them with values taken from the real positions once
    // the panes are laid out.
    m_upperSplit->SetRange(pel::kRangeFirst, pel::kRangeSecond);
    m_lowerSplit->SetRange(pel::kRangeFirst, pel::kRangeSecond);
    m_list->SetDisplayParams(pel::kCountOne, pel::kCountMany);
    AttachControls({m_tree, m_buttons[0], m_buttons[1], m_buttons[2], m_buttons[3], m_buttons[4], m_buttons[5],
                    m_buttons[6], m_upperSplit, m_lowerSplit, m_preview, m_list});
}

void PalElementLayouts::InitControls() {
    ShowButtonIcons(pel::kButtons, pel::kButtonCount);
    // Without a tree there is no layout to list, so the list is not connected to its data either.
    if (!InitTree<ElementLayoutsTreeLoader, ElementLayoutsTreeCtrlData>())
        return;
    ShowListData(m_list, m_categories);
}

void PalElementLayouts::GetSizeLimits() {
    int32_t left = 0, top = 0;
    if (m_tree)
        m_tree->GetPosition(left, top);
    m_minWidth = 333;
    // The smallest height grows with the panes shown: with the tree at 40 it is 40 +
    // kMinTreeHeight, with one pane 106 more, with both 212 more.
    m_minHeight = top + kMinTreeHeight + (m_settings.showPreview ? 106 : 0) + (m_settings.showCategoryList ? 106 : 0);
    m_maxWidth = 2500;
    m_maxHeight = 1000;
}

void PalElementLayouts::OnActivate() {
    int32_t rc = ShowFrontTemplate();
    // The list is read again even when the template is unchanged, but not after a failure, so only
    // the first error is shown.
    if (rc == 0)
        rc = RefreshCategoryList(1);
    if (rc != 0)
        IxErrorAlert(rc);
}

// Rebuilds the selection part of m_context from the tree and leaves the template key and the edit
// flag alone. At most one of layout and folder is set afterwards. The component keys are dropped,
// because they belong to the layout that was selected before.
void PalElementLayouts::ContextFromSelection() {
    m_context.m_componentKeys.Reset(0);
    m_context.m_folderKey = hirKeyObj();
    m_context.m_layoutKey = rafKeyObj(0);
    if (!m_treeControl)
        return;
    hirKeyObj folder;
    rafKeyObj layout;
    if (m_treeControl->GetSelectedElementLayout(layout))
        m_context.m_layoutKey = layout;
    else if (m_treeControl->GetSelectedFolder(folder))
        m_context.m_folderKey = folder;
}

void PalElementLayouts::AnnounceContext() {
    if (ModContextPtr context; context)
        context->SetElementLayoutContext(m_context);
}

// Brings the palette to another template document or edit state. Without force, a call with the
// template and flag already held loads nothing, yet the buttons are still brought up to date. A
// hidden palette returns 0 and remembers nothing of the call.
int32_t PalElementLayouts::ShowTemplateDocument(const vgbKeyObj &docTemplate, int32_t edit, int32_t force) {
    if (!IsShown())
        return 0;
    TakeFactory();
    // Kept for the comparison at the end, so that the context is announced only when it really
    // changed.
    const ElementLayoutContext before(m_context);
    int32_t rc = 0;
    if (force || !docTemplate.IsEqual(m_context.m_templateKey) || edit != m_context.m_editFlag) {
        if (m_treeControl) {
            rc = m_treeControl->SetTemplate(docTemplate, edit, force);
            // The context is read again even when the tree failed to load, because the old
            // selection may no longer be there.
            ContextFromSelection();
            if (m_settings.showPreview)
                ZTDiscard(DrawPreview(), "a preview that cannot be drawn stays empty");
            if (m_settings.showCategoryList && rc == 0)
                rc = RefreshCategoryList(1);
        }
        // The key and flag are stored only after success; after a failure they still differ from
        // those asked for, so the next call tries again without force.
        if (rc == 0) {
            m_context.m_templateKey = docTemplate;
            m_context.m_editFlag = edit;
        }
    }
    if (m_context != before)
        AnnounceContext();
    UpdateControls();
    return rc;
}

// Loads the tree again for the template already in m_context, then the context and the shown panes
// from it. It does not announce the context as ShowTemplateDocument does; a caller that needs this
// does it itself, as DeleteElementLayout does.
int32_t PalElementLayouts::Reload(int32_t force) {
    if (!IsShown() || !m_treeControl)
        return 0;
    TakeFactory();
    int32_t rc = m_treeControl->SetTemplate(m_context.m_templateKey, m_context.m_editFlag, force);
    ContextFromSelection();
    if (m_settings.showPreview)
        ZTDiscard(DrawPreview(), "a preview that cannot be drawn stays empty");
    // A failed tree load keeps its error code: the list is then not loaded and cannot overwrite
    // it.
    if (rc == 0 && m_settings.showCategoryList)
        rc = RefreshCategoryList(force);
    UpdateControls();
    return rc;
}

// Fills the component list from the layout in m_context, so the context has to be right before the
// call. A hidden palette answers 0 without loading.
int32_t PalElementLayouts::RefreshCategoryList(int32_t force) {
    if (!IsShown())
        return 0;
    TakeFactory();
    const int32_t rc = m_categories.SetElementLayout(m_context.m_layoutKey, m_context.m_editFlag, force);
    // Rows can be selected only once the list holds the layout's components, hence after the load
    // and only if it succeeded.
    if (rc == 0)
        m_categories.SelectRowsByKey(m_context.m_componentKeys);
    return rc;
}

// Takes over a context set elsewhere. An equal one returns at once, so a context the palette
// already holds causes no loading or drawing.
int32_t PalElementLayouts::TakeContext(const ElementLayoutContext &context) {
    if (context == m_context)
        return 0;
    TakeFactory();
    // The tree is touched only for a different, real layout; a context with layout key 0 leaves
    // the tree's selection as it is.
    if (m_treeControl && !context.m_layoutKey.IsEqual(m_context.m_layoutKey) && context.m_layoutKey.rafkeyi != 0)
        ZTDiscard(m_treeControl->SelectElementLayout(context.m_layoutKey), "a layout the tree lacks stays unselected");
    // Stored after the tree's selection was moved, so that the given context, component keys
    // included, is what counts from here on.
    m_context = context;
    int32_t rc = RefreshCategoryList(0);
    if (IsShown()) {
        if (m_settings.showPreview)
            ZTDiscard(DrawPreview(), "a preview that cannot be drawn stays empty");
        UpdateControls();
    }
    return rc;
}

// Passes a new tree selection on: first to m_context, then to the module context, then to the
// panes that are shown, and last to the buttons.
void PalElementLayouts::SelectionChanged() {
    ContextFromSelection();
    if (ModContextPtr context; context) {
        context->SetElementLayoutContext(m_context);
        ZTObjArr layouts;
        // A selected layout gives a list of one key and a selected folder an empty list. With
        // nothing selected the list also has one entry, the layout key 0.
        if (m_context.m_layoutKey.rafkeyi != 0 || m_context.m_folderKey.hirkeyi == 0)
            ZTDiscard(layouts.Add(m_context.m_layoutKey), "without memory the context names no layout");
        context->SetElementLayouts(layouts);
    }
    if (m_settings.showCategoryList)
        if (const int32_t rc = RefreshCategoryList(0))
            IxErrorAlert(rc);
    if (m_settings.showPreview)
        ZTDiscard(DrawPreview(), "a preview that cannot be drawn stays empty");
    UpdateControls();
}

// Gathers what decides whether the layout may be applied to the current element. Returning early
// leaves the facts at their false defaults, and with contextModule false Enable keeps apply off.
void PalElementLayouts::DatabaseDocumentFacts(const IxUIDRef &document, ElementLayoutButtons::Facts &facts) const {
    DataModelFactory *factory = Factory();
    const Document *dbDocument = factory ? GetDocDbContext(factory, document) : nullptr;
    ModContextPtr context;
    if (!dbDocument || !context)
        return;
    facts.contextModule = true;
    ZTObjArr layouts, products;
    context->GetElementLayouts(layouts);
    context->GetProducts(products);
    facts.oneElementLayout = layouts.GetCount() == 1;
    facts.oneProduct = products.GetCount() == 1;
    proKeyObj single;
    context->GetSingleProduct(single);
    // The element is looked up only for exactly one product with a real key. If it is not found,
    // elementLoaded stays false, which is enough to keep apply off.
    if (facts.oneProduct && single.prokeyi != 0)
        if (const Element *element = ClientElementMgr(factory).FindElement(single, 0)) {
            facts.elementLoaded = true;
            facts.elementKindTwo = element->IsKindTwo();
        }
    facts.mayApplyEleLayout = ElementRightsMgr(factory).MayApplyEleLayout(dbDocument->GetDvfKey(), nullptr) != 0;
}

// Collects the facts for Enable and carries its answer over to the widgets. It is called after
// every change of selection, context or template, because nothing else here sets the action
// buttons' states.
void PalElementLayouts::UpdateControls() {
    using namespace ElementLayoutButtons;
    Facts facts;
    facts.visible = IsShown() != 0;
    Front front;
    facts.frontDocument = facts.visible && FrontDocument(front);
    facts.templateDocument = front.isTemplate;
    if (facts.frontDocument && front.isTemplate) {
        hirKeyObj folder;
        rafKeyObj layout;
        // The layout is asked for first and the folder only if there is none, the same order as in
        // ContextFromSelection and RunButton.
        if (m_treeControl && m_treeControl->GetSelectedElementLayout(layout)) {
            facts.selected = Selected::ElementLayout;
        } else if (m_treeControl && m_treeControl->GetSelectedFolder(folder)) {
            facts.selected = Selected::Folder;
            facts.folderHasChildren = SelectedFolderHasChildren();
        }
        IxUIDRefList selection;
        // The module is asked only when the document really has selected items; otherwise the fact
        // stays false and reading is not offered.
        if (m_module && IxDocUtils::GetSelectedItems(selection) == 1 && selection.GetCount() > 0)
            facts.selectionComplete = m_module->IsSelectionComplete(selection) == 1;
    } else if (facts.frontDocument) {
        DatabaseDocumentFacts(front.document, facts);
    }
    m_buttonStates = Enable(facts);
    // Both arrays follow the order of the first kActionCount entries of kButtons, which the loop
    // below uses as a common index.
    const bool states[pel::kActionCount] = {m_buttonStates.newFolder, m_buttonStates.edit, m_buttonStates.read,
                                            m_buttonStates.apply, m_buttonStates.remove};
    const int32_t tips[pel::kActionCount] = {0, m_buttonStates.editTip, 0, m_buttonStates.applyTip,
                                             m_buttonStates.removeTip};
    for (int32_t i = 0; i < pel::kActionCount; ++i) {
        EnableControl(pel::kButtons[i].widget, states[i] ? 1 : 0);
        // Id 0 leaves the tooltip alone, which is the case for new folder and read, whose text
        // does not depend on the selection.
        if (tips[i] != 0 && m_buttons[i])
            m_buttons[i]->SetTextId(tips[i]);
    }
    // The panes and their split bars follow the settings alone, whatever document is in front.
    EnableControl(view_pal_element_layouts::kPreview, m_settings.showPreview ? 1 : 0);
    EnableControl(view_pal_element_layouts::kSplitbar, m_settings.showPreview ? 1 : 0);
    EnableControl(view_pal_element_layouts::kCategories, m_settings.showCategoryList ? 1 : 0);
    EnableControl(view_pal_element_layouts::kLowerSplit, m_settings.showCategoryList ? 1 : 0);
}

// Runs the action of a button on the tree's current selection, which is asked for anew instead of
// being taken from m_context. hasLayout and hasFolder are never both true, so the order of the
// tests within a case does not matter. An action that does not fit the selection answers 0.
int32_t PalElementLayouts::RunButton(int32_t widgetId) {
    hirKeyObj folder;
    rafKeyObj layout;
    const bool hasLayout = m_treeControl && m_treeControl->GetSelectedElementLayout(layout);
    const bool hasFolder = !hasLayout && m_treeControl && m_treeControl->GetSelectedFolder(folder);
    switch (widgetId) {
    case view_pal_element_layouts::kImagebutton:
        return NewFolder();
    case view_pal_element_layouts::kEdit:
        if (hasFolder)
            return EditFolderName(folder);
        return hasLayout ? EditElementLayout(layout) : 0;
    case view_pal_element_layouts::kRead:
        // One button, three uses: a selected layout is updated from the document, a selected
        // folder receives a new layout, and with neither the new layout goes to the top.
        if (hasLayout)
            return UpdateElementLayoutFromDoc(layout);
        return hasFolder ? ReadElementLayout(folder) : ReadElementLayoutAtTop();
    case view_pal_element_layouts::kApply: {
        const int32_t rc = hasLayout ? ApplyElementLayout(layout) : 0;
        // The layout's change takes the correction marks with it: they are drawn again.
        IxUIDRef front;
        if (rc == 0 && IxDocUtils::GetFrontDocument(front))
            if (ModCorrPtr corrections; corrections && corrections->AreCorrectionsShown())
                return corrections->PutCorrectionsIntoDoc(front);
        return rc;
    }
    case view_pal_element_layouts::kDelete:
        if (hasFolder)
            return DeleteFolder(folder);
        // The folder is still empty here because a layout is selected, so the second call fetches
        // the folder the layout lies in, which the deletion needs.
        if (hasLayout && m_treeControl->GetSelectedElementLayoutAndFolder(folder, layout))
            return DeleteElementLayout(folder, layout);
        return 0;
    default:
        return 0;
    }
}

void PalElementLayouts::OnControlEvent(int32_t widgetId, int32_t event) {
    switch (widgetId) {
    case kTree:
        return TreeEvent(event, view_pal_element_layouts::kEdit);
    case view_pal_element_layouts::kTogglePreview:
        return TogglePreview();
    case view_pal_element_layouts::kToggleCategories:
        return ToggleCategoryList();
    case view_pal_element_layouts::kSplitbar:
    case view_pal_element_layouts::kLowerSplit: {
        // The two controls have different types, so one side is cast to give the conditional
        // expression a common type.
        IxControl *bar =
            widgetId == view_pal_element_layouts::kSplitbar ? static_cast<IxControl *>(m_upperSplit) : m_lowerSplit;
        if (!bar)
            return;
        int32_t left = 0, top = 0;
        bar->GetPosition(left, top);
        // The bar's new top becomes the border between the panes beside it. For the lower bar the
        // upper neighbour is the preview, or the tree itself while the preview is hidden.
        if (widgetId == view_pal_element_layouts::kSplitbar)
            MoveSplitBar(m_tree, m_preview, top);
        else
            MoveSplitBar(m_settings.showPreview ? static_cast<IxControl *>(m_preview) : m_tree, m_list, top);
        return;
    }
    case view_pal_element_layouts::kCategories: {
        ZTObjArr selected;
        // An empty selection is not passed on; the context keeps the component keys it had.
        if (!m_categories.GetSelectedComponents(&selected) || selected.GetCount() == 0)
            return;
        if (ModContextPtr context; context) {
            // The old keys are removed first, so that the context holds the present selection and
            // not the sum of several.
            m_context.m_componentKeys.Reset(0);
            ZTDiscard(m_context.m_componentKeys.CopyFrom(selected), "a copy short of memory keeps what it cloned");
            context->SetElementLayoutContext(m_context);
        }
        return;
    }
    default:
        return RunButtonShowingError(widgetId);
    }
}

// Places the layout in a template document, or assigns it to the one current product of a database
// document. In the second case missing context, components module or database document answers 0,
// so nothing happens and no error is shown.
int32_t PalElementLayouts::ApplyElementLayout(const rafKeyObj &layout) {
    Front front;
    if (!m_module || !FrontDocument(front))
        return 0;
    if (front.isTemplate)
        return m_module->PutElementLayoutIntoDoc(front.document, front.docTemplate, layout);
    DataModelFactory *factory = Factory();
    Document *dbDocument = factory ? GetDocDbContext(factory, front.document) : nullptr;
    ModContextPtr context;
    ModCompPtr components;
    if (!dbDocument || !context || !components)
        return 0;
    proKeyObj single;
    context->GetSingleProduct(single);
    if (single.prokeyi != 0) {
        const Element *element = ClientElementMgr(factory).FindElement(single, 0);
        if (!element)
            return VESKNGERR_PRO_NOTFOUND;
        // The question comes only when the layout changes, components are placed and propfgs is at
        // least 2. An element with layout 5, three placed components and propfgs 2 is asked about
        // for layout 7, but not for layout 5. No is the preselected answer.
        if (element->GetData().prorafkeyi != layout.rafkeyi) {
            ZTObjArr placed;
            if (const int32_t rc = element->LoadComponents(placed))
                return rc;
            if (placed.GetCount() > 0 && element->GetData().propfgs >= 2 && !pel::AskYes(kTextUnplaceQuestion, 0))
                return 0;
        }
    }
    ZTObjArr products;
    context->GetProducts(products);
    // The layout goes to exactly one product; none or several end here without a message.
    if (products.GetCount() != 1)
        return 0;
    const auto *product = dynamic_cast<const proKeyObj *>(products.GetAt(0));
    if (!product)
        return 0;
    return components->ApplyElementLayout(front.document, *dbDocument, *product, layout, nullptr);
}

// Edits a stored layout in the dialog. The row and its components are copied into a
// RasterElementEdit, the dialog changes that, and only an accepted edit is written back through
// the module. It does nothing unless the context has its edit flag set.
int32_t PalElementLayouts::EditElementLayout(const rafKeyObj &layout) {
    Front front;
    DataModelFactory *factory = Factory();
    if (!m_module || !factory || !FrontDocument(front) || !m_context.m_editFlag)
        return 0;
    RasterMgr raster(factory);
    const RasterElement *stored = raster.GetRasterElement(layout, m_context.m_editFlag);
    if (!stored)
        return VESKNGERR_RAF_NOTFOUND;
    rafData row;
    // Assigning a row answers an error code, so the copy itself can fail and is tested here; the
    // assignment to edited further down works the same way.
    if (const int32_t rc = (row = stored->GetData()))
        return rc;
    ZTObjArr keys, rows;
    if (const int32_t rc = raster.SelectComponentsOfElement(layout, keys, m_context.m_editFlag))
        return rc;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *key = dynamic_cast<const rkpKeyObj *>(keys.GetAt(i));
        const RasterComponent *component = key ? raster.GetRasterComponent(*key, m_context.m_editFlag) : nullptr;
        // One component that cannot be read stops the edit, because the dialog would otherwise
        // work on an incomplete set of rows.
        if (!component)
            return VESKNGERR_RKP_NOTFOUND;
        if (const int32_t rc = rows.Add(component->GetData()))
            return rc;
    }
    // The first component selected in the list is handed to the edit; key 0 stands for none.
    const auto *first = m_context.m_componentKeys.GetCount() > 0
                            ? dynamic_cast<const rkpKeyObj *>(m_context.m_componentKeys.GetAt(0))
                            : nullptr;
    RasterElementEdit edit(factory, row, rows, first ? *first : rkpKeyObj(0));
    if (const int32_t rc = edit.LoadOtherNames())
        return rc;
    edit.LoadRulesAndRelations();
    int32_t accepted = 0;
    // Closing the dialog without accepting returns 0 with nothing stored.
    if (const int32_t rc = m_module->ShowElementLayoutDialog(edit, front.document, accepted); rc != 0 || !accepted)
        return rc;
    rafData edited;
    ZTObjArr editedRows;
    // The result starts as a copy of the stored row, so whatever TakeElementLayout does not set
    // keeps its old value.
    int32_t rc = (edited = row);
    if (rc == 0)
        rc = edit.TakeElementLayout(edited);
    if (rc == 0)
        rc = edit.GetComponents(editedRows);
    if (rc != 0)
        return rc;
    // The rows go in also when a rule or relation cannot be stored; that failure is answered after.
    const int32_t ruleFailure = edit.StoreRulesAndRelations();
    if ((rc = m_module->SetElementLayoutData(layout, edited, editedRows)) != 0)
        return rc;
    // The new rows are already stored here; a failed reload returns its error before the document
    // is marked as changed.
    if ((rc = Reload(1)) != 0)
        return rc;
    IxDocUtils::SetFrontDocDirty(front.document, 1);
    // 0 when everything went in; otherwise the layout is stored and shown and only the rules or
    // relations failed.
    return ruleFailure;
}

// Reads the layout placed in the template document into the given folder and selects it in the
// tree.
int32_t PalElementLayouts::ReadElementLayout(const hirKeyObj &folder) {
    Front front;
    if (!m_module || !FrontDocument(front) || !front.isTemplate)
        return 0;
    rafKeyObj stored;
    const int32_t rc =
        m_module->ReadElementLayoutFromDoc(front.document, front.docTemplate, folder, m_context.m_layoutKey, &stored);
    if (rc != 0)
        return rc;
    // The tree has to be loaded again before the selection, since it cannot know the new layout
    // until then.
    const int32_t reloaded = Reload(1);
    if (reloaded == 0 && stored.rafkeyi != 0 && m_treeControl)
        ZTDiscard(m_treeControl->SelectElementLayout(stored), "a layout the tree lacks stays unselected");
    return reloaded;
}

int32_t PalElementLayouts::ReadElementLayoutAtTop() {
    // An empty folder key stands for the top of the tree.
    return ReadElementLayout(hirKeyObj());
}

// Returns the module's answer directly: unlike ReadElementLayout it neither reloads the tree nor
// changes the selection.
int32_t PalElementLayouts::UpdateElementLayoutFromDoc(const rafKeyObj &layout) {
    Front front;
    if (!m_module || !FrontDocument(front) || !front.isTemplate)
        return 0;
    return m_module->UpdateElementLayoutFromDoc(front.document, front.docTemplate, layout);
}

// Deletes a layout after one or two questions: the general one first, then a second only if the
// layout is in use. A No to either returns 0 and leaves everything as it was.
int32_t PalElementLayouts::DeleteElementLayout(const hirKeyObj &folder, const rafKeyObj &layout) {
    Front front;
    if (!m_module || !FrontDocument(front))
        return 0;
    if (!pel::AskYes(pel::kDeleteQuestion, 1))
        return 0;
    // Stored uses only: the elements' and the stored page-layout fields'.
    int32_t elements = 0, fields = 0;
    if (DataModelFactory *factory = Factory()) {
        // A count that cannot be read stops the deletion, because the user could not be told about
        // the uses.
        if (const int32_t read = ClientProMgr(factory).CountByRaf(layout, elements))
            return read;
        if (const int32_t read = ClientRfpMgr(factory).CountByRaf(layout, fields))
            return read;
    }
    // There is one question even when both uses exist, and the elements go first: 3 elements and 2
    // fields ask about the elements, 0 and 2 about the page layouts.
    if ((elements > 0 || fields > 0) && !pel::AskYes(elements > 0 ? pel::kUsedByElements : pel::kUsedByPageLayouts, 1))
        return 0;
    int32_t rc = m_module->DeleteElementLayout(front.document, folder, layout);
    if (rc == 0)
        rc = Reload(1);
    // Reload has just read the context from the tree again without announcing it, so this is done
    // here, also after a failure.
    AnnounceContext();
    if (rc == 0)
        MarkFrontDirty();
    return rc;
}

// Builds the parts of the current layout and adds them to the preview as primitives. The view and
// the stored parts are emptied first, so that an error never leaves the previous layout on
// display. The callers run it only while the preview is switched on, since it ends by showing the
// control.
int32_t PalElementLayouts::DrawPreview() {
    if (m_preview)
        m_preview->Clear();
    m_previewParts.clear();
    m_previewBounds = ZTRealRect();
    if (m_context.m_layoutKey.rafkeyi == 0)
        return 0;
    Front front;
    FrontDocument(front);
    // The front document decides the edit flag here: 1 for a template document, 0 for any other or
    // none.
    const int32_t rc = BuildElementLayoutPreview(Factory(), m_context.m_layoutKey, front.isTemplate ? 1 : 0,
                                                 m_previewParts, m_previewBounds);
    if (rc != 0 || !m_preview)
        return rc;
    int32_t added = 0;
    const IxRgbColor black(0, 0, 0), white(255, 255, 255);
    DataModelFactory *factory = Factory();
    // Each component adds its fill, its picture if there is one, the dashed outline and the label,
    // in that order; the parts themselves come in stacking order.
    for (const PreviewPart &part : m_previewParts) {
        IxPrimitiveRect fill(part.inner);
        fill.SetBackColor(IxRgbColor(int32_t(part.red), int32_t(part.green), int32_t(part.blue)));
        fill.SetForeColor(white);
        fill.SetLineWidth(1);
        if ((added = m_preview->AddPrimitive(&fill)) != 0)
            return added;
        // A component without a picture of its own is drawn without one.
        ZTBitMapRef thumbnail;
        if (factory &&
            ThumbnailMgr(factory).GetThumbnailBitmap(thnKeyObj(part.component, pel::kComponentThumbnail, 0),
                                                     front.isTemplate ? 1 : 0, thumbnail, 0) == 0 &&
            !thumbnail.IsEmpty()) {
            IxPrimitiveBmp picture(part.frame, thumbnail, 0);
            added = m_preview->AddPrimitive(&picture);
        }
        // The bitmap is given back before the error test, so that the early return below does not
        // skip it.
        thumbnail.Release();
        thumbnail.Detach();
        if (added != 0)
            return added;
        IxPrimitiveRect outline(part.frame);
        outline.SetOutlineOnly(1);
        outline.SetForeColor(black);
        outline.SetLineWidth(1);
        outline.SetStyle(pel::kPreviewDash);
        IxPrimitiveText label(part.inner, part.text);
        label.SetForeColor(black);
        label.SetMargins(4, 4, 4, 4);
        if ((added = m_preview->AddPrimitive(&outline)) != 0 || (added = m_preview->AddPrimitive(&label)) != 0)
            return added;
    }
    // One more dashed frame goes round all components together, after the last of them.
    IxPrimitiveRect frame(m_previewBounds);
    frame.SetOutlineOnly(1);
    frame.SetForeColor(black);
    frame.SetStyle(pel::kPreviewDash);
    added = m_preview->AddPrimitive(&frame);
    m_preview->Show(0);
    m_preview->Show(1);
    return added;
}

// Fits the split bars' ranges to the panes as they now lie. It has to run again after each change
// of their sizes, as MoveSplitBar, ApplyPaletteConfig and the two toggles do.
void PalElementLayouts::SetRanges() {
    if (!m_tree || !m_preview || !m_list || !m_upperSplit || !m_lowerSplit)
        return;
    int32_t left = 0, treeTop = 0, width = 0, treeHeight = 0, listHeight = 0;
    m_tree->GetPosition(left, treeTop);
    m_tree->GetSize(width, treeHeight);
    m_list->GetSize(width, listHeight);
    // A shown list takes its own height and its bar's from the upper bar's range: a list of 150
    // makes the second value 150 + kSplitHeight + 106, a hidden one leaves 106.
    const int32_t list = m_settings.showCategoryList ? listHeight + kSplitHeight : 0;
    if (m_settings.showPreview)
        m_upperSplit->SetRange(treeTop + kMinTreeHeight, list + 106);
    // With the preview shown, the lower bar's first limit lies 106 below the tree's lower edge;
    // without it, the tree's minimum height counts.
    if (m_settings.showCategoryList)
        m_lowerSplit->SetRange(m_settings.showPreview ? treeTop + treeHeight + 106 : treeTop + kMinTreeHeight, 106);
}

// Moves the border between two neighbouring panes. The upper one ends at the bar's top and the
// lower one starts kSplitHeight below it, while their outer edges stay, so the palette keeps its
// height. With the bar at 300, the upper pane ends at 300 and the lower one begins at 300 +
// kSplitHeight.
void PalElementLayouts::MoveSplitBar(IxControl *upper, IxControl *lower, int32_t top) {
    if (!upper || !lower)
        return;
    int32_t l = 0, t = 0, r = 0, b = 0;
    upper->GetFrame(l, t, r, b);
    upper->SetFrame(l, t, r, top);
    lower->GetFrame(l, t, r, b);
    lower->SetFrame(l, top + kSplitHeight, r, b);
    SetRanges();
}

// Lays out the whole palette for a given size: action buttons first, then tree, preview and list
// from top to bottom, each pane preceded by its bar. CreateActionMenu hands back in bottom the
// height where the tree may begin, so it has to run first.
void PalElementLayouts::ApplyPaletteConfig(int32_t width, int32_t height, IxPaletteConfig &config) {
    int32_t bottom = 0, rc = 0;
    if (!CreateActionMenu(pel::kButtons, pel::kActionCount, config, width - 74, bottom, rc))
        return;
    if (rc != 0) {
        IxErrorAlert(rc);
        return;
    }
    if (m_buttons[5])
        m_buttons[5]->MoveTo(width - 42, 0);
    if (m_buttons[6])
        m_buttons[6]->MoveTo(width - 79, 0);
    if (!m_tree || !m_preview || !m_list || !m_upperSplit || !m_lowerSplit)
        return;
    int32_t x = 0, y = 0, w = 0, h = 0, p = 0, listHeight = 0;
    m_tree->GetPosition(x, y);
    m_tree->GetSize(w, h);
    m_preview->GetSize(w, p);
    // Used as factors 0 and 1 below, so that a hidden pane and its bar drop out of the sums.
    const int32_t P = m_settings.showPreview ? 1 : 0, C = m_settings.showCategoryList ? 1 : 0;
    const int32_t W = width - x;
    // A tree below its minimum is raised to it, and the given height is replaced by one that has
    // room for the minimum tree and 106 for each shown pane.
    if (h < kMinTreeHeight) {
        h = kMinTreeHeight;
        height = bottom + 106 * P + 106 * C + kMinTreeHeight;
    }
    p = std::max(p, kMinPaneHeight);
    const int32_t c = height - bottom - h;
    // c is the room left under the tree. Without a preview, c = 200 gives a list of 200 -
    // kSplitHeight, while c = 100 is below the 112 needed and gives kMinPaneHeight.
    listHeight = c - P * p - 112 >= 0 ? c - (p + kSplitHeight) * P - kSplitHeight : kMinPaneHeight;
    // The preview takes what tree and list leave, but no less than its minimum.
    p = std::max(height - bottom - h - (listHeight + kSplitHeight) * C - kSplitHeight, kMinPaneHeight);
    // The tree is worked out last and takes up the difference, so that the shown parts fill the
    // height exactly unless its minimum applies. With both panes hidden, height 600 and bottom 40
    // give it 560.
    h = std::max(height - bottom - (p + kSplitHeight) * P - (listHeight + kSplitHeight) * C, kMinTreeHeight);
    m_tree->SetFrame(x, bottom, x + W, bottom + h);
    m_upperSplit->SetFrame(x, bottom + h, x + W, bottom + h + kSplitHeight);
    // A hidden preview keeps its former frame, and TogglePreview uses that height to enlarge the
    // palette when it is shown again.
    if (P)
        m_preview->SetFrame(x, bottom + h + kSplitHeight, x + W, bottom + h + kSplitHeight + p);
    // With the preview hidden this is the tree's lower edge, so the list's bar follows the tree
    // directly.
    const int32_t lowerTop = bottom + h + (p + kSplitHeight) * P;
    m_lowerSplit->SetFrame(x, lowerTop, x + W, lowerTop + kSplitHeight);
    if (C)
        m_list->SetFrame(x, lowerTop + kSplitHeight, x + W, lowerTop + kSplitHeight + listHeight);
    SetRanges();
}

// Shows or hides the preview and lets the palette grow or shrink by its height and its bar's, so
// that the other panes can keep their sizes. The sizes are read before anything changes, because
// the new height is worked out from them.
void PalElementLayouts::TogglePreview() {
    int32_t width = 0, height = 0, pw = 0, ph = 0;
    GetSize(width, height);
    if (m_preview)
        m_preview->GetSize(pw, ph);
    m_settings.showPreview = !m_settings.showPreview;
    if (!m_settings.showPreview) {
        // Hiding a preview of 150 takes 150 + kSplitHeight away, but never goes below
        // kMinPaletteHeight.
        SetSize(width, std::max(height - (ph + kSplitHeight), kMinPaletteHeight));
    } else {
        // A preview without a usable height, such as 0, still gets kMinPaneHeight.
        SetSize(width, height + std::max(ph, kMinPaneHeight) + kSplitHeight);
    }
    if (m_preview)
        m_preview->Show(m_settings.showPreview ? 1 : 0);
    if (m_upperSplit)
        m_upperSplit->Show(m_settings.showPreview ? 1 : 0);
    SetRanges();
    // A hidden preview is not drawn when the selection changes, so its content has to be made anew
    // when it appears.
    if (const int32_t rc = Reload(1))
        IxErrorAlert(rc);
}

// The same for the component list: sizes first, then the setting, the palette's height, the
// visibility and the ranges.
void PalElementLayouts::ToggleCategoryList() {
    int32_t width = 0, height = 0, lw = 0, lh = 0;
    GetSize(width, height);
    if (m_list)
        m_list->GetSize(lw, lh);
    m_settings.showCategoryList = !m_settings.showCategoryList;
    if (!m_settings.showCategoryList)
        SetSize(width, height - (lh + kSplitHeight));
    else
        SetSize(width, height + std::max(lh, kMinPaneHeight) + kSplitHeight);
    if (m_list)
        m_list->Show(m_settings.showCategoryList ? 1 : 0);
    if (m_lowerSplit)
        m_lowerSplit->Show(m_settings.showCategoryList ? 1 : 0);
    SetRanges();
    // SelectionChanged and Reload pass over a hidden list, so it may still hold another layout's
    // components when it is shown.
    if (const int32_t rc = Reload(1))
        IxErrorAlert(rc);
}

void PalElementLayouts::LoadSettings(ZTWConfig &config) {
    ListLayoutConfig layout(config);
    ZTDiscard(m_categories.LoadLayout(layout), "a missing layout keeps the defined columns");
    ElementLayoutsSettings stored;
    stored.Load(config);
    // A stored setting that differs is applied through its toggle rather than assigned, because
    // the palette's size, the bars and the pane's content have to change with it. Equal settings
    // cause no reload.
    if (stored.showCategoryList != m_settings.showCategoryList)
        ToggleCategoryList();
    if (stored.showPreview != m_settings.showPreview)
        TogglePreview();
}

void PalElementLayouts::SaveSettings(ZTWConfig &config) {
    ListLayoutConfig layout(config);
    ZTDiscard(m_categories.SaveLayout(layout), "a layout not saved is defined again next time");
    // Unlike the column layout, palette settings that cannot be saved are reported to the user.
    if (const int32_t rc = m_settings.Save(config))
        IxErrorAlert(rc);
}
