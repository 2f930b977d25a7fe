/*
 * Keeps a set of document defaults in memory: page geometry, columns, colors, layers, attributes,
 * styles, text variables and footnotes. Copying and comparing go through the members in parallel,
 * and clearing and the empty test both rest on a freshly constructed object as the reference.
 * Table and cell styles can also be merged in by name from another object, bringing along the base
 * styles they need. The family routines at the end give the generic handle its way to create,
 * assign and compare these objects.
 */
#include "host/values/layout/IxVorgabenInImpl.h"

#include "base/core/container/LBArray2.h"
#include "base/core/object/ZTErrors.h"
#include "host/values/AsInImpl.h"
#include "ix/objects/IxAttribute.h"
#include "ix/objects/IxVorgaben.h"
#include "platform/sys/Memory.h"

#include <new>
#include <vector>

namespace ix_vorgaben_in_impl {

IIxVorgaben *CreateVorgabenImpl() {
    return IxVorgabenInImpl::New();
}

// The casts are unchecked, so both arguments must really be IxVorgabenInImpl objects.
int32_t AssignVorgabenImpl(IIxVorgaben &target, const IIxVorgaben &source) {
    return static_cast<IxVorgabenInImpl &>(target).Copy(static_cast<const IxVorgabenInImpl &>(source));
}

// Exact comparison without tolerance: edges at 10.0 and 10.001 count as different.
bool SameRect(const ZTRealRect &a, const ZTRealRect &b) {
    return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}

// Compares position by position, so the same elements in another order make the lists differ.
template <class Arr, class Same> bool SameLists(const Arr &a, const Arr &b, Same same) {
    if (a.GetCount() != b.GetCount())
        return false;
    for (int32_t i = 0; i < a.GetCount(); ++i)
        if (!same(*a.GetAt(i), *b.GetAt(i)))
            return false;
    return true;
}

bool SameAttributes(const IxAttributeArr &a, const IxAttributeArr &b) {
    return a.GetCount() == b.GetCount() && CompareAttributeLists(a, b) == 0;
}

// Copy and IsEqual must cover the same members: a field added to one alone would make a fresh copy
// compare as different, or let a real difference go unseen.
bool IsEqual(const IxVorgabenInImpl &a, const IxVorgabenInImpl &b) {
    if (!SameRect(a.page, b.page) || a.landscape != b.landscape || a.setupA != b.setupA || a.setupB != b.setupB ||
        a.setupC != b.setupC || a.setupD != b.setupD || a.setupE != b.setupE || !SameRect(a.secondRect, b.secondRect) ||
        a.secondOption != b.secondOption || !SameRect(a.thirdRect, b.thirdRect) || a.thirdOption != b.thirdOption ||
        !SameRect(a.margins, b.margins) || a.marginOption != b.marginOption || a.columnCount != b.columnCount ||
        a.columnGutter != b.columnGutter || a.columnOption != b.columnOption)
        return false;
    for (int32_t i = 0; i < IxVorgabenInImpl::kStyleGroupCount; ++i)
        if (a.styleGroups[i] != b.styleGroups[i])
            return false;
    return SameLists(a.colors, b.colors, [](const IxColor &x, const IxColor &y) { return !(x != y); }) &&
           SameLists(a.layers, b.layers, [](const auto &x, const auto &y) { return x.Equals(y); }) &&
           SameAttributes(a.attributes, b.attributes) &&
           SameLists(a.objectStyles, b.objectStyles, [](const auto &x, const auto &y) { return x == y; }) &&
           SameLists(a.textVariables, b.textVariables, [](const auto &x, const auto &y) { return x.Equals(y); }) &&
           a.footnotes == b.footnotes &&
           SameLists(a.tableStyles, b.tableStyles, [](const auto &x, const auto &y) { return x.Equals(y); }) &&
           SameLists(a.cellStyles, b.cellStyles, [](const auto &x, const auto &y) { return x.Equals(y); });
}

// The result only tells same (0) from different (1); it gives no order to sort by.
int32_t DifferVorgabenImpl(const IIxVorgaben &a, const IIxVorgaben &b) {
    return IsEqual(static_cast<const IxVorgabenInImpl &>(a), static_cast<const IxVorgabenInImpl &>(b)) ? 0 : 1;
}

// The target is emptied before the source is read, so the two must not be the same list. After a
// failure the target keeps the elements copied so far.
template <class Arr> int32_t CopyList(Arr &target, const Arr &source) {
    target.DeleteAll();
    for (int32_t i = 0; i < source.GetCount(); ++i)
        if (const int32_t rc = target.AddCopy(*source.GetAt(i)))
            return rc;
    return 0;
}

// The first style with the name wins, and null means none. The cast gives both returns the same
// type, which the deduced return type requires.
template <class Arr> auto *FindStyle(const Arr &list, const ZTWString &name) {
    for (int32_t i = 0; i < list.GetCount(); ++i)
        if (list.GetAt(i)->name == name)
            return list.GetAt(i);
    return static_cast<decltype(list.GetAt(0))>(nullptr);
}

bool Contains(const std::vector<ZTWString> &names, const ZTWString &name) {
    for (const ZTWString &n : names)
        if (n == name)
            return true;
    return false;
}

// Appends a copy; a cell style appended this way loses its ids, which belong to the other
// document.
template <class Arr, class Style> int32_t Append(Arr &list, const Style &style, bool dropIds) {
    if (const int32_t rc = list.AddCopy(style))
        return rc;
    if (dropIds) {
        // AddCopy appends, so the last element is the copy just made; the source style keeps its
        // ids.
        auto *added = list.GetAt(list.GetCount() - 1);
        added->styleId = 0;
        added->baseStyleId = 0;
    }
    return 0;
}

// Brings each named style from others into own, together with the bases own lacks. A name unknown
// to others is skipped without an error. For example, if C is based on B, B on A, and own has none
// of them, asking for C collects the chain B, A and then appends A, B, C.
template <class Arr>
int32_t MergeStyles(Arr &own, const Arr &others, const LBArray2 &names, const std::vector<ZTWString> &sentinels,
                    bool dropIds) {
    if (names.GetCount() == 0)
        return 0;
    // The other list may be this one: work on a copy.
    Arr copy;
    if (const int32_t rc = CopyList(copy, others))
        return rc;
    int32_t rc = 0;
    for (int32_t i = 0; i < names.GetCount() && rc == 0; ++i) {
        const auto *found = FindStyle(copy, *names.GetTextAt(i));
        if (!found)
            continue;
        // The base chain, nearest first; a chain that runs in a circle ends where it repeats.
        std::vector<ZTWString> seen{found->name};
        // The pointers refer to the local copy, which is not changed any more, so appending to own
        // cannot invalidate them.
        std::vector<const typename std::remove_pointer_t<decltype(found)> *> chain;
        ZTWString base = found->baseStyleName;
        // The walk also ends at a base that own already has; that style stays as it is, because
        // only styles asked for by name are overwritten.
        while (!base.IsEmpty() && !Contains(sentinels, base) && !FindStyle(own, base) && !Contains(seen, base)) {
            const auto *next = FindStyle(copy, base);
            if (!next)
                break;
            seen.push_back(base);
            chain.push_back(next);
            base = next->baseStyleName;
        }
        // Walked backwards, so that a base is in the list before the styles built on it.
        for (auto it = chain.rbegin(); it != chain.rend() && rc == 0; ++it)
            rc = Append(own, **it, dropIds);
        if (rc != 0)
            break;
        // A style of the same name is updated in place and keeps its own styleId. Its base id is
        // reset because it belonged to the previous base; the base name now tells which style is
        // meant.
        if (auto *existing = FindStyle(own, found->name)) {
            existing->baseStyleName = found->baseStyleName;
            existing->baseStyleId = 0;
            existing->shortcutKey = found->shortcutKey;
            existing->shortcutChar = found->shortcutChar;
            existing->shortcutModifiers = found->shortcutModifiers;
            // found lives in the copy. When a list is merged into itself, emptying these
            // attributes would otherwise also empty the ones about to be cloned.
            existing->attributes.SetSize(0);
            rc = CloneAttributeList(found->attributes, existing->attributes);
        } else {
            rc = Append(own, *found, dropIds);
        }
    }
    return rc;
}

} // namespace ix_vorgaben_in_impl

