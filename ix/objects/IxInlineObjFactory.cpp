#include "ix/objects/IxInlineObjFactory.h"

#include "base/core/object/ZTErrors.h"
#include "ix/objects/IIxInlineObj.h"

ZTHookSlot<IxInlineObjMaker> IxHostInlineObjSlot("IxHostInlineObjSlot");
ZTHookSlot<IxInlineObjMaker> IxXPressInlineObjSlot("IxXPressInlineObjSlot");
ZTHookSlot<IxInlineObjMaker> IxBinaryInlineObjSlot("IxBinaryInlineObjSlot");

namespace {

const IxInlineObjMaker *MakerOf(int32_t libKind) {
    const ZTHookSlot<IxInlineObjMaker> *slot = libKind == 1   ? &IxHostInlineObjSlot
                                               : libKind == 2 ? &IxXPressInlineObjSlot
                                               : libKind == 0 ? &IxBinaryInlineObjSlot
                                                              : nullptr;
    return slot ? &slot->Get() : nullptr;
}

// Only these pairs stand for objects; anything else makes nothing, whatever a model offers.
bool IsKnownPair(int32_t libKind, int16_t inlineKind) {
    switch (libKind) {
    case 0:
        return inlineKind == 3;
    case 1:
        return inlineKind == 1 || inlineKind == 2 || inlineKind == 4 || inlineKind == 5;
    case 2:
        return inlineKind == 1 || inlineKind == 2;
    default:
        return false;
    }
}

} // namespace

int32_t IxInlineObjFactory::Create(int32_t libKind, int16_t inlineKind, IIxInlineObj *&out) {
    out = nullptr;
    const IxInlineObjMaker *maker = MakerOf(libKind);
    if (IsKnownPair(libKind, inlineKind) && maker && maker->create)
        out = maker->create(inlineKind);
    return out ? 0 : ZTErr::ALLOCERR;
}

IIxInlineObj *IxInlineObjFactory::Copy(int16_t inlineKind, IIxInlineObj &source) {
    const int32_t libKind = source.GetLibType();
    const IxInlineObjMaker *maker = MakerOf(libKind);
    if (!IsKnownPair(libKind, inlineKind) || !maker || !maker->copy)
        return nullptr;
    return maker->copy(inlineKind, source);
}

int32_t IxInlineObjFactory::Compare(int16_t inlineKind, IIxInlineObj *a, IIxInlineObj *b) {
    if (!a || !b)
        return 0;
    const int32_t libKind = a->GetLibType();
    if (libKind != b->GetLibType())
        return 0;
    if (a == b)
        return 1;
    const IxInlineObjMaker *maker = MakerOf(libKind);
    return maker && maker->equal ? maker->equal(inlineKind, *a, *b) : 0;
}
