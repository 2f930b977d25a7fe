#include "managers/objects/BlobSelector.h"

#include "managers/objects/LBlob.h"
#include "managers/values/ValueSelectors.h"

int32_t BlobSelector::Match(const ZTObject *obj) const {
    const auto *blob = dynamic_cast<const LBlob *>(obj);
    if (!blob)
        return 0;
    return (m_blobType == 0 || m_blobType == blob->GetData().blotyps) && IsSelectedLive(obj, m_includeDeleted) ? 1 : 0;
}
