/*
 * Keeps one hash table per catalogue type and makes a definition the first time its identity is
 * asked for. Get looks in the type's table first, then creates the table and the definition as
 * needed.
 */
#include "modules/fields/FieldDefCache.h"

#include "base/core/object/ZTErrors.h"
#include "managers/objects/CatalogType.h"
#include "managers/objects/plhData.h"
#include "managers/registry/DataModelFactory.h"

#include <new>

ZTHashTable *FieldDefCache::TableOf(int32_t catalogTypeKey) const {
    for (const TypeTable &entry : m_tables)
        if (entry.catalogTypeKey == catalogTypeKey)
            return entry.table.get();
    return nullptr;
}

plhData *FieldDefCache::Find(int32_t catalogTypeKey, uint64_t identity) const {
    ZTHashTable *table = TableOf(catalogTypeKey);
    return table ? static_cast<plhData *>(table->Find64(static_cast<int64_t>(identity))) : nullptr;
}

// The language counts only when a definition is made; a later call with another language gets the
// cached one. The returned pointer belongs to the cache, so callers must not delete it or use it
// after Clear.
int32_t FieldDefCache::Get(DataModelFactory *factory, const CatalogType *catalogType, int32_t language,
                           uint64_t identity, plhData *&definition) {
    definition = nullptr;
    if (!catalogType)
        return 0;
    const int32_t typeKey = catalogType->GetKey().ktykeyi;
    if ((definition = Find(typeKey, identity)) != nullptr)
        return 0;
    ZTHashTable *table = TableOf(typeKey);
    if (!table) {
        std::unique_ptr<ZTHashTable> made(new (std::nothrow) ZTHashTable(kBuckets));
        if (!made)
            return ZTErr::ALLOCERR;
        made->SetUnique(1);
        // The raw pointer is taken before the move and stays valid, because growing the vector
        // moves the owning pointers and not the tables.
        table = made.get();
        m_tables.push_back({typeKey, std::move(made)});
    }
    // The identity is split into its low and high halves: 0x0000000500000007 passes 7 and then 5.
    auto *made = new plhData(factory, catalogType, language, static_cast<uint32_t>(identity & 0xFFFFFFFFu),
                             static_cast<uint32_t>(identity >> 32));
    if (!made)
        return ZTErr::ALLOCERR;
    if (const int32_t rc = table->Insert64(made)) {
        delete made;
        return rc;
    }
    definition = made;
    return 0;
}

void FieldDefCache::Clear() {
    m_tables.clear();
}

int32_t FieldDefCache::GetCount() const {
    int32_t count = 0;
    for (const TypeTable &entry : m_tables)
        count += entry.table->GetCount();
    return count;
}
