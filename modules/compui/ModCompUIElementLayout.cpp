// The element layout's side of placing an element: which raster component of the layout each of
// the element's components takes, and the order in which the layout is read.
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTDataSetKeyComparator.h"
#include "datamodel/komData.h"
#include "datamodel/proData.h"
#include "datamodel/rafData.h"
#include "datamodel/rkpData.h"
#include "managers/objects/LComponent.h"
#include "managers/objects/RasterComponent.h"
#include "managers/proxies/ClientComponentMgr.h"
#include "managers/proxies/RasterMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/compui/ModCompUI.h"
#include "modules/compui/Rkp2KomMap.h"

namespace comp_element_layout {

// Reading order: before the first listed raster component that lies lower, or on the same line
// and not to the left; one at the very position of a listed one goes before it.
[[nodiscard]] int32_t InsertInReadingOrder(RasterMgr &rasters, ZTObjArr &order, const rkpData &raster) {
    for (int32_t i = 0; i < order.GetCount(); ++i) {
        const RasterComponent *listed =
            rasters.GetRasterComponent(static_cast<const rkpKeyObj &>(*order.GetAt(i)), 0);
        if (!listed)
            continue;
        const rkpData &row = listed->GetData();
        if (row.rkppoyi > raster.rkppoyi || (row.rkppoyi == raster.rkppoyi && row.rkppoxi >= raster.rkppoxi))
            return order.InsertAt(i, rkpKeyObj(raster.rkpkeyi));
    }
    return order.Add(rkpKeyObj(raster.rkpkeyi));
}

} // namespace comp_element_layout

int32_t ModCompUI::MapComponentsToRaster(const proKeyObj &element, const rafKeyObj &layout, Rkp2KomMapArr &matches,
                                         ZTObjArr &order) {
    matches.SetSize(0);
    order.Reset(0);
    DataModelFactory *factory = Factory();
    if (!factory)
        return 0;
    // The document's element layouts: the read-only store that its model fills.
    RasterMgr rasters(factory);
    ClientComponentMgr components(factory);
    ZTObjArr rasterKeys, componentKeys;
    int32_t result = rasters.SelectComponentsOfElement(layout, rasterKeys, 0);
    if (result == 0)
        result = components.SelectElementComponents(element, componentKeys);
    const ZTDataSetKeyComparator byKey;
    for (int32_t i = 0; result == 0 && i < componentKeys.GetCount(); ++i) {
        const LComponent *component = components.FindComponent(static_cast<const komKeyObj &>(*componentKeys.GetAt(i)), 0);
        if (!component)
            continue;
        const komData &row = component->GetData();
        bool matched = false;
        for (int32_t r = 0; result == 0 && !matched && r < rasterKeys.GetCount(); ++r) {
            const auto &rasterKey = static_cast<const rkpKeyObj &>(*rasterKeys.GetAt(r));
            const RasterComponent *raster = rasters.GetRasterComponent(rasterKey, 0);
            if (!raster)
                continue;
            const rkpData &cell = raster->GetData();
            if (cell.rkprakkeyi != row.komrakkeyi || cell.rkpkypkeyi != row.komkypkeyi)
                continue;
            // A raster component already taken keeps the entry, and the component tries the next.
            if ((result = matches.Add(Rkp2KomMap(cell, row))) != 0)
                break;
            if (order.FindWith(rasterKey, &byKey) >= 0)
                continue;
            result = comp_element_layout::InsertInReadingOrder(rasters, order, cell);
            matched = true;
        }
    }
    if (result != 0)
        matches.SetSize(0);
    return result;
}
