#pragma once

#include "base/core/object/ZTObject.h"
#include "managers/values/HashOrderedSelector.h"

#include <cstdint>

// Article types (aty) of a catalog type, of every level or under one parent (0: top level).
class ArticleTypeSelector : public HashOrderedSelector {
public:
    static constexpr int32_t kAnyParent = -1;

    explicit ArticleTypeSelector(int32_t catalogTypeKey);
    ArticleTypeSelector(int32_t catalogTypeKey, int32_t parentTypeKey);
    int32_t Match(const ZTObject *obj) const override;

private:
    int32_t m_catalogTypeKey;
    int32_t m_parentTypeKey;
};
