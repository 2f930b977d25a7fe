// The data a selection change is broadcast with: (interface id, shared data) entries kept sorted
// by id, so that each suite a change affects is named once.
#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "platform/hostsim/sdk/PMTypes.h"

class SelectionBroadcast {
public:
    using Entry = std::pair<PMIID, std::shared_ptr<void>>;

    bool Has(PMIID iid) const {
        return std::binary_search(fEntries.begin(), fEntries.end(), Entry(iid, nullptr), Less);
    }
    // Keeps the order; an id already there is left as it is.
    void Insert(PMIID iid, std::shared_ptr<void> data = nullptr) {
        auto at = std::lower_bound(fEntries.begin(), fEntries.end(), Entry(iid, nullptr), Less);
        if (at == fEntries.end() || at->first != iid)
            fEntries.insert(at, Entry(iid, std::move(data)));
    }
    std::vector<PMIID> Ids() const {
        std::vector<PMIID> ids;
        for (const Entry &e : fEntries)
            ids.push_back(e.first);
        return ids;
    }
    bool IsEmpty() const { return fEntries.empty(); }

private:
    static bool Less(const Entry &a, const Entry &b) { return a.first < b.first; }
    std::vector<Entry> fEntries;
};
