#include "app/ui/DocDbContext.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "datamodel/dokData.h"
#include "datamodel/dvaData.h"
#include "datamodel/dvfData.h"
#include "datamodel/katData.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "datamodel/ktyData.h"
#include "datamodel/kvtData.h"
#include "datamodel/kypData.h"
#include "datamodel/lovData.h"
#include "datamodel/proData.h"
#include "datamodel/vgbData.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTWString.h"
#include "host/values/records/DokSlug.h"
#include "host/values/records/KomMark.h"
#include "host/values/records/KomSlug.h"
#include "host/values/records/KypSlug.h"
#include "host/values/records/OverlaySlug.h"
#include "host/values/records/TempDocSlug.h"
#include "host/values/records/VgbSlug.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxTextUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/utils/IxMarkTextUtils.h"
#include "ix/utils/IxTableUtils.h"
#include "managers/domain/common/DocumentStores.h"
#include "managers/objects/DocTemplate.h"
#include "managers/objects/Document.h"
#include "managers/proxies/DocTemplateMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/proxies/ObjectMgr.h"
#include "managers/registry/DataModelFactory.h"

namespace doc_db_context {

// A chain of anchors that leads back to itself must not hold the caller forever.
constexpr int32_t kMaxResolvePasses = 64;

template <class Slug> bool ReadDocumentSlug(const IxUIDRef &object, Slug &slug) {
    return IxSlugUtils::GetSlugUnchecked(object, slug) == 1;
}

template <class Slug> bool ReadItemSlug(const IxUIDRef &item, Slug &slug) {
    return IxSlugUtils::GetSlug(item, slug) == 1;
}

// 1 with the key the document's slug names, else 0 with the key cleared.
template <class Key, class FromSlug> int32_t ReadKeyFromDokSlug(const IxUIDRef &object, Key &key, FromSlug fromSlug) {
    key.Clear();
    DokSlug slug;
    if (!ReadDocumentSlug(object, slug))
        return 0;
    key = fromSlug(slug);
    return 1;
}

// The element of an item's value under the document's own kav key; false, with the element left
// as it was, where no Document stands behind the host document.
bool ElementOfDocument(DataModelFactory *factory, const IxUIDRef &document, int32_t elementValue, proKeyObj &element) {
    const Document *object = GetDocDbContext(factory, document);
    if (!object)
        return false;
    element = proKeyObj(elementValue, object->GetKavKeyValue());
    return true;
}

} // namespace doc_db_context

using namespace doc_db_context;

// --- document level ---------------------------------------------------------------------------

Document *GetDocDbContextByDokSlug(DataModelFactory *factory, const IxUIDRef &document) {
    DokSlug slug;
    if (!factory || !ReadDocumentSlug(document, slug))
        return nullptr;
    return DocumentMgr(factory).FindDocument(dvfKeyObj(slug.dvfkey));
}

Document *GetDocDbContextByTempDocSlug(DataModelFactory *factory, const IxUIDRef &document) {
    TempDocSlug slug;
    if (!factory || !ReadDocumentSlug(document, slug))
        return nullptr;
    // The document manager keeps element documents in its store of open documents under their
    // element key; the store is reached through the manager's own registry.
    DocumentMgr documents(factory);
    ObjectMgr open(&documents, documentstores::kOpenDocuments);
    return dynamic_cast<Document *>(open.Find(proKeyObj(slug.prokey, slug.kavkey)));
}

Document *GetDocDbContext(DataModelFactory *factory, const IxUIDRef &document) {
    if (Document *object = GetDocDbContextByDokSlug(factory, document))
        return object;
    return GetDocDbContextByTempDocSlug(factory, document);
}

