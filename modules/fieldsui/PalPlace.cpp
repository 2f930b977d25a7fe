/*
 * Runs the placeholder palette: it follows the front document, fills five popups and a tree from
 * that document's catalogue type, and puts the chosen entries into the selected text or onto the
 * selected page item. Refresh records the front document in m_document, and the fill methods read
 * it and end in FinishPopup, which keeps each stored key in step with its popup. Changes of
 * element, article, image or popup alter m_filter, which narrows the tree. Button events lead to
 * one action each and then to UpdateControls, which derives every enabled state from one freshly
 * gathered set of inputs.
 */
#include "modules/fieldsui/PalPlace.h"

#include "app/contracts/CompTemplateContext.h"
#include "app/contracts/IModContext.h"
#include "app/contracts/LanguageContext.h"
#include "app/contracts/IModFieldUI.h"
#include "app/contracts/IModPlhBuffer.h"
#include "app/contracts/InternetTextContext.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/ModContextPtr.h"
#include "app/core/ModFeaturePointPtr.h"
#include "app/core/ModFieldPtr.h"
#include "modules/fields/CmdFeaturePoints.h"
#include "app/core/ModPlhBufferPtr.h"
#include "app/core/ModPictPtr.h"
#include "app/core/ModSectionPtr.h"
#include "app/core/ModTablePtr.h"
#include "app/core/ModTableUIPtr.h"
#include "app/core/ModVgbPtr.h"
#include "app/core/PlhMessage.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/LBArray64.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/list/ZTNodeDataSet.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/artData.h"
#include "datamodel/atyData.h"
#include "datamodel/dokData.h"
#include "datamodel/etyData.h"
#include "datamodel/komData.h"
#include "datamodel/ktyData.h"
#include "datamodel/prsData.h"
#include "datamodel/proData.h"
#include "host/values/records/KomMark.h"
#include "host/values/records/KomSlug.h"
#include "host/values/records/SectionInstSlug.h"
#include "host/values/records/PlhMark.h"
#include "app/contracts/FieldContext.h"
#include "app/core/PlhContextResolver.h"
#include "base/core/string/SubErrHand.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxPaletteConfig.h"
#include "ix/core/IxStorageWriter.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/core/IxCmdUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/window/IxImageButton.h"
#include "ix/window/IxPalleteUtils.h"
#include "ix/window/IxPopup.h"
#include "ix/window/IxStaticText.h"
#include "ix/window/IxTreeCtrl.h"
#include "base/core/misc/ZTTextHandler.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/Document.h"
#include "managers/objects/Article.h"
#include "managers/objects/CatalogVariant.h"
#include "managers/objects/Element.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientArticleMgr.h"
#include "managers/proxies/ClientCatalogMgr.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/proxies/ClientCluMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/DocumentRightsMgr.h"
#include "managers/proxies/ImageTypeMgr.h"
#include "managers/config/FieldParam.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/fields/ModField.h"
#include "modules/fieldsui/CoreText.h"
#include "modules/fieldsui/DlgAsn.h"
#include "modules/fieldsui/PlaceholderPutting.h"
#include "modules/fieldsui/PlaceholderRenewal.h"
#include "modules/fieldsui/PlaceholderSheets.h"
#include "modules/templateui/DlgTabPlhSelect.h"

#include <new>

namespace pal_place {

using namespace placeholder_palette;

constexpr int16_t kTextTool = 2;
// The control event the feature-points button registers before it is attached.
constexpr int32_t kFeaturePointsEvent = 6;
// Tooltips and host resources of the buttons, in button order.
constexpr int32_t kTipTexts[kButtonCount] = {(6 << 16) | 2625, (6 << 16) | 2626, (6 << 16) | 2627, (6 << 16) | 2628,
                                             (6 << 16) | 2629, (6 << 16) | 2630, (6 << 16) | 2631, (6 << 16) | 2632,
                                             (6 << 16) | 2633, (6 << 16) | 2634, (6 << 16) | 2635};
constexpr int32_t kButtonViews[kButtonCount] = {10185, 10186, 10187, 10188, 10189, 10190,
                                                10191, 10205, 10204, 10014, 10206};
constexpr int32_t kButtonIcons[kButtonCount] = {20010, 20055, 20060, 23490, 23495, 20365,
                                                20945, 23605, 23610, 23390, 20315};
// Label and popup of each pair: variant, element type, article type, asset type, price assignment.
constexpr int32_t kLabelIds[5] = {kVariantLabel, kElementTypeLabel, kArticleTypeLabel, kAssetTypeLabel,
                                  kPriceAssignmentLabel};
// The position in this array is the pair number used everywhere else: it indexes m_lists, m_labels
// and m_popups, and it selects the branch in OnPopupChosen.
constexpr int32_t kPopupIds[5] = {kVariantPopup, kElementTypePopup, kArticleTypePopup, kAssetTypePopup,
                                  kPriceAssignmentPopup};

// Whether the selection's start or its end lies strictly inside a placeholder mark.
bool SelectionCutsPlaceholderMark(const IxUIDRef &story, int32_t start, int32_t end) {
    for (const int32_t position : {start, end}) {
        PlhMark mark;
        int32_t markStart = 0, markEnd = 0;
        // A mark from 10 to 20 is cut by a position of 15 but not by 10 or 20, so a selection that
        // covers whole marks passes.
        if (IxMarkTextUtils::GetMarkAt(story, position, markStart, markEnd, mark) && markStart < position &&
            position < markEnd)
            return true;
    }
    return false;
}

bool TextSelection(IxUIDRef &frame, IxUIDRef &story, int32_t &start, int32_t &end) {
    if ((IxLayoutUtils::GetActiveToolKinds() & kTextTool) == 0)
        return false;
    int32_t length = 0;
    return IxTextUtils::GetTextSelection(frame, story, start, end, length) != 0 && !story.IsNull();
}

constexpr int32_t kDunkaCustomer = 4;
const char16_t *const kNoneEntry = u"<none>";
// The one variant entry of a template outside every cluster.
constexpr int32_t kAllVariantsText = (6 << 16) | 2623;

int32_t ComponentElementAt(const IxUIDRef &story, int32_t position) {
    KomMark component;
    int32_t start = 0, end = 0;
    // Gives 0 where no component mark covers the position, which the callers treat as no element.
    return IxMarkTextUtils::GetMarkAt(story, position, start, end, component) ? component.prokey : 0;
}

// The element's place among the members of another element whose text is selected; -1 without
// a text selection, for the element's own text and for a page element's.
int32_t MemberIndexAtSelection(DataModelFactory *factory, const proKeyObj &element) {
    IxUIDRef frame, story;
    int32_t start = 0, end = 0;
    proKeyObj selected;
    komKeyObj component;
    if (!TextSelection(frame, story, start, end) || !GetFrontSelectionComponent(factory, selected, component) ||
        selected.prokeyi == 0 || selected.prokeyi == element.prokeyi)
        return -1;
    ClientElementMgr elements(factory);
    const Element *group = elements.FindElement(selected, 0);
    if (!group || group->IsKindTwo())
        return -1;
    // The caller may know only the element number, so the variant part of the key is taken from
    // the selected group.
    return elements.IndexOfSubElement(selected, 0, proKeyObj(element.prokeyi, selected.prokavkeyi));
}

} // namespace pal_place

