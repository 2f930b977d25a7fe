// The order of the template copy's rows and keys by class.
#pragma once

#include "base/core/object/ZTComparator.h"
#include "base/core/object/ZTObject.h"

#include <cstdint>

namespace copy_doc_template_progress {

// Orders rows and keys by class id; rows of one class keep no particular order.
class ClassComparator : public ZTComparator {
public:
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override {
        const int32_t x = a->GetClassId(), y = b->GetClassId();
        return x < y ? -1 : x > y ? 1 : 0;
    }
};

} // namespace copy_doc_template_progress
