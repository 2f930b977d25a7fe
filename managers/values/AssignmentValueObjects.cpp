// Assignment rows that the element, article and component managers keep as value objects:
// sub-elements of elements (ppz, store 4681) and images of elements and articles (boz, store
// 4680), with their selectors; and the selector of document pages (dpg rows).

#include "datamodel/artData.h"
#include "datamodel/grdData.h"
#include "datamodel/proData.h"
#include "managers/values/ElementAssignment.h"
#include "managers/values/ImageAssignment.h"
#include "managers/values/ValueObject.h"
#include "managers/values/ValueObjectOf.h"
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