using namespace pal_place;

PalPlace::PalPlace(IModuleApp &app, IModFieldUI &fieldUI, IModField *fields, IModContext *context)
    : PalBasePalette(app, kWindowId, kResourceId, kParentWindowId, kTitleTextId, -1), m_fieldUI(fieldUI),
      m_fields(fields), m_context(context) {}

PalPlace::~PalPlace() {
    // The tree lets go of the controller first. Then the objects go in the reverse order of their
    // making, because the controller holds pointers to the loader and the nodes, and the loader
    // holds one to the nodes.
    if (m_tree)
        m_tree->SetController(nullptr);
    m_controller.reset();
    m_loader.reset();
    m_nodes.reset();
}

IModField *PalPlace::Fields() const {
    if (m_fields)
        return m_fields;
    ModFieldPtr fields;
    return fields.Get();
}

IModContext *PalPlace::Context() const {
    if (m_context)
        return m_context;
    ModContextPtr context;
    return context.Get();
}

IxImageButton *PalPlace::GetButton(int32_t widgetId) const {
    for (int32_t i = 0; i < kButtonCount; ++i)
        if (kButtonIds[i] == widgetId)
            return m_buttons[i];
    return nullptr;
}

void PalPlace::CreateControls() {
    for (int32_t i = 0; i < kButtonCount; ++i) {
        m_buttons[i] = new (std::nothrow) IxImageButton(this, kButtonIds[i], kTipTexts[i], kButtonViews[i]);
        if (!m_buttons[i]) {
            IxErrorAlert(ZTErr::ALLOCERR);
            return;
        }
    }
    for (int32_t i = 0; i < 5; ++i) {
        m_labels[i] = new (std::nothrow) IxStaticText(this, kLabelIds[i], 0);
        // No popup is made when its label failed, so the single test below covers both
        // allocations.
        m_popups[i] = m_labels[i] ? new (std::nothrow) IxPopup(this, kPopupIds[i]) : nullptr;
        if (!m_popups[i]) {
            IxErrorAlert(ZTErr::ALLOCERR);
            return;
        }
    }
    m_tree = new (std::nothrow) IxTreeCtrl(this, kTree);
    if (!m_tree) {
        IxErrorAlert(ZTErr::ALLOCERR);
        return;
    }
    // The feature-points button takes part in the control framework's event 6.
    if (IxImageButton *featurePoints = GetButton(kFeaturePointsButton))
        if (const int32_t rc = featurePoints->GetActionIds().Add(kFeaturePointsEvent))
            IxErrorAlert(rc);
    // Attaching starts once all controls exist. A control that fails to attach is reported and the
    // others are still attached.
    for (IxImageButton *button : m_buttons)
        if (const int32_t rc = button->Attach())
            IxErrorAlert(rc);
    for (int32_t i = 0; i < 5; ++i) {
        if (const int32_t rc = m_labels[i]->Attach())
            IxErrorAlert(rc);
        if (const int32_t rc = m_popups[i]->Attach())
            IxErrorAlert(rc);
    }
    if (const int32_t rc = m_tree->Attach())
        IxErrorAlert(rc);
    // Outside the Dunka edition the price-assignment pair takes no room.
    m_labels[4]->Show(0);
    m_popups[4]->Show(0);
}

void PalPlace::InitControls() {
    // Without a context module the language already stored stays in force.
    if (IModContext *context = Context()) {
        LanguageContext language;
        context->GetLanguage(language);
        m_language = language.m_contentLanguage.lankeyi;
    }
    for (int32_t i = 0; i < kButtonCount; ++i)
        if (m_buttons[i])
            m_buttons[i]->SetValue(kButtonIcons[i]);
    if (const int32_t rc = BuildTree())
        IxErrorAlert(rc);
}

int32_t PalPlace::BuildTree() {
    // The tree may be built again over an older one, so the old parts are released in the same
    // order as in the destructor before new ones are made.
    if (m_tree)
        m_tree->SetController(nullptr);
    m_controller.reset();
    m_loader.reset();
    m_nodes.reset();
    m_nodes.reset(new (std::nothrow) ZTObjHashTable(101));
    if (!m_nodes)
        return ZTErr::ALLOCERR;
    IModField *fields = Fields();
    m_loader.reset(new (std::nothrow) PlaceHolderTreeLoader(fields, m_nodes.get()));
    if (!m_loader)
        return ZTErr::ALLOCERR;
    // The table module is looked up when the formats are asked for, not when the tree is built.
    // Without that module the list stays empty and the result is still 0.
    m_loader->SetTableFormatLister([](const IxUIDRef &document, LBArray64 &formats) {
        ModTableUIPtr tables;
        LBArray2 listed;
        int32_t rc = tables ? tables->ListFormats(document, -1, listed) : 0;
        for (int32_t i = 0; rc == 0 && i < listed.GetCount(); ++i)
            rc = formats.Add(*listed.GetTextAt(i), listed.GetKeyAt(i));
        return rc;
    });
    m_controller.reset(new (std::nothrow) PlaceHolderTreeCtrlData(m_nodes.get(), m_loader.get()));
    if (!m_controller)
        return ZTErr::ALLOCERR;
    if (const int32_t rc = m_controller->RegisterIcons())
        return rc;
    // Connected last, so the tree does not see a controller whose icons failed to register.
    if (m_tree)
        m_tree->SetController(m_controller.get());
    return 0;
}

bool PalPlace::IsDunka() const {
    IModField *fields = Fields();
    DataModelFactory *factory = fields ? fields->GetSessionFactory() : nullptr;
    return factory && CentralConfig(factory).IsCustomer(kDunkaCustomer);
}

