// Splitting an element's project variants off into elements of their own, and merging them back:
// the variants chosen in the variant dialog, the open document taken out of the object model's
// cache around the element service's work and loaded again, its placed components brought up to
// date and, after a split of the document's own variant, its page items re-keyed.
#include "modules/elementdata/ModEleArtData.h"

#include "app/core/ModContextPtr.h"
#include "app/contracts/IModuleApp.h"
#include "base/core/container/ZTKeyValueMap.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTDataSetKeyComparator.h"
#include "datamodel/dveData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "host/values/records/KomSlug.h"
#include "ix/core/IxAlert.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/proxies/CentralConfig.h"
#include "managers/proxies/ClientDveMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/proxies/ClientKomMgr.h"
#include "managers/proxies/ClientProMgr.h"
#include "managers/proxies/DocumentMgr.h"
#include "managers/proxies/DocumentRightsMgr.h"
#include "modules/elementdata/DlgSelectVariant.h"

#include <new>

namespace mead_split {

// "The current status has not been saved yet. Do you want to save it before splitting/merging
// element variants?" (block 6, text 1947).
constexpr int32_t kSaveFirstText = (6 << 16) | 1947;
constexpr int32_t kCompressionChange = 7;

// Adds the variant unless an equal key is already in the list. Variant 0 is skipped and reported
// as success, so callers can pass raw column values without testing them first.
int32_t AddVariantOnce(ZTObjArr &variants, int32_t variant) {
    if (variant == 0)
        return 0;
    ZTDataSetKeyComparator same;
    return variants.AddIfMissing(kavKeyObj(variant), &same);
}

bool HasVariant(const ZTObjArr &variants, int32_t variant) {
    for (int32_t i = 0; i < variants.GetCount(); ++i)
        if (const auto *key = dynamic_cast<const kavKeyObj *>(variants.GetAt(i)); key && key->kavkeyi == variant)
            return true;
    return false;
}

// The component keys of the page items' component slugs, each once, in the order met.
class SlugKeyScanner : public IxBoxScaner {
public:
    explicit SlugKeyScanner(ZTObjArr &keys) : m_keys(keys) {}
    [[nodiscard]] int32_t Visit(const IxUIDRef &item) override {
        KomSlug slug;
        if (!IxSlugUtils::GetSlug(item, slug) || slug.komkey == 0)
            return 0;
        ZTDataSetKeyComparator same;
        return m_keys.AddIfMissing(komKeyObj(slug.komkey, slug.kavkey), &same);
    }

private:
    ZTObjArr &m_keys;
};

// Every page item whose component slug names a mapped element or component gets the new keys.
class SlugRelinker : public IxBoxScaner {
public:
    // Keeps references only, so both maps must outlive the scan and be filled before it starts.
    SlugRelinker(const ZTKeyValueMap &elements, const ZTKeyValueMap &components)
        : m_elements(elements), m_components(components) {}
    [[nodiscard]] int32_t Visit(const IxUIDRef &item) override {
        KomSlug slug;
        if (!IxSlugUtils::GetSlug(item, slug))
            return 0;
        // Both start as the slug's own keys, so that when just one of them is mapped the other is
        // written back as it was, provided Lookup leaves its output alone on a miss. With element
        // 10 mapped to 50 and component 7 to 90, a slug 10/7 becomes 50/90 and a slug 10/8 becomes
        // 50/8.
        int32_t element = slug.prokey, component = slug.komkey;
        const bool elementMapped = m_elements.Lookup(slug.prokey, element) != 0 && element != slug.prokey;
        const bool componentMapped = m_components.Lookup(slug.komkey, component) != 0 && component != slug.komkey;
        if (!elementMapped && !componentMapped)
            return 0;
        slug.prokey = element;
        slug.komkey = component;
        return IxSlugUtils::SetSlug(item, slug);
    }

private:
    const ZTKeyValueMap &m_elements;
    const ZTKeyValueMap &m_components;
};

} // namespace mead_split

