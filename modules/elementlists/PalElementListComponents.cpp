// The element list palette's component buttons and its drop of components onto elements.
#include "app/core/MessageIds.h"
#include "modules/elementlists/PalElementList.h"

#include "app/core/DataSetArrMessage.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/KeyMessage.h"
#include "app/core/ModContextPtr.h"
#include "app/contracts/IModContext.h"
#include "app/ui/DocDbContext.h"
#include "app/core/ModCompPtr.h"
#include "app/contracts/IModCompUI.h"
#include "app/core/ModCompUIPtr.h"
#include "app/contracts/IModLinkUI.h"
#include "app/core/ModLinkUIPtr.h"
#include "app/core/ModTableUIPtr.h"
#include "app/core/ModTempDocUIPtr.h"
#include "app/contracts/IModTempDocUI.h"
#include "app/contracts/IModuleApp.h"
#include "app/contracts/IModComp.h"
#include "app/contracts/IModTableUI.h"
#include "app/ui/DlgSelectPopup.h"
#include "app/ui/PalPreview.h"
#include "app/ui/PalSpellcheck.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTPtrArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTTextHandler.h"
#include "datamodel/artData.h"
#include "datamodel/komData.h"
#include "datamodel/kavData.h"
#include "datamodel/rafData.h"
#include "datamodel/rakData.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/core/IxStorageReader.h"
#include "ix/core/IxUtils.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/window/IxListBox.h"
#include "ix/window/IxTreeCtrl.h"
#include "managers/objects/Catalog.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/LComponent.h"
#include "managers/objects/LinkHLO.h"
#include "managers/objects/RasterCategory.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientLinkMgr.h"
#include "managers/proxies/ComponentRightsMgr.h"
#include "managers/proxies/ElementRightsMgr.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/RasterMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/compcmds/CmdUnplaceElem.h"
#include "modules/compui/CompListBoxData.h"
#include "modules/compui/DlgSelectComponents.h"
#include "modules/elementlists/ElementListBoxData.h"
#include "modules/elementlists/ElementTreeCtrlData.h"

#include <algorithm>
#include <new>
#include <vector>

namespace pal_element_list_components {

// "This operation could cause changes in other project variants. Do you want to continue?"
constexpr int32_t kTextOtherVariants = 0x602F9;
// A test against one of these masks succeeds with any one of its bits: modifier keys of 0x04 match
// both masks, 0x20 only the first and 0x40 only the second.
constexpr int16_t kControlKeys = 0x24, kHistoryKeys = 0x44;
// "Would you like to apply the element layout before placing components?"
constexpr int32_t kTextApplyLayoutFirst = 0x60290;

// The caller chooses the preset button, and any answer other than Yes counts as no.
bool AskYes(int16_t preset) {
    return IxModalAlert(GetTextById(kTextOtherVariants), IxAlertYes | IxAlertNo, 1, preset) == IxAlertYes;
}

// What a button needs before it hands anything on: the front document, its database document
// (by any slug), the selection and the components UI module.
struct Preamble {
    // The pointers are borrowed and nothing here frees them. They are meant for the one button
    // call and are looked up again for the next.
    IxUIDRef front;
    DataModelFactory *factory = nullptr;
    Document *document = nullptr;
    IModCompUI *module = nullptr;
};

// On false the structure may be partly filled, for example with a factory but no document, so
// callers use it only after true.
bool Take(IModuleApp &app, Preamble &out) {
    out.factory = app.GetDataModelFactory();
    if (!out.factory || !IxDocUtils::GetFrontDocument(out.front))
        return false;
    out.document = GetFrontDocDbContext(out.factory);
    ModCompUIPtr module;
    out.module = module.Get();
    return out.document && out.module;
}

// Shows the error at once and answers 0, so a caller does not report it a second time. Methods
// that return their rc directly leave the reporting to their caller.
int32_t Shown(int32_t rc) {
    if (rc != 0)
        IxErrorAlert(rc);
    return 0;
}

// The components UI module when it is installed and the host has a front document; else null.
IModCompUI *FrontCompUI(IxUIDRef &front) {
    // Asks for less than Take: neither a factory nor a database document is needed, only the
    // module and an open layout document.
    ModCompUIPtr handle;
    auto *module = handle.Get();
    return module && IxDocUtils::GetFrontDocument(front) ? module : nullptr;
}

} // namespace pal_element_list_components

using namespace pal_element_list_components;

// The selection is read first, so with nothing selected the document and the module are not looked
// up. The preamble is filled only when this returns true.
bool PalElementList::TakeSelectedComponents(ZTObjArr &selected, Preamble &p) {
    ReadSelectedComponents(selected);
    return selected.GetCount() > 0 && Take(App(), p);
}

// The new component belongs to the element whose components the palette lists, so a prokeyi of 0
// means there is no owner and nothing is created.
int32_t PalElementList::NewComponent() {
    Preamble p;
    if (!m_componentElement.prokeyi || !Take(App(), p))
        return 0;
    komData row;
    // The row starts with the element and its variant; the article key passed along is empty, so
    // the call names no article.
    row.komprokeyi = m_componentElement.prokeyi;
    row.komkavkeyi = m_componentElement.prokavkeyi;
    ZTObjArr created;
    return Shown(p.module->CreateComponent(p.front, p.document, m_componentElement, artKeyObj(), row, 0, &created,
                                           nullptr));
}

