#include "managers/values/LayoutValueObjects.h"

#include "base/core/stream/ZTTagStream.h"
#include "datamodel/rafData.h"
#include "datamodel/rasData.h"
#include "datamodel/rfpData.h"
#include "datamodel/rkpData.h"
#include "datamodel/vgbData.h"
#include "managers/values/ValueSelectors.h"

namespace layout_value_objects {

constexpr int32_t kAny = -1;
constexpr int32_t kUnchanged = 1;
constexpr int32_t kDeleted = 4;

bool Holds(int32_t criterion, int32_t value) {
    return criterion == kAny || criterion == value;
}

} // namespace layout_value_objects

using namespace layout_value_objects;

// --- RasterComponentRelation

int32_t RasterComponentRelation::CopyRowTo(rkrData &row) const {
    return row = m_row;
}

rkrKeyObj *RasterComponentRelation::GetKey() const {
    auto *key = new rkrKeyObj;
    if (key)
        *key = m_key;
    return key;
}

void RasterComponentRelation::SetReference(int32_t reference) {
    if (m_row.rkrrefi == reference)
        return;
    m_row.rkrrefi = reference;
    m_state.Change(2);
}

// --- PlacementRuleAssignment

void PlacementRuleAssignment::SetNumber(int16_t number) {
    if (m_row.roznums == number)
        return;
    m_row.roznums = number;
    RowChanged();
}

void PlacementRuleAssignment::SetDeleted(int32_t deleted) {
    if (deleted) {
        m_remembered.SetState(m_state.GetState());
        m_state.SetState(kUnchanged);
        m_state.Change(kDeleted);
    } else {
        m_state.SetState(m_remembered.GetState());
    }
}

// --- RasterComponentRelationSelector

RasterComponentRelationSelector::RasterComponentRelationSelector(const ZTDataSet2 &) {}

RasterComponentRelationSelector::RasterComponentRelationSelector(const rkpKeyObj &component)
    : m_component(component.rkpkeyi) {}

int32_t RasterComponentRelationSelector::Match(const ZTObject *obj) const {
    const rkrData *row = SelectedRowOf<rkrData>(obj);
    if (!row || !Holds(m_component, row->rkrrkpkeyi))
        return 0;
    const int32_t state = SelectedStateValue(obj);
    return includeDeleted || (state != kDeleted && state != 0);
}

// --- RuleAssignmentSelector

RuleAssignmentSelector::RuleAssignmentSelector(const ZTDataSet2 &master, int16_t masterType)
    : m_master(FirstKeyValue(master)), m_masterType(masterType) {}

int32_t RuleAssignmentSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    const rozData *ra = SelectedRowOf<rozData>(a);
    const rozData *rb = SelectedRowOf<rozData>(b);
    if (!ra || !rb)
        return 0;
    if (ra->rozmtys != rb->rozmtys)
        return SignOf(int64_t{ra->rozmtys} - rb->rozmtys);
    if (ra->rozmaskeyi != rb->rozmaskeyi)
        return SignOf(int64_t{ra->rozmaskeyi} - rb->rozmaskeyi);
    return SignOf(int64_t{ra->roznums} - rb->roznums);
}

int32_t RuleAssignmentSelector::Match(const ZTObject *obj) const {
    const rozData *row = SelectedRowOf<rozData>(obj);
    if (!row)
        return 0;
    auto holds = [](int32_t criterion, int32_t value) { return criterion == 0 || criterion == value; };
    return holds(m_master, row->rozmaskeyi) && holds(m_masterType, row->rozmtys) && holds(rule, row->rozprukeyi) &&
           holds(object, row->rozobjkeyi) && holds(variant, row->rozvarkeyi) && IsSelectedLive(obj, includeDeleted);
}

// --- RasterElementSelector

RasterElementSelector::RasterElementSelector(const rafKeyObj &layout) : m_layout(layout.rafkeyi) {}

RasterElementSelector::RasterElementSelector(const vgbKeyObj &docTemplate) : m_template(docTemplate.vgbkeyi) {}

int32_t RasterElementSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    return CompareObjectsByHash(a, b);
}

int32_t RasterElementSelector::Match(const ZTObject *obj) const {
    const rafData *row = SelectedRowOf<rafData>(obj);
    return row && Holds(m_template, row->rafvgbkeyi) && Holds(m_layout, row->rafkeyi) &&
           IsSelectedLive(obj, includeDeleted);
}

// --- RasterPageSelector

RasterPageSelector::RasterPageSelector(const vgbKeyObj &docTemplate) : m_template(docTemplate.vgbkeyi) {}

int32_t RasterPageSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    return CompareObjectsByHash(a, b);
}

int32_t RasterPageSelector::Match(const ZTObject *obj) const {
    const rasData *row = SelectedRowOf<rasData>(obj);
    return row && Holds(m_template, row->rasvgbkeyi) && Holds(page, obj->HashValue()) &&
           IsSelectedLive(obj, includeDeleted);
}

// --- RasterPageFieldSelector

RasterPageFieldSelector::RasterPageFieldSelector(const rasKeyObj &page) : m_page(page.raskeyi) {}

RasterPageFieldSelector::RasterPageFieldSelector(const vgbKeyObj &docTemplate) : m_template(docTemplate.vgbkeyi) {}

int32_t RasterPageFieldSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    const rfpData *ra = SelectedRowOf<rfpData>(a);
    const rfpData *rb = SelectedRowOf<rfpData>(b);
    if (!ra || !rb)
        return 0;
    int64_t d = int64_t{ra->rfpraskeyi} - rb->rfpraskeyi;
    if (orderFlag == 0) {
        // Points, truncated toward zero: fields less than a point apart stand level.
        if (d == 0)
            d = static_cast<int64_t>(FixedToDouble(ra->rfppoyi) - FixedToDouble(rb->rfppoyi));
        if (d == 0)
            d = static_cast<int64_t>(FixedToDouble(ra->rfppoxi) - FixedToDouble(rb->rfppoxi));
    }
    if (d == 0)
        d = int64_t{ra->rfprfns} - rb->rfprfns;
    return SignOf(d);
}

int32_t RasterPageFieldSelector::Match(const ZTObject *obj) const {
    const rfpData *row = SelectedRowOf<rfpData>(obj);
    if (!row || !Holds(m_page, row->rfpraskeyi) || !IsSelectedLive(obj, includeDeleted))
        return 0;
    if (m_template == kAny)
        return 1;
    const auto *selectable = dynamic_cast<const SelectableObject *>(obj);
    const int32_t store = selectable && selectable->SelectedEditingFlag() == 1 ? kEditingPageStore : kReadOnlyPageStore;
    const rasData *page = SelectedRowOf<rasData>(FindInContextStore(obj, store, rasKeyObj(row->rfpraskeyi)));
    return page && page->rasvgbkeyi == m_template;
}
