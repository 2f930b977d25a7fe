// The implementations the host can make, by implementation id.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/hostsim/sdk/FactoryRecord.h"

namespace hostsim {

class ImplementationTable {
public:
    struct Entry {
        FactoryRecord record;
        std::string name;
        PluginID owner = 0; // 0: the host's own
    };

    // False when the id is taken.
    bool Add(const FactoryRecord &record, PluginID owner);
    const Entry *Find(ImplementationID id) const;
    bool Contains(ImplementationID id) const { return Find(id) != nullptr; }
    size_t Size() const { return fEntries.size() + (fBase ? fBase->Size() : 0); }
    // Empties the table, then shares the entries of a table filled before (every start fills the
    // same host implementations; sharing them spares making thousands of entries again).
    void StartFrom(std::shared_ptr<const ImplementationTable> base) {
        fEntries.clear();
        fBase = std::move(base);
    }
    void Clear() { StartFrom(nullptr); }

private:
    // Nodes keep entries in place: objects hold pointers to their records. Hashed: every object
    // made looks up each of its implementations here.
    std::unordered_map<ImplementationID, Entry> fEntries;
    std::shared_ptr<const ImplementationTable> fBase;
};

// Whether the catalogue lists the implementation id.
bool IsCataloguedImplementation(ImplementationID id);

} // namespace hostsim
