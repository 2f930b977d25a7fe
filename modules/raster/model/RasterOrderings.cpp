/*
 * Compares scan results and rows for sorting and tests or changes flag bits in rkpflgi. The
 * selectors and RuleNameComparator cast without a check, so a list sorted with them must hold only
 * the expected type; the field-number comparator accepts rows and keys mixed.
 */
#include "modules/raster/model/RasterOrderings.h"

#include "datamodel/pruData.h"
#include "datamodel/rfpData.h"
#include "datamodel/rkpData.h"
#include "modules/raster/model/DocRasterCategory.h"
#include "modules/raster/model/DocRasterElement.h"

namespace raster_orderings {

// Compares instead of subtracting: 0.25 against 0.75 gives -1, where a difference cut to an
// integer would give 0.
int32_t Sign(double a, double b) { return a < b ? -1 : (a > b ? 1 : 0); }

// The largest 32-bit value sends a category without items to the end.
int32_t ZPositionOf(const DocRasterCategory &category) {
    return category.m_items.GetCount() == 0 ? 0x7FFFFFFF : category.m_zPosition;
}

// An object that is neither row nor key counts as number 0.
int32_t FieldNumberOf(const ZTObject *object) {
    if (const auto *row = dynamic_cast<const rfpData *>(object))
        return row->rfprfns;
    if (const auto *key = dynamic_cast<const rfpKeyObj *>(object))
        return key->rfprfns;
    return 0;
}

} // namespace raster_orderings

int32_t RasterElementOrderSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    const auto &first = static_cast<const DocRasterElement &>(*a);
    const auto &second = static_cast<const DocRasterElement &>(*b);
    if (const int32_t byTop = raster_orderings::Sign(first.m_bounds.top, second.m_bounds.top))
        return byTop;
    // Left edges decide only when the tops are exactly equal: top 10, left 50 comes before top 10,
    // left 80.
    return raster_orderings::Sign(first.m_bounds.left, second.m_bounds.left);
}

int32_t RasterCategoryZOrderSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    const int64_t first = raster_orderings::ZPositionOf(static_cast<const DocRasterCategory &>(*a));
    const int64_t second = raster_orderings::ZPositionOf(static_cast<const DocRasterCategory &>(*b));
    // The difference, kept in range for an item-less category against a negative position.
    return first < second ? -1 : (first > second ? 1 : 0);
}

int32_t ZTRfpFieldNumberComparator::Compare(const ZTObject *a, const ZTObject *b) const {
    const int32_t first = raster_orderings::FieldNumberOf(a);
    const int32_t second = raster_orderings::FieldNumberOf(b);
    // Equal numbers count as greater in both orders; the heap sort needs no equality.
    return first < second ? -1 : 1;
}

int32_t RuleNameComparator::Compare(const ZTObject *a, const ZTObject *b) const {
    return static_cast<const pruData &>(*a).prubezc.Compare(static_cast<const pruData &>(*b).prubezc);
}

// Flags 1 with mask 3 give false, as bit 2 is missing; a mask of 0 gives true.
bool HasRasterComponentFlags(const rkpData &row, int32_t mask) { return (row.rkpflgi & mask) == mask; }

void SetRasterComponentFlags(rkpData &row, int32_t mask, int32_t on) {
    const bool set = (row.rkpflgi & mask) != 0;
    if (set != (on != 0))
        row.rkpflgi ^= mask;
}
