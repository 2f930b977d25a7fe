/*
 * Holds the state of one element layout while it is edited: its texts and units, its component
 * list, and the rule assignments and relations of all components in two flat arrays. Rows in those
 * arrays name their component by key, so the methods filter by key instead of keeping a list per
 * component. The edited values leave through TakeElementLayout and GetComponents. Once the rows
 * are stored, RemapComponentKeys must run before StoreRulesAndRelations, because the latter writes
 * under the keys the component list holds at that moment.
 */
#include "modules/raster/editing/RasterElementEdit.h"

#include "app/ui/ConvertUnit.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/kypData.h"
#include "datamodel/pruData.h"
#include "datamodel/rkrData.h"
#include "datamodel/rozData.h"
#include "managers/proxies/ClientCatalogTypeMgr.h"
#include "managers/proxies/RasterMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "managers/sql/VeskNGErrors.h"
#include "modules/raster/editing/RasterEditTexts.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace raster_element_edit {

// The index of the row whose old key is given; -1 when none has it.
int32_t RowOf(const ZTKeyArr &oldKeys, int32_t key) {
    // The first match wins if several rows share a key.
    for (int32_t i = 0; i < oldKeys.GetCount(); ++i)
        if (oldKeys.GetAt(i) == key)
            return i;
    return -1;
}

constexpr int32_t kNoneText = 0x60007;

} // namespace raster_element_edit

RasterElementEdit::RasterElementEdit(DataModelFactory *factory, const vgbKeyObj &templateKey,
                                     const ZTObjArr &components)
    : m_factory(factory), m_template(templateKey), m_first(0), m_list(factory, components) {}

RasterElementEdit::RasterElementEdit(DataModelFactory *factory, const rafData &layout, const ZTObjArr &components,
                                     const rkpKeyObj &firstComponent)
    : m_factory(factory), m_layout(layout), m_template(layout.rafvgbkeyi), m_first(firstComponent),
      m_list(factory, components), m_name(layout.rafbezc), m_sizeKey(layout.rafrszkeyi) {
    // The texts are made in the body because the getters read m_layout and the units, which are
    // set by then.
    m_x = GetXText();
    m_y = GetYText();
}

int32_t RasterElementEdit::SetOtherNames(const LBArray2 &names) {
    // The names are copied with their keys after the old ones are dropped. A failed Add therefore
    // leaves a shortened list, not the previous one.
    ZTDiscard(m_otherNames.Reset(0), "emptying frees only");
    for (int32_t i = 0; i < names.GetCount(); ++i)
        if (const ZTWString *text = names.GetTextAt(i))
            if (const int32_t rc = m_otherNames.Add(*text, names.GetKeyAt(i)))
                return rc;
    return 0;
}

int32_t RasterElementEdit::LoadOtherNames() {
    LBArray2 names;
    if (m_factory)
        if (const int32_t rc = RasterMgr(m_factory).FillRasterElementList(m_template, names, 1))
            return rc;
    // The layout's own name is taken out, or IsNameValid would refuse an existing layout that
    // keeps its name. A new layout has key 0 and removes nothing. Running from the end keeps the
    // indexes still to be visited valid after a removal.
    for (int32_t i = names.GetCount() - 1; i >= 0; --i)
        if (m_layout.rafkeyi != 0 && names.GetKeyAt(i) == m_layout.rafkeyi)
            if (const int32_t rc = LBArrayRemoveAt(names, i))
                return rc;
    return SetOtherNames(names);
}

void RasterElementEdit::LoadRulesAndRelations() {
    // Both arrays are emptied first, so a second load replaces the rows and drops edits not yet
    // stored. A component whose rows cannot be read simply contributes none.
    m_assignments.Reset(0);
    m_relations.Reset(0);
    if (!m_factory)
        return;
    RasterMgr raster(m_factory);
    for (int32_t i = 0; i < m_list.GetComponentCount(); ++i) {
        const rkpKeyObj key(m_list.GetComponent(i)->rkpkeyi);
        ZTObjArr rows;
        if (raster.GetRuleAssignments(key, rows, 1) == 0)
            ZTDiscard(m_assignments.AddCopies(rows), "what cannot be copied is missing from the page");
        rows.Reset(0);
        if (raster.GetComponentRelations(key, rows, 1, 0) == 0)
            ZTDiscard(m_relations.AddCopies(rows), "what cannot be copied is missing from the page");
    }
}

