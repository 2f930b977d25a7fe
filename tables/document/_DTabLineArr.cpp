#include "tables/document/_DTabLineArr.h"

ZTWString _DTabLineArr::Dump() const {
    ZTWString out(u"Document table:");
    if (GetCount() == 0) {
        out += u" <empty>";
        return out;
    }
    for (int32_t i = 0; i < GetCount(); ++i) {
        ZTWString head;
        head.Format(u"\nLine%2d: ", i);
        out += head;
        out += GetLine(i)->Dump();
    }
    return out;
}
