/*
 * Keeps the shared context in step with the front document, the selected layout items and the text
 * position. OnMessage reads the payload and calls one of three handlers, which fetch the context's
 * present values, derive new ones from slugs, marks and the routines in the slots, and as a rule
 * set only what differs. After a selection message the table context, the core-text state and a
 * shown palette are refreshed too. Without a context module the handlers change nothing.
 */
#include "app/core/AppMsgEventReceiverUI.h"

#include "app/contracts/CompTemplateContext.h"
#include "app/contracts/ContextKeyArrays.h"
#include "app/contracts/ElementLayoutContext.h"
#include "app/contracts/ArticleAtPosition.h"
#include "app/contracts/IModContext.h"
#include "app/contracts/IModField.h"
#include "app/contracts/LanguageContext.h"
#include "app/contracts/LogoContext.h"
#include "app/contracts/RasterPageContext.h"
#include "app/contracts/TableContext.h"
#include "app/core/FrontDocumentSeam.h"
#include "app/core/KeyMessage.h"
#include "app/core/MessageIds.h"
#include "app/core/ModContextPtr.h"
#include "app/core/ModFieldPtr.h"
#include "app/core/ModFieldUIPtr.h"
#include "app/core/ModTableUIPtr.h"
#include "app/core/PaletteHandles.h"
#include "app/core/SelectionContextSeam.h"
#include "app/core/TextRangeMessage.h"
#include "app/core/UIDListMessage.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDataSetKeyComparator.h"
#include "datamodel/aflData.h"
#include "datamodel/artData.h"
#include "datamodel/cltData.h"
#include "datamodel/dvfData.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "datamodel/korData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/kypData.h"
#include "datamodel/lgoData.h"
#include "datamodel/lovData.h"
#include "datamodel/lvaData.h"
#include "datamodel/proData.h"
#include "datamodel/prsData.h"
#include "datamodel/rafData.h"
#include "datamodel/rasData.h"
#include "datamodel/rfpData.h"
#include "datamodel/rkpData.h"
#include "datamodel/vgbData.h"
#include "host/values/records/CorrectionMark.h"
#include "host/values/records/KorSlug.h"
#include "host/values/records/KypSlug.h"
#include "host/values/records/LvaSlug.h"
#include "host/values/records/RafSlug.h"
#include "host/values/records/RfpSlug.h"
#include "host/values/records/RkpSlug.h"
#include "ix/core/IxMsgUtils.h"
#include "ix/core/IxStorageReader.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/window/IxPallete.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/objects/CatalogType.h"
#include "managers/objects/CompTemplate.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/Document.h"
#include "managers/proxies/ClientCompTemplateMgr.h"