void RasterElementEdit::SetTexts(const ZTWString &name, const ZTWString &x, const ZTWString &y) {
    m_name = name;
    m_x = x;
    m_y = y;
}

void RasterElementEdit::SetUnits(int32_t xUnit, int32_t yUnit) {
    m_xUnit = xUnit;
    m_yUnit = yUnit;
}

ZTWString RasterElementEdit::GetXText() const {
    // Gives the offset held in m_layout, not the text being typed in m_x. A new layout has no
    // stored offset and shows an empty field, which later reads as 0.
    return m_layout.rafkeyi ? RasterEditTexts::FixedToText(m_layout.rafhofi, m_xUnit) : ZTWString();
}

ZTWString RasterElementEdit::GetYText() const {
    return m_layout.rafkeyi ? RasterEditTexts::FixedToText(m_layout.rafvofi, m_yUnit) : ZTWString();
}

void RasterElementEdit::SetLayoutProtectedOnly(bool on) {
    // Sets or clears the one flag and keeps the other bits. The bit operations yield int, hence
    // the cast back to the 16-bit field.
    m_layout.rafbfls = static_cast<int16_t>(on ? (m_layout.rafbfls | kLayoutProtectedOnly)
                                               : (m_layout.rafbfls & ~kLayoutProtectedOnly));
}

bool RasterElementEdit::IsNameValid() const {
    return RasterEditTexts::IsFreshName(m_name, kMaxNameLength, m_otherNames);
}

bool RasterElementEdit::AreOffsetsValid() const {
    // The converted values are dropped here; TakeElementLayout converts the same texts again when
    // the row is filled.
    int32_t x = 0, y = 0;
    return RasterEditTexts::TextToFixed(m_x, m_xUnit, x) && RasterEditTexts::TextToFixed(m_y, m_yUnit, y);
}

bool RasterElementEdit::Validate(bool logoTabShowsSelected, bool logoRuleChosen) {
    if (!IsNameValid() || !AreOffsetsValid())
        return false;
    // Without logo rows the two logo arguments play no part.
    if (!m_list.HasLogoRows())
        return true;
    // logoRuleChosen counts just while the logo tab shows the selected component; otherwise the
    // decision rests with CheckLogoRows alone.
    if (logoTabShowsSelected)
        return logoRuleChosen && m_list.CheckLogoRows(0);
    return m_list.CheckLogoRows(1);
}

int32_t RasterElementEdit::TakeElementLayout(rafData &row) const {
    int32_t x = 0, y = 0;
    // Both offsets are converted before the row is touched, so an error leaves the caller's row
    // unchanged. The key and the template of the row are not set here and remain the caller's
    // task.
    if (!RasterEditTexts::TextToFixed(m_x, m_xUnit, x) || !RasterEditTexts::TextToFixed(m_y, m_yUnit, y))
        return ZTErr::NUM_CONVERR;
    row.rafbezc = m_name;
    row.rafhofi = x;
    row.rafvofi = y;
    row.rafrszkeyi = m_sizeKey;
    row.rafbfls = m_layout.rafbfls;
    return 0;
}

int32_t RasterElementEdit::GetComponents(ZTObjArr &rows) const { return m_list.GetRows(rows); }

