// The layout rows of document templates that the raster, template and hierarchy managers keep in
// their object stores: relations between raster components (rkr), placement rules assigned to
// masters (roz) and hierarchy assignments (ohz), each made for a read-only or an editing store;
// and the selectors over them and over the raster objects (element layouts raf, raster pages
// ras, raster page fields rfp). A key criterion of -1 means any in this group.

#include "base/core/value/ZTTagStream.h"
#include "datamodel/rafData.h"
#include "datamodel/rasData.h"
#include "datamodel/rfpData.h"
#include "datamodel/rkpData.h"
#include "datamodel/vgbData.h"
#include "managers/values/PlacementRuleAssignment.h"
#include "managers/values/RasterComponentRelationSelector.h"
#include "managers/values/RasterElementSelector.h"
#include "managers/values/RasterPageFieldSelector.h"
#include "managers/values/RasterPageSelector.h"
#include "managers/values/SelectableObject.h"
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
