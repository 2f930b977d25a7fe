/*
 * Forwards each page item operation to the implementation the handle owns, after checking that
 * there is one. The constructors pick the implementation by host kind through the two slots, and
 * copying, switching the kind and comparing go through shared helpers that receive the same slots.
 * The slot of a kind must therefore be filled before handles of that kind are made, or they stay
 * without implementation. The destructor deletes the implementation.
 */
#include "ix/objects/IxBox.h"

#include "base/core/misc/ZTDiscard.h"
#include "ix/objects/IxHostKind.h"

ZTHookSlot<IxImplFamily<IIxBox>> IxBoxHostSlot("IxBoxHostSlot");
ZTHookSlot<IxImplFamily<IIxBox>> IxBoxXPressSlot("IxBoxXPressSlot");

namespace {

// Both constructors by kind and the copy constructor come through here, so the order of the two
// slots, host first and XPress second, is settled in one place for creation.
IIxBox *MakeBoxImpl(int32_t kind) {
    return IxCreateImpl(kind, IxBoxHostSlot, IxBoxXPressSlot);
}

} // namespace

// The kind is read once, at construction; a later change of the current host kind does not alter
// an existing handle.
IxBox::IxBox() : m_impl(MakeBoxImpl(IxHostKind::GetCurrent())) {}

IxBox::IxBox(int32_t kind) : m_impl(MakeBoxImpl(kind)) {}

// Takes the kind of the source, not the current one, so a copy made under another host kind still
// matches its original. A source without implementation passes kind 0. The content follows through
// the assignment operator.
IxBox::IxBox(const IxBox &other) : m_impl(MakeBoxImpl(other.GetLibType())) {
    *this = other;
}

IxBox &IxBox::operator=(const IxBox &other) {
    // Self-assignment is left out, so the helper never gets the same implementation as both target
    // and source.
    if (this != &other)
        ZTDiscard(IxAssignImpl(m_impl, other.m_impl, IxBoxHostSlot, IxBoxXPressSlot),
                  "an assignment cannot fail; without the kind's maker the handle stays empty");
    return *this;
}

// The handle is the sole owner, so a pointer taken from GetImpl must not be deleted by the caller
// or used after the handle is gone.
IxBox::~IxBox() {
    delete m_impl;
}

int32_t IxBox::SetLibType(int32_t kind) {
    return IxSwitchImplKind(m_impl, kind, IxBoxHostSlot, IxBoxXPressSlot);
}

int32_t IxBox::Clear() {
    return m_impl ? m_impl->Clear() : 0;
}

// 0 means that there is no implementation; the slots are for kinds 1 and 2.
int32_t IxBox::GetLibType() const {
    return m_impl ? m_impl->GetLibType() : 0;
}

// The kinds are compared first, so the helper is asked only about two implementations of one kind.
// Its answer says whether they differ and is turned round here. Two handles without implementation
// are not equal by this test.
int32_t IxBox::IsEqual(const IxBox &other) const {
    if (!m_impl || !other.m_impl || m_impl->GetLibType() != other.m_impl->GetLibType())
        return 0;
    return IxDifferImpl(m_impl, other.m_impl, IxBoxHostSlot, IxBoxXPressSlot) ? 0 : 1;
}

// Passes the helper's answer on without the checks of IsEqual, so for handles without
// implementation or of different kinds the result is whatever the helper decides; do not assume it
// is the negation of IsEqual.
int32_t IxBox::operator!=(const IxBox &other) const {
    return IxDifferImpl(m_impl, other.m_impl, IxBoxHostSlot, IxBoxXPressSlot);
}

// Brings the implementation's answer to exactly 0 or 1.
int32_t IxBox::IsEmpty() const {
    return m_impl ? (m_impl->IsEmpty() ? 1 : 0) : 1;
}

ZTStruct *IxBox::GetData() const {
    return m_impl ? m_impl->GetData() : nullptr;
}

int32_t IxBox::SetRect(const ZTRealPoint &topLeft, const ZTRealPoint &bottomRight) {
    return m_impl ? m_impl->SetRect(topLeft, bottomRight) : 0;
}

int32_t IxBox::CreateLine(const ZTRealPoint &start, const ZTRealPoint &end) {
    return m_impl ? m_impl->CreateLine(start, end) : 0;
}