// Needs exactly one selected component and a document with a key other than 0.
int32_t PalElementList::EditComponent() {
    Preamble p;
    ZTObjArr selected;
    ReadSelectedComponents(selected);
    if (!m_compListData || selected.GetCount() != 1 || !Take(App(), p) || !p.document->GetDokKeyValue())
        return 0;
    const auto &key = static_cast<const komKeyObj &>(*selected.GetAt(0));
    int32_t global = 0;
    // One call answers two questions: the result is the right for variant-specific components, the
    // out parameter the one for global ones. A key with komkavkeyi 0 is global, so with global 0
    // and local 1 it is not opened, while a key of variant 5 is.
    const int32_t local = ComponentRightsMgr(p.factory).MayCreateComponent(p.document->GetDokKey(), &global) ? 1 : 0;
    if (!(key.komkavkeyi == 0 ? global : local))
        return 0;
    // Type 3 is not edited for customer 4. A component that does not load passes this test and
    // goes on to the module.
    const LComponent *component = ClientComponentMgr(p.factory).FindComponent(key, 0);
    if (component && component->GetData().komtyps == 3 && CentralConfig(p.factory).IsCustomer(4))
        return 0;
    return Shown(p.module->ModifyComponent(p.front, *p.document, m_componentElement, key));
}

int32_t PalElementList::DuplicateComponents() {
    Preamble p;
    ZTObjArr selected;
    if (!TakeSelectedComponents(selected, p))
        return 0;
    ZTObjArr made;
    return Shown(p.module->DuplicateComponents(p.front, *p.document, selected, &made, 0));
}

// Turns each selected component into the other sort: global ones become local and local ones
// global. A mixed selection is therefore handled in two calls, each with its own list.
int32_t PalElementList::SwitchGlobalLocal() {
    Preamble p;
    ZTObjArr selected;
    ReadSelectedComponents(selected);
    if (selected.GetCount() == 0 || !m_componentElement.prokeyi || !Take(App(), p))
        return 0;
    ZTObjArr variants;
    // The variants serve only to decide whether the question below is needed; the conversion
    // itself does not use them.
    if (const int32_t rc = ClientElementMgr(p.factory).GetElementVariants(m_componentElement.prokeyi, variants))
        return Shown(rc);
    ClientComponentMgr manager(p.factory);
    ZTObjArr globals, locals;
    bool others = false;
    for (int32_t i = 0; i < selected.GetCount(); ++i) {
        const auto &key = static_cast<const komKeyObj &>(*selected.GetAt(i));
        const LComponent *component = manager.FindComponent(key, 0);
        if (!component)
            continue;
        const komData &row = component->GetData();
        // Set once any loaded component is variant-specific or of type 4, and it stays set for the
        // rest of the loop.
        others = others || row.komkavkeyi != 0 || row.komtyps == 4;
        if (const int32_t rc = (key.komkavkeyi == 0 ? globals : locals).Add(key))
            return Shown(rc);
    }
    // Asked once and before the first change, with No preset. A selection of purely global
    // components not of type 4 is converted without asking, and so is one of an element without
    // variants.
    if (variants.GetCount() > 0 && others && !AskYes(IxAlertNo))
        return 0;
    int32_t rc = 0;
    if (globals.GetCount() > 0)
        rc = p.module->LocalizeComponents(p.front, *p.document, globals);
    if (locals.GetCount() > 0)
        rc = p.module->GlobalizeComponents(p.front, *p.document, locals);
    return Shown(rc);
}

// The operation is a member of the components UI module taking front document, database document
// and keys, so buttons that differ only in the final call share their checks and error display
// here.
int32_t PalElementList::OnSelectedComponents(ComponentsOperation operation) {
    Preamble p;
    ZTObjArr selected;
    if (!TakeSelectedComponents(selected, p))
        return 0;
    return Shown((p.module->*operation)(p.front, *p.document, selected));
}

int32_t PalElementList::DeleteComponents() {
    return OnSelectedComponents(&IModCompUI::DeleteComponents);
}

// Local and global components are adapted by different module calls, so the selection is split by
// komkavkeyi first; the question concerns only the local ones.
int32_t PalElementList::AdaptComponentVariants() {
    Preamble p;
    ZTObjArr selected;
    if (!TakeSelectedComponents(selected, p))
        return 0;
    ZTObjArr locals, globals;
    for (int32_t i = 0; i < selected.GetCount(); ++i) {
        const auto &key = static_cast<const komKeyObj &>(*selected.GetAt(i));
        if (const int32_t rc = (key.komkavkeyi != 0 ? locals : globals).Add(key))
            return Shown(rc);
    }
    int32_t rc = 0;
    // No leaves the local components alone; the global ones still follow the split switch.
    if (locals.GetCount() > 0 && AskYes(IxAlertYes))
        rc = p.module->AdaptLocalComponents(p.front, *p.document, locals);
    // An error from the local step stops the global one. Answering No leaves rc at 0, so the
    // global components are still reached.
    if (rc == 0 && globals.GetCount() > 0 && CentralConfig(p.factory).GetElementSplitEnabled())
        rc = p.module->AdaptGlobalComponentsForSplit(p.front, *p.document, globals);
    return Shown(rc);
}

// Works from the database state alone, without asking for a front document.
int32_t PalElementList::RemoveSelectedFromDocument() {
    ZTObjArr selected, placed;
    ReadSelectedComponents(selected);
    DataModelFactory *factory = App().GetDataModelFactory();
    ModCompUIPtr module;
    auto *owner = module.Get();
    if (selected.GetCount() == 0 || !factory || !owner)
        return 0;
    ClientComponentMgr manager(factory);
    for (int32_t i = 0; i < selected.GetCount(); ++i) {
        const auto &key = static_cast<const komKeyObj &>(*selected.GetAt(i));
        const LComponent *component = manager.FindComponent(key, 0);
        // Only components recorded as placed, with komplas 1, are handed on; the others are left
        // out silently, and without any the module is not called.
        if (component && component->GetData().komplas == 1)
            if (const int32_t rc = placed.Add(key))
                return Shown(rc);
    }
    return Shown(placed.GetCount() > 0 ? owner->UnplaceComponents(placed) : 0);
}

int32_t PalElementList::SelectComponentsInDocument() {
    return OnSelectedComponents(&IModCompUI::SelectComponents);
}