DocTemplate *LoadVgbOfObject(DataModelFactory *factory, const IxUIDRef &object) {
    VgbSlug slug;
    if (!factory || !ReadDocumentSlug(object, slug))
        return nullptr;
    const vgbKeyObj key(slug.vgbkey);
    DocTemplateMgr templates(factory);
    // The cache's own reference keeps it: asked again, the same template is handed out
    // without taking one more reference each time.
    if (DocTemplate *cached = templates.FindTemplate(key, 1))
        return cached;
    DocTemplate *loaded = nullptr;
    if (templates.LoadTemplate(key, 1, nullptr, &loaded) != 0)
        return nullptr;
    return loaded;
}

int32_t ReadDocKeyFromDokSlug(const IxUIDRef &object, dokKeyObj &key) {
    return ReadKeyFromDokSlug(object, key, [](const DokSlug &slug) { return dokKeyObj(slug.dokkey, slug.kavkey); });
}

int32_t ReadDvfKeyFromDokSlug(const IxUIDRef &object, dvfKeyObj &key) {
    return ReadKeyFromDokSlug(object, key, [](const DokSlug &slug) { return dvfKeyObj(slug.dvfkey); });
}

int32_t ReadDvaKeyFromDokSlug(const IxUIDRef &object, dvaKeyObj &key) {
    return ReadKeyFromDokSlug(object, key, [](const DokSlug &slug) { return dvaKeyObj(slug.dvakey); });
}

int32_t GetDocKtyKey(DataModelFactory *factory, const IxUIDRef &document, ktyKeyObj &key) {
    key.Clear();
    if (const Document *object = GetDocDbContext(factory, document)) {
        key = object->GetKtyKey();
        return 1;
    }
    if (const DocTemplate *docTemplate = LoadVgbOfObject(factory, document)) {
        key = ktyKeyObj(docTemplate->GetData().vgbktykeyi);
        return 1;
    }
    return 0;
}

int32_t GetDocKatKey(DataModelFactory *factory, const IxUIDRef &document, katKeyObj &key) {
    key.Clear();
    const Document *object = GetDocDbContext(factory, document);
    if (!object)
        return 0;
    key = object->GetKatKey();
    return 1;
}

int32_t GetDocVgbKey(DataModelFactory *factory, const IxUIDRef &document, vgbKeyObj &key) {
    key.Clear();
    // A template document names itself; only the document's business object needs a manager.
    VgbSlug slug;
    if (ReadDocumentSlug(document, slug)) {
        key = vgbKeyObj(slug.vgbkey);
        return 1;
    }
    const Document *object = factory ? GetDocDbContext(factory, document) : nullptr;
    if (!object)
        return 0;
    key = object->GetVgbKey();
    return 1;
}

int32_t GetDocVariantKavKey(DataModelFactory *factory, const IxUIDRef &document, kavKeyObj &key) {
    key.Clear();
    const Document *object = GetDocDbContext(factory, document);
    if (object)
        key = object->GetVariantKavKey();
    if (key.kavkeyi != 0)
        return 1;
    key.Clear();
    return 0;
}

int32_t GetDocKavKeys(DataModelFactory *factory, const IxUIDRef &document, kavKeyObj &variant, kavKeyObj &own) {
    variant.Clear();
    own.Clear();
    const Document *object = GetDocDbContext(factory, document);
    if (object) {
        variant = object->GetVariantKavKey();
        own = object->GetKavKey();
    }
    if (variant.kavkeyi != 0)
        return 1;
    variant.Clear();
    own.Clear();
    return 0;
}

int32_t GetDocKvtKey(DataModelFactory *factory, const IxUIDRef &document, kvtKeyObj &key) {
    key.Clear();
    if (const Document *object = GetDocDbContext(factory, document))
        key = object->GetKvtKey();
    else if (const DocTemplate *docTemplate = LoadVgbOfObject(factory, document))
        key = docTemplate->GetKvtKey();
    if (key.kvtkeyi != 0)
        return 1;
    key.Clear();
    return 0;
}

