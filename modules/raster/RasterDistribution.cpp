/*
 * Pure bit arithmetic on the option flags: Click() returns a changed copy and stores nothing, so
 * the caller must keep the result.
 */
#include "modules/raster/RasterDistribution.h"

namespace RasterDistribution {

bool OffersAcross(int16_t categoryType) {
    return categoryType == 1 || categoryType == 2;
}

bool ShrinkEnabled(int32_t flags, int16_t categoryType) {
    return OffersAcross(categoryType) && (flags & kAcross) != 0;
}

int32_t Click(int32_t flags, int32_t option, bool checked, int16_t categoryType) {
    const auto set = [&](int32_t bit, bool on) { flags = on ? (flags | bit) : (flags & ~bit); };
    const bool across = OffersAcross(categoryType);
    switch (option) {
    case kRepeat:
        // Only an across bit that the category offers gives way here; for other categories a
        // stored one survives the click.
        if (checked && across && (flags & kAcross) != 0) {
            set(kAcross, false);
            set(kShrink, false);
        }
        set(kRepeat, checked);
        break;
    case kAcross:
        if (!across)
            break;
        set(kAcross, checked);
        // Shrink cannot outlive across: 0x30000 with across unchecked gives 0.
        if (checked)
            set(kRepeat, false);
        else
            set(kShrink, false);
        break;
    case kShrink:
        if (across && (flags & kAcross) != 0)
            set(kShrink, checked);
        break;
    default:
        break;
    }
    return flags;
}

} // namespace RasterDistribution
