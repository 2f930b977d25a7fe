/*
 * Forwards every style operation to one owned implementation and supplies a neutral answer when
 * there is none. The constructors obtain that implementation through two kind-specific slots, and
 * assignment, comparison and a change of kind are given the same pair. The plain getters and
 * setters depend on nothing but the pointer, so they work the same for both kinds.
 */
#include "ix/objects/IxStyle.h"

#include "base/core/misc/ZTDiscard.h"
#include "ix/objects/IxHostKind.h"

ZTHookSlot<IxImplFamily<IIxStyle>> IxStyleHostSlot("IxStyleHostSlot");
ZTHookSlot<IxImplFamily<IIxStyle>> IxStyleXPressSlot("IxStyleXPressSlot");

namespace {

// Both slots have the same type, so swapped arguments would still compile. Keep host first and
// XPress second, as in the other calls that take the pair.
IIxStyle *MakeStyleImpl(int32_t kind) {
    return IxCreateImpl(kind, IxStyleHostSlot, IxStyleXPressSlot);
}

} // namespace

IxStyle::IxStyle() : m_impl(MakeStyleImpl(IxHostKind::GetCurrent())) {}

IxStyle::IxStyle(int32_t kind) : m_impl(MakeStyleImpl(kind)) {}

// Starts from an implementation of the source's kind, not of the current host kind, and leaves the
// contents to operator=.
IxStyle::IxStyle(const IxStyle &other) : m_impl(MakeStyleImpl(other.GetLibType())) {
    *this = other;
}

IxStyle &IxStyle::operator=(const IxStyle &other) {
    // Without this test source and target would be the same implementation inside IxAssignImpl.
    if (this != &other)
        ZTDiscard(IxAssignImpl(m_impl, other.m_impl, IxStyleHostSlot, IxStyleXPressSlot),
                  "an assignment cannot fail; without the kind's maker the handle stays empty");
    return *this;
}

IxStyle::~IxStyle() {
    delete m_impl;
}

int32_t IxStyle::SetLibType(int32_t kind) {
    return IxSwitchImplKind(m_impl, kind, IxStyleHostSlot, IxStyleXPressSlot);
}

int32_t IxStyle::Clear() {
    return m_impl ? m_impl->Clear() : 0;
}

int32_t IxStyle::IsEmpty() const {
    return m_impl ? m_impl->IsEmpty() : 1;
}

// 0 is no kind of its own: host is 1 and XPress is 2.
int32_t IxStyle::GetLibType() const {
    return m_impl ? m_impl->GetLibType() : 0;
}

ZTStruct *IxStyle::GetData() const {
    return m_impl ? m_impl->GetData() : nullptr;
}

ZTWString IxStyle::GetName() const {
    return m_impl ? m_impl->GetName() : ZTWString();
}

// The setters return nothing, so a name given to a handle without implementation is dropped
// silently and GetName still gives an empty string.
void IxStyle::SetName(const ZTWString &name) {
    if (m_impl)
        m_impl->SetName(name);
}

void IxStyle::SetFontSize(double size) {
    if (m_impl)
        m_impl->SetFontSize(size);
}

void IxStyle::SetLeading(double leading) {
    if (m_impl)
        m_impl->SetLeading(leading);
}

ZTWString IxStyle::GetSecondName() const {
    return m_impl ? m_impl->GetSecondName() : ZTWString();
}

// The second name of a style's definition is the style it is based on.
ZTWString IxStyle::GetBasedOnName() const {
    return m_impl ? m_impl->GetSecondName() : ZTWString();
}

double IxStyle::GetFontSize() const {
    return m_impl ? m_impl->GetFontSize() : 0.0;
}

double IxStyle::GetHScale() const {
    return m_impl ? m_impl->GetHScale() : 0.0;
}

double IxStyle::GetTracking() const {
    return m_impl ? m_impl->GetTracking() : 0.0;
}

int32_t IxStyle::operator!=(const IxStyle &other) const {
    return IxDifferImpl(m_impl, other.m_impl, IxStyleHostSlot, IxStyleXPressSlot);
}
