#include "modules/templates/UniqueName.h"

#include "base/core/container/LBArray2.h"

ZTWString &MakeUniqueName(ZTWString &result, const LBArray2 &taken, const ZTWString &wished, int32_t maxLength) {
    const int32_t limit = maxLength < 0 ? 0 : maxLength;
    ZTWString candidate = wished.GetLength() > limit ? wished.Mid(0, limit) : wished;
    // A list can hold at most as many names as it has entries: the loop ends.
    for (uint32_t n = 1; taken.FindText(candidate) >= 0; ++n) {
        ZTWString suffix;
        suffix.Format(u"_%lu", n);
        if (wished.GetLength() > limit - suffix.GetLength()) {
            // With no room before "..." the name is the dots and the suffix alone.
            int32_t keep = limit - suffix.GetLength() - 3;
            if (keep < 0)
                keep = 0;
            candidate = wished.Mid(0, keep);
            candidate.Append(u"...");
        } else {
            candidate = wished;
        }
        candidate.Append(suffix);
    }
    result = candidate;
    return result;
}

ZTWString &AutoObjectKindName(ZTWString &result, int16_t kind) {
    switch (kind) {
    case 1:
        result = ZTWString(u"AutoText");
        break;
    case 3:
        result = ZTWString(u"AutoImage");
        break;
    default:
        result = ZTWString(u"AutoLayoutObject");
        break;
    }
    return result;
}
