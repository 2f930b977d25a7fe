// The field definitions made so far, keyed by catalogue type and field identity: the same
// identity names other fields, flags and scripts in another catalogue type, so a document of a
// second type never gets the first one's definition. The cache owns its definitions.
#pragma once

#include "base/core/container/ZTHashTable.h"

#include <cstdint>
#include <memory>
#include <vector>

class CatalogType;
class DataModelFactory;
class plhData;

class FieldDefCache {
public:
    static constexpr int32_t kBuckets = 101;

    FieldDefCache() = default;
    FieldDefCache(const FieldDefCache &) = delete;
    FieldDefCache &operator=(const FieldDefCache &) = delete;

    // The cached definition of the identity in the catalogue type, else a new one made in the
    // language and kept. Null type: 0 and a null definition. 0x70019 when it cannot be made;
    // a failed add deletes the new definition and returns the add's error.
    [[nodiscard]] int32_t Get(DataModelFactory *factory, const CatalogType *catalogType, int32_t language,
                              uint64_t identity, plhData *&definition);
    // Null when not cached.
    plhData *Find(int32_t catalogTypeKey, uint64_t identity) const;
    // Every definition of every type.
    void Clear();
    int32_t GetCount() const;

private:
    struct TypeTable {
        int32_t catalogTypeKey;
        std::unique_ptr<ZTHashTable> table;
    };
    ZTHashTable *TableOf(int32_t catalogTypeKey) const;

    std::vector<TypeTable> m_tables;
};