int32_t PalPlace::Refresh(int32_t force) {
    IModField *fields = Fields();
    // Before InitControls has built the tree there is nothing to refresh, and that counts as
    // success.
    if (!m_loader || !m_controller || !fields)
        return 0;
    DataModelFactory *factory = fields->GetSessionFactory();
    // Comes before the lists are filled, because the price assignments are filled only while their
    // popup is shown.
    ShowPriceAssignment(IsDunka());
    IxUIDRef document;
    int32_t kind = 0, key = 0, catalogType = 0, cluster = 0, variantType = 0;
    // Kind 1 is a database document known by its dvfkeyi, kind 2 a template known by its vgbkeyi.
    // Kind and key stay 0 for any other front document or for none, and the popups are then
    // emptied.
    if (IxDocUtils::GetFrontDocument(document)) {
        if (Document *front = GetFrontDocDbContext(factory)) {
            kind = 1;
            key = front->GetDvfKey().dvfkeyi;
            catalogType = front->GetKtyKey().ktykeyi;
            cluster = front->GetCltKey().cltkeyi;
            variantType = front->GetKvtKey().kvtkeyi;
        } else if (DocTemplate *templ = LoadFrontVgb(factory)) {
            kind = 2;
            key = templ->GetData().vgbkeyi;
            catalogType = templ->GetData().vgbktykeyi;
            cluster = templ->GetData().vgbcltkeyi;
            variantType = templ->GetKvtKey().kvtkeyi;
        }
    } else {
        document.Clear();
    }
    m_loader->SetDocument(document, catalogType);
    // Has to run before the fill methods, since they take the catalogue type and the kind of
    // document from m_document.
    const DocumentChange change = NoteFrontDocument(m_document, kind, key, catalogType, variantType);
    // Moving between two documents of the same catalogue type refills the variants and the tree
    // but keeps the element, article and asset lists. A forced refresh renews them as well.
    const bool renew = change.document || force != 0;
    int32_t rc = renew ? FillVariants(cluster) : 0;
    if (rc == 0 && (change.catalogType || force != 0)) {
        rc = FillElementTypes();
        if (rc == 0)
            rc = FillArticleTypes();
        if (rc == 0)
            rc = FillAssetTypes();
    }
    if (rc == 0 && renew && m_priceAssignmentShown)
        rc = FillPriceAssignments();
    // Forced, because another document can need a new tree even though no filter value has
    // changed.
    if (rc == 0 && renew)
        rc = ApplyTreeFilter(1);
    // Reached after an error too, so that the buttons match whatever lists could be filled.
    UpdateControls();
    return rc;
}

void PalPlace::RefreshAndUpdate() {
    const int32_t rc = Refresh(1);
    // Refresh returns early when there is no tree or field module and then skips the controls, so
    // they are updated here in any case.
    UpdateControls();
    if (rc)
        IxErrorAlert(rc);
}

int32_t PalPlace::ApplyTreeFilter(int32_t force) {
    if (!m_controller)
        return 0;
    // Derived again at each call, so the filter cannot keep the kind of a document that is no
    // longer in front.
    m_filter.databaseDocument = m_document.file != 0 ? 1 : 0;
    return m_controller->SetFilter(m_filter, force);
}

int32_t PalPlace::FinishPopup(int32_t pair, int32_t rc, bool noneEntry, int32_t &storedKey) {
    LBArray2 &list = m_lists[pair];
    IxPopup *popup = m_popups[pair];
    if (popup) {
        // Emptied and disabled first: an error or an empty list then leaves a popup that offers
        // nothing from the previous document.
        popup->Clear();
        popup->Enable(0);
    }
    // The entry gets key 0, the value the filters use for no restriction. It is inserted after the
    // callers have sorted, so it stays on top.
    if (rc == 0 && noneEntry && WantsNoneEntry(list.GetCount(), IsDunka()))
        rc = list.InsertAt(0, ZTWString(kNoneEntry), 0);
    if (rc != 0) {
        list.Clear();
        return rc;
    }
    const int32_t index = EntryToSelect(list, storedKey);
    if (index < 0)
        return 0;
    // The key of the entry really selected replaces the stored one. If the old key is missing from
    // the new list, the filter thus follows what the popup shows.
    storedKey = list.GetKeyAt(index);
    if (popup) {
        popup->SetItems(list, index);
        popup->Enable(1);
    }
    return 0;
}

int32_t PalPlace::FillVariants(int32_t cluster) {
    LBArray2 &list = m_lists[0];
    list.Clear();
    IModField *fields = Fields();
    DataModelFactory *factory = fields ? fields->GetSessionFactory() : nullptr;
    int32_t rc = 0;
    if (factory && m_document.catalogType != 0) {
        const lanKeyObj language(m_language);
        if (m_document.file != 0) {
            // The variant types of the catalogue variants the document exists in.
            Document *front = GetFrontDocDbContext(factory);
            ZTObjArr variants;
            LBArray2 all;
            rc = front ? front->GetKavKeys(variants) : 0;
            if (rc == 0)
                rc = ClientCatalogTypeMgr(factory).GetVariantTypeNamesTranslated(ktyKeyObj(m_document.catalogType),
                                                                                 language, all, 0);
            ClientCatalogMgr catalogs(factory);
            // Several catalogue variants can share a type, and each type is listed once: variants
            // of types 3, 5 and 3 give two entries. A type without a translated name is left out.
            for (int32_t i = 0; rc == 0 && i < variants.GetCount(); ++i) {
                const auto *variant = dynamic_cast<const kavKeyObj *>(variants.GetAt(i));
                const CatalogVariant *row = variant ? catalogs.FindCatalogVariant(*variant) : nullptr;
                if (!row)
                    continue;
                kvtKeyObj type;
                row->GetVariantTypeKey(type);
                const int32_t at = all.FindKey(type.kvtkeyi);
                if (at >= 0 && list.FindKey(type.kvtkeyi) < 0)
                    rc = list.Add(*all.GetTextAt(at), type.kvtkeyi);
            }
        } else {
            rc = ListTemplateVariantTypes(*factory, m_document.catalogType, cluster, m_language, list);
        }
        if (rc == 0)
            rc = list.SortByText(1);
    }
    // Called even when nothing was listed, because this is also what empties the popup.
    rc = FinishPopup(0, rc, false, m_document.variantType);
    if (rc)
        m_document.variantType = 0;
    return rc;
}

int32_t ListTemplateVariantTypes(DataModelFactory &factory, int32_t catalogType, int32_t cluster, int32_t language,
                                 LBArray2 &list) {
    list.Clear();
    const lanKeyObj languageKey(language);
    // A catalogue type without clusters offers all its variant types. With clusters, a template in
    // one of them gets that cluster's types, and a template in none gets the single entry with key
    // 0.
    if (ClientCluMgr(&factory).CountByKty(ktyKeyObj(catalogType)) <= 0)
        return ClientCatalogTypeMgr(&factory).GetVariantTypeNamesTranslated(ktyKeyObj(catalogType), languageKey, list,
                                                                            0);
    if (cluster == 0)
        return list.Add(GetTextById(kAllVariantsText), 0);
    return ClientCatalogTypeMgr(&factory).GetVariantTypeNamesOfCluster(cltKeyObj(cluster), languageKey, list);
}

int32_t PalPlace::FillElementTypes() {
    LBArray2 &list = m_lists[1];
    list.Clear();
    IModField *fields = Fields();
    DataModelFactory *factory = fields ? fields->GetSessionFactory() : nullptr;
    // With no catalogue type the shared ending still runs on the empty list, which clears and
    // disables the popup while the stored filter key stays as it is.
    if (!factory || m_document.catalogType == 0)
        return FinishPopup(1, 0, false, m_filter.elementType);
    int32_t rc = ClientCatalogTypeMgr(factory).GetElementTypeNames(ktyKeyObj(m_document.catalogType),
                                                                   lanKeyObj(m_language), list);
    rc = FinishPopup(1, rc, true, m_filter.elementType);
    if (rc)
        m_filter.elementType = 0;
    return rc;
}