using namespace ix_vorgaben_in_impl;

IxVorgabenInImpl::IxVorgabenInImpl() : m_value(*this) {
    // Points at this object's own list. Copy replaces the elements of that list and leaves the
    // pointer alone.
    m_colorList = &colors;
}

IxVorgabenInImpl::~IxVorgabenInImpl() = default;

IxVorgabenInImpl *IxVorgabenInImpl::New() {
    // A failed allocation of the object gives null instead of an exception.
    return new (std::nothrow) IxVorgabenInImpl();
}

IxVorgabenInImpl *IxVorgabenInImpl::Of(const IxVorgaben &defaults) {
    return AsInImpl<IxVorgabenInImpl>(defaults.GetImpl());
}

// A failing list does not stop the others: each is still attempted, and the first failure in the
// fixed order at the end is returned. After an error the object therefore holds a partial copy.
int32_t IxVorgabenInImpl::Copy(const IxVorgabenInImpl &other) {
    // Needed for correctness, not just speed: the lists are emptied before they are refilled from
    // other.
    if (this == &other)
        return 0;
    page = other.page;
    landscape = other.landscape;
    setupA = other.setupA;
    setupB = other.setupB;
    setupC = other.setupC;
    setupD = other.setupD;
    setupE = other.setupE;
    secondRect = other.secondRect;
    secondOption = other.secondOption;
    thirdRect = other.thirdRect;
    thirdOption = other.thirdOption;
    margins = other.margins;
    marginOption = other.marginOption;
    columnCount = other.columnCount;
    columnGutter = other.columnGutter;
    columnOption = other.columnOption;
    int32_t rc = 0;
    colors.DeleteAll();
    for (int32_t i = 0; i < other.colors.GetCount() && rc == 0; ++i) {
        auto *copy = psys::New<IxColor>(*other.colors.GetAt(i));
        rc = copy ? colors.Add(copy) : ZTErr::ALLOCERR;
        // The color is still owned here when Add fails.
        if (copy && rc != 0)
            psys::Delete(copy);
    }
    const int32_t layersRc = CopyList(layers, other.layers);
    attributes.SetSize(0);
    const int32_t attributesRc = CloneAttributeList(other.attributes, attributes);
    int32_t groupsRc = 0;
    // Every group is copied even after one fails; the condition only keeps the first non-zero
    // code.
    for (int32_t i = 0; i < kStyleGroupCount; ++i)
        if (const int32_t groupRc = styleGroups[i].Copy(other.styleGroups[i]); groupsRc == 0)
            groupsRc = groupRc;
    const int32_t objectsRc = CopyList(objectStyles, other.objectStyles);
    const int32_t variablesRc = CopyList(textVariables, other.textVariables);
    footnotes = other.footnotes;
    const int32_t tablesRc = CopyList(tableStyles, other.tableStyles);
    const int32_t cellsRc = CopyList(cellStyles, other.cellStyles);
    for (int32_t step : {layersRc, attributesRc, groupsRc, objectsRc, variablesRc, tablesRc, cellsRc})
        if (rc == 0)
            rc = step;
    return rc;
}

