// The selector of loaded documents (the Document objects of the document store) by document,
// document variant, variant file and catalogue, and by a page range their pages meet; criteria
// of 0 take no part. Ordered by hash.
#pragma once

#include "base/core/object/ZTObject.h"
#include "base/core/object/ZTSelector2.h"

#include <cstdint>

class DocumentSelector : public ZTSelector2 {
public:
    DocumentSelector(int32_t documentKey, int32_t documentVariantKey, int32_t variantFileKey, int32_t catalogKey,
                     int32_t firstPage, int32_t lastPage);

    int32_t Match(const ZTObject *obj) const override;
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;

private:
    int32_t m_documentKey;
    int32_t m_documentVariantKey;
    int32_t m_variantFileKey;
    int32_t m_catalogKey;
    int32_t m_firstPage;
    int32_t m_lastPage;
};
