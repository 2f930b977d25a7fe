/*
 * Creates attributes from a type code and holds what they share: the id, its reading and writing,
 * the first stage of comparison, and their memory. CreateAttribute builds the plain value types
 * itself and sends other codes through IxAttributeMakerSlotOf to a maker hook. A hook has to be
 * filled before an attribute of its type is requested, otherwise creation fails. Attributes are
 * allocated and released through psys.
 */
#include "ix/objects/IxAttribute.h"

#include "base/core/object/ZTErrors.h"
#include "base/core/value/ZTTagReader.h"
#include "base/core/value/ZTTagWriter.h"
#include "ix/objects/IxAttributeBuffer.h"
#include "ix/objects/IxAttributeChar.h"
#include "ix/objects/IxAttributeDouble.h"
#include "ix/objects/IxAttributeIdName.h"
#include "ix/objects/IxAttributeLong.h"
#include "ix/objects/IxAttributeMakers.h"
#include "ix/objects/IxAttributePoint.h"
#include "ix/objects/IxAttributeShort.h"
#include "platform/sys/Memory.h"

// Constant initialisation makes the slots ready before any dynamic initialiser runs, so code that
// fills one during static start-up in another translation unit does not depend on initialisation
// order.
constinit ZTHookSlot<IxAttributeMaker> InAttributeFontMakerSlot("InAttributeFontMakerSlot");
constinit ZTHookSlot<IxAttributeMaker> InAttributeTabsMakerSlot("InAttributeTabsMakerSlot");
constinit ZTHookSlot<IxAttributeMaker> InAttributeColorMakerSlot("InAttributeColorMakerSlot");
constinit ZTHookSlot<IxAttributeMaker> InAttributeGradientMakerSlot("InAttributeGradientMakerSlot");
constinit ZTHookSlot<IxAttributeMaker> InAttributeTableGradientMakerSlot("InAttributeTableGradientMakerSlot");
constinit ZTHookSlot<IxAttributeMaker> XpAttributeTabSpecMakerSlot("XpAttributeTabSpecMakerSlot");
constinit ZTHookSlot<IxAttributeMaker> XpAttributeHiddenMakerSlot("XpAttributeHiddenMakerSlot");
constinit ZTHookSlot<IxAttributeMaker> InAttributeDashStrokeMakerSlot("InAttributeDashStrokeMakerSlot");
constinit ZTHookSlot<IxAttributeMaker> InAttributeStripeStrokeMakerSlot("InAttributeStripeStrokeMakerSlot");
constinit ZTHookSlot<IxAttributeMaker> InAttributeNestedStylesMakerSlot("InAttributeNestedStylesMakerSlot");
constinit ZTHookSlot<IxAttributeMaker> InAttributeDashedValuesMakerSlot("InAttributeDashedValuesMakerSlot");
constinit ZTHookSlot<IxAttributeMaker> XpAttributeColorMakerSlot("XpAttributeColorMakerSlot");
constinit ZTHookSlot<IxAttributeMaker> InAttributeGradientStopsMakerSlot("InAttributeGradientStopsMakerSlot");
constinit ZTHookSlot<IxAttributeMaker> InAttributeBulletCharacterMakerSlot("InAttributeBulletCharacterMakerSlot");

// Gives null for the types CreateAttribute builds itself as well as for unknown codes. A slot that
// is returned may still be empty.
const ZTHookSlot<IxAttributeMaker> *IxAttributeMakerSlotOf(int32_t type) {
    switch (type) {
    case IxAttributeType::Font:
        return &InAttributeFontMakerSlot;
    case IxAttributeType::Tabs:
        return &InAttributeTabsMakerSlot;
    case IxAttributeType::Color:
        return &InAttributeColorMakerSlot;
    case IxAttributeType::Gradient:
        return &InAttributeGradientMakerSlot;
    case IxAttributeType::TableGradient:
        return &InAttributeTableGradientMakerSlot;
    case IxAttributeType::XpTabSpec:
        return &XpAttributeTabSpecMakerSlot;
    case IxAttributeType::XpHidden:
        return &XpAttributeHiddenMakerSlot;
    case IxAttributeType::DashStroke:
        return &InAttributeDashStrokeMakerSlot;
    case IxAttributeType::StripeStroke:
        return &InAttributeStripeStrokeMakerSlot;
    case IxAttributeType::NestedStyles:
        return &InAttributeNestedStylesMakerSlot;
    case IxAttributeType::DashedValues:
        return &InAttributeDashedValuesMakerSlot;
    case IxAttributeType::XpColor:
        return &XpAttributeColorMakerSlot;
    case IxAttributeType::GradientStops:
        return &InAttributeGradientStopsMakerSlot;
    case IxAttributeType::BulletCharacter:
        return &InAttributeBulletCharacterMakerSlot;
    default:
        return nullptr;
    }
}