namespace app_msg_event_receiver_ui {

// Adds the key unless an equal one (class and key columns) is there.
void AddDistinct(ZTObjArr &keys, const ZTObject &key) {
    // Several items of one element thus add its key once, and the keys keep the order in which
    // they were first met.
    const ZTDataSetKeyComparator comparator;
    ZTDiscard(keys.AddIfMissing(key, &comparator), "a key short of memory is left out of the context");
}

// For context setters that take an array where exactly one key is meant; whatever the array held
// before is dropped.
void OneKey(ZTObjArr &keys, const ZTObject &key) {
    keys.Reset(0);
    ZTDiscard(keys.Add(key), "a key short of memory is left out of the context");
}

// Page items of one raster only: a second raster empties what was collected and ends it.
class OneRaster {
public:
    // False once a second raster was seen.
    bool Accept(int32_t raster) {
        // Mixed is final: the first raster coming up again does not reopen the collection.
        if (m_mixed)
            return false;
        // Rasters 5, 5, 8, 5 answer true, true, false, false. The keys gathered for 5 are gone
        // after the 8, and Raster() then gives 0. A stored 0 means that no raster has been seen.
        if (m_raster != 0 && raster != m_raster) {
            m_mixed = true;
            m_keys.Reset(0);
            return false;
        }
        m_raster = raster;
        return true;
    }
    int32_t Raster() const { return m_mixed ? 0 : m_raster; }
    // Stays true after a second raster, which lets the caller tell several rasters, where the key
    // list in the context is emptied, from none, where the context is left alone.
    bool Found() const { return m_raster != 0; }
    bool Mixed() const { return m_mixed; }
    ZTObjArr &Keys() { return m_keys; }

private:
    int32_t m_raster = 0;
    bool m_mixed = false;
    ZTObjArr m_keys;
};

// Whether a component template of the kind may stand for the context's template type; a type
// without a kind of its own fits none. Special: a kind-1 template without a link.
bool TemplateFitsType(int16_t type, int16_t kind, bool special) {
    // Kind 1 is divided by its link: a linked template fits 9003 and 9006, an unlinked one 9003
    // and 9004.
    switch (type) {
    case 9002:
        return kind == 2;
    case 9003:
        return kind == 1;
    case 9004:
        return kind == 4 || special;
    case 9006:
        return kind == 1 && !special;
    case 9007:
        return kind == 3;
    case 9008:
        return kind == 5;
    case 9009:
        return kind == 7;
    default:
        // Type 0 is no filter and takes every kind. Any other number not listed takes none, which
        // makes OnLayoutSelection fall back to 0.
        return type == 0;
    }
}

// A payload that cannot be read counts as an empty one.
void EmptyList(IxUIDRefList &list) {
    while (list.GetCount() > 0)
        list.RemoveAt(list.GetCount() - 1);
}

DataModelFactory *SessionOf(VeskLayoutAppImpl *application) {
    return application ? application->GetDataModelFactory() : nullptr;
}

// The table user interface's context of the front document's selection, for the tables
// palette; the context module posts it only when it changed.
void UpdateTableContext() {
    ModTableUIPtr tables;
    ModContextPtr context;
    IxUIDRef document;
    if (!tables || !context || IxDocUtils::GetFrontDocument(document) == 0 || document.IsNull())
        return;
    // Starts from a fresh context each time, so nothing of the previous selection is carried over.
    TableContext table;
    ZTDiscard(tables->GetTableContext(document, table), "the selection analysis reports no error");
    context->SetTableContext(table);
}

// A palette that is shown takes the new selection into its controls.
template <class Handle> void UpdateShownPalette() {
    // A hidden palette is skipped and does not take up the selection from here.
    if (Handle palette; palette && palette->IsShown())
        palette->UpdateControls();
}

} // namespace app_msg_event_receiver_ui

using namespace app_msg_event_receiver_ui;

AppMsgEventReceiverUI::AppMsgEventReceiverUI(VeskLayoutAppImpl *application)
    : IxMsgEventReceiver(0), m_application(application) {
    for (int32_t id :
         {MessageIds::kFrontDocumentChanged, MessageIds::kLayoutSelectionChanged, MessageIds::kTextSelectionChanged})
        ZTDiscard(Subscribe(id), "a receiver that cannot subscribe simply hears nothing");
}

int32_t AppMsgEventReceiverUI::OnMessage(int32_t id, IxStorageReader &reader) {
    switch (id) {
    case MessageIds::kFrontDocumentChanged: {
        UIDListMessage message(id);
        if (reader.Read(message) != 0)
            EmptyList(message.m_handles);
        // An empty list becomes a null reference, for which OnFrontDocChanged looks up no document
        // and so clears the document keys in the context.
        OnFrontDocChanged(message.m_handles.GetCount() > 0 ? *message.m_handles.GetAt(0) : IxUIDRef());
        break;
    }
    case MessageIds::kLayoutSelectionChanged: {
        UIDListMessage message(id);
        if (reader.Read(message) != 0)
            EmptyList(message.m_handles);
        // The handler goes first, so that whatever the calls below read from the context already
        // belongs to the new selection.
        OnLayoutSelection(message.m_handles);
        UpdateTableContext();
        // The core-text state follows the selection away from the text as well.
        if (ModFieldUIPtr fieldUI; fieldUI)
            fieldUI->UpdateCoreTextState();
        // Its buttons follow the selection also when the table context stays as it was.
        UpdateShownPalette<PalTablePtr>();
        break;
    }
    case MessageIds::kTextSelectionChanged: {
        TextRangeMessage read(id);
        // A separate object, so that nothing a failed read may have left in the first one is used.
        const TextRangeMessage empty(id);
        // An unreadable payload is dispatched as an empty selection, with everything that follows it.
        const TextRangeMessage &message = reader.Read(read) == 0 ? read : empty;
        OnTextSelection(message.m_frame, message.m_story, message.m_start, message.m_end);
        UpdateTableContext();
        if (ModFieldUIPtr fieldUI; fieldUI)
            fieldUI->UpdateCoreTextState();
        UpdateShownPalette<PalTextXmlContentPtr>();
        break;
    }
    default:
        break;
    }
    return 0;
}

