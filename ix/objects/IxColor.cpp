#include "ix/objects/IxColor.h"

#include "base/core/misc/ZTDiscard.h"
#include "ix/objects/IxHostKind.h"

ZTHookSlot<IxImplFamily<IIxColor>> IxColorHostSlot("IxColorHostSlot");
ZTHookSlot<IxImplFamily<IIxColor>> IxColorXPressSlot("IxColorXPressSlot");

namespace {

IIxColor *MakeColorImpl(int32_t kind) {
    return IxCreateImpl(kind, IxColorHostSlot, IxColorXPressSlot);
}

} // namespace

IxColor::IxColor() : m_impl(MakeColorImpl(IxHostKind::GetCurrent())) {}

IxColor::IxColor(int32_t kind) : m_impl(MakeColorImpl(kind)) {}

IxColor::IxColor(const IxColor &other) : m_impl(MakeColorImpl(other.GetLibType())) {
    *this = other;
}

IxColor &IxColor::operator=(const IxColor &other) {
    if (this != &other)
        ZTDiscard(IxAssignImpl(m_impl, other.m_impl, IxColorHostSlot, IxColorXPressSlot),
                  "an assignment cannot fail; without the kind's maker the handle stays empty");
    return *this;
}

IxColor::~IxColor() {
    delete m_impl;
}

int32_t IxColor::SetLibType(int32_t kind) {
    return IxSwitchImplKind(m_impl, kind, IxColorHostSlot, IxColorXPressSlot);
}

int32_t IxColor::Clear() {
    return m_impl ? m_impl->Clear() : 0;
}

int32_t IxColor::GetLibType() const {
    return m_impl ? m_impl->GetLibType() : 0;
}

int32_t IxColor::IsEmpty() const {
    return m_impl ? m_impl->IsEmpty() : 1;
}

ZTWString IxColor::GetName() const {
    return m_impl ? m_impl->GetName() : ZTWString();
}

int32_t IxColor::operator!=(const IxColor &other) const {
    return IxDifferImpl(m_impl, other.m_impl, IxColorHostSlot, IxColorXPressSlot);
}
