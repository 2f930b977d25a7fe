/*
 * Wraps one owned implementation, chosen by host kind, and forwards the calls to it. The two slots
 * supply the makers for the kinds; creation, assignment, comparison and a change of kind all go
 * through them. m_impl may be null when no implementation could be made, so the methods test it
 * and answer with a neutral value. Merging needs two handles of the same kind, and the colour
 * methods work directly on the list that the implementation exposes.
 */
#include "ix/objects/IxVorgaben.h"

#include "base/core/container/LBArray2.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/misc/ZTRealRect.h"
#include "base/core/value/ZTStruct.h"
#include "ix/objects/IxColorArr.h"
#include "ix/objects/IxHostKind.h"
#include "platform/sys/Memory.h"

ZTHookSlot<IxImplFamily<IIxVorgaben>> IxVorgabenHostSlot("IxVorgabenHostSlot");
ZTHookSlot<IxImplFamily<IIxVorgaben>> IxVorgabenXPressSlot("IxVorgabenXPressSlot");

namespace {

// Both constructors and the copy constructor come through here, so the choice between the slots is
// made in one place. The result may be null.
IIxVorgaben *MakeVorgabenImpl(int32_t kind) {
    return IxCreateImpl(kind, IxVorgabenHostSlot, IxVorgabenXPressSlot);
}

// False as well when either side has no implementation. Without that test two empty handles would
// both report kind 0 and pass as equal, and the merge would then call through a null pointer.
bool SameKind(const IIxVorgaben *impl, const IxVorgaben &other) {
    return impl && other.GetImpl() && impl->GetLibType() == other.GetLibType();
}

} // namespace

IxVorgaben::IxVorgaben() : m_impl(MakeVorgabenImpl(IxHostKind::GetCurrent())) {}

IxVorgaben::IxVorgaben(int32_t kind) : m_impl(MakeVorgabenImpl(kind)) {}

// Starts with an implementation of the other handle's kind, not of the current host kind, and then
// takes over the contents by assignment.
IxVorgaben::IxVorgaben(const IxVorgaben &other) : m_impl(MakeVorgabenImpl(other.GetLibType())) {
    *this = other;
}

IxVorgaben &IxVorgaben::operator=(const IxVorgaben &other) {
    if (this != &other)
        ZTDiscard(IxAssignImpl(m_impl, other.m_impl, IxVorgabenHostSlot, IxVorgabenXPressSlot),
                  "an assignment cannot fail; without the kind's maker the handle stays empty");
    return *this;
}

IxVorgaben::~IxVorgaben() {
    delete m_impl;
}

int32_t IxVorgaben::SetLibType(int32_t kind) {
    return IxSwitchImplKind(m_impl, kind, IxVorgabenHostSlot, IxVorgabenXPressSlot);
}

// An answer of 0 also covers the handle without implementation, where there is nothing to clear.
int32_t IxVorgaben::Clear() {
    return m_impl ? m_impl->Clear() : 0;
}

int32_t IxVorgaben::GetLibType() const {
    return m_impl ? m_impl->GetLibType() : 0;
}

int32_t IxVorgaben::operator!=(const IxVorgaben &other) const {
    return IxDifferImpl(m_impl, other.m_impl, IxVorgabenHostSlot, IxVorgabenXPressSlot);
}

// A handle without implementation counts as empty, which is why the fallback here is 1 and not 0.
int32_t IxVorgaben::IsEmpty() const {
    return m_impl ? m_impl->IsEmpty() : 1;
}

// Builds the text in steps: the geometry first, then one section per name list, then the colour
// count. Empty defaults give an empty text, without even the page line.
ZTWString IxVorgaben::ToText(int32_t names) const {
    ZTWString text;
    if (!m_impl || m_impl->IsEmpty())
        return text;
    ZTRealRect guides;
    int32_t guideValue = 0;
    GetGuideRect(guides, guideValue);
    text.Format(u"Page width: %f, height: %f\r\nGuides (l,t,r,b): %f, %f, %f, %f (%d)\r\n", GetPageWidth(),
                GetPageHeight(), guides.left, guides.top, guides.right, guides.bottom, static_cast<int>(guideValue));
    if (!names)
        return text;
    // Writes a title line with the count and then one indented line per name. Two layers A and B
    // give "Layers: 2", a tab and A, a tab and B. An entry without text is left out of the lines
    // but still counted in the title.
    const auto list = [&text](const char16_t *title, const LBArray2 &entries) {
        ZTWString line;
        line.Format(u"%ls: %d\r\n", title, static_cast<int>(entries.GetCount()));
        text += line;
        for (int32_t i = 0; i < entries.GetCount(); ++i)
            if (const ZTWString *name = entries.GetTextAt(i)) {
                text += u"\t";
                text += *name;
                text += u"\r\n";
            }
    };
    // One array serves the three lists, which works because each getter empties it first. A getter
    // that fails drops its section, whereas an empty list still prints its title with 0.
    LBArray2 entries;
    if (GetLayerNames(entries) == 0)
        list(u"Layers", entries);
    if (GetTableStyleNames(entries) == 0)
        list(u"Table styles", entries);
    if (GetCellStyleNames(entries) == 0)
        list(u"Cell styles", entries);
    ZTWString colours;
    colours.Format(u"Colors: %d\r\n", static_cast<int>(GetColorCount()));
    text += colours;
    return text;
}

