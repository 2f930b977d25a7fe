// What reading an element layout out of a template document settles before the editor opens:
// which components stay by their templates' briefing kind, and each component's row measured
// from the corner of the layout.
#pragma once

#include "base/core/misc/ZTRealRect.h"
#include "datamodel/rafData.h"
#include "datamodel/rkpData.h"

#include <cstdint>
#include <functional>
#include <vector>

class DataModelFactory;
class DocRasterCategory;
class IxUIDRef;
class IxUIDRefList;
class RasterElementEdit;
class ZTObjArr;
class ZTPtrArr;
class hirKeyObj;
class vgbKeyObj;

namespace RasterElementRead {

// A component's template as the lookup found it.
enum class Briefing { Missing, No, Yes };

struct BriefingCheck {
    // The first found template's kind; mixed when a later found one differs.
    bool found = false;
    bool reference = false;
    bool mixed = false;
};

// The component's template: through its stored raster component when it has one (first under the
// catalogue variant type, then without), else by the template key its items record. edit reads the
// template's working data.
[[nodiscard]] Briefing TemplateKind(DataModelFactory *factory, const DocRasterCategory &component, int32_t variantType,
                                    int32_t edit);

// Templates that are missing are passed over.
BriefingCheck CheckBriefing(const std::vector<Briefing> &kinds);

// The indexes of the components whose template has the reference kind, first to last. A missing
// template ends it with VESKNGERR_KYP_NOTFOUND (met from the last component on) and keeps nothing.
[[nodiscard]] int32_t KeepBriefingKind(const std::vector<Briefing> &kinds, bool reference, std::vector<int32_t> &kept);

// The page of that number (1 the first) must have readable geometry; 0 or the host's code.
[[nodiscard]] int32_t CheckPageGeometry(const IxUIDRef &document, int32_t pageNumber);
// The united bounds of the items on the first item's spread and the lowest page number among them;
// items on another spread are left out. No items: empty bounds and page 0.
[[nodiscard]] int32_t MeasureItems(const IxUIDRefList &items, ZTRealRect &bounds, int32_t &lowestPage);

// Asks whether only the briefing templates are read: IxAlertYes, IxAlertNo or IxAlertCancel.
using BriefingQuestion = std::function<int32_t()>;

// A scanned component and the bounds of its items.
struct MeasuredComponent {
    const DocRasterCategory *component = nullptr;
    ZTRealRect bounds;
};

// For the components in component order: their templates' kinds,
// the question when the kinds are mixed (Cancel is CMDCANC), the components of the other kind
// dropped, then one row per remaining component, numbered from 1, from its stored raster component
// or cleared. kept holds the remaining components' indexes.
[[nodiscard]] int32_t PrepareComponentRows(DataModelFactory *factory, const std::vector<MeasuredComponent> &components,
                                           const ZTRealRect &layoutBounds, int32_t variantType, int32_t edit,
                                           const BriefingQuestion &ask, std::vector<int32_t> &kept, ZTObjArr &rows);

// Fills the component's row, which holds its stored raster component or is cleared: category and
// template value from the scan where the row has none, the number (from 1), the offset from the
// layout's corner, the size and the z-position; lengths in 16.16.
void FillComponentRow(rkpData &row, const DocRasterCategory &component, int16_t number, const ZTRealRect &bounds,
                      const ZTRealRect &layoutBounds);

// After OK in the editor: the editor's layout row with the template and the layout's size in 16.16,
// stored with the editor's rows (which learn their keys), the components' contents and previews; a
// new layout (updated 0) is filed in folder, an existing one rebuilt under its key. The editor then
// learns the stored keys and writes its rules and relations: their first failure goes to
// ruleFailure and does not end the store. stored is the layout the slugs name; a new layout that
// cannot be read back is VESKNGERR_RAF_NOTFOUND.
[[nodiscard]] int32_t StoreElementLayout(DataModelFactory *factory, RasterElementEdit &edit, const rafKeyObj &updated,
                                         const vgbKeyObj &docTemplate, const ZTRealRect &bounds,
                                         const hirKeyObj &folder, const ZTObjArr &contents, const ZTPtrArr &previews,
                                         ZTObjArr &rows, rafData &stored, int32_t &ruleFailure);

// Makes the component's items (and those nested in them) an instance of the stored layout: no field,
// template or logo slug, the component's and the layout's slugs, then the layout-instance and
// raster-instance numbers. The first error ends it.
[[nodiscard]] int32_t MarkComponentItems(const IxUIDRefList &items, const rkpData &row, const rafData &layout,
                                         int32_t instance, int32_t rasterInstance);

// Takes the component and layout slugs off an item that carries them; what fails is left.
void ClearComponentSlugs(const IxUIDRef &item);

// After a rebuild: the first item of each component whose raster component is not among the stored
// rows loses its component and layout slugs.
void ClearStaleComponentSlugs(const std::vector<const DocRasterCategory *> &components, const ZTObjArr &stored);

} // namespace RasterElementRead