int32_t RasterElementEdit::RemapComponentKeys(const ZTObjArr &stored) {
    using raster_element_edit::RowOf;
    ZTKeyArr oldKeys, newKeys;
    for (int32_t i = 0; i < m_list.GetComponentCount(); ++i) {
        // Stored rows are matched to components by position, so they must come in the order of the
        // component list. Both key lists are complete before any reference is changed, and a
        // failed Add leaves the assignments and relations as they were.
        const auto *row = i < stored.GetCount() ? dynamic_cast<const rkpData *>(stored.GetAt(i)) : nullptr;
        if (const int32_t rc = oldKeys.Add(m_list.GetComponent(i)->rkpkeyi))
            return rc;
        // A row without a stored counterpart keeps its key.
        if (const int32_t rc = newKeys.Add(row ? row->rkpkeyi : m_list.GetComponent(i)->rkpkeyi))
            return rc;
    }
    // Each reference is looked up by its old key once, so a stored key that equals another
    // row's old key is never taken for that row's.
    for (int32_t i = 0; i < m_assignments.GetCount(); ++i)
        if (auto *assignment = dynamic_cast<rozData *>(m_assignments.GetAt(i)))
            if (const int32_t at = RowOf(oldKeys, assignment->rozmaskeyi); at >= 0)
                assignment->rozmaskeyi = newKeys.GetAt(at);
    for (int32_t i = 0; i < m_relations.GetCount(); ++i) {
        auto *relation = dynamic_cast<rkrData *>(m_relations.GetAt(i));
        const int32_t at = relation ? RowOf(oldKeys, relation->rkrrkpkeyi) : -1;
        if (at < 0)
            continue;
        relation->rkrrkpkeyi = newKeys.GetAt(at);
        // The relation's other end is translated as well when it is a component of this layout. A
        // value that matches no old key, such as a reference to something else, stays as it is.
        if (const int32_t to = RowOf(oldKeys, relation->rkrrefi); to >= 0)
            relation->rkrrefi = newKeys.GetAt(to);
    }
    // Must come last: the lookups above need the old keys, which the list gives up here.
    return m_list.TakeKeys(stored);
}

int32_t RasterElementEdit::GetRuleAssignments(const rkpKeyObj &component, ZTObjArr &rules, ZTObjArr &templates,
                                              ZTKeyArr &types) const {
    rules.Reset(0);
    templates.Reset(0);
    // The three lists run in parallel: entry j of each comes from the same assignment. All are
    // emptied first, since leftovers in one would shift it against the others.
    while (types.GetCount() > 0)
        types.RemoveAt(types.GetCount() - 1);
    for (int32_t i = 0; i < m_assignments.GetCount(); ++i) {
        const auto *assignment = dynamic_cast<const rozData *>(m_assignments.GetAt(i));
        if (!assignment || assignment->rozmaskeyi != component.rkpkeyi)
            continue;
        if (const int32_t rc = rules.Add(pruKeyObj(assignment->rozprukeyi)))
            return rc;
        if (const int32_t rc = templates.Add(kypKeyObj(assignment->rozobjkeyi, 0)))
            return rc;
        if (const int32_t rc = types.Add(assignment->rozmtys))
            return rc;
    }
    return 0;
}

int32_t RasterElementEdit::GetRelations(const rkpKeyObj &component, ZTObjArr &rows) const {
    rows.Reset(0);
    for (int32_t i = 0; i < m_relations.GetCount(); ++i) {
        const auto *relation = dynamic_cast<const rkrData *>(m_relations.GetAt(i));
        // Rows marked kNoRelation are held in m_relations but are not handed out, so they are not
        // passed on when the relations are stored either.
        if (relation && relation->rkrrkpkeyi == component.rkpkeyi && relation->rkrrefi != kNoRelation)
            if (const int32_t rc = rows.Add(*relation))
                return rc;
    }
    return 0;
}

