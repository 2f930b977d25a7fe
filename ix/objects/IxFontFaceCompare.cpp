#include "ix/objects/IxFontFaceCompare.h"

#include "base/core/container/ZTItemArg.h"
#include "ix/objects/IxFontFace.h"

int32_t IxFontFaceCompare::Compare(const ZTObject *a, const ZTObject *b) const {
    return ZTItemOf<IxFontFace>(a)->key.Compare(ZTItemOf<IxFontFace>(b)->key);
}
