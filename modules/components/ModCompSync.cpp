// A global component laid out for one element copied onto the same category's components of
// other elements: the copy is made from the source's page items as placed, its article
// placeholders moved onto each target's articles, written over the target's row, and placed
// where the target stood, stacked as it was; elements without such a component get a new one.
#include "app/contracts/DocComponent.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTObjectBlob.h"
#include "datamodel/kavData.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "ix/objects/IxLayoutUtils.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/utils/IxDocUtils.h"
#include "managers/objects/Document.h"
#include "managers/objects/Element.h"
#include "managers/objects/ElementSelector.h"
#include "managers/objects/LComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/ClientElementMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/components/ModComp.h"

namespace mod_comp_sync {

// The stored layout; none stored leaves it empty.
int32_t StoredLayout(LComponent &component, IxLayObj &layout) {
    if (!layout.GetData())
        return 0;
    const int32_t rc = component.LoadLayoutBlob(*layout.GetData());
    return rc == VESKNGERR_BLO_NOTFOUND ? 0 : rc;
}

// For each spread the backmost of the items and the next item above it that is none of them.
int32_t AnchorItems(const IxUIDRefList &items, IxUIDRefList &anchors) {
    anchors.SetSize(0);
    IxUIDRefList backmost;
    if (const int32_t rc = IxLayObjUtils::GetBackmostPerSpread(items, backmost))
        return rc;
    for (int32_t i = 0; i < backmost.GetCount(); ++i) {
        IxUIDRef next;
        IxLayObjUtils::GetNextInStack(next, *backmost.GetAt(i));
        while (!next.IsNull() && items.Find(next) >= 0) {
            const IxUIDRef from = next;
            IxLayObjUtils::GetNextInStack(next, from);
        }
        if (!next.IsNull()) {
            if (const int32_t rc = anchors.Add(next))
                return rc;
        }
    }
    return 0;
}

} // namespace mod_comp_sync

int32_t ModComp::RecordPlacedInOtherVariants(Document &document, const komKeyObj &component, int32_t element) {
    DataModelFactory *factory = Factory();
    ZTObjArr variants;
    if (const int32_t rc = document.GetKavKeys(variants))
        return rc;
    ClientElementMgr elements(factory);
    const int32_t own = document.GetVariantKavKeyValue();
    for (int32_t i = 0; i < variants.GetCount(); ++i) {
        const auto &variant = static_cast<const kavKeyObj &>(*variants.GetAt(i));
        if (variant.kavkeyi == own || !elements.FindElement(proKeyObj(element, variant.kavkeyi), 0))
            continue;
        if (const int32_t rc = document.SetComponentPlaced(component, variant, 1, 0, 0, -1))
            return rc;
    }
    return 0;
}

int32_t ModComp::GetElementComponentsOrigin(const IxUIDRef &target, const proKeyObj &element, ZTRealPoint &origin,
                                            int32_t &found) {
    origin = ZTRealPoint();
    found = 0;
    DataModelFactory *factory = Factory();
    const Element *loaded = factory ? ClientElementMgr(factory).FindElement(element, 0) : nullptr;
    if (!loaded)
        return 0;
    ZTObjArr keys;
    int32_t rc = loaded->LoadComponents(keys);
    ClientComponentMgr components(factory);
    for (int32_t i = 0; rc == 0 && i < keys.GetCount(); ++i) {
        const auto &key = static_cast<const komKeyObj &>(*keys.GetAt(i));
        const LComponent *component = components.FindComponent(key, 0);
        DocComponent placed;
        if (!component || component->IsKindOneUnlinked() || FindDocComponent(target, key, placed, 0) != 1)
            continue;
        for (int32_t j = 0; rc == 0 && j < placed.PageItems.GetCount(); ++j) {
            ZTRealRect bounds;
            if ((rc = IxLayObjUtils::GetPasteboardBounds(*placed.PageItems.GetAt(j), bounds)) != 0)
                break;
            if (!found || bounds.left < origin.x)
                origin.x = bounds.left;
            if (!found || bounds.top < origin.y)
                origin.y = bounds.top;
            found = 1;
        }
    }
    if (rc) {
        origin = ZTRealPoint();
        found = 0;
    }
    return rc;
}