int32_t RasterElementEdit::StoreRulesAndRelations() const {
    if (!m_factory)
        return 0;
    RasterMgr raster(m_factory);
    int32_t first = 0;
    // Keeps the first error and lets the loop go on, so one failing component does not stop the
    // others from being written.
    const auto keep = [&first](int32_t rc) {
        if (first == 0)
            first = rc;
    };
    for (int32_t i = 0; i < m_list.GetComponentCount(); ++i) {
        const rkpKeyObj key(m_list.GetComponent(i)->rkpkeyi);
        ZTObjArr rules, templates, relations;
        ZTKeyArr types, ruleKeys, templateKeys;
        int32_t rc = GetRuleAssignments(key, rules, templates, types);
        // Turns the key objects into plain key lists, still in parallel with types. The casts rely
        // on GetRuleAssignments having filled rules with pruKeyObj and templates with kypKeyObj.
        for (int32_t j = 0; rc == 0 && j < rules.GetCount(); ++j) {
            rc = ruleKeys.Add(static_cast<const pruKeyObj *>(rules.GetAt(j))->prukeyi);
            if (rc == 0)
                rc = templateKeys.Add(static_cast<const kypKeyObj *>(templates.GetAt(j))->kypkeyi);
        }
        // Nothing is written for a component whose lists could not be gathered in full. Empty
        // lists are passed on like any others, which is how a component whose last rule was
        // removed reaches the manager.
        keep(rc != 0 ? rc : raster.SetRuleAssignments(key, ruleKeys, templateKeys, types));
        rc = GetRelations(key, relations);
        keep(rc != 0 ? rc : raster.SetComponentRelations(key, relations));
    }
    return first;
}

int32_t RasterElementEdit::LoadSizes(const ktyKeyObj &catalogType) {
    LBArray2 names;
    // Sizes that cannot be read are missing from the popup; "<none>" stays.
    if (m_factory)
        ZTDiscard(ClientCatalogTypeMgr(m_factory).GetRasterSizeNames(catalogType, names), "see above");
    std::vector<std::pair<ZTWString, int32_t>> sizes;
    for (int32_t i = 0; i < names.GetCount(); ++i)
        if (const ZTWString *text = names.GetTextAt(i))
            sizes.emplace_back(*text, names.GetKeyAt(i));
    // Sorted without regard to case; names that differ only in case keep the order in which they
    // were read.
    std::stable_sort(sizes.begin(), sizes.end(),
                     [](const auto &a, const auto &b) { return a.first.CompareNoCase(b.first) < 0; });
    if (const int32_t rc = m_sizes.Reset(0))
        return rc;
    if (const int32_t rc = m_sizes.Add(GetTextById(raster_element_edit::kNoneText), 0))
        return rc;
    for (const auto &[text, key] : sizes)
        if (const int32_t rc = m_sizes.Add(text, key))
            return rc;
    return 0;
}

int32_t RasterElementEdit::SelectLayoutSize() {
    // Needs LoadSizes first. A size key not found in m_sizes is reset to 0, and TakeElementLayout
    // would then write 0 into the layout row.
    for (int32_t i = 0; i < m_sizes.GetCount(); ++i)
        if (m_sizes.GetKeyAt(i) == m_sizeKey)
            return i;
    m_sizeKey = 0;
    return 0;
}

std::vector<int32_t> RasterElementEdit::RuleRowIndexes(int32_t component, int16_t kind, int32_t object) const {
    // Collects positions in m_assignments, in array order. The index taken by the row methods
    // below counts within this filtered list: with matches at 1, 4 and 6, index 2 means position
    // 6. The positions hold until m_assignments changes, so each method asks for them afresh.
    std::vector<int32_t> out;
    for (int32_t i = 0; i < m_assignments.GetCount(); ++i)
        if (const auto *row = dynamic_cast<const rozData *>(m_assignments.GetAt(i)))
            if (row->rozmaskeyi == component && row->rozmtys == kind &&
                (object == kAnyObject || row->rozobjkeyi == object))
                out.push_back(i);
    return out;
}

int32_t RasterElementEdit::CountRuleRows(int32_t component, int16_t kind, int32_t object) const {
    return static_cast<int32_t>(RuleRowIndexes(component, kind, object).size());
}