// Tries database document, temporary document and template in turn; the first lookup that finds
// something fills the keys. Keys that the kind does not have stay empty and are compared and set
// like the others, so going from a database document to a template clears the file and variant.
void AppMsgEventReceiverUI::OnFrontDocChanged(const IxUIDRef &document) {
    DataModelFactory *factory = SessionOf(m_application);
    ModContextPtr context;
    if (!factory || !context)
        return;
    dvfKeyObj currentFile;
    kavKeyObj currentVariant;
    proKeyObj currentElement;
    cltKeyObj currentCluster;
    context->GetDocumentFile(currentFile);
    context->GetCatalogVariant(currentVariant);
    context->GetSingleProduct(currentElement);
    context->GetCluster(currentCluster);

    dvfKeyObj file;
    kavKeyObj variant;
    ktyKeyObj catalogType;
    cltKeyObj cluster;
    vgbKeyObj docTemplate;
    proKeyObj element;
    // A routine may be missing from the slot; its lookup then counts as finding nothing, just as
    // for a null document.
    const FrontDocumentRoutines &routines = FrontDocumentRoutinesSlot.Get();
    Document *dbDocument = routines.getDocDbContextByDokSlug && !document.IsNull()
                               ? routines.getDocDbContextByDokSlug(factory, document)
                               : nullptr;
    if (dbDocument) {
        file = dbDocument->GetDvfKey();
        variant = dbDocument->GetKavKey();
        catalogType = dbDocument->GetKtyKey();
        cluster = dbDocument->GetCltKey();
    } else if ((dbDocument = routines.getDocDbContextByTempDocSlug && !document.IsNull()
                                 ? routines.getDocDbContextByTempDocSlug(factory, document)
                                 : nullptr) != nullptr) {
        // A temporary document leaves file and variant empty and brings its one element instead,
        // which the last step of this method makes current.
        element = dbDocument->GetOwnElementKey();
        catalogType = dbDocument->GetKtyKey();
        cluster = dbDocument->GetCltKey();
    } else if (DocTemplate *loaded = routines.loadVgbOfObject && !document.IsNull()
                                         ? routines.loadVgbOfObject(factory, document)
                                         : nullptr) {
        docTemplate = loaded->GetKey();
        // Without a catalogue type the key stays empty, and the language context below takes over
        // the empty key.
        if (const CatalogType *type = loaded->GetCatalogType())
            catalogType = type->GetKey();
        cluster = cltKeyObj(loaded->GetData().vgbcltkeyi);
    }

    // The table context belongs to the document being left, so it is emptied before the new one is
    // set. Two documents of the same file and variant share it, and nothing is reset between them.
    if (!file.IsEqual(currentFile) || !variant.IsEqual(currentVariant)) {
        context->SetTableContext(TableContext());
        context->SetDocument(file, variant);
    }
    LanguageContext language;
    context->GetLanguage(language);
    // Only the catalogue type is exchanged in the copy read from the context; the rest of the
    // language context survives.
    if (!language.m_catalogType.IsEqual(catalogType)) {
        language.m_catalogType = catalogType;
        context->SetLanguage(language);
    }
    // The context compares the template itself: it keeps no getter for it.
    context->SetTemplateDocument(docTemplate);
    if (!cluster.IsEqual(currentCluster))
        context->SetCluster(cluster);
    // Only the temporary-document branch fills `element`, so other kinds never touch the products
    // here. An element that is already current is neither set again nor announced.
    if (file.dvfkeyi == 0 && element.prokeyi != 0 && !element.IsEqual(currentElement)) {
        ZTObjArr elements;
        OneKey(elements, element);
        context->SetProducts(elements);
        KeyMessage message(MessageIds::kCurrentElementOfSelection, element.prokeyi, element.prokavkeyi);
        ZTDiscard(IxMsgUtils::PostDataMessage(MessageIds::kCurrentElementOfSelection, message, ZTWString()),
                  "the element is current either way; the message only tells the palettes sooner");
    }
}