int32_t PalElementList::PreviewComponents() {
    ZTObjArr selected;
    ReadSelectedComponents(selected);
    if (!m_compListData || selected.GetCount() == 0)
        return 0;
    int32_t rc = 0;
    // At most as many components as there are preview palettes are shown, in selection order, and
    // the first error ends the loop. Further selected components are passed over.
    for (int32_t i = 0; rc == 0 && i < selected.GetCount() && i < PalPreview::kCount; ++i) {
        const auto &key = static_cast<const komKeyObj &>(*selected.GetAt(i));
        // A palette already showing this component is reused, so the same component does not fill
        // two of them. A negative answer means none shows it, and the next number is taken.
        int32_t number = FindPreviewShowing(key.komkeyi, key.komkavkeyi, PalPreview::kComponent);
        if (number < 0)
            number = NextPreviewNumber();
        if (PalPreview *palette = FindPreview(number))
            rc = palette->ShowElementComponent(m_componentElement, key);
    }
    return Shown(rc);
}

// The palette is opened before the selection is read, so the button also serves to open it with
// nothing selected. Of several selected components only the first is checked.
int32_t PalElementList::SpellcheckComponent() {
    ModCompUIPtr handle;
    auto *module = handle.Get();
    PalSpellcheck *palette = module ? module->GetSpellcheckPalette() : nullptr;
    DataModelFactory *factory = App().GetDataModelFactory();
    if (!palette || !factory)
        return 0;
    if (!palette->IsShown())
        palette->ShowPanel();
    ZTObjArr selected;
    ReadSelectedComponents(selected);
    if (selected.GetCount() == 0)
        return 0;
    const auto &key = static_cast<const komKeyObj &>(*selected.GetAt(0));
    // The palette gets only the key numbers, so a component that does not load is stopped here.
    if (!ClientComponentMgr(factory).FindComponent(key, 0))
        return 0;
    return Shown(palette->CheckComponentText(key.komkeyi, key.komkavkeyi));
}

// Components that do not load are skipped. The palette refreshes even when the selection was
// empty.
int32_t PalElementList::ResetImageResizeFlags() {
    Preamble p;
    ZTObjArr selected;
    ReadSelectedComponents(selected);
    if (!Take(App(), p))
        return 0;
    ClientComponentMgr manager(p.factory);
    for (int32_t i = 0; i < selected.GetCount(); ++i)
        if (LComponent *component = manager.FindComponent(static_cast<const komKeyObj &>(*selected.GetAt(i)), 0))
            component->SetImageResizeFlag(0);
    RefreshPalette(1, 0);
    return 0;
}

// Needs an element and exactly one component, but no front document, since the temporary document
// module gets only keys.
int32_t PalElementList::EditComponentInTempDoc() {
    ZTObjArr selected;
    ReadSelectedComponents(selected);
    ModTempDocUIPtr tempDocs;
    if (!m_componentElement.prokeyi || selected.GetCount() != 1 || !tempDocs)
        return 0;
    return Shown(tempDocs->OpenComponent(m_componentElement, static_cast<const komKeyObj &>(*selected.GetAt(0))));
}

// Builds the same starting row as NewComponent, but here the module reads the content from the
// current selection in the layout document.
int32_t PalElementList::NewComponentFromDocument() {
    Preamble p;
    if (!m_componentElement.prokeyi || !Take(App(), p))
        return 0;
    komData row;
    row.komprokeyi = m_componentElement.prokeyi;
    row.komkavkeyi = m_componentElement.prokavkeyi;
    ZTObjArr created;
    return Shown(p.module->ReadSelectionAsComponent(p.front, *p.document, row, &created, 1, 0));
}

int32_t PalElementList::SetImageSizeAuto() {
    IxUIDRef front;
    IModCompUI *module = FrontCompUI(front);
    if (!module)
        return 0;
    ZTObjArr selected;
    ReadSelectedComponents(selected);
    // The result is kept until after the refresh, so the sizes changed before an error are visible
    // when it is shown. An empty selection is passed on to the module.
    const int32_t rc = module->FitAssetComponentsToArticleSize(front, selected);
    RefreshPalette(1, 0);
    return Shown(rc);
}

// Tells whether the selected page items may be read in as a component. A refusal for one item ends
// the loop; otherwise the distinct component keys of all items decide.
int32_t PalElementList::MayReadSelectionAsComponent() const {
    DataModelFactory *factory = App().GetDataModelFactory();
    IxUIDRefList items;
    if (!factory || IxLayoutUtils::GetSelection(&items, 0) == 0 || items.GetCount() == 0)
        return 0;
    const int32_t dunka = CentralConfig(factory).IsCustomer(4) ? 1 : 0;
    ClientComponentMgr manager(factory);
    std::vector<int32_t> keys;
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        const IxUIDRef &item = *items.GetAt(i);
        int32_t element = 0;
        komKeyObj component;
        const bool slugged = ReadKomSlugOfItem(item, element, component) != 0;
        // For customer 4 an item that already belongs to a component, or a graphic frame with
        // content, rules out the whole selection.
        if (dunka && (slugged || (IxLayObjUtils::IsGraphicFrame(item) && IxLayObjUtils::HasGraphicContent(item))))
            return 0;
        const LComponent *loaded = slugged ? manager.FindComponent(component, 0) : nullptr;
        // One loaded component of type 4 refuses the whole selection; a slug whose component does
        // not load is no obstacle.
        if (loaded && loaded->GetData().komtyps == 4)
            return 0;
        // Items without a slug all count as key 0, so any number of them adds one entry.
        const int32_t key = slugged ? component.komkeyi : 0;
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
            keys.push_back(key);
    }
    // Two frames of component 17 give {17} and are refused, as they are that component already. A
    // frame of 17 and one without slug give {17, 0} and are allowed, and so is {0} alone. The list
    // has an entry here because there is at least one item and each pass that does not return
    // leaves a key in it.
    return keys.size() > 1 || keys.front() == 0 ? 1 : 0;
}

