#pragma once

#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTSelector2.h"

#include <cstdint>

// Workflow rows (wob) of one object.
class WorkflowObjectSelector : public ZTSelector2 {
public:
    WorkflowObjectSelector(int32_t objectKey, int32_t variantKey, int16_t objectType);
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;
    int32_t Match(const ZTObject *obj) const override;

    int32_t ownKey = 0;
    int16_t status = 0;

private:
    int32_t m_objectKey;
    int32_t m_variantKey;
    int16_t m_objectType;
};