// Works in three stages: read the old values, collect keys from all selected items, then set what
// differs. Without a front document it returns early and the context keeps its last values.
void AppMsgEventReceiverUI::OnLayoutSelection(const IxUIDRefList &items) {
    IxUIDRef document;
    ModContextPtr context;
    if (!context || IxDocUtils::GetFrontDocument(document) == 0 || document.IsNull())
        return;
    DataModelFactory *factory = SessionOf(m_application);
    ZTObjArr oldElements, oldComponents, oldCorrections, oldTemplates, oldOverlays;
    context->GetProducts(oldElements);
    context->GetComponents(oldComponents);
    context->GetCorrections(oldCorrections);
    context->GetCompTemplates(oldTemplates);
    context->GetOverlayLinks(oldOverlays);
    RasterPageContext oldRasterPage;
    ElementLayoutContext oldElementLayout;
    LogoContext oldLogo;
    CompTemplateContext oldTemplateContext;
    context->GetCompTemplateContext(oldTemplateContext);
    context->GetRasterPageContext(oldRasterPage);
    context->GetElementLayoutContext(oldElementLayout);
    context->GetLogoContext(oldLogo);

    // Part of the component template and logo variant keys built below, so it has to be read
    // before the loop.
    kvtKeyObj variantType;
    if (const auto read = FrontDocumentRoutinesSlot.Get().getDocKvtKey)
        ZTDiscard(read(factory, document, variantType), "without a variant type the keys carry none");
    const SelectionContextRoutines &routines = SelectionContextRoutinesSlot.Get();

    IxUIDRefList singles;
    // The loop runs over the expanded items, while the tests for an empty and for a single
    // selection further down use `items`. One selected item that expands to several therefore
    // still counts as one.
    IxLayObjUtils::ExpandItems(items, singles, 1);
    ZTObjArr elements, components, corrections, templates, overlays;
    OneRaster rasterPage, elementLayout;
    // Starts from the filter in force, so a selection without component templates leaves it as it
    // is.
    int16_t templateType = oldTemplateContext.typeFilter;
    int32_t logo = 0;
    bool mixedLogos = false;
    ZTObjArr logoVariants;
    for (int32_t i = 0; i < singles.GetCount(); ++i) {
        const IxUIDRef &item = *singles.GetAt(i);
        RfpSlug position;
        // Accept has to come before the key is added, because on a second raster it empties the
        // list that the key would go into.
        if (IxSlugUtils::GetSlug(item, position) == 1 && rasterPage.Accept(position.raskey))
            AddDistinct(rasterPage.Keys(), rfpKeyObj(position.raskey, position.rfpnum));
        RkpSlug rasterComponent;
        RafSlug rasterFrame;
        // An item with a component slug is not examined for a frame slug.
        if (IxSlugUtils::GetSlug(item, rasterComponent) == 1) {
            if (elementLayout.Accept(rasterComponent.rafkey))
                AddDistinct(elementLayout.Keys(), rkpKeyObj(rasterComponent.rkpkey));
        } else if (IxSlugUtils::GetSlug(item, rasterFrame) == 1) {
            // The frame still fixes the raster: a frame selected alone makes its layout current
            // with no components chosen.
            ZTDiscard(elementLayout.Accept(rasterFrame.rafkey), "a frame alone names no raster component");
        }
        proKeyObj element;
        komKeyObj component;
        lovKeyObj overlay;
        // The overlay lookup is asked only when the item yields no component. Of an overlay only
        // the link key is kept; its element does not join `elements`.
        if (routines.getComponentOfItem && routines.getComponentOfItem(factory, document, item, element, component)) {
            AddDistinct(elements, element);
            AddDistinct(components, component);
        } else if (routines.getOverlayOfItem && routines.getOverlayOfItem(factory, document, item, element, overlay)) {
            AddDistinct(overlays, overlay);
        }
        KorSlug correction;
        // Key 0 names no correction and is passed over.
        if (IxSlugUtils::GetSlug(item, correction) == 1 && correction.korkey != 0)
            AddDistinct(corrections, korKeyObj(correction.korkey, 0));
        KypSlug templatePart;
        if (IxSlugUtils::GetSlug(item, templatePart) == 1 && templatePart.kypkey != 0) {
            const kypKeyObj key(templatePart.kypkey, variantType.kvtkeyi);
            // Without a data model factory the lookup is skipped. The key from the slug is
            // collected all the same, but a template that was not found cannot change the filter.
            const CompTemplate *found = factory ? ClientCompTemplateMgr(factory).GetCompTemplate(key, 0, 0) : nullptr;
            // A template the session has not read is still the one the slug names.
            AddDistinct(templates, found ? static_cast<const ZTObject &>(found->GetKey()) : key);
            // One misfit is enough: with filter 9002, a template of kind 2 passes and one of kind
            // 4 sets the filter to 0, which every later template fits.
            if (found && !TemplateFitsType(templateType, found->GetData().kyptyps, found->IsKindOneUnlinked()))
                templateType = 0;
        }
        LvaSlug logoVariant;
        if (IxSlugUtils::GetSlug(item, logoVariant) == 1 && !mixedLogos) {
            // A second logo ends the collecting for good. Unlike mixed rasters, mixed logos leave
            // the context untouched, because the write below requires a single logo.
            if (logo != 0 && logoVariant.lgokey != logo) {
                mixedLogos = true;
            } else {
                logo = logoVariant.lgokey;
                AddDistinct(logoVariants, lvaKeyObj(logoVariant.lvakey, variantType.kvtkeyi));
            }
        }
    }

    // Nothing selected in a temporary document still edits its one element: the front change made
    // it current and the element list selected it (1017), which an empty list would undo.
    if (elements.GetCount() == 0 && items.GetCount() == 0) {
        const FrontDocumentRoutines &front = FrontDocumentRoutinesSlot.Get();
        const Document *temporary =
            front.getDocDbContextByTempDocSlug ? front.getDocDbContextByTempDocSlug(factory, document) : nullptr;
        if (temporary && temporary->GetOwnElementKey().prokeyi != 0)
            AddDistinct(elements, temporary->GetOwnElementKey());
    }
    if (!SameContextKeys(elements, oldElements)) {
        context->SetProducts(elements);
        // New elements take the components with them.
        context->GetComponents(oldComponents);
    }
    // Compared with the components read again after SetProducts. Against the list from the start,
    // components that the element change had dropped could look unchanged and would not be set
    // again.
    if (!SameContextKeys(components, oldComponents))
        context->SetComponents(components, 1);
    if (!SameContextKeys(corrections, oldCorrections))
        context->SetCorrections(corrections, 1);
    if (!SameContextKeys(templates, oldTemplates))
        context->SetCompTemplates(templates);
    if (!SameContextKeys(overlays, oldOverlays))
        context->SetOverlayLinks(overlays);
    if (templateType != oldTemplateContext.typeFilter) {
        // Copied from the old context so that only the filter changes.
        CompTemplateContext next(oldTemplateContext);
        next.typeFilter = templateType;
        context->SetCompTemplateContext(next);
    }
    // With several rasters the layout key stays the old one and only the field keys are emptied;
    // with no raster item in the selection nothing is written at all.
    if (rasterPage.Found()) {
        RasterPageContext next(oldRasterPage);
        if (!rasterPage.Mixed())
            next.m_layoutKey = rasKeyObj(rasterPage.Raster());
        next.m_fieldKeys.Reset(0);
        ZTDiscard(next.m_fieldKeys.CopyFrom(rasterPage.Keys()), "a copy short of memory keeps the keys it cloned");
        if (next.Differs(oldRasterPage))
            context->SetRasterPageContext(next, 0);
    }
    if (elementLayout.Found()) {
        ElementLayoutContext next(oldElementLayout);
        // Follows the same rule as the raster page: a mixed selection keeps the layout and clears
        // its components.
        if (!elementLayout.Mixed())
            next.m_layoutKey = rafKeyObj(elementLayout.Raster());
        next.m_componentKeys.Reset(0);
        ZTDiscard(next.m_componentKeys.CopyFrom(elementLayout.Keys()),
                  "a copy short of memory keeps the keys it cloned");
        if (next != oldElementLayout)
            context->SetElementLayoutContext(next);
    }
    if (logo != 0 && !mixedLogos) {
        const LogoContext next(lgoKeyObj(logo), logoVariants);
        if (next.Differs(oldLogo))
            context->SetLogoContext(next);
    }
    // The one selected item itself, for those that follow the item rather than its keys.
    if (items.GetCount() == 1)
        context->SetSelectedPageItem(*items.GetAt(0));
}