int32_t PalElementList::MaySizeImageFrame(const ZTObjArr &components) const {
    DataModelFactory *factory = App().GetDataModelFactory();
    ModCompPtr comp;
    ZTWString field;
    int32_t tolerance = 0;
    IxUIDRef front;
    // The factory is tested before the front document, as the document lookup is made with it.
    Document *document = factory && IxDocUtils::GetFrontDocument(front) ? GetFrontDocDbContext(factory) : nullptr;
    // The field and the tolerance are not used here; what counts is that the settings can be read.
    // Exactly one component must be given.
    if (!document || !comp || !comp->GetTamsirowDiameterSettings(field, tolerance) || components.GetCount() != 1)
        return 0;
    const auto &key = static_cast<const komKeyObj &>(*components.GetAt(0));
    const LComponent *component = ClientComponentMgr(factory).FindComponent(key, 1);
    // Only a component of type 3 that is found in the document's variant files can have its frame
    // sized.
    if (!component || component->GetData().komtyps != 3 || !document->FindInVariantFiles(key, nullptr))
        return 0;
    ModContextPtr context;
    // Without the context module no article can be asked for, and the button is allowed. With it,
    // a single article must be set, which shows as an artkeyi other than 0.
    if (!context)
        return 1;
    artKeyObj article;
    context->GetSingleArticle(article);
    return article.artkeyi != 0 ? 1 : 0;
}

// Takes exactly one component as the source; with none or several nothing is done.
int32_t PalElementList::SyncComponentsByCategory() {
    Preamble p;
    ZTObjArr selected;
    ReadSelectedComponents(selected);
    if (selected.GetCount() != 1 || !Take(App(), p))
        return 0;
    return Shown(p.module->SyncComponentWithElements(p.front, static_cast<const komKeyObj &>(*selected.GetAt(0))));
}

int32_t PalElementList::UpdateFromOriginal() {
    IxUIDRef front;
    IModCompUI *owner = FrontCompUI(front);
    if (!owner)
        return 0;
    ZTObjArr selected;
    ReadSelectedComponents(selected);
    // The result is returned unshown, and the refresh runs before that even after an error, so
    // children already updated appear.
    const int32_t rc = owner->UpdateChildrenFromMother(front, selected);
    RefreshPalette(1, 0);
    return rc;
}

// Unlike UpdateFromOriginal this needs the database document too. An empty selection is passed on,
// and the module decides what it means.
int32_t PalElementList::CloneFromMaster() {
    Preamble p;
    if (!Take(App(), p))
        return 0;
    ZTObjArr selected;
    ReadSelectedComponents(selected);
    const int32_t rc = p.module->SyncInheritedComponents(p.front, p.document, selected);
    RefreshPalette(1, 0);
    return rc;
}

int32_t PalElementList::GetPredecessorInfo() {
    IxUIDRef front;
    IModCompUI *owner = FrontCompUI(front);
    if (!owner)
        return 0;
    ZTObjArr selected;
    ReadSelectedComponents(selected);
    // Option held (mask 0x44) shows the copy history of the one selected component first.
    if ((IxUtils::GetModifierKeys() & kHistoryKeys) != 0 && selected.GetCount() == 1)
        owner->ShowComponentHistory(front, m_componentElement, static_cast<const komKeyObj &>(*selected.GetAt(0)));
    // Runs with or without the history shown before it, and the refresh then brings the loaded
    // information into the lists.
    owner->LoadPredecessorInfo();
    RefreshPalette(1, 0);
    return 0;
}

namespace pal_element_list_components {

// "Do you want to remove all placed components from this document?"
constexpr int32_t kTextUnplaceAll = 0x602EA;

// The placed components of the elements in the document's project variant, and whether any
// component of them is not placed.
int32_t PlacedOfElements(DataModelFactory *factory, const Document &document, const ZTObjArr &elements,
                         ZTObjArr &placed, int32_t *unplaced) {
    // Both results are cleared first and then filled as the loop goes. After an error they hold
    // what was found up to that point, which ReadPlacingStates makes use of.
    placed.Reset(0);
    if (unplaced)
        *unplaced = 0;
    const kavKeyObj variant = document.GetVariantKavKey();
    ClientElementMgr manager(factory);
    for (int32_t i = 0; i < elements.GetCount(); ++i) {
        const Element *element = manager.FindElement(static_cast<const proKeyObj &>(*elements.GetAt(i)), 0);
        ZTObjArr components;
        // An element that does not load counts neither as placed nor as unplaced.
        if (!element)
            continue;
        if (const int32_t rc = element->LoadComponents(components))
            return rc;
        for (int32_t c = 0; c < components.GetCount(); ++c) {
            const auto &key = static_cast<const komKeyObj &>(*components.GetAt(c));
            // Placed means found in the files of the document's own variant. For an element with
            // components A and B of which only B is found, placed becomes {B} and unplaced 1. The
            // flag may be null for callers that want only the keys.
            if (!document.FindInVariantFiles(key, &variant)) {
                if (unplaced)
                    *unplaced = 1;
            } else if (const int32_t rc = placed.Add(key)) {
                return rc;
            }
        }
    }
    return 0;
}

} // namespace pal_element_list_components

// Gives UpdateElementButtons both states from one pass over the components, so placing and
// unplacing are judged by the same data.
int32_t PalElementList::ReadPlacingStates(Document &document, const ZTObjArr &elements, int32_t &someUnplaced,
                                         int32_t &somePlaced) {
    DataModelFactory *factory = App().GetDataModelFactory();
    ZTObjArr placed;
    someUnplaced = somePlaced = 0;
    if (!factory)
        return 0;
    const int32_t rc = PlacedOfElements(factory, document, elements, placed, &someUnplaced);
    // Set before the error is returned, so components found up to then still count. Without a
    // factory both states are 0 and no error is reported.
    somePlaced = placed.GetCount() > 0 ? 1 : 0;
    return rc;
}

