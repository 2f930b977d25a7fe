#include "managers/selectors/DocumentSelector.h"

#include "datamodel/dvfData.h"
#include "managers/objects/Document.h"
#include "managers/values/ValueSelectors.h"

DocumentSelector::DocumentSelector(int32_t documentKey, int32_t documentVariantKey, int32_t variantFileKey,
                                   int32_t catalogKey, int32_t firstPage, int32_t lastPage)
    : m_documentKey(documentKey), m_documentVariantKey(documentVariantKey), m_variantFileKey(variantFileKey),
      m_catalogKey(catalogKey), m_firstPage(firstPage), m_lastPage(lastPage) {}

int32_t DocumentSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    return CompareObjectsByHash(a, b);
}

int32_t DocumentSelector::Match(const ZTObject *obj) const {
    const auto *document = dynamic_cast<const Document *>(obj);
    if (!document)
        return 0;
    if (!AnyOrEqual(m_documentKey, document->GetDokKeyValue()) ||
        !AnyOrEqual(m_documentVariantKey, document->GetDvaKeyValue()) ||
        !AnyOrEqual(m_variantFileKey, document->GetDvfKey().dvfkeyi) ||
        !AnyOrEqual(m_catalogKey, document->GetKatKeyValue()))
        return 0;
    if (m_firstPage == 0 || m_lastPage == 0)
        return 1;
    int32_t first = 0, last = 0;
    document->GetPageRange(first, last);
    return last >= m_firstPage && first <= m_lastPage;
}