int32_t PalPlace::FillArticleTypes() {
    LBArray2 &list = m_lists[2];
    list.Clear();
    IModField *fields = Fields();
    DataModelFactory *factory = fields ? fields->GetSessionFactory() : nullptr;
    // Templates and other documents keep separate article types. A local copy is used so that
    // SetArticleType, further down, can still see the difference from the stored value and filter
    // the tree again.
    int32_t key = m_document.templ != 0 ? m_filter.contextArticleType : m_filter.articleType;
    if (!factory || m_document.catalogType == 0)
        return FinishPopup(2, 0, false, key);
    ClientCatalogTypeMgr types(factory);
    const ktyKeyObj catalogType(m_document.catalogType);
    const lanKeyObj language(m_language);
    // The callback lists the children of one parent type, so AddArticleTypes can collect the
    // hierarchy without knowing the catalogue manager. The result is not sorted afterwards, which
    // keeps the order it was collected in.
    int32_t rc = AddArticleTypes(
        [&](int32_t parent, LBArray2 &children) {
            return types.GetArticleTypeNamesOfParent(catalogType, atyKeyObj(parent), language, children, 0);
        },
        0, 0, list);
    rc = FinishPopup(2, rc, true, key);
    if (rc)
        return rc;
    return SetArticleType(key);
}

int32_t PalPlace::FillAssetTypes() {
    LBArray2 &list = m_lists[3];
    list.Clear();
    IModField *fields = Fields();
    DataModelFactory *factory = fields ? fields->GetSessionFactory() : nullptr;
    if (!factory || m_document.catalogType == 0)
        return FinishPopup(3, 0, false, m_filter.assetType);
    // Asset types are not tied to the catalogue type; the check above only keeps the list empty
    // while no suitable document is in front.
    int32_t rc = ImageTypeMgr(factory).ListImageTypeNames(list);
    if (rc == 0)
        rc = list.SortByText(1);
    rc = FinishPopup(3, rc, true, m_filter.assetType);
    if (rc)
        m_filter.assetType = 0;
    return rc;
}

int32_t PalPlace::FillPriceAssignments() {
    LBArray2 &list = m_lists[4];
    list.Clear();
    ModVgbPtr templates;
    int32_t rc = 0;
    // A missing template module gives an empty list and no error, so the popup is simply disabled.
    if (templates && m_document.catalogType != 0)
        rc = templates->GetPriceNumberNames(ktyKeyObj(m_document.catalogType), list);
    return FinishPopup(4, rc, false, m_priceAssignment);
}

void PalPlace::ShowPriceAssignment(bool on) {
    // Only a real change passes. The tree is moved relative to where it stands, so a second call
    // with the same value would shift it again.
    if (!m_tree || !m_labels[4] || !m_popups[4] || on == m_priceAssignmentShown)
        return;
    m_priceAssignmentShown = on;
    m_labels[4]->Show(on ? 1 : 0);
    m_popups[4]->Show(on ? 1 : 0);
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    m_tree->GetFrame(left, top, right, bottom);
    // The lower edge of the tree stays put. If the room were 25, a tree from 100 to 400 would move
    // to 125 and shrink to a height of 275, and hiding the pair would undo both.
    const int32_t shift = on ? kPriceAssignmentRoom : -kPriceAssignmentRoom;
    m_tree->MoveTo(left, top + shift);
    m_tree->SetSize(right - left, bottom - top - shift);
}

void PalPlace::SelectPopupKey(int32_t pair, int32_t key) {
    // A key the list does not hold leaves the popup as it is, so the filter can be narrower than
    // the popup shows.
    const int32_t index = m_lists[pair].FindKey(key);
    if (index >= 0 && m_popups[pair] && m_popups[pair]->GetSelectedIndex() != index)
        m_popups[pair]->SetSelectedIndex(index);
}

int32_t PalPlace::SetElementAndArticleType(int32_t elementType, int32_t articleType) {
    // Compares with the context article type whatever kind of document is in front; the plain
    // article type is changed only through SetArticleType.
    if (elementType == m_filter.elementType && articleType == m_filter.contextArticleType)
        return 0;
    m_filter.elementType = elementType;
    m_filter.contextArticleType = articleType;
    const int32_t rc = ApplyTreeFilter(0);
    SelectPopupKey(1, elementType);
    UpdateControls();
    return rc;
}

int32_t PalPlace::SetArticleType(int32_t articleType) {
    // The reference picks the value that belongs to the kind of front document, so that both the
    // comparison and the assignment below act on the same one.
    int32_t &stored = m_document.templ != 0 ? m_filter.contextArticleType : m_filter.articleType;
    if (stored == articleType)
        return 0;
    stored = articleType;
    const int32_t rc = ApplyTreeFilter(0);
    SelectPopupKey(2, articleType);
    UpdateControls();
    return rc;
}

int32_t PalPlace::SetAssetType(int32_t assetType) {
    if (m_filter.assetType == assetType)
        return 0;
    m_filter.assetType = assetType;
    const int32_t rc = ApplyTreeFilter(0);
    SelectPopupKey(3, assetType);
    UpdateControls();
    return rc;
}

int32_t PalPlace::SetElement(int32_t element) {
    IModField *fields = Fields();
    DataModelFactory *factory = fields ? fields->GetSessionFactory() : nullptr;
    int32_t elementType = 0, articleType = 0;
    if (factory && element != 0) {
        // Starts with the bare element number. If the context's current product is the same
        // element, its complete key is used for the lookup instead.
        proKeyObj key;
        key.prokeyi = element;
        if (IModContext *context = Context()) {
            proKeyObj current;
            context->GetSingleProduct(current);
            if (current.prokeyi == element)
                key = current;
        }
        if (const Element *row = ClientElementMgr(factory).FindElement(key, 0)) {
            elementType = row->GetData().proetykeyi;
            artKeyObj mainArticle;
            int16_t price = 0;
            // The article type shown for an element is that of its main article. It stays 0 when
            // the element has no main article or the article is not found.
            if (row->GetMainArticle(mainArticle, price, 0))
                if (const Article *article = ClientArticleMgr(factory).FindArticle(mainArticle, 0))
                    articleType = article->GetData().artatykeyi;
        }
    }
    // Worked out again for each selection, because MakePutContext hands it to later insertions and
    // a stale index would point at a member of another group.
    m_filter.groupMemberIndex = -1;
    if (factory && element != 0) {
        proKeyObj key;
        key.prokeyi = element;
        m_filter.groupMemberIndex = MemberIndexAtSelection(factory, key);
    }
    // A type of 0 does not start a change by itself. With a filter of 5 and 8, an element giving 5
    // and 0 changes nothing, while one giving 6 and 0 sets both values, so the article type
    // becomes 0.
    if ((elementType != 0 && elementType != m_filter.elementType) ||
        (articleType != 0 && articleType != m_filter.contextArticleType))
        return SetElementAndArticleType(elementType, articleType);
    UpdateControls();
    return 0;
}

