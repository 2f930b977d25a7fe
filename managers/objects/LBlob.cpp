#include "managers/objects/LBlob.h"

#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTObjectBlob.h"
#include "managers/values/ValueSelectors.h"

int32_t LBlob::GetBinary(ZTBinary &out) const {
    out = m_row.bloblob;
    return 0;
}

int32_t LBlob::ReadObject(ZTBlob &object) const {
    return ReadObjectFromBlob(m_row.bloblob, object);
}

int32_t BlobSelector::Match(const ZTObject *obj) const {
    const auto *blob = dynamic_cast<const LBlob *>(obj);
    if (!blob)
        return 0;
    return (m_blobType == 0 || m_blobType == blob->GetData().blotyps) && IsSelectedLive(obj, m_includeDeleted) ? 1
                                                                                                              : 0;
}