// The common start of the place and unplace buttons. It finds the document by its document slug,
// unlike Take, and the out parameters are meant for use only after true.
bool PalElementList::FrontElementSelection(IxUIDRef &front, DataModelFactory *&factory, Document *&document,
                                           ZTObjArr &elements) {
    factory = App().GetDataModelFactory();
    if (!factory || !IxDocUtils::GetFrontDocument(front))
        return false;
    document = GetFrontDocDbContextByDokSlug(factory);
    return document && m_treeData && m_treeData->GetSelectedNodeKeys(elements, ElementTreeCtrlData::kElementNode);
}

int32_t PalElementList::PlaceElementComponents() {
    // With element-layout nodes selected the button applies those layouts instead.
    ZTObjArr layouts;
    // Checked before anything else, so selected layout nodes take over even when elements are
    // selected with them.
    if (m_treeData && m_treeData->GetSelectedNodeKeys(layouts, ElementTreeCtrlData::kLayoutNode) &&
        layouts.GetCount() > 0)
        return ApplyElementLayouts();
    IxUIDRef front;
    DataModelFactory *factory = nullptr;
    Document *document = nullptr;
    ZTObjArr elements;
    if (!FrontElementSelection(front, factory, document, elements))
        return 0;
    ModCompPtr module;
    if (!module)
        return 0;
    ModTableUIPtr tables;
    // The tables module is optional: without it the elements are placed with 0 for the table
    // update.
    const int32_t updateTables = tables ? tables->GetUpdateOnPlace() : 0;
    for (int32_t i = 0; i < elements.GetCount(); ++i) {
        const auto &element = static_cast<const proKeyObj &>(*elements.GetAt(i));
        // The first error ends the loop, and the elements before it stay placed.
        if (const int32_t rc = module->PlaceElement(front, document, element, updateTables, 0, 1))
            return rc;
    }
    return 0;
}

// Reached from the place button when layout nodes are selected.
int32_t PalElementList::ApplyElementLayouts() {
    DataModelFactory *factory = App().GetDataModelFactory();
    IxUIDRef front;
    if (!factory || !IxDocUtils::GetFrontDocument(front))
        return 0;
    Document *document = GetFrontDocDbContextByDokSlug(factory);
    ZTObjArr layouts, elements, articles;
    // Collects the layouts and the elements of the selection in one go; the articles are not used
    // here.
    if (!document || !SelectedNodes(ElementTreeCtrlData::kLayoutNode, layouts, elements, articles))
        return 0;
    // Only Yes goes on; without the right nobody is asked and nothing is applied.
    if (ElementRightsMgr(factory).MayApplyEleLayout(document->GetDvfKey(), nullptr) != 1 ||
        IxModalAlert(GetTextById(pal_element_list_components::kTextApplyLayoutFirst),
                     IxAlertYes | IxAlertNo | IxAlertCancel, 1, IxAlertYes) != IxAlertYes)
        return 0;
    ModCompPtr module;
    if (!module)
        return 0;
    // Every element with every selected layout, also one selected under another element.
    for (int32_t i = 0; i < elements.GetCount(); ++i) {
        const auto &element = static_cast<const proKeyObj &>(*elements.GetAt(i));
        // Each pair is one call: two elements and three layouts make six. An error ends both
        // loops, and the layouts applied before it remain.
        for (int32_t j = 0; j < layouts.GetCount(); ++j) {
            // The array holds keys by their base type, and one that is not a layout key is
            // skipped.
            const auto *layout = dynamic_cast<const rafKeyObj *>(layouts.GetAt(j));
            if (!layout)
                continue;
            if (const int32_t rc = module->ApplyElementLayout(front, *document, element, *layout, nullptr))
                return rc;
        }
    }
    return 0;
}

// Each element gets a command of its own, so an error at the third leaves the first two unplaced.
int32_t PalElementList::UnplaceElementComponents() {
    IxUIDRef front;
    DataModelFactory *factory = nullptr;
    Document *document = nullptr;
    ZTObjArr elements;
    if (!FrontElementSelection(front, factory, document, elements))
        return 0;
    bool asked = false;
    for (int32_t i = 0; i < elements.GetCount(); ++i) {
        // Each element is checked alone. One without placed components gets no command, and if
        // none has any, the user is not asked at all.
        ZTObjArr one, placed;
        if (const int32_t rc = one.Add(*elements.GetAt(i)))
            return rc;
        if (const int32_t rc = PlacedOfElements(factory, *document, one, placed, nullptr))
            return rc;
        if (placed.GetCount() == 0)
            continue;
        // One question for all elements; Cancel unplaces none.
        if (!asked) {
            // Set when the question is put, so later elements go on under the first OK. Cancel at
            // that point leaves before any command was made.
            asked = true;
            if (IxModalAlert(GetTextById(kTextUnplaceAll), IxAlertOk | IxAlertCancel, 1, IxAlertCancel) != IxAlertOk)
                return 0;
        }
        // The non-throwing form of new gives null when memory runs out, which becomes an error
        // code for the caller instead of an exception.
        auto *command = new (std::nothrow) CmdUnplaceElem(&App());
        if (!command)
            return ZTErr::ALLOCERR;
        command->SetDocument(document);
        command->SetElement(static_cast<const proKeyObj &>(*elements.GetAt(i)));
        // Commands run one at a time and in selection order, and the next element is looked at
        // only after this one succeeded.
        if (const int32_t rc = IxCmdUtils::ProcessCommand(front, command, 1))
            return rc;
    }
    return 0;
}