int32_t PalPlace::SetArticle(int32_t article) {
    IModField *fields = Fields();
    DataModelFactory *factory = fields ? fields->GetSessionFactory() : nullptr;
    int32_t articleType = 0;
    if (factory && article != 0) {
        artKeyObj key;
        key.artkeyi = article;
        if (IModContext *context = Context()) {
            artKeyObj current;
            context->GetSingleArticle(current);
            if (current.artkeyi == article)
                key = current;
        }
        if (const Article *row = ClientArticleMgr(factory).FindArticle(key, 0))
            articleType = row->GetData().artatykeyi;
    }
    const int32_t current = m_document.templ != 0 ? m_filter.contextArticleType : m_filter.articleType;
    // An unknown article type keeps the current filter, so losing the current article does not
    // widen the tree.
    if (articleType != 0 && articleType != current)
        return SetArticleType(articleType);
    UpdateControls();
    return 0;
}

int32_t PalPlace::SetImage(int32_t image) {
    // Stored before the type is compared, since two images of the same asset type are still
    // different images.
    m_filter.image = image;
    ModPictPtr pictures;
    const int32_t assetType = pictures && image != 0 ? pictures->GetImageType(image) : 0;
    if (assetType != 0 && assetType != m_filter.assetType)
        return SetAssetType(assetType);
    UpdateControls();
    return 0;
}

int32_t PalPlace::OnPageItemSelection(const IxUIDRef &item) {
    // Only database documents drive the filter from the selection; in other documents the buttons
    // alone are updated.
    if (m_document.file == 0) {
        UpdateControls();
        return 0;
    }
    KomSlug slug;
    // An item without a component slug counts as element 0. SetElement then resets the member
    // index to -1 and leaves the type filters alone.
    const int32_t element = !item.IsNull() && IxSlugUtils::GetSlug(item, slug) == 1 ? slug.prokey : 0;
    return SetElement(element);
}

int32_t PalPlace::OnTextSelection(const IxUIDRef &story, int32_t start) {
    if (m_document.file == 0 || story.IsNull()) {
        UpdateControls();
        return 0;
    }
    return SetElement(ComponentElementAt(story, start));
}

void PalPlace::SelectVariant(int32_t variantType) {
    // A variant type the popup does not offer is ignored. Unlike a choice made in the popup, this
    // path does not write to the context.
    if (m_lists[0].FindKey(variantType) < 0 || variantType == m_document.variantType)
        return;
    m_document.variantType = variantType;
    SelectPopupKey(0, variantType);
}

int32_t PalPlace::SetLanguageContext(const LanguageContext &language) {
    m_language = language.m_contentLanguage.lankeyi;
    // Before the controls exist only the language is noted, as there are no lists to translate
    // yet.
    return m_tree ? Refresh(1) : 0;
}

void PalPlace::OnPopupChosen(int32_t pair) {
    IxPopup *popup = m_popups[pair];
    const int32_t index = popup ? popup->GetSelectedIndex() : -1;
    // Guards against a popup with nothing selected and against an index the list no longer covers.
    if (index < 0 || index >= m_lists[pair].GetCount())
        return;
    const int32_t key = m_lists[pair].GetKeyAt(index);
    int32_t rc = 0;
    switch (pair) {
    case 0:
        m_document.variantType = key;
        // Only a template document passes its variant type on to the context; for a database
        // document the choice stays within the palette.
        if (IModContext *context = Context(); context && m_document.templ != 0) {
            CompTemplateContext templ;
            context->GetCompTemplateContext(templ);
            templ.vgbKey.vgbkeyi = m_document.templ;
            templ.kvtKey.kvtkeyi = key;
            // The front template is edited: its templates come from the editable objects, and
            // the 1047 this posts is not followed back into the popup.
            templ.editMode = 1;
            context->SetCompTemplateContext(templ);
        }
        break;
    case 1:
        // A new element type drops the context article type, which came from an element or article
        // of the earlier choice.
        rc = SetElementAndArticleType(key, 0);
        break;
    case 2:
        rc = SetArticleType(key);
        break;
    case 3:
        rc = SetAssetType(key);
        break;
    default:
        // The price assignment does not filter the tree. It is kept for the next insertion or
        // drag, where MakePutContext reads it.
        m_priceAssignment = key;
        break;
    }
    if (rc)
        IxErrorAlert(rc);
}

placeholder_palette::PutContext PalPlace::MakePutContext(bool database) const {
    PutContext context;
    context.database = database;
    context.groupMemberIndex = m_filter.groupMemberIndex;
    context.priceAssignment = m_priceAssignment;
    if (IModContext *modContext = Context()) {
        artKeyObj article;
        modContext->GetSingleArticle(article);
        // Current article and price come straight from the context, while the context article and
        // price number below belong to the current product. The two pairs can therefore name
        // different articles.
        context.currentArticle = article.artkeyi;
        prsKeyObj price;
        modContext->GetSinglePrice(price);
        context.currentPriceNumber = price.prsnums;
        proKeyObj element;
        modContext->GetSingleProduct(element);
        IModField *fields = Fields();
        if (element.prokeyi != 0 && fields)
            ZTDiscard(fields->GetFlashPriceKeys(element, context.contextArticle, context.contextPriceNumber),
                      "an element without a main article puts no context entry");
    }
    return context;
}