int32_t IsAnyDatabaseDocumentOpen() {
    IxUIDRefList documents;
    IxDocUtils::GetOpenDocuments(documents);
    for (int32_t i = 0; i < documents.GetCount(); ++i) {
        const IxUIDRef &document = *documents.GetAt(i);
        VgbSlug templateSlug;
        DokSlug documentSlug;
        TempDocSlug temporarySlug;
        if (ReadDocumentSlug(document, templateSlug) || ReadDocumentSlug(document, documentSlug) ||
            ReadDocumentSlug(document, temporarySlug))
            return 1;
    }
    return 0;
}

// --- page items and text ------------------------------------------------------------------------

void ResolveSlugItem(IxUIDRef &item, IxUIDRef &story, int32_t &start, int32_t &end) {
    IxUIDRef current = item;
    for (int32_t pass = 0; pass < kMaxResolvePasses; ++pass) {
        bool changed = false;
        // 1. Up to the group around it; the groups' anchors and frames count as the item's.
        const IxUIDRef group = IxLayObjUtils::GetParentGroup(current);
        const bool movedUp = group.IsValid();
        if (movedUp) {
            current = group;
            changed = true;
        }
        // 2. A position in a table cell stands for the table's anchor in its story.
        IxUIDRef table;
        if (!movedUp && story.IsValid() && IxTableUtils::GetCellText(story, start, &table, nullptr, nullptr) &&
            table.IsValid()) {
            IxUIDRef holder;
            int32_t anchor = -1;
            ZTDiscard(IxTableUtils::GetTableAnchor(table, holder, anchor), "the anchor's position is what counts");
            if (holder.IsValid() && anchor >= 0 &&
                !(holder == story && anchor == start && end == start && current == table)) {
                current = table;
                story = holder;
                start = end = anchor;
                changed = true;
            }
        }
        // 3. An inline object stands for the frame whose story anchors it, at the anchor.
        if (IxLayObjUtils::IsInline(current)) {
            IxUIDRef frame;
            int32_t anchor = 0;
            IxLayObjUtils::GetAnchorFrame(frame, current, anchor);
            if (frame.IsValid()) {
                IxUIDRef frameStory;
                int32_t first = 0, last = 0, length = 0;
                ZTDiscard(IxTextUtils::GetStoryOfFrame(frame, frameStory, first, last, length),
                          "a frame without a story leaves the story cleared");
                story = frameStory;
                current = item = frame;
                start = end = anchor;
                changed = true;
            }
        }
        // 4. Content of a frame stands for the frame.
        IxUIDRef parent;
        if (IxLayObjUtils::IsInFrame(current, parent) && parent.IsValid()) {
            current = item = parent;
            story.Clear();
            start = end = 0;
            changed = true;
        }
        if (!changed)
            return;
    }
}

int32_t ReadKomSlugOfItem(const IxUIDRef &item, int32_t &element, komKeyObj &component) {
    element = 0;
    component.Clear();
    KomSlug slug;
    if (!ReadItemSlug(item, slug))
        return 0;
    element = slug.prokey;
    component = komKeyObj(slug.komkey, slug.kavkey);
    return 1;
}

int32_t ReadOverlaySlugOfItem(const IxUIDRef &item, int32_t &element, lovKeyObj &overlay) {
    element = 0;
    overlay.Clear();
    // Stored in the order of the record kind: overlay, element, project variant, link type.
    OverlaySlug slug;
    if (!ReadItemSlug(item, slug))
        return 0;
    element = slug.prokey;
    overlay = lovKeyObj(slug.lovkey);
    return 1;
}

int32_t ReadKomMarkAt(const IxUIDRef &story, int32_t position, int32_t &element, komKeyObj &component,
                      int32_t *markStart, int32_t *markEnd) {
    element = 0;
    component.Clear();
    KomMark mark;
    int32_t first = 0, last = 0;
    if (IxMarkTextUtils::GetMarkAt(story, position, first, last, mark) != 1)
        return 0;
    element = mark.prokey;
    component = komKeyObj(mark.komkey, mark.kavkey);
    if (markStart)
        *markStart = first;
    if (markEnd)
        *markEnd = last;
    return 1;
}