// Both lookups must find a document: the one in Take accepts any slug, the second wants the
// document slug. The document handed to the module is the one from Take.
int32_t PalElementList::SelectElementComponents() {
    Preamble p;
    if (!Take(App(), p) || !GetFrontDocDbContextByDokSlug(p.factory))
        return 0;
    ZTObjArr elements, components;
    if (!m_treeData || !m_treeData->GetSelectedNodeKeys(elements, ElementTreeCtrlData::kElementNode))
        return 0;
    ClientElementMgr manager(p.factory);
    for (int32_t i = 0; i < elements.GetCount(); ++i) {
        const Element *element = manager.FindElement(static_cast<const proKeyObj &>(*elements.GetAt(i)), 0);
        ZTObjArr own;
        if (!element)
            continue;
        // All components of an element are taken, placed or not, so choosing those present in the
        // document is left to the module.
        if (const int32_t rc = element->LoadComponents(own))
            return rc;
        for (int32_t c = 0; c < own.GetCount(); ++c)
            if (const int32_t rc = components.Add(*own.GetAt(c)))
                return rc;
    }
    // With nothing to select the module is not called, but the message below is still posted.
    if (components.GetCount() > 0)
        if (const int32_t rc = p.module->SelectComponents(p.front, *p.document, components))
            return rc;
    // The element palettes refresh.
    return IxMsgUtils::PostMessage(MessageIds::kElementsChanged, 1, ZTWString());
}

int32_t PalElementList::CanAcceptDrag(const ZTRealPoint &target, IxStorageReader &data) {
    (void)target;
    // Judges only the kind of data. Whether the place under the pointer accepts it is decided in
    // DragOver.
    const int32_t type = data.GetType();
    return type == kDragComponents || type == kDragComponent || type == kDragCopyText || type == kDragElement ? 1 : 0;
}

// Finds the element under the pointer and marks its node or row as the drop place on the way. An
// empty key, with prokeyi 0, means no target, and MayDropOnto and MayLinkOnto refuse it.
proKeyObj PalElementList::FindDropTarget(const ZTRealPoint &point) {
    const int32_t id = FindControlAt(point.x, point.y);
    if (id == kTree && m_tree && m_treeData) {
        int32_t left = 0, top = 0;
        m_tree->GetPosition(left, top);
        // The tree expects coordinates from its own corner: with the tree at 20, 30 a point at
        // 120, 80 becomes 100, 50.
        const int32_t node = m_tree->GetNodeAtPoint(point.x - left, point.y - top);
        if (node < 0)
            return proKeyObj();
        m_tree->SetDropNode(node);
        return m_treeData->GetNodeElementKey(node);
    }
    // The rows stand for elements only while the element list is the shown detail model; with
    // another model, such as prices, the same row would name something else.
    if (id == view_pal_element_list::kDetailList && m_detailList && m_elementListData &&
        GetShownDetailModel() == m_elementListData) {
        int32_t left = 0, top = 0;
        m_detailList->GetPosition(left, top);
        const int32_t row = m_detailList->GetRowAtPoint(point.x - left, point.y - top, 0);
        if (row < 0)
            return proKeyObj();
        // The list's rows count its header row.
        m_detailList->SetDropRow(row + 1, 1);
        // The data does not count the header row: the first element is marked as list row 1 but
        // looked up as row 0.
        return m_elementListData->GetRowElementKey(row);
    }
    return proKeyObj();
}

// Answers whether the dragged components may go onto the target and hands out their keys. The
// array can be filled even when the answer is 0, so callers must go by the answer.
int32_t PalElementList::MayDropOnto(const proKeyObj &target, IxStorageReader &data, ZTObjArr &components) {
    components.Reset(0);
    DataModelFactory *factory = App().GetDataModelFactory();
    const Element *element = factory && target.prokeyi ? ClientElementMgr(factory).FindElement(target, 0) : nullptr;
    if (!element)
        return 0;
    const int32_t type = data.GetType();
    if (type == kDragComponents) {
        // Several components arrive as an array of keys, a single one as a message with two key
        // numbers; both end in the same array, so the checks below need only one form.
        DataSetArrMessage message(type);
        if (data.Read(message) != 0 || components.CopyFrom(message.m_keys) != 0)
            return 0;
    } else if (type == kDragComponent || type == kDragCopyText) {
        KeyMessage message(type);
        if (data.Read(message) != 0 || components.Add(komKeyObj(message.m_key, message.m_secondKey)) != 0)
            return 0;
    } else {
        return 0;
    }
    int32_t answer = components.GetCount() > 0 ? 1 : 0;
    ClientComponentMgr manager(factory);
    // The answer is also the loop condition, so the first refused component ends the loop and a
    // later one cannot turn the refusal back into a yes.
    for (int32_t i = 0; answer && i < components.GetCount(); ++i) {
        const LComponent *component = manager.FindComponent(static_cast<const komKeyObj &>(*components.GetAt(i)), 0);
        if (!component) {
            // One component must load; of several, the ones that do not are passed over.
            answer = type == kDragComponents ? 1 : 0;
            continue;
        }
        if (component->GetData().komprokeyi == element->GetData().prokeyi) {
            // One component onto its own element is refused; of several, it changes nothing.
            answer = type == kDragComponents ? 1 : 0;
            continue;
        }
        // A target of kind two takes anything but an unlinked component of kind one; other
        // elements take anything but type 4. With several components, an acceptable one followed
        // by a type 4 gives 0 for the whole drop.
        answer = element->IsKindTwo() ? !component->IsKindOneUnlinked() : component->GetData().komtyps != 4;
    }
    return answer;
}

