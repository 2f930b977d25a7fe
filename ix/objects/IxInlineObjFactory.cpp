/*
 * Reaches the routines of an inline object's class through a table of start-up slots. SlotOf turns
 * library kind and inline kind into a slot; Create, Copy and Compare then test that the slot holds
 * the routine they need before calling it. Create and Copy report a missing routine as an error,
 * whereas Compare answers false.
 */
#include "ix/objects/IxInlineObjFactory.h"

#include "base/core/object/ZTErrors.h"
#include "ix/objects/IIxInlineObj.h"

ZTHookSlot<IxInlineObjFactory::Routines> IxLayObjInImplInlineSlot("IxLayObjInImplInlineSlot");
ZTHookSlot<IxInlineObjFactory::Routines> IxTabObjInImplInlineSlot("IxTabObjInImplInlineSlot");
ZTHookSlot<IxInlineObjFactory::Routines> IxTextVariableImplInlineSlot("IxTextVariableImplInlineSlot");
ZTHookSlot<IxInlineObjFactory::Routines> InFootnoteInlineSlot("InFootnoteInlineSlot");
ZTHookSlot<IxInlineObjFactory::Routines> IxLayObjXpImplInlineSlot("IxLayObjXpImplInlineSlot");
ZTHookSlot<IxInlineObjFactory::Routines> IxTabObjXpImplInlineSlot("IxTabObjXpImplInlineSlot");
ZTHookSlot<IxInlineObjFactory::Routines> IxBinaryObjInlineSlot("IxBinaryObjInlineSlot");

const ZTHookSlot<IxInlineObjFactory::Routines> *IxInlineObjFactory::SlotOf(int32_t libType, int16_t type) {
    switch (libType) {
    case 1:
        switch (type) {
        case IxInlineObjType::LayObj:
            return &IxLayObjInImplInlineSlot;
        case IxInlineObjType::Table:
            return &IxTabObjInImplInlineSlot;
        case IxInlineObjType::TextVariable:
            return &IxTextVariableImplInlineSlot;
        case IxInlineObjType::Footnote:
            return &InFootnoteInlineSlot;
        default:
            return nullptr;
        }
    // The XPress-style kind serves layout objects and tables only; text variables and footnotes
    // have a slot under kind 1 alone.
    case 2:
        if (type == IxInlineObjType::LayObj)
            return &IxLayObjXpImplInlineSlot;
        if (type == IxInlineObjType::Table)
            return &IxTabObjXpImplInlineSlot;
        return nullptr;
    case 0:
        return type == IxInlineObjType::Binary ? &IxBinaryObjInlineSlot : nullptr;
    default:
        return nullptr;
    }
}

// The out pointer is overwritten without deleting what it pointed to, so a caller must release an
// earlier object first. On success the caller owns the new one.
int32_t IxInlineObjFactory::Create(int32_t libType, int16_t type, IIxInlineObj *&out) {
    out = nullptr;
    const ZTHookSlot<Routines> *slot = SlotOf(libType, type);
    // A pair no class serves is a malformed record, not a lack of memory.
    if (!slot || !slot->Get().create)
        return ZTErr::SQL_BLSTRUCT;
    out = slot->Get().create();
    return out ? 0 : ZTErr::ALLOCERR;
}

int32_t IxInlineObjFactory::Copy(int16_t type, const IIxInlineObj *source, IIxInlineObj *&out) {
    out = nullptr;
    // A null source is looked up as kind 0, which does have a slot for Binary, so the separate
    // source test below is what keeps the dereference from happening.
    const ZTHookSlot<Routines> *slot = SlotOf(source ? source->GetLibType() : 0, type);
    if (!source || !slot || !slot->Get().copy)
        return ZTErr::SQL_BLSTRUCT;
    out = slot->Get().copy(*source);
    return out ? 0 : ZTErr::ALLOCERR;
}

bool IxInlineObjFactory::Compare(int16_t type, const IIxInlineObj *a, const IIxInlineObj *b) {
    if (!a || !b || a->GetLibType() != b->GetLibType())
        return false;
    // Only the library kinds have been compared so far. The inline kind is taken on the caller's
    // word, so both objects must really be of that type before equals may treat them as its class.
    const ZTHookSlot<Routines> *slot = SlotOf(a->GetLibType(), type);
    return slot && slot->Get().equals && slot->Get().equals(*a, *b);
}
