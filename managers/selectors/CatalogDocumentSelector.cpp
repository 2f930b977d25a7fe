#include "managers/selectors/CatalogDocumentSelector.h"

#include "base/core/container/ZTSortAlgo.h"
#include "managers/objects/CatalogDocument.h"

int32_t CatalogDocumentSelector::Match(const ZTObject *obj) const {
    const auto *document = dynamic_cast<const CatalogDocument *>(obj);
    if (!document)
        return 0;
    if (m_documentKey != 0 && m_documentKey != document->GetData().dokkeyi)
        return 0;
    if (m_variantKey != 0 && m_variantKey != document->GetData().dokkavkeyi)
        return 0;
    return 1;
}

int32_t CatalogDocumentSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    return ZTSortAlgo::CompareValues(a->Hash(), b->Hash());
}