// Answers whether an element dragged from the element browser may be linked from the target. The
// dropped key is set as soon as it was read, so it can be filled although the answer is 0.
int32_t PalElementList::MayLinkOnto(const proKeyObj &target, IxStorageReader &data, proKeyObj &dropped) {
    dropped = proKeyObj();
    DataSetArrMessage message(kDragElement);
    // Only a single element can be linked at a time; an array with two keys is refused.
    if (data.Read(message) != 0 || message.m_keys.GetCount() != 1)
        return 0;
    const auto *key = dynamic_cast<const proKeyObj *>(message.m_keys.GetAt(0));
    if (!key)
        return 0;
    dropped = *key;
    DataModelFactory *factory = App().GetDataModelFactory();
    const Element *element = factory && target.prokeyi ? ClientElementMgr(factory).FindElement(target, 0) : nullptr;
    // An element of kind two cannot be the source of such a link, and an element is not linked to
    // itself.
    if (!element || element->IsKindTwo() || element->GetData().prokeyi == dropped.prokeyi)
        return 0;
    // The links are read only for a front database document.
    IxUIDRef front;
    if (!IxDocUtils::GetFrontDocument(front) || !GetFrontDocDbContext(factory))
        return 1;
    ZTPtrArr links;
    // If the links cannot be read, the drop is allowed here and the link module has the last word
    // when it creates the link.
    if (ClientLinkMgr(factory).GetLinks(element->GetData().prokeyi, links, 0) != 0)
        return 1;
    for (int32_t i = 0; i < links.GetCount(); ++i)
        if (const auto *link = static_cast<const LinkHLO *>(links.GetAt(i)))
            if (link->GetData().lnklcakeyi == 0 && link->GetData().lnkdobkeyi == dropped.prokeyi)
                return 0;
    return 1;
}

// Runs while the pointer moves, and looking for the target also moves the drop mark. The cursor is
// written only for an allowed drop, otherwise the caller's value stays.
int32_t PalElementList::DragOver(const ZTRealPoint &point, IxStorageReader &data, int32_t &cursor) {
    ZTObjArr components;
    proKeyObj dropped;
    const proKeyObj target = FindDropTarget(point);
    const int32_t answer =
        data.GetType() == kDragElement ? MayLinkOnto(target, data, dropped) : MayDropOnto(target, data, components);
    if (answer)
        cursor = kDropCursor;
    return answer;
}

// The host may drop without a last DragOver: the cheap checks are made again, the rights are
// the components UI module's.
void PalElementList::Drop(const ZTRealPoint &point, IxStorageReader &data) {
    // Looking for the target sets the drop mark again, so DragLeave has to come after it, here and
    // in DropElement.
    const proKeyObj target = FindDropTarget(point);
    if (data.GetType() == kDragElement) {
        DropElement(target, data);
        return;
    }
    ZTObjArr components;
    const int32_t allowed = MayDropOnto(target, data, components);
    // The mark is removed before the checks that may return and before the module works, so a
    // refused drop leaves none behind.
    DragLeave(data);
    DataModelFactory *factory = App().GetDataModelFactory();
    IxUIDRef front;
    Document *document = factory && IxDocUtils::GetFrontDocument(front) ? GetFrontDocDbContext(factory) : nullptr;
    ModCompUIPtr module;
    if (!allowed || !document || !module)
        return;
    // Dropping moves the components unless a key of the control mask is held: modifier keys of 0
    // give move 1, while 0x20 gives 0 and thus a copy.
    const int32_t move = (IxUtils::GetModifierKeys() & kControlKeys) == 0 ? 1 : 0;
    ZTDiscard(Shown(module->AssignComponentsToElement(front, *document, target, components, move, 1)),
              "the module's error is shown");
}

// A link from the target element to the element dropped from the element browser.
void PalElementList::DropElement(const proKeyObj &target, IxStorageReader &data) {
    proKeyObj dropped;
    // The same check as during the drag, made again because the links may have been read
    // differently or not at all before.
    const int32_t allowed = MayLinkOnto(target, data, dropped);
    DragLeave(data);
    DataModelFactory *factory = App().GetDataModelFactory();
    IxUIDRef front;
    const Document *document = factory && IxDocUtils::GetFrontDocument(front) ? GetFrontDocDbContext(factory) : nullptr;
    ModLinkUIPtr module;
    // The permission alone is not enough: MayLinkOnto also allows a drop without a front database
    // document, which is needed here.
    if (!allowed || !document || dropped.prokeyi == 0 || !module)
        return;
    ZTDiscard(Shown(module->CreateLink(front, target, dropped)), "the module's error is shown");
}

// A drop position of -1 means no mark, so the controls are touched only when there is one to
// remove. Drop and DropElement call this too, as a drop also ends the drag.
void PalElementList::DragLeave(IxStorageReader &data) {
    (void)data;
    if (m_tree && m_tree->GetDropNode() != -1)
        m_tree->SetDropNode(-1);
    if (m_detailList && m_detailList->GetDropRow() != -1)
        m_detailList->SetDropRow(-1, 0);
}

