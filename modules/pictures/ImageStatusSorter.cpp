#include "modules/pictures/ImageStatusSorter.h"

#include "datamodel/staData.h"

int32_t ImageStatusSorter::Compare(const ZTObject *a, const ZTObject *b) const {
    const auto *x = dynamic_cast<const staData *>(a);
    const auto *y = dynamic_cast<const staData *>(b);
    // Rows of another kind are not statuses: they sort equal and keep their order.
    if (!x || !y)
        return 0;
    if (x->staabpkeyi != y->staabpkeyi)
        return x->staabpkeyi > y->staabpkeyi ? 1 : -1;
    return static_cast<int32_t>(x->stanums) - static_cast<int32_t>(y->stanums);
}