rozData *RasterElementEdit::GetRuleRow(int32_t component, int16_t kind, int32_t index, int32_t object) {
    const std::vector<int32_t> rows = RuleRowIndexes(component, kind, object);
    if (index < 0 || index >= static_cast<int32_t>(rows.size()))
        return nullptr;
    // The row stays in m_assignments, so what the caller changes through the pointer is changed in
    // the edited state itself.
    return dynamic_cast<rozData *>(m_assignments.GetAt(rows[static_cast<size_t>(index)]));
}

int32_t RasterElementEdit::AddRuleRow(int32_t component, int16_t kind, int32_t rule, int32_t object) {
    rozData row;
    row.Clear();
    row.rozmaskeyi = component;
    row.rozmtys = kind;
    row.rozprukeyi = rule;
    row.rozobjkeyi = object;
    row.rozvarkeyi = 0;
    // Counted before the row is added, so it does not count itself. Copy-text rows are numbered
    // separately for each object, other kinds across all objects of the component.
    const int32_t count = CountRuleRows(component, kind, kind == kCopyTextRules ? object : kAnyObject);
    // Asset rules are numbered from 0 and the other kinds from 1: with two rows present, the next
    // asset rule gets 2 and another kind gets 3.
    row.roznums = static_cast<int16_t>(kind == kAssetRules ? count : count + 1);
    return m_assignments.Add(row);
}

int32_t RasterElementEdit::RemoveRuleRow(int32_t component, int16_t kind, int32_t index, int32_t object) {
    const std::vector<int32_t> rows = RuleRowIndexes(component, kind, object);
    if (index < 0 || index >= static_cast<int32_t>(rows.size()))
        return ZTErr::FLT_VALRANGE;
    // The filtered index must be translated first; used directly, it could delete a row of another
    // component or kind.
    m_assignments.DeleteAt(rows[static_cast<size_t>(index)]);
    return 0;
}

int32_t RasterElementEdit::MoveRuleRow(int32_t component, int16_t kind, int32_t index, int32_t delta,
                                       int32_t object) {
    const std::vector<int32_t> rows = RuleRowIndexes(component, kind, object);
    const int32_t other = index + delta;
    if (index < 0 || index >= static_cast<int32_t>(rows.size()))
        return ZTErr::FLT_VALRANGE;
    // Moving past either end is no error and changes nothing, unlike an index that names no row.
    if (other < 0 || other >= static_cast<int32_t>(rows.size()))
        return 0;
    // Exchanges two rows and does not shift those between. With matches at 1, 4 and 6, index 0 and
    // delta 1 swap positions 1 and 4, and the unrelated rows at 2 and 3 stay put. The array order
    // matters because GetRuleAssignments hands the rules over in it.
    return m_assignments.Swap(rows[static_cast<size_t>(index)], rows[static_cast<size_t>(other)]);
}

int32_t RasterElementEdit::SetRuleOfRow(int32_t component, int16_t kind, int32_t index, int32_t rule,
                                        int32_t object) {
    rozData *row = GetRuleRow(component, kind, index, object);
    if (!row)
        return ZTErr::FLT_VALRANGE;
    row->rozprukeyi = rule;
    return 0;
}

int32_t RasterElementEdit::SetObjectOfRow(int32_t component, int16_t kind, int32_t index, int32_t object) {
    // The row is looked up without naming an object, so index has to be counted that way too and
    // not within the rows of one object.
    rozData *row = GetRuleRow(component, kind, index);
    if (!row)
        return ZTErr::FLT_VALRANGE;
    row->rozobjkeyi = object;
    return 0;
}

int32_t RasterElementEdit::CountSameCategory(const rkpData *component) const {
    if (!component)
        return 0;
    int32_t count = 0;
    // A component that is in the list counts itself, so 1 means that no other has its category.
    for (int32_t i = 0; i < m_list.GetComponentCount(); ++i)
        if (m_list.GetComponent(i)->rkprakkeyi == component->rkprakkeyi)
            ++count;
    return count;
}
