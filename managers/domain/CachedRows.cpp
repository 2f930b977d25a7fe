/*
 * Resolves the registry a caller holds to the data-model factory and clears the named tables, one
 * after another, from that factory's row cache; a registry of neither kind, or one without a
 * cache, ends the call with nothing done.
 */
#include "managers/domain/CachedRows.h"

#include "managers/registry/DataModelFactory.h"
#include "managers/registry/ObjectModelFactory.h"
#include "managers/sql/GenericDBMgr.h"
#include "managers/sql/SqlIdioms.h"

void DropCachedTables(ZTUnknown *registry, std::initializer_list<const char *> tables) {
    // Domain managers are made over the object model, which knows its registry.
    if (auto *model = dynamic_cast<ObjectModelFactory *>(registry))
        registry = model->GetFactory();
    auto *factory = dynamic_cast<DataModelFactory *>(registry);
    if (!factory || !factory->GetCache())
        return;
    GenericDBMgr rows(nullptr, factory->GetCache());
    for (const char *table : tables)
        SqlDropCachedRows(rows, table);
}
