#include "modules/raster/commands/RasterElementRead.h"

#include "base/core/misc/ZTRealRect.h"
#include "base/core/value/ZTTagStream.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/raster/model/DocRasterCategory.h"

namespace RasterElementRead {

BriefingCheck CheckBriefing(const std::vector<Briefing> &kinds) {
    BriefingCheck check;
    for (const Briefing kind : kinds) {
        if (kind == Briefing::Missing)
            continue;
        const bool briefing = kind == Briefing::Yes;
        if (!check.found) {
            check.found = true;
            check.reference = briefing;
        } else if (briefing != check.reference) {
            check.mixed = true;
            break;
        }
    }
    return check;
}

int32_t KeepBriefingKind(const std::vector<Briefing> &kinds, bool reference, std::vector<int32_t> &kept) {
    kept.clear();
    std::vector<int32_t> backwards;
    for (auto i = static_cast<int32_t>(kinds.size()) - 1; i >= 0; --i) {
        const Briefing kind = kinds[static_cast<size_t>(i)];
        if (kind == Briefing::Missing)
            return VESKNGERR_KYP_NOTFOUND;
        if ((kind == Briefing::Yes) == reference)
            backwards.push_back(i);
    }
    kept.assign(backwards.rbegin(), backwards.rend());
    return 0;
}

void FillComponentRow(rkpData &row, const DocRasterCategory &component, int16_t number, const ZTRealRect &bounds,
                      const ZTRealRect &layoutBounds) {
    if (row.rkprakkeyi == 0)
        row.rkprakkeyi = component.m_categoryKey;
    if (row.rkpkypkeyi == 0)
        row.rkpkypkeyi = component.m_templateValue;
    row.rkpnums = number;
    row.rkppoxi = DoubleToFixed(bounds.left - layoutBounds.left);
    row.rkppoyi = DoubleToFixed(bounds.top - layoutBounds.top);
    row.rkpbrei = DoubleToFixed(bounds.right - bounds.left);
    row.rkphoei = DoubleToFixed(bounds.bottom - bounds.top);
    row.rkpordi = component.m_zPosition;
}

} // namespace RasterElementRead
