// Whether a colour a document uses counts as inside or outside a list of colour names.
#include "base/core/container/LBArray2.h"
#include "host/document/documents/common/InDocUtils.h"

#include <cmath>

namespace in_doc_utils_color_list {

constexpr double kTolerance = 1e-8;

bool IsPlainBlack(UID swatch, double tint, UID black) {
    return swatch == black && (std::fabs(tint - 100.0) < kTolerance || std::fabs(tint + 1.0) < kTolerance);
}

// A tint strictly between none and full strength is never one of the listed colours.
bool IsPartialTint(double tint) {
    return tint > kTolerance && tint < 100.0 - kTolerance;
}

} // namespace in_doc_utils_color_list

bool InDocUtils::IsColorOutsideList(UID swatch, double tint, const ZTWString &name, UID none, UID black,
                                    const LBArray2 &names) {
    using namespace in_doc_utils_color_list;
    if (swatch == none || IsPlainBlack(swatch, tint, black))
        return false;
    if (IsPartialTint(tint))
        return true;
    return names.FindText(name) < 0;
}

bool InDocUtils::IsColorInList(UID swatch, double tint, const ZTWString &name, UID none, UID black,
                               const LBArray2 &names) {
    using namespace in_doc_utils_color_list;
    if (swatch == none)
        return false;
    if (IsPlainBlack(swatch, tint, black))
        return true;
    if (IsPartialTint(tint))
        return false;
    return names.FindText(name) >= 0;
}
