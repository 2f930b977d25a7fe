// What reading an element layout out of a template document settles before the editor opens:
// which components stay by their templates' briefing kind, and each component's row measured
// from the corner of the layout.
#pragma once

#include "datamodel/rkpData.h"

#include <cstdint>
#include <vector>

class DocRasterCategory;
class ZTRealRect;

namespace RasterElementRead {

// A component's template as the lookup found it.
enum class Briefing { Missing, No, Yes };

struct BriefingCheck {
    // The first found template's kind; mixed when a later found one differs.
    bool found = false;
    bool reference = false;
    bool mixed = false;
};

// Templates that are missing are passed over.
BriefingCheck CheckBriefing(const std::vector<Briefing> &kinds);

// The indexes of the components whose template has the reference kind, first to last. A missing
// template ends it with VESKNGERR_KYP_NOTFOUND (met from the last component on) and keeps nothing.
[[nodiscard]] int32_t KeepBriefingKind(const std::vector<Briefing> &kinds, bool reference, std::vector<int32_t> &kept);

// Fills the component's row, which holds its stored raster component or is cleared: category and
// template value from the scan where the row has none, the number (from 1), the offset from the
// layout's corner, the size and the z-position; lengths in 16.16.
void FillComponentRow(rkpData &row, const DocRasterCategory &component, int16_t number, const ZTRealRect &bounds,
                      const ZTRealRect &layoutBounds);

} // namespace RasterElementRead