// Copies a default-constructed object, so the constructor defaults are the one definition of
// empty, shared with IsEmpty. Empty thus means equal to those defaults, not all zero.
int32_t IxVorgabenInImpl::Clear() {
    const IxVorgabenInImpl empty;
    return Copy(empty);
}

int32_t IxVorgabenInImpl::IsEmpty() const {
    const IxVorgabenInImpl empty;
    return IsEqual(*this, empty) ? 1 : 0;
}

void IxVorgabenInImpl::GetGuideRect(ZTRealRect &rect, int32_t &value) {
    rect = margins;
    value = marginOption;
}

// The option is stored in 16 bits, so it must lie between -32768 and 32767 for GetGuideRect to
// return it unchanged.
void IxVorgabenInImpl::SetGuideRect(const ZTRealRect &rect, int32_t value) {
    margins = rect;
    marginOption = static_cast<int16_t>(value);
}

InDocumentLayer *IxVorgabenInImpl::GetLayerAt(int32_t index) const {
    return index >= 0 && index < layers.GetCount() ? layers.GetAt(index) : nullptr;
}

// Takes over the layer whatever the outcome: it is either stored or deleted, so after an error the
// caller must not touch it again. Null is accepted and adds nothing.
int32_t IxVorgabenInImpl::AddLayer(ZTStruct *layer) {
    if (!layer)
        return 0;
    auto *documentLayer = dynamic_cast<InDocumentLayer *>(layer);
    if (!documentLayer) {
        psys::Delete(layer);
        return ZTErr::SYSTEM_ERR;
    }
    const int32_t rc = layers.Add(documentLayer);
    if (rc != 0)
        psys::Delete(documentLayer);
    return rc;
}

