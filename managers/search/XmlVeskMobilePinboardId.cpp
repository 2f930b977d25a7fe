#include "base/core/string/ZTWString.h"
#include "managers/search/XmlVeskMobile.h"

#include <cstdint>

int32_t XmlVeskMobilePinboardId(const ZTWString &type, const ZTWString &orientation) {
    struct Pair {
        const char16_t *type;
        const char16_t *orientation;
        int32_t id;
    };
    static const Pair kPairs[] = {
        {u"pad", u"portrait", 2},   {u"pad", u"landscape", 3},   {u"pad", u"all", 6},
        {u"phone", u"portrait", 4}, {u"phone", u"landscape", 5},
    };
    for (const Pair &p : kPairs)
        if (type == ZTWString(p.type) && orientation == ZTWString(p.orientation))
            return p.id;
    return 0;
}