IxAttribute::~IxAttribute() = default;

int32_t IxAttribute::WriteValues(ZTTagWriter &writer) {
    return writer.WriteLong(1, m_id);
}

// Orders by id first, then by type code; 0 means both agree, and only then is comparing the values
// themselves meaningful.
int32_t IxAttribute::CompareHead(const IxAttribute &other) const {
    if (m_id != other.m_id) {
        // The subtraction is done in 64 bits because two ids can lie further apart than 32 bits
        // hold: 2000000000 against -2000000000 differs by 4000000000, which is answered as 1
        // instead of wrapping to a negative number.
        const int64_t difference = static_cast<int64_t>(m_id) - other.m_id;
        if (difference > INT32_MAX || difference < INT32_MIN)
            return difference < 0 ? -1 : 1;
        return static_cast<int32_t>(difference);
    }
    // Values of different classes have no common order; the type codes give one.
    return m_type - other.m_type;
}

int32_t IxAttribute::ReadId(ZTTagReader &reader) {
    return reader.ReadLong(m_id);
}

// On failure out is null and the result is ALLOCERR, whether memory ran out, the type is unknown,
// its slot is empty or the maker gave null. On success nothing here keeps the object, so it passes
// to the caller.
int32_t IxAttribute::CreateAttribute(int32_t type, int32_t id, IxAttribute *&out) {
    out = nullptr;
    switch (type) {
    case IxAttributeType::Char:
        out = new (std::nothrow) IxAttributeChar(id);
        break;
    case IxAttributeType::Short:
        out = new (std::nothrow) IxAttributeShort(id);
        break;
    case IxAttributeType::Long:
        out = new (std::nothrow) IxAttributeLong(id);
        break;
    case IxAttributeType::Double:
        out = new (std::nothrow) IxAttributeDouble(id);
        break;
    case IxAttributeType::IdName:
        out = new (std::nothrow) IxAttributeIdName(id);
        break;
    case IxAttributeType::Point:
        out = new (std::nothrow) IxAttributePoint(id);
        break;
    case IxAttributeType::Buffer:
        out = new (std::nothrow) IxAttributeBuffer(id);
        break;
    default:
        // Both the slot and its content are tested, since a known type may have no maker
        // installed.
        if (const ZTHookSlot<IxAttributeMaker> *slot = IxAttributeMakerSlotOf(type); slot && slot->Get())
            out = slot->Get()(id);
        break;
    }
    if (!out)
        return ZTErr::ALLOCERR;
    // Repeats the id after construction, so it holds even if a maker ignored its argument.
    out->SetId(id);
    return 0;
}

// Starts with id 0, which ReadId can replace afterwards.
int32_t IxAttribute::CreateAttribute(int32_t type, IxAttribute *&out) {
    return CreateAttribute(type, 0, out);
}

// Being noexcept, a null from here makes the new expression yield null without running the
// constructor, which the check in CreateAttribute relies on.
void *IxAttribute::operator new(std::size_t size, const std::nothrow_t &) noexcept {
    return psys::Alloc(size);
}

void IxAttribute::operator delete(void *block) noexcept {
    psys::Free(block);
}

// The language calls this form only when a constructor throws inside a nothrow new; it must
// release through the same allocator.
void IxAttribute::operator delete(void *block, const std::nothrow_t &) noexcept {
    psys::Free(block);
}
