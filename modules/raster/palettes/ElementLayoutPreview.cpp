/*
 * Builds the preview's drawing data in one pass: the component keys come from RasterMgr in
 * z-order, and each key is resolved to its row and category and becomes one PreviewPart. The
 * bounds grow along with the parts, so both outputs describe the same components. Nothing is drawn
 * here; the caller gets plain values it can keep.
 */
#include "modules/raster/palettes/ElementLayoutPreview.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/value/ZTTagStream.h"
#include "datamodel/rakData.h"
#include "datamodel/rkpData.h"
#include "managers/objects/RasterCategory.h"
#include "managers/objects/RasterCategoryColor.h"
#include "managers/objects/RasterComponent.h"
#include "managers/objects/RasterComponentZOrderSelector.h"
#include "managers/proxies/RasterMgr.h"
#include "managers/sql/VeskNGErrors.h"

#include <cstdint>
#include <vector>

namespace element_layout_preview {
// The light shade the preview fills with.
constexpr int32_t kPreviewShade = 2;
constexpr int16_t kTextCategory = 1;
} // namespace element_layout_preview

int32_t BuildElementLayoutPreview(DataModelFactory *factory, const rafKeyObj &layout, int32_t edit,
                                  std::vector<PreviewPart> &parts, ZTRealRect &bounds) {
    // Both outputs are emptied before any return, so nothing from an earlier layout survives when
    // the factory is missing, the key is 0 or the selection fails.
    parts.clear();
    bounds = ZTRealRect();
    if (!factory || layout.rafkeyi == 0)
        return 0;
    RasterMgr raster(factory);
    ZTObjArr keys;
    if (const int32_t rc = raster.SelectRasterComponents(RasterComponentZOrderSelector(layout), keys, edit))
        return rc;
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        // Stopping here leaves the parts gathered so far in the output, so a caller must look at
        // the return code before drawing.
        const RasterComponent *component = raster.GetRasterComponent(*static_cast<const rkpKeyObj *>(keys.GetAt(i)), edit);
        if (!component)
            return VESKNGERR_RKP_NOTFOUND;
        const rkpData &row = component->GetData();
        const RasterCategory *category = raster.GetRasterCategory(rakKeyObj(row.rkprakkeyi));
        PreviewPart part;
        part.component = row.rkpkeyi;
        const double left = FixedToDouble(row.rkppoxi), top = FixedToDouble(row.rkppoyi);
        part.frame = ZTRealRect(left, top, left + FixedToDouble(row.rkpbrei), top + FixedToDouble(row.rkphoei));
        // A frame from 10 to 60 gets an inner frame from 11 to 59.
        part.inner = ZTRealRect(part.frame.left + 1, part.frame.top + 1, part.frame.right - 1, part.frame.bottom - 1);
        GetRasterCategoryColor(category ? category->GetData().raktyps : element_layout_preview::kTextCategory,
                               element_layout_preview::kPreviewShade, part.red, part.green, part.blue);
        ZTWString number;
        number.Format(u" (%d)", static_cast<int>(row.rkpnums));
        part.text = category ? category->GetData().rakbezc : ZTWString();
        part.text += number;
        // The first frame is taken as it is, so that the starting rectangle has no part in the
        // union.
        if (parts.empty())
            bounds = part.frame;
        else
            bounds.Union(part.frame);
        parts.push_back(part);
    }
    return 0;
}
