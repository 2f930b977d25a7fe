// The implementations the host can make, by implementation id.
#pragma once

#include <map>
#include <string>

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
    bool Contains(ImplementationID id) const { return fEntries.count(id) != 0; }
    size_t Size() const { return fEntries.size(); }
    void Clear() { fEntries.clear(); }

private:
    // A map keeps entries in place: objects hold pointers to their records.
    std::map<ImplementationID, Entry> fEntries;
};

// Whether the catalogue lists the implementation id.
bool IsCataloguedImplementation(ImplementationID id);

} // namespace hostsim
