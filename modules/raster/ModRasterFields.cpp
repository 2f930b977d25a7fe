// The raster fields of a page layout read from a document: one per placed element layout, at its
// place on its page, numbered as the placement's raster-position slug named it when the layouts
// keep their field information, else left for the page-layout dialog to number.
#include "modules/raster/ModRaster.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/container/ZTPtrArr.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/rafData.h"
#include "datamodel/rasData.h"
#include "datamodel/rfpData.h"
#include "host/values/records/RfpSlug.h"
#include "ix/objects/IxLayObjInfo.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/storage/IxSlugUtils.h"
#include "ix/utils/IxPageUtils.h"
#include "ix/utils/IxUIDRefUtils.h"
#include "managers/objects/LRasterPageField.h"
#include "managers/proxies/RasterMgr.h"
#include "modules/raster/RasterFieldNumbering.h"
#include "modules/raster/model/DocRasterElement.h"
#include "modules/raster/model/RasterUnits.h"

#include <new>
#include <vector>

namespace mod_raster_fields {

// The document's page of the number (1 the first) with its index in its spread; 0x90002-like
// failures of the host are returned, a number without page gives an invalid handle.
int32_t FindPage(const IxUIDRef &document, int32_t number, IxUIDRef &page, int32_t &index) {
    // Spreads and their pages are searched in order and the first page with the number wins. Page
    // and index are written only on a match, so the caller must initialise both.
    IxUIDRefList spreads;
    if (const int32_t rc = IxUIDRefUtils::GetSpreads(document, spreads))
        return rc;
    for (int32_t s = 0; s < spreads.GetCount(); ++s) {
        const int32_t count = IxUIDRefUtils::GetGeometryValue(*spreads.GetAt(s));
        for (int32_t p = 0; p < count; ++p) {
            IxUIDRef each;
            IxUIDRefUtils::GetGeometryChild(each, *spreads.GetAt(s), p);
            IxLayObjInfo info;
            if (const int32_t rc = IxLayObjUtils::GetPageInfo(each, info))
                return rc;
            if (info.GetPageNum() == number) {
                page = each;
                index = p;
                return 0;
            }
        }
    }
    return 0;
}

// What one placed element contributes to the output lists, held together while the elements are
// split into two groups, so that row, layout key and instance cannot drift apart.
struct Collected {
    rfpData row;
    rafKeyObj layout;
    int32_t instance = 0;
};

} // namespace mod_raster_fields

// The section has to be selected before the key is read. The value is kept in the module and
// decides in CollectRasterFields whether stored field information is looked up.
void ModRaster::ReadFieldSettings(ZTWConfig &central) {
    central.SetSectionA("Prelayout", 0);
    ZTDiscard(central.GetBool("PreserveRasterFieldInfo", m_preserveFields, 0), "a missing key is off");
}

// Each element becomes one row, sorted into those with stored field information and those without.
// Entry i of fields, layouts and instances describes the same element, while sides is a set of the
// side numbers that occur. The lists are appended to, not cleared, and an error can leave them
// partly filled.
int32_t ModRaster::CollectRasterFields(const IxUIDRef &document, int32_t base, const rasKeyObj &pageLayout,
                                       const ZTPtrArr &elements, ZTObjArr &fields, ZTObjArr &layouts,
                                       ZTKeyArr &sides, ZTKeyArr *instances) {
    using mod_raster_fields::Collected;
    RasterMgr raster(GetFactory());
    std::vector<Collected> kept, unnumbered;
    for (int32_t i = 0; i < elements.GetCount(); ++i) {
        const auto *element = static_cast<const DocRasterElement *>(elements.GetAt(i));
        if (!element)
            continue;
        Collected field;
        field.row.rfpraskeyi = pageLayout.raskeyi;
        field.row.rfprafkeyi = element->m_layoutKey.rafkeyi;
        field.row.rfprfns = RasterFieldNumbering::kUnnumbered;
        field.layout = element->m_layoutKey;
        field.instance = element->m_instance;
        IxUIDRef page;
        int32_t index = 0;
        // An element whose page number is not found is no error: page stays invalid, index stays 0
        // and corner keeps its initial value.
        if (const int32_t rc = mod_raster_fields::FindPage(document, element->m_lowestPage, page, index))
            return rc;
        ZTRealPoint corner;
        if (page.IsValid())
            if (const int32_t rc = IxLayObjUtils::GetOrigin(page, corner))
                return rc;
        bool preserved = false;
        // The first item stands for the whole element. Its slug names the stored field by page
        // layout and number, and that page layout may differ from the one being read; the row
        // keeps the key of pageLayout.
        if (m_preserveFields && element->m_items.GetCount() > 0) {
            RfpSlug slug;
            if (IxSlugUtils::GetSlug(*element->m_items.GetAt(0), slug) == 1)
                if (LRasterPageField *stored = raster.GetRasterPageField(rfpKeyObj(slug.raskey, slug.rfpnum), 1)) {
                    // Only these columns come from the stored field. Position, side and element
                    // layout are taken from the document, so an element that was moved keeps its
                    // number but gets its new place.
                    const rfpData &from = stored->GetData();
                    field.row.rfprfns = from.rfprfns;
                    field.row.rfpdepkeyi = from.rfpdepkeyi;
                    field.row.rfppnac = from.rfppnac;
                    field.row.rfpvf1c = from.rfpvf1c;
                    field.row.rfpvf2c = from.rfpvf2c;
                    field.row.rfpvf3c = from.rfpvf3c;
                    field.row.rfpvf4c = from.rfpvf4c;
                    field.row.rfpvf5c = from.rfpvf5c;
                    preserved = true;
                }
        }
        // Positions are stored relative to the page's origin: with bounds.left 100 and corner.x
        // 36, the value converted is 64.
        field.row.rfppoxi = RasterUnits::FromPoints(element->m_bounds.left - corner.x);
        field.row.rfppoyi = RasterUnits::FromPoints(element->m_bounds.top - corner.y);
        // The side is the page's index in its spread counted from base: index 1 with base 1 gives
        // side 0, index 0 with base 1 gives side -1.
        field.row.rfpsnrs = static_cast<int16_t>(index - base);
        if (const int32_t rc = sides.AddUnique(field.row.rfpsnrs))
            return rc;
        try {
            (preserved ? kept : unnumbered).push_back(field);
        } catch (const std::bad_alloc &) {
            return ZTErr::ALLOCERR;
        }
    }
    // Only the numbers taken from stored fields are resolved; the others remain kUnnumbered. The
    // result is written back by position, so Resolve has to return one number per input, in the
    // same order.
    std::vector<int16_t> numbers;
    for (const Collected &field : kept)
        numbers.push_back(field.row.rfprfns);
    const std::vector<int16_t> resolved = RasterFieldNumbering::Resolve(numbers);
    for (size_t i = 0; i < kept.size(); ++i)
        kept[i].row.rfprfns = resolved[i];
    // Preserved fields come out first, then the unnumbered ones, each group in element order.
    // Elements A without stored information, B and C with it, give B, C, A; callers must not match
    // the output to elements by index.
    for (const std::vector<Collected> *list : {&kept, &unnumbered})
        for (const Collected &field : *list) {
            if (const int32_t rc = fields.Add(field.row))
                return rc;
            if (const int32_t rc = layouts.Add(field.layout))
                return rc;
            if (instances)
                if (const int32_t rc = instances->Add(field.instance))
                    return rc;
        }
    return 0;
}