int32_t ModComp::SyncComponents(const IxUIDRef &target, const komKeyObj &sourceKey, const ZTObjArr &replace,
                                const ZTKeyArr &newElements, int32_t create, int32_t &replaced, int32_t &created) {
    using namespace mod_comp_sync;
    replaced = 0;
    created = 0;
    DataModelFactory *factory = Factory();
    Document *document = DocumentOf(target);
    if (!factory || !document || sourceKey.komkeyi == 0 || sourceKey.komkavkeyi != 0)
        return 0;
    int32_t firstPage = 0, lastPage = 0;
    document->GetPageRange(firstPage, lastPage);
    const int32_t own = document->GetVariantKavKeyValue();
    ClientComponentMgr components(factory);
    ClientElementMgr elements(factory);
    LComponent *source = components.FindComponent(sourceKey, 0);
    DocComponent placedSource;
    if (!source || FindDocComponent(target, sourceKey, placedSource, 0) != 1)
        return 0;
    IxLayObj sourceLayout(1);
    int32_t sourcePage = 0;
    if (const int32_t rc = ReadComponentLayout(factory, sourceKey, source->GetData().komtyps, placedSource.PageItems,
                                               sourceLayout, sourcePage, 0, target, 1))
        return rc;
    const proKeyObj sourceElement(source->GetData().komprokeyi, own);

    // The source's layout with its article placeholders bound to the element, as the copy's blob.
    auto retargetedBlob = [&](int32_t elementKey, const IxLayObj &stored, ZTBinary &blob) -> int32_t {
        IxLayObj copy(sourceLayout);
        if (const int32_t rc = RetargetArticlePlaceholders(copy, sourceElement, proKeyObj(elementKey, own), stored, 1))
            return rc;
        return copy.GetData() ? WriteObjectToBlob(*copy.GetData(), blob) : 0;
    };

    for (int32_t i = 0; i < replace.GetCount(); ++i) {
        const auto &key = static_cast<const komKeyObj &>(*replace.GetAt(i));
        LComponent *component = components.FindComponent(key, 0);
        if (!component)
            return VESKNGERR_KOM_NOTFOUND;
        const int32_t elementKey = component->GetData().komprokeyi;
        // The element's first page: in the document's variant, else in any, else the document's.
        int32_t elementPage = firstPage;
        if (Element *element = elements.FindElement(proKeyObj(elementKey, own), 0)) {
            document->GetElementPageIndex(element, elementPage);
        } else {
            ZTObjArr found;
            if (const int32_t rc = elements.SelectElements(ElementSelector(elementKey, 0), found, 0))
                return rc;
            if (found.GetCount() > 0) {
                if (Element *any = elements.FindElement(static_cast<const proKeyObj &>(*found.GetAt(0)), 0))
                    document->GetElementPageIndex(any, elementPage);
            }
        }
        const int32_t offset = elementPage - firstPage;

        DocComponent placed;
        const bool wasPlaced = FindDocComponent(target, key, placed, 0) == 1;
        IxUIDRefList anchors;
        ZTRealPoint topLeft;
        int32_t page = 0;
        if (wasPlaced) {
            IxLayObj current(1);
            if (const int32_t rc = ReadComponentLayout(factory, key, component->GetData().komtyps, placed.PageItems,
                                                       current, page, 0, target, 1))
                return rc;
            current.GetOrigin(topLeft);
            if (const int32_t rc = component->SetPosition(topLeft.x, topLeft.y,
                                                          static_cast<int16_t>(page - offset - 1)))
                return rc;
            if (const int32_t rc = AnchorItems(placed.PageItems, anchors))
                return rc;
        }

        IxLayObj stored(1);
        if (const int32_t rc = StoredLayout(*component, stored))
            return rc;
        ZTBinary blob;
        if (const int32_t rc = retargetedBlob(elementKey, stored, blob))
            return rc;
        // The row is copied before the old placement goes: a failing copy leaves the target placed.
        komKeyObj result;
        if (const int32_t rc = components.CopyComponent(sourceKey, key, 0, 0, blob, result))
            return rc;
        if (result.komkeyi == 0)
            return VESKNGERR_KOM_NOTFOUND;
        ++replaced;
        if (wasPlaced) {
            if (const int32_t rc = RemoveComponentFromDoc(target, *document, key, key, 0, 0, 0))
                return rc;
        }
        IxUIDRefList items;
        if (const int32_t rc = PlaceOne(target, *document, result, 0, nullptr, items, 0, &anchors))
            return rc;
        if (items.GetCount() > 0) {
            if (const int32_t rc = IxDocUtils::RefreshDocumentOfItems(items))
                return rc;
        }
        if (const int32_t rc = RecordPlacedInOtherVariants(*document, result, elementKey))
            return rc;
    }

    for (int32_t i = 0; i < newElements.GetCount(); ++i) {
        const int32_t elementKey = newElements.GetAt(i);
        ZTBinary blob;
        if (const int32_t rc = retargetedBlob(elementKey, IxLayObj(1), blob))
            return rc;
        komKeyObj result;
        if (const int32_t rc = components.CopyComponent(sourceKey, komKeyObj(0, 0), elementKey, create, blob, result))
            return rc;
        if (result.komkeyi == 0)
            continue;
        ++created;
        if (elements.FindElement(proKeyObj(elementKey, own), 0)) {
            ZTRealPoint corner;
            int32_t found = 0;
            if (const int32_t rc = GetElementComponentsOrigin(target, proKeyObj(elementKey, own), corner, found))
                return rc;
            IxUIDRefList items;
            if (const int32_t rc = PlaceOne(target, *document, result, 0, found ? &corner : nullptr, items, 0))
                return rc;
            if (items.GetCount() > 0) {
                if (const int32_t rc = IxLayoutUtils::SetSelection(items))
                    return rc;
            }
        }
        if (const int32_t rc = RecordPlacedInOtherVariants(*document, result, elementKey))
            return rc;
    }
    return 0;
}
