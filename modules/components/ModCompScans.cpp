// Placed components found by their slugs and marks: the searches build their own table and
// scanner for one call, the collections fill the caller's table.
#include "app/contracts/DocComponent.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "datamodel/komData.h"
#include "host/values/records/KomSlug.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "modules/components/CompScaner.h"
#include "modules/components/ModComp.h"
#include "modules/components/TextCompScaner.h"

namespace mod_comp_scans {

constexpr int32_t kBuckets = 101;

// The entry of exactly the key copied into the out record; 1 when there was one.
int32_t TakeEntry(ZTObjHashTable &table, const komKeyObj &key, DocComponent &out) {
    auto *found = dynamic_cast<DocComponent *>(table.Find(key));
    if (!found)
        return 0;
    return out.Assign(*found) == 0 ? 1 : 0;
}

} // namespace mod_comp_scans

using namespace mod_comp_scans;

int32_t ModComp::FindDocComponent(const IxUIDRef &document, const komKeyObj &component, DocComponent &out,
                                  int32_t includeOverflowFrames) {
    out.Reset();
    ZTObjHashTable table(kBuckets);
    CompScaner scan(table, component.komkeyi, component.komkavkeyi, includeOverflowFrames);
    if (IxBoxScaner::Scan(scan, document) != 0)
        return 0;
    return TakeEntry(table, component, out);
}

int32_t ModComp::CollectDocComponents(const IxUIDRef &document, ZTObjHashTable &table) {
    CompScaner scan(table, 0, 0, 0);
    return IxBoxScaner::Scan(scan, document);
}

int32_t ModComp::CollectDocComponentsInRange(const IxUIDRef &document, int32_t firstSpread, int32_t lastSpread,
                                             ZTObjHashTable &table) {
    CompScaner scan(table, 0, 0, 0);
    return IxBoxScaner::Scan(scan, document, firstSpread, lastSpread);
}

int32_t ModComp::FindDocTextComponent(const IxUIDRef &document, const komKeyObj &component, DocComponent &out) {
    out.Reset();
    ZTObjHashTable table(kBuckets);
    TextCompScaner scan(table, component.komkeyi, component.komkavkeyi);
    if (IxBoxScaner::Scan(scan, document) != 0)
        return 0;
    return TakeEntry(table, component, out);
}

int32_t ModComp::FindTextComponentInObject(const IxUIDRefList &items, const komKeyObj &component, DocComponent &out) {
    out.Reset();
    ZTObjHashTable table(kBuckets);
    TextCompScaner scan(table, component.komkeyi, component.komkavkeyi);
    if (IxBoxScaner::ScanList(scan, items, 0, 1) != 0)
        return 0;
    return TakeEntry(table, component, out);
}

int32_t ModComp::CollectDocTextComponents(const IxUIDRef &document, ZTObjHashTable &table) {
    TextCompScaner scan(table, 0, 0);
    return IxBoxScaner::Scan(scan, document);
}

int32_t ModComp::FindDocComponentAbove(const IxUIDRef &document, const komKeyObj &component, DocComponent &out,
                                       const ZTKeyArr *excluded) {
    DocComponent own;
    if (!FindDocComponent(document, component, own, 0) || own.PageItems.GetCount() == 0)
        return 0;
    // The walk starts at the component's item on the lowest spread, the first one on a tie.
    IxUIDRef start = *own.PageItems.GetAt(0);
    int32_t lowest = IxUIDRefUtils::GetSpreadIndex(start);
    for (int32_t i = 1; i < own.PageItems.GetCount(); ++i) {
        const int32_t spread = IxUIDRefUtils::GetSpreadIndex(*own.PageItems.GetAt(i));
        if (spread < lowest) {
            lowest = spread;
            start = *own.PageItems.GetAt(i);
        }
    }
    // Upward through the items that share the start item's parent.
    IxUIDRef next;
    for (IxLayObjUtils::GetNextSibling(next, start); !next.IsNull();) {
        KomSlug slug;
        if (IxSlugUtils::GetSlug(next, slug) && slug.komkey != component.komkeyi &&
            (!excluded || excluded->Find(slug.komkey) < 0)) {
            if (FindDocComponent(document, komKeyObj(slug.komkey, slug.kavkey), out, 0))
                return 1;
        }
        const IxUIDRef current = next;
        IxLayObjUtils::GetNextSibling(next, current);
    }
    return 0;
}
