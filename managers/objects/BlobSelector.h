#pragma once

#include "managers/values/HashOrderedSelector.h"

#include <cstdint>

// Blobs of one type (0: any type), deleted ones only when asked for; by owner key.
class BlobSelector : public HashOrderedSelector {
public:
    explicit BlobSelector(int16_t blobType) : m_blobType(blobType) {}

    void SetIncludeDeleted(int32_t flag) { m_includeDeleted = flag; }
    int32_t Match(const ZTObject *obj) const override;

private:
    int16_t m_blobType;
    int32_t m_includeDeleted = 0;
};