namespace doc_db_context {

// The component of the resolved item at the range: the mark at the start, else the item's slug.
// -1 when the mark ends before the range does (the outputs stay as filled), 1 when found, 0 else.
int32_t FindComponent(DataModelFactory *factory, const IxUIDRef &document, const IxUIDRef &item, proKeyObj &element,
                      komKeyObj &component, const IxUIDRef &story, int32_t start, int32_t end, bool wholeRange) {
    IxUIDRef resolved = item;
    IxUIDRef text = story;
    int32_t first = start, last = end;
    ResolveSlugItem(resolved, text, first, last);
    int32_t elementValue = 0;
    bool found = false;
    if (text.IsValid()) {
        int32_t markEnd = 0;
        found = ReadKomMarkAt(text, first, elementValue, component, nullptr, &markEnd) == 1;
        if (found && wholeRange && markEnd < last)
            return -1;
    }
    if (!found)
        found = ReadKomSlugOfItem(resolved, elementValue, component) == 1;
    if (found && ElementOfDocument(factory, document, elementValue, element))
        return 1;
    element.Clear();
    component.Clear();
    return 0;
}

} // namespace doc_db_context

int32_t GetComponentOfItem(DataModelFactory *factory, const IxUIDRef &document, const IxUIDRef &item,
                           proKeyObj &element, komKeyObj &component) {
    return FindComponent(factory, document, item, element, component, IxUIDRef(), 0, 0, false);
}

int32_t GetComponentOfSelection(DataModelFactory *factory, const IxUIDRef &document, const IxUIDRef &item,
                                proKeyObj &element, komKeyObj &component, const IxUIDRef &story, int32_t start,
                                int32_t end) {
    return FindComponent(factory, document, item, element, component, story, start, end, true) == 1 ? 1 : 0;
}

int32_t GetComponentOfItems(DataModelFactory *factory, const IxUIDRef &document, const IxUIDRefList &items,
                            proKeyObj &element, komKeyObj &component) {
    element.Clear();
    component.Clear();
    bool found = false;
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        proKeyObj itemElement;
        komKeyObj itemComponent;
        if (!GetComponentOfItem(factory, document, *items.GetAt(i), itemElement, itemComponent))
            continue;
        if (found && itemComponent.komkeyi != component.komkeyi) {
            element.Clear();
            component.Clear();
            return 0;
        }
        if (!found)
            component = itemComponent;
        element = itemElement;
        found = true;
    }
    return found ? 1 : 0;
}

int32_t GetElementOfItems(DataModelFactory *factory, const IxUIDRef &document, const IxUIDRefList &items,
                          proKeyObj &element, komKeyObj &component) {
    element.Clear();
    component.Clear();
    bool found = false, shared = true;
    for (int32_t i = 0; i < items.GetCount(); ++i) {
        proKeyObj itemElement;
        komKeyObj itemComponent;
        if (!GetComponentOfItem(factory, document, *items.GetAt(i), itemElement, itemComponent))
            continue;
        if (found && (itemElement.prokeyi != element.prokeyi || itemElement.prokavkeyi != element.prokavkeyi)) {
            element.Clear();
            component.Clear();
            return 0;
        }
        shared = shared && (!found || itemComponent.komkeyi == component.komkeyi);
        if (!found) {
            element = itemElement;
            component = itemComponent;
        }
        found = true;
    }
    if (!shared)
        component.Clear();
    return found ? 1 : 0;
}

void CollectComponentsInText(DataModelFactory * /*factory*/, const IxUIDRef & /*document*/, const IxUIDRef &item,
                             ZTKeyArr &elements, ZTObjArr &components, const IxUIDRef &story, int32_t start,
                             int32_t end) {
    IxUIDRef resolved = item;
    IxUIDRef text = story;
    int32_t position = start, last = end;
    ResolveSlugItem(resolved, text, position, last);
    if (!text.IsValid())
        return;
    int32_t previousStart = -1;
    for (;;) {
        int32_t element = 0, markStart = 0, markEnd = 0;
        komKeyObj component;
        if (!ReadKomMarkAt(text, position, element, component, &markStart, &markEnd) || markStart == previousStart)
            return;
        if (elements.AddUnique(element) != 0)
            return;
        if (component.komkeyi != 0 && components.Add(component) != 0)
            return;
        // A mark that does not reach past the position would hold the scan in place.
        if (markEnd >= last || markEnd <= position)
            return;
        previousStart = markStart;
        position = markEnd;
    }
}