placeholder_palette::EnablingInputs PalPlace::GatherInputs() {
    EnablingInputs in;
    IModField *fields = Fields();
    IxUIDRef document;
    // Without a document the defaults are returned, and every control is then judged on those.
    if (!fields || !IxDocUtils::GetFrontDocument(document))
        return in;
    DataModelFactory *factory = fields->GetSessionFactory();
    Document *documentObject = GetFrontDocDbContext(factory);
    in.database = documentObject != nullptr;
    // The two kinds exclude each other: a template is looked for only when the front document is
    // not a database document.
    in.templateDoc = !in.database && LoadFrontVgb(factory) != nullptr;
    if (in.database) {
        DocumentRightsMgr rights(factory);
        // The rights check applies to database documents. A template counts as modifiable here,
        // and a file that is neither does not.
        in.mayModify = rights.MayModifyTextContent(documentObject->GetDokKey(), nullptr) != 0;
    } else {
        in.mayModify = in.templateDoc;
    }
    if (in.templateDoc) {
        // The insert-all sheet: with the section module, into a template document that is no
        // section document, holds no sheet yet and has nothing selected.
        IxUIDRefList selected;
        ZTDiscard(IxDocUtils::GetSelectedItems(selected), "no selection counts as none");
        SectionInstSlug section;
        in.insertAllAllowed = ModSectionPtr() && IxSlugUtils::GetSlug(document, section) != 1 &&
                              !ModField::HasFormatSlug(document) && selected.GetCount() == 0;
    }
    IxUIDRef frame, story;
    int32_t start = 0, end = 0;
    in.textSelection = TextSelection(frame, story, start, end);
    if (ModFeaturePointPtr points; points && in.database && in.textSelection)
        in.featurePointFrame = points->IsFeaturePointFrame(document, frame);
    if (in.textSelection) {
        PlhMark mark;
        int32_t markStart = 0, markEnd = 0;
        // Finds the first placeholder from the selection's start onwards, not just one at the
        // start. Its range and that of the selection decide the kind of contact, which keeps its
        // default when no mark follows.
        if (IxMarkTextUtils::GetNextMark(story, start, markStart, markEnd, mark))
            in.contact = ContactWithMark(start, end, markStart, markEnd);
        in.selectionCutsPlaceholder = SelectionCutsPlaceholderMark(story, start, end);
    }
    ZTKey64Arr codes;
    if (m_controller && m_controller->GetSelectedCodes(codes) == 0) {
        in.selectedCount = codes.GetCount();
        // One element more than needed, so the array is valid for an empty selection too. If
        // memory is short, the inputs set in this block keep their defaults.
        std::unique_ptr<uint64_t[]> ids(new (std::nothrow) uint64_t[codes.GetCount() + 1]);
        if (ids) {
            for (int32_t i = 0; i < codes.GetCount(); ++i)
                ids[i] = static_cast<uint64_t>(codes.GetAt(i));
            InsertContext context;
            context.database = in.database;
            if (IModContext *modContext = Context()) {
                proKeyObj element;
                modContext->GetSingleProduct(element);
                // True only when the text under the selection's start belongs to the very product
                // that is current in the context.
                context.selectionElementIsCurrent =
                    element.prokeyi != 0 && in.textSelection && ComponentElementAt(story, start) == element.prokeyi;
                artKeyObj article;
                modContext->GetSingleArticle(article);
                context.oneCurrentArticle = article.artkeyi != 0;
                prsKeyObj price;
                modContext->GetSinglePrice(price);
                // A price counts only with both its article and its number, since either alone
                // does not identify one.
                context.oneCurrentPrice = price.prsartkeyi != 0 && price.prsnums != 0;
                InternetTextContext coreText;
                modContext->GetInternetTextContext(coreText);
                in.coreTextState = coreText.m_marked != 0 || coreText.m_markable != 0;
            }
            in.insertable = IsInsertable(ids.get(), codes.GetCount(), context);
        }
    }
    if (ModPlhBufferPtr buffer; buffer && in.database) {
        in.canReadTablePart = buffer->CanReadTablePart();
        // More than a query: the buffer notes the current article and member here, and
        // InsertTablePart uses them when the button is pressed.
        in.canInsertTablePart = buffer->CanInsertTablePart();
    }
    for (int32_t i = 0; i < 5; ++i) {
        // The control's own count decides, not the stored list, so a popup that was cleared after
        // an error is not enabled again.
        const bool filled = m_popups[i] && m_popups[i]->GetCount() > 0;
        switch (i) {
        case 0:
            in.variantList = filled;
            break;
        case 1:
            in.elementTypeList = filled;
            break;
        case 2:
            in.articleTypeList = filled;
            break;
        case 3:
            in.assetTypeList = filled;
            break;
        default:
            in.priceAssignmentList = filled;
            break;
        }
    }
    in.priceAssignmentShown = m_priceAssignmentShown;
    in.dunka = IsDunka();
    return in;
}

void PalPlace::UpdateControls() {
    // Gathered once and used for all controls, so buttons and popups are judged on the same state.
    const EnablingInputs in = GatherInputs();
    for (int32_t i = 0; i < kButtonCount; ++i)
        if (m_buttons[i])
            m_buttons[i]->Enable(IsEnabled(kButtonIds[i], in) ? 1 : 0);
    for (int32_t i = 0; i < 5; ++i)
        if (m_popups[i])
            m_popups[i]->Enable(IsEnabled(kPopupIds[i], in) ? 1 : 0);
}

void PalPlace::GetSizeLimits() {
    m_minWidth = kMinWidth;
    m_minHeight = kMinHeight;
    m_maxWidth = kMaxWidth;
    m_maxHeight = kMaxHeight;
}

void PalPlace::ApplyPaletteConfig(int32_t width, int32_t height, IxPaletteConfig &config) {
    ZTKeyArr buttons;
    for (int32_t id : kButtonIds)
        if (buttons.Add(id) != 0)
            return;
    int32_t barBottom = 0;
    // Lays out the buttons for the given width and reports in barBottom where the bar ends. The
    // labels, popups and tree are arranged from there.
    if (const int32_t rc = IxPalleteUtils::CreatePaletteMenu(this, buttons, config, width, barBottom); rc != 0) {
        IxErrorAlert(rc);
        return;
    }
    // CreateControls makes the tree after all labels and popups, so a tree that exists means the
    // loops below can use every pair without testing it.
    if (!m_tree || !m_popups[4])
        return;
    PaletteLayout layout;
    auto read = [](IxControl &control, Frame &frame) {
        int32_t left = 0, top = 0, right = 0, bottom = 0;
        control.GetFrame(left, top, right, bottom);
        // Edges become position and size: 10, 20, 110, 50 is stored as x 10, y 20, width 100 and
        // height 30.
        frame = Frame{left, top, right - left, bottom - top};
    };
    for (int32_t i = 0; i < 5; ++i) {
        read(*m_labels[i], layout.labels[i]);
        read(*m_popups[i], layout.popups[i]);
    }
    read(*m_tree, layout.tree);
    LayoutPalette(width, height, barBottom, m_priceAssignmentShown, layout);
    // A hidden fifth pair keeps its old place and is moved once it is shown again. Labels are only
    // moved, never resized.
    const int32_t pairs = m_priceAssignmentShown ? 5 : 4;
    for (int32_t i = 0; i < pairs; ++i) {
        m_labels[i]->MoveTo(layout.labels[i].x, layout.labels[i].y);
        m_popups[i]->MoveTo(layout.popups[i].x, layout.popups[i].y);
        m_popups[i]->SetSize(layout.popups[i].width, layout.popups[i].height);
    }
    m_tree->MoveTo(layout.tree.x, layout.tree.y);
    m_tree->SetSize(layout.tree.width, layout.tree.height);
}

int32_t PalPlace::InsertSelected() {
    IModField *fields = Fields();
    IxUIDRef document, frame, story;
    int32_t start = 0, end = 0;
    if (!fields || !m_controller || !m_loader || !IxDocUtils::GetFrontDocument(document) ||
        !TextSelection(frame, story, start, end))
        return 0;
    ZTKey64Arr codes;
    if (const int32_t rc = m_controller->GetSelectedCodes(codes))
        return rc;
    // The two entries for all attributes have their own path, but only when selected alone; within
    // a larger selection they go the way of the other entries.
    if (codes.GetCount() == 1) {
        const uint64_t code = static_cast<uint64_t>(codes.GetAt(0));
        if (code == PlaceHolderTreeLoader::kAllAttributesCode ||
            code == PlaceHolderTreeLoader::kAllContextAttributesCode)
            return InsertAllAttributes(code == PlaceHolderTreeLoader::kAllContextAttributesCode);
    }
    ZTObjArr nodes;
    if (const int32_t rc = m_controller->GetSelectedNodes(nodes))
        return rc;
    DataModelFactory *factory = fields->GetSessionFactory();
    Document *front = GetFrontDocDbContext(factory);
    // The page entry's page comes from the working-page dialog of the front document's catalogue.
    const AskWorkingPage askPage = [&](int32_t &page) {
        // Without a database document there is no catalogue whose pages could be offered, so the
        // question is answered as if the user had cancelled.
        if (!front)
            return false;
        DlgAsn dialog(factory, front->GetKatKey().katkeyi, front->GetDokKeyValue());
        // Cancelling, a dialog error and page 0 all count as no page chosen.
        if (dialog.DoModal() != 0 || dialog.GetResult() != dialog.GetOkButtonId() || dialog.GetNumber() == 0)
            return false;
        page = dialog.GetNumber();
        return true;
    };
    int32_t put = 0;
    return PutSelectedEntries(m_fieldUI, document, nodes, *m_loader, MakePutContext(front != nullptr), askPage, put);
}