namespace pal_element_list_components {

// "Change translation status (all variants)" / "(only this variant)".
constexpr int32_t kTextStatusAllVariants = (6 << 16) | 786, kTextStatusThisVariant = (6 << 16) | 787;
// "No translation", "To translate", "In translation", "Translated".
constexpr int32_t kTextFirstStatus = (6 << 16) | 1691;
// Either bit of the mask is enough to switch ChangeTranslationStatus from the selected components
// to the choice by category.
constexpr int16_t kAltKeys = 0x44;

// The project variants the status changes in: all the document's when it is in its catalogue's
// own variant, else its own.
int32_t TranslationVariants(const Document &document, ZTObjArr &variants, int32_t &all) {
    variants.Reset(0);
    const Catalog *catalog = document.GetCatalog();
    // A document without a catalogue counts as not being in the catalogue's own variant, so it
    // gives one variant. The flag also chooses the title of the status dialog.
    all = catalog && catalog->GetVariantKey().kavkeyi == document.GetVariantKavKeyValue() ? 1 : 0;
    if (all)
        return document.GetKavKeys(variants);
    return variants.Add(document.GetVariantKavKey());
}

// Decides only which categories the dialog lists. Components of types 3 or 5 are still collected,
// so they are included when the user takes all and dropped when single categories are chosen.
bool IsOfferedCategoryType(int16_t type) {
    return type == 1 || type == 2 || type == 4 || type == 6 || type == 7;
}

// With Alt held: the variant-specific components of the document's variant file, narrowed to
// the categories the user chooses; goOn stays false when none are found or the user cancels.
int32_t ComponentsByCategory(DataModelFactory *factory, const Document &document, ZTObjArr &components,
                             bool &goOn) {
    // Set to true only at the very end, so every early return, with or without an error, means the
    // caller must not go on.
    goOn = false;
    ZTObjArr keys;
    if (const int32_t rc = ClientComponentMgr(factory).SelectDocumentComponents(document.GetDvfKey(), keys))
        return rc;
    // The caller's selection is replaced here, after the query succeeded; from now on the array
    // holds the document's components.
    components.Reset(0);
    DlgSelectComponents dialog;
    RasterMgr raster(factory);
    ZTKeyArr offered;
    std::vector<int32_t> categories;
    ClientComponentMgr manager(factory);
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto &key = static_cast<const komKeyObj &>(*keys.GetAt(i));
        const LComponent *component = manager.FindComponent(key, 0);
        // Global components, with komkavkeyi 0, are left out, as are those that do not load.
        if (!component || component->GetData().komkavkeyi == 0)
            continue;
        if (const int32_t rc = components.Add(key))
            return rc;
        const int32_t category = component->GetData().komrakkeyi;
        // Runs in step with components: entry i is the category of component i, which the removal
        // below relies on. Both must therefore be added to together, before the test that skips
        // the rest of the pass.
        categories.push_back(category);
        // Each category is looked up and offered once. A component without category stays in the
        // list but adds no entry.
        if (category == 0 || offered.Find(category) >= 0)
            continue;
        if (const int32_t rc = offered.Add(category))
            return rc;
        const RasterCategory *found = raster.GetRasterCategory(rakKeyObj(category));
        if (found && IsOfferedCategoryType(found->GetData().raktyps))
            if (const int32_t rc = dialog.entries.Add(found->GetData().rakbezc, category))
                return rc;
    }
    // With nothing found the dialog is not opened, and goOn still false tells the caller to stop.
    if (components.GetCount() == 0)
        return 0;
    dialog.mode = DlgSelectComponents::kModeAll;
    if (const int32_t rc = dialog.DoModal())
        return rc;
    if (dialog.GetResult() != dialog.GetOkButtonId())
        return 0;
    if (dialog.mode == DlgSelectComponents::kModeCategories) {
        ZTKeyArr chosen;
        if (const int32_t rc = dialog.entries.GetKeys(chosen))
            return rc;
        // Goes from the end so that a removal shifts only entries already handled and the lower
        // indices still match categories. With categories 5, 9, 5 and only 9 chosen, entries 2 and
        // 0 go and entry 1 stays.
        for (int32_t i = components.GetCount() - 1; i >= 0; --i)
            if (chosen.Find(categories[static_cast<size_t>(i)]) < 0)
                components.DeleteAt(i);
    }
    goOn = true;
    return 0;
}

} // namespace pal_element_list_components

// Collects components and variants, asks for the new status and sets it in one module call. At
// least one component must be selected even with Alt held, although the choice by category then
// replaces the selection.
int32_t PalElementList::ChangeTranslationStatus() {
    namespace local = pal_element_list_components;
    Preamble p;
    ZTObjArr components;
    if (!TakeSelectedComponents(components, p))
        return 0;
    ZTObjArr variants;
    int32_t all = 0;
    if (const int32_t rc = local::TranslationVariants(*p.document, variants, all))
        return rc;
    if ((IxUtils::GetModifierKeys() & local::kAltKeys) != 0) {
        bool goOn = false;
        // Cancelling gives rc 0 with goOn false, so the method ends without an error.
        if (const int32_t rc = local::ComponentsByCategory(p.factory, *p.document, components, goOn); rc || !goOn)
            return rc;
    }
    DlgSelectPopup dialog;
    dialog.titleTextId = all ? local::kTextStatusAllVariants : local::kTextStatusThisVariant;
    dialog.allowUnchanged = 1;
    ModCompPtr comp;
    // Without the module, or with its restriction in force, only the first two states are offered;
    // otherwise all four are.
    const int32_t offered = comp && comp->IsTranslationStatusNoRestriction() ? 4 : 2;
    // The texts lie one after the other, so the status is also the distance from the first text:
    // status 2 is the text for "In translation". The same number is the entry's key and becomes
    // the new status.
    for (int32_t status = 0; status < offered; ++status)
        if (const int32_t rc = dialog.entries.Add(GetTextById(local::kTextFirstStatus + status), status))
            return rc;
    dialog.selectedKey = 0;
    if (const int32_t rc = dialog.DoModal())
        return rc;
    if (dialog.GetResult() != dialog.GetOkButtonId())
        return 0;
    // Each component in each of the variants, where it exists there.
    ClientComponentMgr manager(p.factory);
    ZTObjArr collected;
    for (int32_t i = 0; i < components.GetCount(); ++i) {
        const auto &key = static_cast<const komKeyObj &>(*components.GetAt(i));
        for (int32_t v = 0; v < variants.GetCount(); ++v) {
            // The variant of the selected key is not used; its component number is combined with
            // each target variant. Two components and three variants give six keys to try, of
            // which only those that load are collected.
            const komKeyObj inVariant(key.komkeyi, static_cast<const kavKeyObj &>(*variants.GetAt(v)).kavkeyi);
            if (manager.FindComponent(inVariant, 0))
                if (const int32_t rc = collected.Add(inVariant))
                    return rc;
        }
    }
    // The status is set for all collected keys at once. The palette refreshes whatever the result,
    // and an error goes back to the caller unshown.
    const int32_t rc = p.module->SetTranslationStatus(collected, dialog.selectedKey);
    RefreshPalette(1, 0);
    return rc;
}
