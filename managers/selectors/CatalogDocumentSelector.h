// The selector of cached catalogue documents: by document and by catalogue variant (0: any),
// ordered by document key.
#pragma once

#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTSelector2.h"

#include <cstdint>

class CatalogDocumentSelector : public ZTSelector2 {
public:
    explicit CatalogDocumentSelector(int32_t documentKey = 0, int32_t variantKey = 0)
        : m_documentKey(documentKey), m_variantKey(variantKey) {}

    int32_t Match(const ZTObject *obj) const override;
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;

private:
    int32_t m_documentKey;
    int32_t m_variantKey;
};