int32_t PalPlace::InsertAllAttributes(bool context) {
    IModField *fields = Fields();
    IxUIDRef document, frame, story;
    int32_t start = 0, end = 0;
    DataModelFactory *factory = fields ? fields->GetSessionFactory() : nullptr;
    if (!factory || !m_controller || !IxDocUtils::GetFrontDocument(document) || !GetFrontDocDbContext(factory) ||
        !TextSelection(frame, story, start, end))
        return 0;
    ZTKey64Arr codes;
    if (const int32_t rc = m_controller->GetGroupCodes(
            context ? PlaceHolderTreeLoader::kContextAttributeGroup : PlaceHolderTreeLoader::kAttributeGroup, codes))
        return rc;
    artKeyObj article;
    int32_t priceNumber = 0;
    if (IModContext *modContext = Context()) {
        // In the context case the article and price are those of the current product's main
        // article; otherwise they are the context's current article and price.
        if (context) {
            proKeyObj element;
            modContext->GetSingleProduct(element);
            if (const Element *row = element.prokeyi ? ClientElementMgr(factory).FindElement(element, 0) : nullptr) {
                int16_t price = 0;
                if (row->GetMainArticle(article, price, 0))
                    priceNumber = price;
            }
        } else {
            modContext->GetSingleArticle(article);
            prsKeyObj price;
            modContext->GetSinglePrice(price);
            priceNumber = price.prsnums;
        }
    }
    const Article *row = article.artkeyi ? ClientArticleMgr(factory).FindArticle(article, 0) : nullptr;
    // Without an article nobody can tell which attributes apply, so nothing is put and no error is
    // shown.
    if (!row)
        return 0;
    const InsertSeparator separator = [&]() {
        IxUIDRef atFrame, atStory;
        int32_t caret = 0, caretEnd = 0;
        // Without a caret the next put goes nowhere either; it reports that.
        if (!TextSelection(atFrame, atStory, caret, caretEnd))
            return 0;
        if (const int32_t rc = IxTextUtils::InsertText(atStory, caretEnd, ZTWString(u", ")))
            return rc;
        // Two characters were inserted, so the caret moves on by 2: from 40 to 42. The next
        // attribute then lands behind the comma and space, not before them.
        return IxTextUtils::SetTextSelection(atStory, caretEnd + 2, caretEnd + 2);
    };
    int32_t put = 0;
    // The predicate asks the loaded article about each attribute type, which lets attributes it
    // does not have be told apart from those it does.
    return PutAllAttributes(
        m_fieldUI, document, codes, [&](int32_t featureType) { return row->HasAttribute(featureType); },
        article.artkeyi, priceNumber, separator, put);
}

int32_t PalPlace::ShowSelectedPlaceholder() {
    IModField *fields = Fields();
    IxUIDRef document, frame, story;
    int32_t start = 0, end = 0;
    if (!fields || !m_controller || !IxDocUtils::GetFrontDocument(document) || !TextSelection(frame, story, start, end))
        return 0;
    PlhMark mark;
    int32_t markStart = 0, markEnd = 0;
    // Only the placeholder at the selection's start is shown, even when the selection spans
    // several.
    if (!IxMarkTextUtils::GetMarkAt(story, start, markStart, markEnd, mark))
        return 0;
    DataModelFactory *factory = fields->GetSessionFactory();
    Document *front = GetFrontDocDbContext(factory);
    DocTemplate *docTemplate = front ? front->GetTemplate() : LoadFrontVgb(factory);
    PlhContextResolver resolver(factory, fields, SubErrHand::GetInstance(), fields->IsPlaceholderTracing());
    FieldParam param;
    FieldContext context;
    // Only the result code and the mark matter afterwards; the parameter and context filled in
    // here are not used again.
    const int32_t resolved =
        fields->ResolveFieldParam(resolver, document, front, docTemplate, frame, story, start, mark, param, context);
    // A placeholder without text has no entry to show: the selection is only cleared.
    if (resolved != 0 && resolved != VESKNGERR_PZH_EMPTY)
        return resolved;
    ZTKey64Arr codes;
    // For an empty placeholder the code list stays empty, so the call below selects nothing and
    // thereby clears the old selection.
    if (resolved == 0)
        if (const int32_t rc = codes.Add(static_cast<int64_t>(IdentityOfMark(mark))))
            return rc;
    if (const int32_t rc = m_controller->SelectCodes(codes))
        return rc;
    // For kind '8' prsnums holds the price assignment, as BuildMark sets it. The popup follows the
    // mark only when its list offers that number.
    if (IsDunka() && mark.plhtype == '8' && mark.prsnums != m_priceAssignment &&
        m_lists[4].FindKey(mark.prsnums) >= 0) {
        m_priceAssignment = mark.prsnums;
        SelectPopupKey(4, mark.prsnums);
    }
    return 0;
}

int32_t PalPlace::UpdateSelectedPlaceholder() {
    IModField *fields = Fields();
    IxUIDRef document, frame, story;
    int32_t start = 0, end = 0;
    if (!fields || !IxDocUtils::GetFrontDocument(document) || !TextSelection(frame, story, start, end))
        return 0;
    Document *documentObject = GetFrontDocDbContext(fields->GetSessionFactory());
    // Renewing works on values from the database, so a template document is left as it is.
    if (!documentObject)
        return 0;
    int32_t renewed = 0;
    return RenewPlaceholdersShowingTheSameValue(*fields, document, documentObject, documentObject->GetTemplate(), frame,
                                                story, start, renewed);
}

int32_t PalPlace::ConvertToPlainText() {
    IxUIDRef document, frame, story;
    int32_t start = 0, end = 0;
    if (!IxDocUtils::GetFrontDocument(document) || !TextSelection(frame, story, start, end))
        return 0;
    return m_fieldUI.ConvertToPlainText(document, story, start, end);
}

