/*
 * Keeps implementation records by id and answers lookups from the table's own entries first, then
 * from the shared base. Add refuses an id the base holds, so no entry hides a base one.
 */
#include "platform/hostsim/runtime/ImplementationTable.h"

#include <algorithm>
#include <iterator>

#include "platform/hostsim/runtime/HostClassRow.h"

namespace hostsim {

namespace {
#include "platform/hostsim/runtime/HostTables.inc"
} // namespace

bool ImplementationTable::Add(const FactoryRecord &record, PluginID owner) {
    if (fBase && fBase->Contains(record.id))
        return false;
    auto [it, added] = fEntries.try_emplace(record.id);
    if (!added)
        return false;
    it->second.record = record;
    it->second.name = record.name ? record.name : "";
    // The stored record points at the entry's own copy of the name, so the caller's string may go
    // away after Add.
    it->second.record.name = it->second.name.c_str();
    it->second.owner = owner;
    return true;
}

const ImplementationTable::Entry *ImplementationTable::Find(ImplementationID id) const {
    auto it = fEntries.find(id);
    if (it != fEntries.end())
        return &it->second;
    return fBase ? fBase->Find(id) : nullptr;
}

bool IsCataloguedImplementation(ImplementationID id) {
    // Binary search needs the catalogue in ascending id order.
    return std::binary_search(std::begin(kCatalogueImplementations), std::end(kCatalogueImplementations), id);
}

std::vector<HostClassRow> HostClassRows() {
    return {std::begin(kHostClassRows), std::end(kHostClassRows)};
}

} // namespace hostsim
