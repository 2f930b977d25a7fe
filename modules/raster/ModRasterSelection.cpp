// Whether the selected page items can be read back as an element layout: every placed component
// template and raster component must be there with all items of its stored layout object, and
// the raster components must be found. Any slug, template or layout object that cannot be read
// answers 0; these checks report no errors.
#include "modules/raster/ModRaster.h"

#include "app/contracts/CompTemplateContext.h"
#include "app/contracts/IModContext.h"
#include "app/core/ModContextPtr.h"
#include "base/core/container/ZTObjHashTable.h"
#include "base/core/misc/ZTDiscard.h"
#include "datamodel/kvtData.h"
#include "datamodel/kypData.h"
#include "host/values/records/InstSlug.h"
#include "host/values/records/KypSlug.h"
#include "host/values/records/RkpSlug.h"
#include "ix/objects/IxBoxScaner.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/storage/IxStorageType.h"
#include "managers/objects/CompTemplate.h"
#include "managers/proxies/ClientCompTemplateMgr.h"
#include "modules/raster/model/RasterScanners.h"

#include <algorithm>
#include <vector>

namespace mod_raster_selection {

constexpr int16_t kLayoutPart = 2;
constexpr int32_t kAllItems = -1, kGroups = 3;

class Leaves : public IxBoxScaner {
public:
    explicit Leaves(std::vector<IxUIDRef> &out) : m_out(out) {}
    int32_t Visit(const IxUIDRef &item) override {
        m_out.push_back(item);
        return 0;
    }

private:
    std::vector<IxUIDRef> &m_out;
};

// The template of a placed item: from its raster-component slug when asked and there, else from
// its component-template slug; 0 without either.
int32_t TemplateOf(const IxUIDRef &item, bool rasterFirst) {
    if (rasterFirst) {
        RkpSlug rkp;
        if (IxSlugUtils::GetSlug(item, rkp) == 1 && rkp.kypkey != 0)
            return rkp.kypkey;
    }
    KypSlug kyp;
    return IxSlugUtils::GetSlug(item, kyp) == 1 ? kyp.kypkey : 0;
}

int32_t InstanceOf(const IxUIDRef &item, bool &found) {
    InstSlug slug(IxStorageType::LaoInstSlug, 0);
    found = IxSlugUtils::GetSlug(item, slug) == 1;
    return slug.key;
}

// The page items of the template's stored layout object that are not groups; -1 when it cannot be
// read.
int32_t StoredItemCount(CompTemplate &found) {
    IxLayObj layout;
    if (!layout.GetData() || found.ReadContent(*layout.GetData()) != 0)
        return -1;
    return layout.CountPageItems(kAllItems) - layout.CountPageItems(kGroups);
}

CompTemplate *LoadTemplate(DataModelFactory *factory, int32_t key, const kvtKeyObj &variant) {
    ClientCompTemplateMgr templates(factory);
    CompTemplate *found = templates.GetCompTemplate(kypKeyObj(key, variant.kvtkeyi), 1, 0);
    return found ? found : templates.GetCompTemplate(kypKeyObj(key, 0), 1, 0);
}

// Each placed layout instance of a template among the items must hold as many items as its
// stored layout object.
int32_t ItemsComplete(DataModelFactory *factory, const std::vector<IxUIDRef> &items, const kvtKeyObj &variant,
                      bool raster) {
    std::vector<IxUIDRef> done;
    const auto isDone = [&done](const IxUIDRef &item) { return std::find(done.begin(), done.end(), item) != done.end(); };
    for (const IxUIDRef &item : items) {
        if (isDone(item) || (!raster && IxLayObjUtils::IsGroup(item)))
            continue;
        const int32_t key = TemplateOf(item, raster);
        if (key == 0)
            return 0;
        bool counted = false;
        CompTemplate *found = nullptr;
        if (raster) {
            found = LoadTemplate(factory, key, variant);
            if (!found)
                return 0;
            counted = found->GetData().kyptyps == kLayoutPart;
        } else {
            KypSlug kyp;
            ZTDiscard(IxSlugUtils::GetSlug(item, kyp), "read above");
            counted = kyp.kyptype == kLayoutPart;
            if (counted && !(found = LoadTemplate(factory, key, variant)))
                return 0;
        }
        if (!counted) {
            done.push_back(item);
            continue;
        }
        bool hasInstance = false;
        const int32_t instance = InstanceOf(item, hasInstance);
        if (!hasInstance)
            return 0;
        int32_t count = 0;
        for (const IxUIDRef &other : items) {
            const int32_t otherKey = TemplateOf(other, raster);
            if (otherKey == 0)
                return 0;
            bool otherHasInstance = false;
            if (otherKey == key && InstanceOf(other, otherHasInstance) == instance && otherHasInstance) {
                ++count;
                if (!isDone(other))
                    done.push_back(other);
            }
        }
        if (count != StoredItemCount(*found))
            return 0;
    }
    return 1;
}

} // namespace mod_raster_selection

using namespace mod_raster_selection;

int32_t ModRaster::IsTemplateItemsComplete(const IxUIDRefList &items, const kvtKeyObj &variant) {
    std::vector<IxUIDRef> all;
    for (int32_t i = 0; i < items.GetCount(); ++i)
        all.push_back(*items.GetAt(i));
    return ItemsComplete(GetFactory(), all, variant, false);
}

int32_t ModRaster::IsRasterItemsComplete(const IxUIDRefList &items, const kvtKeyObj &variant) {
    std::vector<IxUIDRef> all;
    for (int32_t i = 0; i < items.GetCount(); ++i)
        all.push_back(*items.GetAt(i));
    return ItemsComplete(GetFactory(), all, variant, true);
}

int32_t ModRaster::IsSelectionComplete(const IxUIDRefList &items) {
    kvtKeyObj variant;
    if (ModContextPtr context; context) {
        CompTemplateContext current;
        context->GetCompTemplateContext(current);
        variant = current.kvtKey;
    }
    ZTObjHashTable found;
    RasterComponentScanner scanner(GetFactory(), found, variant, 1, 0, 1);
    if (IxBoxScaner::ScanList(scanner, items, 0, 1) != 0 || found.GetCount() == 0)
        return 0;
    // The members of groups are what carry the slugs and make up the stored layout objects.
    std::vector<IxUIDRef> leaves;
    Leaves walk(leaves);
    if (IxBoxScaner::VisitList(walk, items, nullptr, 1) != 0)
        return 0;
    IxUIDRefList raster, placed;
    for (const IxUIDRef &item : leaves) {
        RkpSlug rkp;
        if ((IxSlugUtils::GetSlug(item, rkp) == 1 ? raster.Add(item) : placed.Add(item)) != 0)
            return 0;
    }
    return IsTemplateItemsComplete(placed, variant) == 1 && IsRasterItemsComplete(raster, variant) == 1 ? 1 : 0;
}
