// Picks and orders the entries of the Dunka edition's job list: by kind, by document and
// catalogue variant, and in order of due date or of catalogue and page.
#pragma once

#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTSelector2.h"

#include <cstdint>

class DunkaJobSelector : public ZTSelector2 {
public:
    enum : int32_t { kAnyKind = 3 };
    enum : int32_t { kByDueDate = 1, kByCatalogAndPage = 2 };

    // kind: 1 document jobs, 2 logo-variant jobs, 3 any; a key of 0 accepts any; order 1 or 2,
    // any other value orders by job key only.
    DunkaJobSelector(int32_t kind, int32_t documentKey, int32_t variantKey, int32_t order)
        : m_kind(kind), m_documentKey(documentKey), m_variantKey(variantKey), m_order(order) {}

    // Only entries of the job list are accepted.
    int32_t Match(const ZTObject *object) const override;
    // Ties, and objects that are no entries, come by job key.
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;

private:
    int32_t m_kind;
    int32_t m_documentKey;
    int32_t m_variantKey;
    int32_t m_order;
};