// An index out of range is ignored and still returns 0. Later layers move down by one, so indexes
// fetched earlier no longer fit.
int32_t IxVorgabenInImpl::RemoveLayer(int32_t index) {
    if (index >= 0 && index < layers.GetCount())
        layers.DeleteAt(index);
    return 0;
}

// The number stored with each name is the layer's position, usable with GetLayerAt and RemoveLayer
// until the list changes.
int32_t IxVorgabenInImpl::GetLayerNames(LBArray2 &names) {
    names.Clear();
    for (int32_t i = 0; i < layers.GetCount(); ++i)
        if (const int32_t rc = names.Add(layers.GetAt(i)->name, i))
            return rc;
    return 0;
}

// Unlike the layer names, these carry the style id and not the position.
int32_t IxVorgabenInImpl::GetTableStyleNames(LBArray2 &names) {
    names.Clear();
    for (int32_t i = 0; i < tableStyles.GetCount(); ++i)
        if (const int32_t rc =
                names.Add(tableStyles.GetAt(i)->name, static_cast<int32_t>(tableStyles.GetAt(i)->styleId)))
            return rc;
    return 0;
}

// Cell styles appended by a merge have id 0, so several names may carry 0 and only the name tells
// them apart.
int32_t IxVorgabenInImpl::GetCellStyleNames(LBArray2 &names) {
    names.Clear();
    for (int32_t i = 0; i < cellStyles.GetCount(); ++i)
        if (const int32_t rc = names.Add(cellStyles.GetAt(i)->name, static_cast<int32_t>(cellStyles.GetAt(i)->styleId)))
            return rc;
    return 0;
}

int32_t IxVorgabenInImpl::MergeTableStyles(const IxVorgaben &other, const LBArray2 &names) {
    const IxVorgabenInImpl *source = Of(other);
    if (!source)
        return 0;
    // A base with either of these names ends the chain and is not brought over as a base. Appended
    // table styles keep their ids.
    return MergeStyles(tableStyles, source->tableStyles, names,
                       {ZTWString(u"[No Table Style]"), ZTWString(u"[No table style]")}, false);
}

int32_t IxVorgabenInImpl::MergeCellStyles(const IxVorgaben &other, const LBArray2 &names) {
    const IxVorgabenInImpl *source = Of(other);
    if (!source)
        return 0;
    // Here appended styles lose their ids, base styles included.
    return MergeStyles(cellStyles, source->cellStyles, names, {ZTWString(u"[None]")}, true);
}

IxAttribute *IxVorgabenInImpl::GetAttributeAt(int32_t index) const {
    return index >= 0 && index < attributes.GetCount() ? attributes.GetAttribute(index) : nullptr;
}

int32_t IxVorgabenInImpl::AddAttribute(IxAttribute *attribute) {
    return attribute ? attributes.Add(attribute) : 0;
}

IxImplFamily<IIxVorgaben> IxVorgabenInImplFamily() {
    IxImplFamily<IIxVorgaben> family;
    // The generic handle reaches this class through these three routines; differ must return 0 for
    // equal objects.
    family.create = ix_vorgaben_in_impl::CreateVorgabenImpl;
    family.assign = ix_vorgaben_in_impl::AssignVorgabenImpl;
    family.differ = ix_vorgaben_in_impl::DifferVorgabenImpl;
    return family;
}
