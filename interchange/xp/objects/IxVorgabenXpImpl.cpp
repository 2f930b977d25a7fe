/*
 * Keeps the defaults of an XPress-style document as plain members and copies, compares, empties
 * and edits them. Assign is the centre: the family's assign routine calls it, and Clear is an
 * Assign from a newly built object. IsEqual and IsEmpty go through the same members as Assign, so
 * a member added to one of them has to be added to all three. The family function at the end hands
 * the create, assign and differ routines to the handle.
 */
#include "interchange/xp/objects/IxVorgabenXpImpl.h"

#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "interchange/xp/objects/AsXpImpl.h"
#include "interchange/xp/styles/IxColorXpImpl.h"
#include "ix/objects/IxVorgaben.h"
#include "platform/sys/Memory.h"

#include <new>

namespace ix_vorgaben_xp_impl {

IIxVorgaben *CreateVorgabenImpl() {
    return IxVorgabenXpImpl::New();
}

// The cast is unchecked, so both sides must already be of this implementation. The result is 0
// even when Assign had to leave elements out.
int32_t AssignVorgabenImpl(IIxVorgaben &target, const IIxVorgaben &source) {
    static_cast<IxVorgabenXpImpl &>(target).Assign(static_cast<const IxVorgabenXpImpl &>(source));
    return 0;
}

// The sense is the reverse of IsEqual: 0 for equal, 1 for different.
int32_t DifferVorgabenImpl(const IIxVorgaben &a, const IIxVorgaben &b) {
    return static_cast<const IxVorgabenXpImpl &>(a).IsEqual(static_cast<const IxVorgabenXpImpl &>(b)) ? 0 : 1;
}

// Exact comparison without a tolerance: right edges of 595.0 and 595.001 make two different
// rectangles.
bool SameRect(const ZTRealRect &a, const ZTRealRect &b) {
    return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}

bool IsZero(const ZTRealRect &r) {
    return SameRect(r, ZTRealRect());
}

// Order counts: the same records in another order are not equal. The count is compared first, so
// the loop can use one index for both lists.
template <class Arr> bool SameRecords(const Arr &a, const Arr &b) {
    if (a.GetCount() != b.GetCount())
        return false;
    for (int32_t i = 0; i < a.GetCount(); ++i)
        if (!a.GetItem(i)->Equals(*b.GetItem(i)))
            return false;
    return true;
}

const XpAttributeColor *ColorOf(const IxColor &color) {
    IxColorXpImpl *impl = AsXpImpl<IxColorXpImpl>(color.GetImpl());
    return impl ? impl->GetColor() : nullptr;
}

} // namespace ix_vorgaben_xp_impl

using namespace ix_vorgaben_xp_impl;

// The stored form gets a reference to this object and reads and writes through it. The inherited
// colour list pointer is aimed at the own member; with copying deleted, no second object can end
// up pointing at this one's colours.
IxVorgabenXpImpl::IxVorgabenXpImpl() : m_value(*this) {
    m_colorList = &m_colors;
}

IxVorgabenXpImpl::~IxVorgabenXpImpl() = default;

IxVorgabenXpImpl *IxVorgabenXpImpl::New() {
    return new (std::nothrow) IxVorgabenXpImpl();
}

IxVorgabenXpImpl *IxVorgabenXpImpl::Of(const IxVorgaben &defaults) {
    return AsXpImpl<IxVorgabenXpImpl>(defaults.GetImpl());
}

void IxVorgabenXpImpl::Assign(const IxVorgabenXpImpl &other) {
    // Without this test, assigning an object to itself would delete its colours before they could
    // be copied.
    if (this == &other)
        return;
    m_page = other.m_page;
    m_margins = other.m_margins;
    m_attributes.Assign(other.m_attributes);
    m_colors.DeleteAll();
    for (int32_t i = 0; i < other.m_colors.GetCount(); ++i) {
        auto *copy = psys::New<IxColor>(*other.m_colors.GetAt(i));
        // The list takes the copy only when Add returns 0; after a failure the copy still belongs
        // to this loop, which deletes it and goes on with the next colour.
        if (copy && m_colors.Add(copy) != 0)
            psys::Delete(copy);
    }
    ZTDiscard(m_handJs.AssignFrom(other.m_handJs), "a copy has no result to give; one short of memory stays partial");
    ZTDiscard(m_landFs.AssignFrom(other.m_landFs), "a copy has no result to give; one short of memory stays partial");
    ZTDiscard(m_listDefs.AssignFrom(other.m_listDefs),
              "a copy has no result to give; one short of memory stays partial");
    ZTDiscard(m_layers.AssignFrom(other.m_layers), "a copy has no result to give; one short of memory stays partial");
}