namespace msp = mead_split;

int32_t ModEleArtData::SplitElementVariants(const IxUIDRef &document, const ZTObjArr &elements) {
    return RunSplitMerge(document, elements, 1);
}

int32_t ModEleArtData::MergeElementVariants(const IxUIDRef &document, const proKeyObj &element) {
    ZTObjArr elements;
    if (const int32_t rc = elements.Add(element))
        return rc;
    return RunSplitMerge(document, elements, 0);
}

// Gathers candidate variants, lets the user choose, saves, releases the cached document, calls the
// element service and loads the document again, in that order. A result of 0 means no error, not
// that something was split or merged: a missing document or factory, an empty list, a cancelled
// dialog and an empty choice return 0 too.
int32_t ModEleArtData::RunSplitMerge(const IxUIDRef &document, const ZTObjArr &elements, int32_t split) {
    Document *dbDocument = DbDocument(document);
    DataModelFactory *factory = Factory();
    if (!dbDocument || !factory || elements.GetCount() == 0)
        return 0;
    ClientProMgr rows(factory);
    ZTObjArr candidates;
    int32_t rc = 0;
    for (int32_t e = 0; rc == 0 && e < elements.GetCount(); ++e) {
        const auto *element = dynamic_cast<const proKeyObj *>(elements.GetAt(e));
        if (!element)
            continue;
        // An element's candidates are the variants of the rows that share its prokeyi; for a
        // merge, the variants of its split partners join them. With rows in variants 3 and 5 and a
        // partner in 8, a split offers 3 and 5 and a merge 3, 5 and 8, before held variants are
        // taken out.
        ZTObjArr keys;
        rc = rows.LoadKeysByPro(element->prokeyi, keys);
        for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i)
            if (const auto *key = dynamic_cast<const proKeyObj *>(keys.GetAt(i)))
                rc = msp::AddVariantOnce(candidates, key->prokavkeyi);
        if (rc == 0 && !split) {
            ZTWString names;
            ZTObjArr partners;
            rc = rows.LoadSplitPartnerVariants(*element, names, partners);
            for (int32_t i = 0; rc == 0 && i < partners.GetCount(); ++i)
                if (const auto *key = dynamic_cast<const kavKeyObj *>(partners.GetAt(i)))
                    rc = msp::AddVariantOnce(candidates, key->kavkeyi);
        }
    }
    // Runs after the variants of all elements have been pooled, so that one pass covers them, and
    // before the heads are worked out, so that a removed variant cannot become one.
    if (rc == 0)
        rc = RemoveHeldVariants(*dbDocument, candidates);
    ZTObjArr heads;
    if (rc == 0 && split) {
        ZTObjArr equivalents;
        ZTObjArr documents;
        rc = documents.Add(dbDocument->GetDokKey());
        if (rc == 0)
            rc = ClientDveMgr(factory).LoadByDocuments(documents, equivalents);
        for (int32_t i = 0; rc == 0 && i < equivalents.GetCount(); ++i)
            if (const auto *row = dynamic_cast<const dveData *>(equivalents.GetAt(i));
                row && msp::HasVariant(candidates, row->dvekavkeyi))
                rc = msp::AddVariantOnce(heads, row->dvekavkeyi);
    }
    if (rc != 0)
        return rc;

    DlgSelectVariant dialog(GetApp());
    const ZTObjArr none;
    dialog.Init(dbDocument->GetKatKey(), candidates, none, none, split ? &heads : nullptr,
                split ? CentralConfig(factory).GetElementSplitSuggestion() : 0);
    // Cancelling leaves rc at 0, so the caller sees it as success and not as an error.
    if ((rc = dialog.DoModal()) != 0 || dialog.GetResult() != dialog.GetOkButtonId())
        return rc;
    ZTObjArr chosen;
    dialog.GetSelectedVariants(chosen);
    if (chosen.GetCount() == 0)
        return 0;
    // Worked out here because it reads dbDocument, which is given up at the release below. Either
    // of the document's two variant keys among the chosen ones is enough; a merge never counts as
    // affected.
    const bool affected = split && (msp::HasVariant(chosen, dbDocument->GetVariantKavKeyValue()) ||
                                    msp::HasVariant(chosen, dbDocument->GetKavKeyValue()));
    // Asked while nothing has been released or sent to the service, so cancelling or a failed save
    // ends the operation with the elements untouched.
    if (IxDocUtils::IsModified(document)) {
        if (IxModalAlert(GetTextById(msp::kSaveFirstText), IxAlertOk | IxAlertCancel, 1, IxAlertOk) != IxAlertOk)
            return 0;
        if ((rc = IxDocUtils::SaveDocument(document)) != 0)
            return rc;
    }

    // Copies, not references: they have to survive the release, as the reload and the context need
    // them.
    const dvfKeyObj file = dbDocument->GetDvfKey();
    const kavKeyObj variant = dbDocument->GetVariantKavKey();
    const kavKeyObj second = dbDocument->GetKavKey();
    const pavKeyObj pagination = dbDocument->GetPaginationKey();
    DocumentMgr documents(factory);
    documents.ReleaseDocument(file, 0);
    dbDocument = nullptr;
    // The context is emptied while the document is out of the cache and gets the same file and
    // variant back after a successful reload; with no context both steps are skipped.
    ModContextPtr context;
    if (context)
        context->SetDocument(dvfKeyObj(), kavKeyObj());

    ClientElementMgr manager(factory);
    int32_t work = 0;
    // Stops at the first element that fails. The code stays in work, apart from the reload's, so
    // that the document is loaded again even then.
    for (int32_t e = 0; work == 0 && e < elements.GetCount(); ++e) {
        const auto *element = dynamic_cast<const proKeyObj *>(elements.GetAt(e));
        if (!element)
            continue;
        ZTObjArr created, changed, removed;
        work = split ? manager.SplitElement(*element, chosen, created, changed, removed)
                     : manager.MergeElements(*element, chosen, created, changed, removed);
    }

    // The document loaded again holds what the service changed, its file record's version with
    // it: that version is kept, so that the next save neither trips over nor overwrites it.
    Document *reloaded = nullptr;
    int32_t after = documents.LoadDocument(file, variant, second, pagination, nullptr, &reloaded, 1, 1);
    // Scans the page items afresh on each call, so it sees the slugs as they are at that moment.
    // Keys are collected first and marked as placed afterwards, once for each distinct component.
    const auto updateComponents = [&]() {
        ZTObjArr placed;
        msp::SlugKeyScanner scanner(placed);
        int32_t updated = IxBoxScaner::Scan(scanner, document, 0, 0x7FFFFFFF);
        for (int32_t i = 0; updated == 0 && i < placed.GetCount(); ++i)
            if (const auto *key = dynamic_cast<const komKeyObj *>(placed.GetAt(i)))
                updated = reloaded->SetComponentPlaced(*key, reloaded->GetVariantKavKey(), 1, 0, 0, -1);
        return updated;
    };
    if (after == 0 && reloaded) {
        // A merge updates the components at once; a split waits until the slugs may have been
        // re-keyed, or the old component keys would be marked as placed.
        if (!split)
            after = updateComponents();
        if (context)
            context->SetDocument(file, variant);
        int32_t current = 0;
        if (split && affected)
            current = RelinkSplitComponents(document, reloaded, elements);
        else if (context)
            context->SetProducts(elements);
        if (after == 0)
            after = current;
        if (after == 0 && split)
            after = updateComponents();
    }
    if (work == 0 && after == 0 && reloaded && CentralConfig(factory).GetCompressionEnabled() &&
        DocumentRightsMgr(factory).StatusAllowsComponentEdit(file))
        reloaded->SetMarked(msp::kCompressionChange, 1);
    // The service's error outranks whatever the reload reported after it.
    return work != 0 ? work : after;
}

