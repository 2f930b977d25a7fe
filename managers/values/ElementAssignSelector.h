#pragma once

#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTSelector2.h"

#include <cstdint>

class proKeyObj;

// Sub-element assignments of an element (or, with the sub-element flag, the assignments that
// name it as sub-element) in a variant; 0 criteria take no part. Ordered by ppzeidi.
class ElementAssignSelector : public ZTSelector2 {
public:
    explicit ElementAssignSelector(const proKeyObj &element);
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;
    int32_t Match(const ZTObject *obj) const override;

    int32_t includeDeleted = 0;
    int32_t subElement = 0;

private:
    int32_t m_element;
    int32_t m_variant;
};