int32_t PalPlace::InsertTableWithSelection() {
    IxUIDRef document;
    IxUIDRefList selected;
    // Exactly one page item has to be selected. None or several end the action without an error.
    if (!m_controller || !m_loader || !IxDocUtils::GetFrontDocument(document) ||
        IxDocUtils::GetSelectedItems(selected) == 0 || selected.GetCount() != 1)
        return 0;
    ZTObjArr nodes;
    if (const int32_t rc = m_controller->GetSelectedNodes(nodes))
        return rc;
    // Uses the plain article type of the filter, not the context one, and the lambda below
    // captures both keys by reference.
    const atyKeyObj articleType(m_filter.articleType);
    const etyKeyObj elementType(m_filter.elementType);
    const ListSelections list = [&](int32_t, LBArray2 &entries) {
        ModTablePtr tables;
        if (tables)
            tables->ListGroupFields(document, articleType, elementType, entries);
        // Reports success in any case; a missing table module shows itself only as an empty list
        // of entries.
        return 0;
    };
    const ChooseSelection choose = [](const LBArray2 &entries, int32_t &key, ZTWString &text) {
        DlgTabPlhSelect dialog(entries);
        // A field key of 0 is treated like a cancelled dialog, so the key and text are written
        // only for a real choice.
        if (dialog.DoModal() != 0 || dialog.GetResult() != dialog.GetOkButtonId() || dialog.GetFieldKey() == 0)
            return false;
        key = dialog.GetFieldKey();
        text = dialog.GetValue();
        return true;
    };
    int32_t put = 0;
    return PutEntriesWithSelection(m_fieldUI, document, nodes, *m_loader, list, choose, put);
}

int32_t PalPlace::InsertAllPlaceholders() {
    IxUIDRef document;
    if (!IxDocUtils::GetFrontDocument(document))
        return 0;
    // The types currently filtered in the palette limit the sheet, and 0 stands for any type. The
    // new frame is not needed here, hence the null.
    return m_fieldUI.PutAllPlaceholders(document, placeholder_sheets::kTemplateSheet, m_filter.elementType,
                                        m_filter.articleType, nullptr);
}

int32_t PalPlace::InsertFeaturePoints() {
    IxUIDRef document, frame, story;
    int32_t start = 0, end = 0;
    if (!IxDocUtils::GetFrontDocument(document) || !TextSelection(frame, story, start, end))
        return 0;
    auto *command = new (std::nothrow) CmdInsertFeaturePoints();
    if (!command)
        return ZTErr::ALLOCERR;
    command->SetFrame(frame);
    // The command path owns the command from here.
    if (const int32_t rc = IxCmdUtils::ProcessCommand(document, command))
        return rc;
    ZTDiscard(IxTextUtils::SetTextSelection(story, 0, 0), "the caret stays where it was");
    // Unlike InsertMark in the field module, a failed redraw is returned here and reaches the user
    // as an error.
    return IxDocUtils::RefreshDocumentOfItems(IxUIDRefList(frame));
}

void PalPlace::OnControlEvent(int32_t widgetId, int32_t event) {
    int32_t rc = 0;
    switch (widgetId) {
    case kPutButton:
        rc = InsertSelected();
        break;
    case kTree:
        if (event == kDoubleClick) {
            // A double click inserts only while the first button is enabled, so it cannot get past
            // the conditions that apply to that button.
            if (m_buttons[0] && m_buttons[0]->IsEnabled())
                rc = InsertSelected();
        }
        break;
    case kShowButton:
        rc = ShowSelectedPlaceholder();
        break;
    case kUpdateButton:
        rc = UpdateSelectedPlaceholder();
        break;
    case kFeaturePointsButton:
        rc = InsertFeaturePoints();
        break;
    case kReadPlaceholdersButton:
        if (IxUIDRef document; IxDocUtils::GetFrontDocument(document))
            rc = m_fieldUI.ReadPlaceholdersFromDoc(document);
        break;
    case kPlainTextButton:
        rc = ConvertToPlainText();
        break;
    case kReadTablePartButton:
        // Without a buffer module the event does nothing and is no error; the insert button below
        // behaves the same way.
        if (ModPlhBufferPtr buffer; buffer)
            rc = buffer->ReadTablePart();
        break;
    case kInsertTablePartButton: {
        IxUIDRef document;
        if (ModPlhBufferPtr buffer; buffer && IxDocUtils::GetFrontDocument(document))
            rc = buffer->InsertTablePart(document);
        break;
    }
    case kCoreTextButton:
        rc = ToggleCoreText(Context());
        break;
    case kInsertAllButton:
        rc = InsertAllPlaceholders();
        break;
    case kTableWithSelectionButton:
        rc = InsertTableWithSelection();
        break;
    default:
        // An id that belongs to no popup is ignored. OnPopupChosen shows its own errors, so rc
        // stays 0 on this path.
        for (int32_t i = 0; i < 5; ++i)
            if (widgetId == kPopupIds[i])
                OnPopupChosen(i);
        break;
    }
    if (rc)
        IxErrorAlert(rc);
    // Runs after failures as well, since an action may have changed the text, the selection or the
    // buffer before it stopped.
    UpdateControls();
}

bool PalPlace::CanStartDrag(int32_t widgetId) {
    if (widgetId != kTree || !m_controller)
        return false;
    ZTKey64Arr codes;
    // Only a single entry can be dragged, because the message written by FillDragData holds one
    // identity.
    if (m_controller->GetSelectedCodes(codes) != 0 || codes.GetCount() != 1)
        return false;
    const EnablingInputs in = GatherInputs();
    // The rule for the put button is applied to freshly gathered inputs, not to the button's
    // state, which may date from an earlier selection.
    return MayStartDrag(codes.GetCount(), IsEnabled(kPutButton, in), static_cast<uint64_t>(codes.GetAt(0)));
}

int32_t PalPlace::FillDragData(int32_t widgetId, IxStorageWriter &writer) {
    if (widgetId != kTree || !m_controller || !m_loader)
        return 0;
    ZTObjArr nodes;
    if (const int32_t rc = m_controller->GetSelectedNodes(nodes))
        return rc;
    // Returns 0 without writing anything. GetDragData calls CanStartDrag first, which has already
    // made sure that one entry is selected.
    if (nodes.GetCount() != 1)
        return 0;
    const auto *node = dynamic_cast<const ZTNodeDataSet *>(nodes.GetAt(0));
    if (!node)
        return 0;
    // The context is built as for a database document whatever is in front at this moment.
    const DragData data = DragDataForEntry(m_loader->GetCode(node->nNodekey),
                                           node->GetClassId() == PlaceHolderTreeLoader::kTableFormatLeaf, IsDunka(),
                                           MakePutContext(true));
    // The identity travels as a signed 64-bit value, and the second value is cut to 16 bits, so it
    // has to fit within 32767.
    PlhMessage message(8, static_cast<int64_t>(data.identity), 0, data.key, 0, static_cast<int16_t>(data.secondValue));
    return writer.Write(message);
}

int32_t PalPlace::GetDragData(int32_t source, IxStorageWriter &data) {
    // The checks run first and the data is written only if they pass. The caller gets 1 when both
    // succeeded and 0 otherwise, not an error code.
    return CanStartDrag(source) && FillDragData(source, data) == 0 ? 1 : 0;
}