int32_t GetOverlayOfItem(DataModelFactory *factory, const IxUIDRef &document, const IxUIDRef &item, proKeyObj &element,
                         lovKeyObj &overlay) {
    element.Clear();
    int32_t elementValue = 0;
    if (ReadOverlaySlugOfItem(item, elementValue, overlay) &&
        ElementOfDocument(factory, document, elementValue, element))
        return 1;
    element.Clear();
    overlay.Clear();
    return 0;
}

int32_t GetKypOfTemplateItem(DataModelFactory *factory, const IxUIDRef &document, const IxUIDRef &item,
                             kypKeyObj &key) {
    key.Clear();
    const DocTemplate *docTemplate = LoadVgbOfObject(factory, document);
    if (!docTemplate)
        return 0;
    IxUIDRef resolved = item;
    IxUIDRef story;
    int32_t start = 0, end = 0;
    ResolveSlugItem(resolved, story, start, end);
    KypSlug slug;
    if (!ReadItemSlug(resolved, slug))
        return 0;
    key = kypKeyObj(slug.kypkey, docTemplate->GetKvtKey().kvtkeyi);
    return 1;
}

// --- the application core's front-document routines ---------------------------------------------

namespace doc_db_context {

int32_t DocumentNames(Document &document, ZTWString &first, ZTWString &second) {
    return document.GetDisplayTexts(first, second, 0, 255);
}

// The text selection's position, else the selected page items: all in one component, or only
// all of one element.
int32_t SelectionOf(DataModelFactory *factory, const IxUIDRef &document, proKeyObj &element, komKeyObj &component,
                    bool oneElement) {
    IxUIDRef frame, story;
    int32_t start = 0, end = 0, length = 0;
    if (IxTextUtils::GetTextSelection(frame, story, start, end, length) == 1)
        return GetComponentOfSelection(factory, document, frame, element, component, story, start, start);
    IxUIDRefList items;
    if (IxLayoutUtils::GetSelection(&items, 0) != 1 || items.GetCount() == 0)
        return 0;
    return oneElement ? GetElementOfItems(factory, document, items, element, component)
                      : GetComponentOfItems(factory, document, items, element, component);
}

int32_t SelectionComponent(DataModelFactory *factory, const IxUIDRef &document, proKeyObj &element,
                           komKeyObj &component) {
    return SelectionOf(factory, document, element, component, false);
}

int32_t SelectionElement(DataModelFactory *factory, const IxUIDRef &document, proKeyObj &element,
                         komKeyObj &component) {
    return SelectionOf(factory, document, element, component, true);
}

} // namespace doc_db_context

FrontDocumentRoutines CommonUiDocumentRoutines() {
    FrontDocumentRoutines routines{};
    routines.readDocKeyFromDokSlug = &ReadDocKeyFromDokSlug;
    routines.readDvfKeyFromDokSlug = &ReadDvfKeyFromDokSlug;
    routines.getDocKtyKey = &GetDocKtyKey;
    routines.getDocVgbKey = &GetDocVgbKey;
    routines.getDocKvtKey = &GetDocKvtKey;
    routines.getDocDbContext = &GetDocDbContext;
    routines.getDocDbContextByDokSlug = &GetDocDbContextByDokSlug;
    routines.getDocDbContextByTempDocSlug = &GetDocDbContextByTempDocSlug;
    routines.loadVgbOfObject = &LoadVgbOfObject;
    routines.getDocumentNames = &DocumentNames;
    routines.getSelectionComponent = &SelectionComponent;
    routines.getSelectionElement = &SelectionElement;
    return routines;
}