ZTStruct *IxVorgaben::GetData() const {
    return m_impl ? m_impl->GetData() : nullptr;
}

double IxVorgaben::GetPageWidth() const {
    return m_impl ? m_impl->GetPageWidth() : 0.0;
}

double IxVorgaben::GetPageHeight() const {
    return m_impl ? m_impl->GetPageHeight() : 0.0;
}

// Without implementation both arguments keep what they held, so the caller has to initialise them,
// as ToText does with guideValue.
void IxVorgaben::GetGuideRect(ZTRealRect &rect, int32_t &value) const {
    if (m_impl)
        m_impl->GetGuideRect(rect, value);
}

void IxVorgaben::SetGuideRect(const ZTRealRect &rect, int32_t value) {
    if (m_impl)
        m_impl->SetGuideRect(rect, value);
}

int32_t IxVorgaben::GetLayerCount() const {
    return m_impl ? m_impl->GetLayerCount() : 0;
}

ZTStruct *IxVorgaben::GetLayer(int32_t index) const {
    return m_impl ? m_impl->GetLayer(index) : nullptr;
}

// Ownership passes with the call, so a layer nobody can take is not left behind.
int32_t IxVorgaben::AddLayer(ZTStruct *layer) {
    // The caller must not touch the layer after this call: it may be deleted already, although the
    // answer is 0.
    if (!m_impl) {
        delete layer;
        return 0;
    }
    return m_impl->AddLayer(layer);
}

int32_t IxVorgaben::RemoveLayer(int32_t index) {
    return m_impl ? m_impl->RemoveLayer(index) : 0;
}

int32_t IxVorgaben::GetLayerNames(LBArray2 &names) const {
    // Emptied before the implementation is tested, so a reused array holds no old names even on a
    // handle without one.
    names.Clear();
    return m_impl ? m_impl->GetLayerNames(names) : 0;
}

int32_t IxVorgaben::GetTableStyleNames(LBArray2 &names) const {
    names.Clear();
    return m_impl ? m_impl->GetTableStyleNames(names) : 0;
}

int32_t IxVorgaben::GetCellStyleNames(LBArray2 &names) const {
    names.Clear();
    return m_impl ? m_impl->GetCellStyleNames(names) : 0;
}

int32_t IxVorgaben::MergeTableStyles(const IxVorgaben &other, const LBArray2 &names) {
    // Different kinds merge nothing and still answer 0, so 0 alone does not prove that styles were
    // taken over.
    return SameKind(m_impl, other) ? m_impl->MergeTableStyles(other, names) : 0;
}

int32_t IxVorgaben::MergeCellStyles(const IxVorgaben &other, const LBArray2 &names) {
    return SameKind(m_impl, other) ? m_impl->MergeCellStyles(other, names) : 0;
}

int32_t IxVorgaben::GetColorCount() const {
    const IxColorArr *colors = m_impl ? m_impl->GetColorList() : nullptr;
    return colors ? colors->GetCount() : 0;
}

IxColor *IxVorgaben::GetColor(int32_t index) const {
    const IxColorArr *colors = m_impl ? m_impl->GetColorList() : nullptr;
    // The index is checked here before GetAt is reached: with three colours, 0 to 2 are passed on,
    // while -1 and 3 give null. The colour still belongs to the list.
    return colors && index >= 0 && index < colors->GetCount() ? colors->GetAt(index) : nullptr;
}

// Ownership passes even on failure, so the caller must not delete the colour whatever the result.
// A null colour is accepted as nothing to do.
int32_t IxVorgaben::AddColor(IxColor *color) {
    if (!color)
        return 0;
    IxColorArr *colors = m_impl ? m_impl->GetColorList() : nullptr;
    const int32_t rc = colors ? colors->Add(color) : ZTErr::SYSTEM_ERR;
    // The list did not take the colour, so it is freed here; psys::Delete is the counterpart of
    // the psys::New it was made with.
    if (rc != 0)
        psys::Delete(color);
    return rc;
}

int32_t IxVorgaben::RemoveColor(int32_t index) {
    IxColorArr *colors = m_impl ? m_impl->GetColorList() : nullptr;
    // A missing colour list is reported with the same code as an index outside it.
    if (!colors || index < 0 || index >= colors->GetCount())
        return ZTErr::SYSTEM_ERR;
    colors->DeleteAt(index);
    return 0;
}
