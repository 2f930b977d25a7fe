/*
 * Decides whether a stored kind number can be turned into an attribute, and makes the attribute
 * only then.
 */
#include "interchange/xp/attributes/XpAttributeKinds.h"

#include "base/core/misc/ZTHookSlot.h"
#include "base/core/object/ZTErrors.h"
#include "ix/objects/IxAttribute.h"
#include "ix/objects/IxAttributeMakers.h"

bool XpIsKnownAttributeKind(int32_t kind) {
    switch (kind) {
    case IxAttributeType::Char:
    case IxAttributeType::Short:
    case IxAttributeType::Long:
    case IxAttributeType::Double:
    case IxAttributeType::IdName:
    case IxAttributeType::Point:
    case IxAttributeType::Buffer:
        return true;
    default: {
        // Other kinds count as known only while their slot holds a maker, so the answer can change
        // once one is installed.
        const ZTHookSlot<IxAttributeMaker> *slot = IxAttributeMakerSlotOf(kind);
        return slot && slot->Get();
    }
    }
}

int32_t XpCreateStoredAttribute(int32_t kind, IxAttribute *&out) {
    out = nullptr;
    if (!XpIsKnownAttributeKind(kind))
        return ZTErr::SQL_BLSTRUCT;
    // The id is 0 for now.
    return IxAttribute::CreateAttribute(kind, 0, out);
}
