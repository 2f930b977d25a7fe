#pragma once

#include "base/core/object/ZTSelector2.h"
#include "datamodel/tczData.h"
#include "managers/objects/TrackedObject.h"

#include <cstdint>

class ComponentAssignmentSelector : public ZTSelector2 {
public:
    // A key of 0 matches any; the type is always a criterion. The variant is both the base and
    // the current variant.
    ComponentAssignmentSelector(ZTUnknown *context, int32_t ownerKey, int32_t variantKey, int16_t type,
                                int32_t targetKey);

    int32_t Match(const ZTObject *obj) const override;
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;

    // A non-zero key becomes the current variant, and the base variant while there is none.
    void SetVariant(int32_t variantKey);
    void SetIncludeDeleted(int32_t flag) { m_includeDeleted = flag; }

private:
    ZTUnknown *m_context; // not owned
    int32_t m_baseVariant;
    int32_t m_currentVariant;
    int32_t m_ownerKey;
    int16_t m_type;
    int32_t m_targetKey;
    int32_t m_includeDeleted = 0;
};
