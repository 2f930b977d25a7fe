// An array that owns the entries handed to it, in the order they came; the pictures module's
// scaling table and its boxes to restore are such arrays.
#pragma once

#include "base/core/object/ZTErrors.h"

#include <cstdint>
#include <new>
#include <vector>

template <typename Entry>
class OwnedEntryArr {
public:
    OwnedEntryArr() = default;
    OwnedEntryArr(const OwnedEntryArr &) = delete;
    OwnedEntryArr &operator=(const OwnedEntryArr &) = delete;
    ~OwnedEntryArr() { DeleteAll(0); }

    // Takes the entry; 0x70019 (the entry deleted) when it cannot be kept.
    [[nodiscard]] int32_t Add(Entry *entry) {
        if (!entry)
            return ZTErr::ALLOCERR;
        try {
            m_entries.push_back(entry);
        } catch (const std::bad_alloc &) {
            delete entry;
            return ZTErr::ALLOCERR;
        }
        return 0;
    }
    void DeleteAll(int32_t) {
        for (Entry *entry : m_entries)
            delete entry;
        m_entries.clear();
    }
    int32_t GetCount() const { return static_cast<int32_t>(m_entries.size()); }
    const Entry *GetAt(int32_t i) const { return m_entries[static_cast<size_t>(i)]; }

private:
    std::vector<Entry *> m_entries;
};