int32_t IxBox::SetShape(const ZTRealRect &rect, int16_t contentKind, int16_t shape) {
    return m_impl ? m_impl->SetShape(rect, contentKind, shape) : 0;
}

int32_t IxBox::FitContent(uint32_t mode, double imageWidth, double imageHeight) {
    return m_impl ? m_impl->FitContent(mode, imageWidth, imageHeight) : 0;
}

// Without implementation x and y keep what the caller put there, so set them before the call. The
// same holds for GetImageOffset and for the bounds and page index of GetBounds.
void IxBox::GetImageScale(double &x, double &y) const {
    if (m_impl)
        m_impl->GetImageScale(x, y);
}

void IxBox::SetImageScale(double x, double y, double imageWidth, double imageHeight) {
    if (m_impl)
        m_impl->SetImageScale(x, y, imageWidth, imageHeight);
}

void IxBox::GetImageOffset(double &x, double &y) const {
    if (m_impl)
        m_impl->GetImageOffset(x, y);
}

void IxBox::CenterImageAt(double x, double y, int32_t pixelWidth, int32_t pixelHeight, double xResolution,
                          double yResolution) {
    if (m_impl)
        m_impl->CenterImageAt(x, y, pixelWidth, pixelHeight, xResolution, yResolution);
}

void IxBox::GetBounds(ZTRealRect &bounds, int32_t *pageIndex) const {
    if (m_impl)
        m_impl->GetBounds(bounds, pageIndex);
}

void IxBox::SetSize(double width, double height) {
    if (m_impl)
        m_impl->SetSize(width, height);
}

void IxBox::MoveBy(const ZTRealPoint &offset, int32_t pageIndexOffset) {
    if (m_impl)
        m_impl->MoveBy(offset, pageIndexOffset);
}

int32_t IxBox::GetSlug(IxStorageData &data) const {
    return m_impl ? m_impl->GetSlug(data) : 0;
}

int32_t IxBox::SetSlug(IxStorageData &data) {
    return m_impl ? m_impl->SetSlug(data) : 0;
}

// A 0 is also the answer without implementation, and value is then left untouched; it does not
// prove that a value was read. GetString and GetDouble behave alike.
int32_t IxBox::GetFlag(int32_t code, int16_t &value) const {
    return m_impl ? m_impl->GetFlag(code, value) : 0;
}

int32_t IxBox::GetString(int32_t code, ZTWString &value) const {
    return m_impl ? m_impl->GetString(code, value) : 0;
}

int32_t IxBox::GetDouble(int32_t code, double &value) const {
    return m_impl ? m_impl->GetDouble(code, value) : 0;
}

// The pointer is handed on as it is, null included, so what null means is up to the
// implementation. SetDouble does the same.
int32_t IxBox::SetFlag(int32_t code, const int16_t *value) {
    return m_impl ? m_impl->SetFlag(code, value) : 0;
}

int32_t IxBox::SetString(int32_t code, const ZTWString &value) {
    return m_impl ? m_impl->SetString(code, value) : 0;
}

int32_t IxBox::SetDouble(int32_t code, const double *value) {
    return m_impl ? m_impl->SetDouble(code, value) : 0;
}

int32_t IxBox::SetTextInset(double top, double left, double bottom, double right) {
    return m_impl ? m_impl->SetTextInset(top, left, bottom, right) : 0;
}

int32_t IxBox::IsRectangle() const {
    return m_impl ? m_impl->IsRectangle() : 0;
}

// 0.0 stands both for an item that is not rotated and for a handle without implementation; use
// IsEmpty or GetImpl where the difference matters.
double IxBox::GetRotation() const {
    return m_impl ? m_impl->GetRotation() : 0.0;
}

double IxBox::GetSkew() const {
    return m_impl ? m_impl->GetSkew() : 0.0;
}

ZTWString IxBox::GetName() const {
    return m_impl ? m_impl->GetName() : ZTWString();
}

ZTWString IxBox::GetLayerName() const {
    return m_impl ? m_impl->GetLayerName() : ZTWString();
}

void IxBox::SetName(const ZTWString &name) {
    if (m_impl)
        m_impl->SetName(name);
}

int16_t IxBox::IsFlippedVertical() const {
    return m_impl ? m_impl->IsFlippedVertical() : 0;
}

int16_t IxBox::IsFlippedHorizontal() const {
    return m_impl ? m_impl->IsFlippedHorizontal() : 0;
}
