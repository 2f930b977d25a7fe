// The selector of cached articles: by article and by catalogue type (0: any), ordered by key.
#pragma once

#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTSelector2.h"

#include <cstdint>

class ArticleSelector : public ZTSelector2 {
public:
    explicit ArticleSelector(int32_t articleKey = 0, int32_t catalogTypeKey = 0)
        : m_articleKey(articleKey), m_catalogTypeKey(catalogTypeKey) {}

    // Only articles match: other objects of an article cache may share their keys.
    int32_t Match(const ZTObject *obj) const override;
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;

private:
    int32_t m_articleKey;
    int32_t m_catalogTypeKey;
};