// Maps each old element and its components to those of the element split off from it, then
// rewrites the page items in one scan. It needs the document object loaded after the split, since
// the new elements are looked up among that object's elements.
int32_t ModEleArtData::RelinkSplitComponents(const IxUIDRef &document, Document *dbDocument,
                                             const ZTObjArr &elements) {
    DataModelFactory *factory = Factory();
    if (!dbDocument || !factory || elements.GetCount() == 0)
        return 0;
    ZTObjArr documentElements;
    int32_t rc = dbDocument->LoadElements(documentElements);
    ClientElementMgr manager(factory);
    ClientKomMgr components(factory);
    ZTKeyValueMap elementMap, componentMap;
    ZTObjArr result;
    for (int32_t e = 0; rc == 0 && e < elements.GetCount(); ++e) {
        const auto *old = dynamic_cast<const proKeyObj *>(elements.GetAt(e));
        if (!old)
            continue;
        ZTObjArr oldComponents;
        ZTObjArr one;
        rc = one.Add(*old);
        if (rc == 0)
            rc = components.LoadByProKeys(one, oldComponents);
        // The split-off element is the document element in the same variant whose prospli names
        // the old one: for old element 10 in variant 3, that is element 50 with prokavkeyi 3 and
        // prospli 10, which gives the mapping 10 to 50. The first match ends the search.
        const Element *split = nullptr;
        for (int32_t i = 0; rc == 0 && !split && i < documentElements.GetCount(); ++i) {
            const auto *key = dynamic_cast<const proKeyObj *>(documentElements.GetAt(i));
            const Element *candidate = key ? manager.FindElement(*key, 0) : nullptr;
            if (candidate && candidate->GetData().prokavkeyi == old->prokavkeyi &&
                candidate->GetData().prospli == old->prokeyi)
                split = candidate;
        }
        // Without such an element the old one gets no mapping and is left out of the products
        // handed to the context.
        if (rc != 0 || !split)
            continue;
        const proKeyObj made(split->GetData().prokeyi, split->GetData().prokavkeyi);
        rc = result.Add(made);
        if (rc == 0)
            rc = elementMap.Set(old->prokeyi, made.prokeyi);
        ZTObjArr newComponents;
        ZTObjArr madeKey;
        if (rc == 0)
            rc = madeKey.Add(made);
        if (rc == 0)
            rc = components.LoadByProKeys(madeKey, newComponents);
        for (int32_t c = 0; rc == 0 && c < oldComponents.GetCount(); ++c) {
            const auto *row = dynamic_cast<const komData *>(oldComponents.GetAt(c));
            // Only rows with komkavkeyi 0 are mapped; the slugs of other components can get the
            // new element key but keep their component key.
            if (!row || row->komkavkeyi != 0)
                continue;
            for (int32_t n = 0; n < newComponents.GetCount(); ++n) {
                const auto *other = dynamic_cast<const komData *>(newComponents.GetAt(n));
                if (!other || other->komtyps != row->komtyps || other->komrakkeyi != row->komrakkeyi)
                    continue;
                // Type and komrakkeyi agree already; now an equal name or a komkopi that points
                // back to the old row decides. Old component 7 thus maps to 90 when 90 has komkopi
                // 7, even under another name. The first fit wins.
                if (other->kombezc.Compare(row->kombezc) == 0 || other->komkopi == row->komkeyi) {
                    rc = componentMap.Set(row->komkeyi, other->komkeyi);
                    break;
                }
            }
        }
    }
    if (rc == 0) {
        msp::SlugRelinker relinker(elementMap, componentMap);
        rc = IxBoxScaner::Scan(relinker, document, 0, 0x7FFFFFFF);
    }
    if (rc == 0)
        if (ModContextPtr context; context)
            context->SetProducts(result);
    return rc;
}