// Takes element, article and correction from the start of the selection, but components from its
// whole range.
void AppMsgEventReceiverUI::OnTextSelection(const IxUIDRef &frame, const IxUIDRef &story, int32_t start, int32_t end) {
    IxUIDRef document;
    ModContextPtr context;
    if (!context || IxDocUtils::GetFrontDocument(document) == 0 || document.IsNull())
        return;
    DataModelFactory *factory = SessionOf(m_application);
    proKeyObj currentElement;
    ZTObjArr oldComponents, oldCorrections;
    context->GetSingleProduct(currentElement);
    context->GetComponents(oldComponents);
    context->GetCorrections(oldCorrections);

    const SelectionContextRoutines &routines = SelectionContextRoutinesSlot.Get();
    proKeyObj element;
    komKeyObj component;
    // `start` is passed for both ends on purpose: a selection reaching over two elements makes the
    // first one current, while the component list below can hold parts of both.
    const bool found = routines.getComponentAtText &&
                       routines.getComponentAtText(factory, document, frame, element, component, story, start, start);
    ZTKeyArr elementValues(1, 0);
    ZTObjArr components;
    if (routines.collectComponentsInText)
        routines.collectComponentsInText(factory, document, frame, elementValues, components, story, start, end);
    ZTObjArr corrections;
    CorrectionMark correction;
    int32_t markStart = 0, markEnd = 0;
    // Only the mark at the start is looked up, so a correction that begins later in the selection
    // is not picked up.
    if (!story.IsNull() && IxMarkTextUtils::GetMarkAt(story, start, markStart, markEnd, correction) == 1 &&
        correction.korkey != 0)
        AddDistinct(corrections, korKeyObj(correction.korkey, 0));

    // Where no component is found the current element stays. Components and corrections are
    // treated differently: their lists are compared and replaced even when the new ones are empty.
    if (found && !element.IsEqual(currentElement)) {
        ZTObjArr elements;
        OneKey(elements, element);
        context->SetProducts(elements);
        // Read again because setting the elements can change the components, and the comparison
        // below needs what the context holds now.
        context->GetComponents(oldComponents);
    }
    UpdateArticleAtText(*context.Get(), document, frame, story, start);
    if (!SameContextKeys(components, oldComponents))
        context->SetComponents(components, 1);
    if (!SameContextKeys(corrections, oldCorrections))
        context->SetCorrections(corrections, 1);
}