bool IxVorgabenXpImpl::IsEqual(const IxVorgabenXpImpl &other) const {
    if (!SameRect(m_page, other.m_page) || !SameRect(m_margins, other.m_margins))
        return false;
    if (!m_attributes.IsEqual(other.m_attributes) || m_colors.GetCount() != other.m_colors.GetCount())
        return false;
    for (int32_t i = 0; i < m_colors.GetCount(); ++i)
        if (*m_colors.GetAt(i) != *other.m_colors.GetAt(i))
            return false;
    return SameRecords(m_handJs, other.m_handJs) && SameRecords(m_landFs, other.m_landFs) &&
           SameRecords(m_listDefs, other.m_listDefs) && SameRecords(m_layers, other.m_layers);
}

// The stored form's Clear also ends here. Assign does not touch the stored form, so the two do not
// call each other in a circle.
int32_t IxVorgabenXpImpl::Clear() {
    const IxVorgabenXpImpl empty;
    Assign(empty);
    return 0;
}

// The margins-equal flag has no say here: an object with zero rectangles, default attributes and
// empty lists is empty whatever the flag holds.
int32_t IxVorgabenXpImpl::IsEmpty() const {
    const XpAttributeStorage none;
    return IsZero(m_page) && IsZero(m_margins) && m_attributes.IsEqual(none) && m_colors.GetCount() == 0 &&
                   m_handJs.GetCount() == 0 && m_landFs.GetCount() == 0 && m_listDefs.GetCount() == 0 &&
                   m_layers.GetCount() == 0
               ? 1
               : 0;
}

void IxVorgabenXpImpl::GetGuideRect(ZTRealRect &rect, int32_t &value) {
    rect = m_margins;
    value = m_marginsEqual;
}

// The flag is stored as given and not checked against the four margins.
void IxVorgabenXpImpl::SetGuideRect(const ZTRealRect &rect, int32_t value) {
    m_margins = rect;
    m_marginsEqual = value;
}

ZTStruct *IxVorgabenXpImpl::GetLayer(int32_t index) {
    return index >= 0 && index < m_layers.GetCount() ? m_layers.GetItem(index) : nullptr;
}

// Takes ownership in every case: on a nonzero result the layer has already been deleted, so the
// caller must not use or delete it again.
int32_t IxVorgabenXpImpl::AddLayer(ZTStruct *layer) {
    if (!layer)
        return 0;
    auto *xpLayer = dynamic_cast<XpLayer *>(layer);
    if (!xpLayer) {
        psys::Delete(layer);
        return ZTErr::SYSTEM_ERR;
    }
    const int32_t rc = m_layers.Add(xpLayer);
    if (rc != 0)
        psys::Delete(xpLayer);
    return rc;
}

// An index outside the list changes nothing and still returns 0.
int32_t IxVorgabenXpImpl::RemoveLayer(int32_t index) {
    if (index >= 0 && index < m_layers.GetCount())
        m_layers.DeleteItemAt(index);
    return 0;
}

// Layers A and B give A with key 0 and B with key 1. The keys are positions at the time of the
// call, so fetch the names again after layers change. The first failing Add ends the loop and
// leaves the names added so far.
int32_t IxVorgabenXpImpl::GetLayerNames(LBArray2 &names) {
    names.Clear();
    for (int32_t i = 0; i < m_layers.GetCount(); ++i)
        if (int32_t rc = names.Add(m_layers.GetItem(i)->GetName(), i))
            return rc;
    return 0;
}

// Clearing the list is the whole answer: the caller gets success and no names, not leftovers from
// an earlier use.
int32_t IxVorgabenXpImpl::GetTableStyleNames(LBArray2 &names) {
    names.Clear();
    return 0;
}

int32_t IxVorgabenXpImpl::GetCellStyleNames(LBArray2 &names) {
    names.Clear();
    return 0;
}

IxImplFamily<IIxVorgaben> IxVorgabenXpImplFamily() {
    IxImplFamily<IIxVorgaben> family;
    family.create = ix_vorgaben_xp_impl::CreateVorgabenImpl;
    family.assign = ix_vorgaben_xp_impl::AssignVorgabenImpl;
    family.differ = ix_vorgaben_xp_impl::DifferVorgabenImpl;
    return family;
}
