#include "managers/values/AssignmentValueObjects.h"

#include "datamodel/artData.h"
#include "datamodel/grdData.h"
#include "datamodel/proData.h"
#include "managers/values/ValueSelectors.h"

namespace assignment_value_objects {

constexpr int32_t kUnchanged = 1;
constexpr int32_t kDeleted = 4;

} // namespace assignment_value_objects

using namespace assignment_value_objects;

// --- ElementAssignment

ElementAssignment::ElementAssignment(ZTUnknown *context, const ppzData &row)
    : ValueObjectOf(context, row), m_remembered(kUnchanged) {}

ElementAssignment::ElementAssignment(const ElementAssignment &other) : ValueObjectOf(other) {}

void ElementAssignment::SetDeleted(int32_t deleted) {
    const int32_t state = m_state.GetState();
    if (deleted && state != kDeleted) {
        m_remembered.SetState(state);
        m_state.SetState(kUnchanged);
        m_state.Change(kDeleted);
    } else if (!deleted && state == kDeleted) {
        m_state.SetState(m_remembered.GetState());
    }
}

// --- ImageAssignment

ImageAssignment::ImageAssignment(ZTUnknown *context, const bozData &row) : ValueObjectOf(context, row) {}

ImageAssignment::ImageAssignment(const ImageAssignment &other) : ValueObjectOf(other) {}

void ImageAssignment::SetNumber(int16_t number) {
    if (m_row.boznums == number)
        return;
    m_row.boznums = number;
    RowChanged();
}

void ImageAssignment::SetDeleted(int32_t deleted) {
    const int32_t state = m_state.GetState();
    if (deleted && state != kDeleted) {
        m_remembered.SetState(state);
        m_state.SetState(kDeleted);
    } else if (!deleted && state == kDeleted) {
        m_state.SetState(m_remembered.GetState());
    }
}

// --- ElementAssignSelector

ElementAssignSelector::ElementAssignSelector(const proKeyObj &element)
    : m_element(element.prokeyi), m_variant(element.prokavkeyi) {}

int32_t ElementAssignSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    const ppzData *ra = SelectedRowOf<ppzData>(a);
    const ppzData *rb = SelectedRowOf<ppzData>(b);
    return ra && rb ? SignOf(int64_t{ra->ppzeidi} - rb->ppzeidi) : 0;
}

int32_t ElementAssignSelector::Match(const ZTObject *obj) const {
    const ppzData *row = SelectedRowOf<ppzData>(obj);
    return row && AnyOrEqual(m_element, subElement ? row->ppzsubkeyi : row->ppzprokeyi) &&
           AnyOrEqual(m_variant, row->ppzkavkeyi) && IsSelectedLive(obj, includeDeleted);
}

// --- ImageAssignSelector

ImageAssignSelector::ImageAssignSelector(const proKeyObj &element) : m_element(element.prokeyi) {}

ImageAssignSelector::ImageAssignSelector(const artKeyObj &article) : m_article(article.artkeyi) {}

int32_t ImageAssignSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    const bozData *ra = SelectedRowOf<bozData>(a);
    const bozData *rb = SelectedRowOf<bozData>(b);
    if (!ra || !rb)
        return 0;
    if (ra->boznums != rb->boznums)
        return SignOf(int64_t{ra->boznums} - rb->boznums);
    return SignOf(int64_t{b->Hash()} - a->Hash());
}

int32_t ImageAssignSelector::Match(const ZTObject *obj) const {
    const bozData *row = SelectedRowOf<bozData>(obj);
    if (!row)
        return 0;
    if (m_element != -1 && (row->boztyps != ImageAssignment::kElementObject || row->bozobjkeyi != m_element))
        return 0;
    if (m_article != -1 && (row->boztyps != ImageAssignment::kArticleObject || row->bozobjkeyi != m_article))
        return 0;
    return IsSelectedLive(obj, includeDeleted);
}

// --- DocumentPageSelector

DocumentPageSelector::DocumentPageSelector(const dokKeyObj &document, const grdKeyObj &grid, int16_t spread)
    : m_grid(grid.grdkeyi), m_spread(spread) {
    m_document = document;
}

DocumentPageSelector::DocumentPageSelector(const dpgKeyObj &page, int16_t spread) : m_grid(0), m_spread(spread) {
    m_page = page;
    m_document.dokkeyi = page.dpgdokkeyi;
    m_document.dokkavkeyi = page.dpgkavkeyi;
}

int32_t DocumentPageSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    const dpgData *ra = SelectedRowOf<dpgData>(a);
    const dpgData *rb = SelectedRowOf<dpgData>(b);
    if (!ra || !rb)
        return 0;
    if (ra->dpgspns != rb->dpgspns)
        return SignOf(int64_t{ra->dpgspns} - rb->dpgspns);
    return SignOf(int64_t{ra->dpgspos} - rb->dpgspos);
}

int32_t DocumentPageSelector::Match(const ZTObject *obj) const {
    const dpgData *row = SelectedRowOf<dpgData>(obj);
    if (!row)
        return 0;
    if (m_document.dokkeyi != 0 && m_document.dokkavkeyi != 0 &&
        (row->dpgdokkeyi != m_document.dokkeyi || row->dpgkavkeyi != m_document.dokkavkeyi))
        return 0;
    if (m_page.dpgdokkeyi != 0 && (row->dpgdokkeyi != m_page.dpgdokkeyi || row->dpgsnrs != m_page.dpgsnrs))
        return 0;
    if (m_grid != 0 && row->dpggrdkeyi != m_grid)
        return 0;
    return m_spread == -1 || m_spread == row->dpgspns;
}
