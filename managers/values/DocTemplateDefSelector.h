#pragma once

#include "base/core/object/ZTObject.h"
#include "managers/values/HashOrderedSelector.h"

#include <cstdint>

// Document template definitions (tvd) of a template and variant type.
class DocTemplateDefSelector : public HashOrderedSelector {
public:
    DocTemplateDefSelector(int32_t templateKey, int32_t variantTypeKey);
    int32_t Match(const ZTObject *obj) const override;

    int32_t includeDeleted = 0;

private:
    int32_t m_templateKey;
    int32_t m_variantTypeKey;
};
