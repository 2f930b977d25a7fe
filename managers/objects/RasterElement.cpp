/*
 * Copies an element's tracked values and turns the fixed-point sizes of its row into doubles.
 */
#include "managers/objects/RasterElement.h"

#include "base/core/value/ZTTagStream.h"

RasterElement &RasterElement::Assign(const RasterElement &other) {
    // AssignTracked is called directly because the Assign of SetTrackedObject would also take over
    // m_set.
    AssignTracked(other);
    return *this;
}

double RasterElement::GetWidth() const {
    return FixedToDouble(m_row.rafbrei);
}

double RasterElement::GetHeight() const {
    return FixedToDouble(m_row.rafhoei);
}