// Carries the article named at the text position into the context, followed by its feature or
// price. Where nothing is found the last article stays current, so moving the cursor into ordinary
// text does not clear it.
void AppMsgEventReceiverUI::UpdateArticleAtText(IModContext &context, const IxUIDRef &document, const IxUIDRef &frame,
                                                const IxUIDRef &story, int32_t start) {
    ModFieldPtr fields;
    ArticleAtPosition at;
    if (!fields || story.IsNull() || !fields->GetArticleAtPosition(document, frame, story, start, at) || !at.found)
        return;
    const artKeyObj article(at.articleKey, at.variantKey);
    artKeyObj currentArticle;
    context.GetSingleArticle(currentArticle);
    if (!article.IsEqual(currentArticle))
        context.SetSingleArticle(article, 0);
    // A placeholder names a feature of the article or one of its prices, never both.
    if (at.extraKey != 0) {
        // With extraKey 12 the feature is set, with extraKey 0 and price number 3 the price, and
        // with both 0 the article alone.
        const aflKeyObj field(at.articleKey, at.variantKey, at.extraKey);
        ZTObjArr currentFields;
        context.GetAttributes(currentFields);
        ZTObjArr fieldKeys;
        OneKey(fieldKeys, field);
        // Compared as lists: if the context holds several features, it counts as different even
        // when this one is among them, and is narrowed to the one.
        if (!SameContextKeys(fieldKeys, currentFields))
            context.SetSingleAttribute(field);
    } else if (at.priceNumber != 0) {
        const prsKeyObj price(at.articleKey, at.variantKey, static_cast<int16_t>(at.priceNumber));
        prsKeyObj currentPrice;
        context.GetSinglePrice(currentPrice);
        if (!price.IsEqual(currentPrice))
            context.SetSinglePrice(price, 0);
    }
}
