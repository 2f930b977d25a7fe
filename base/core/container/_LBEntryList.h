// The entry handling shared by the keyed lists.
#pragma once

#include "base/core/container/ZTDynArr2.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/object/ZTObject.h"
#include "platform/sys/Memory.h"

#include <cstdint>
#include <new>

// The entry handling of every keyed list, without a sorted mode: entries are appended or
// inserted where asked, and searches scan from the last entry to the first, so among equal
// keys or texts the last one is found.
template <class Key, class Entry, class Arr> class _LBEntryList {
public:
    using Text = decltype(Entry::text);

    _LBEntryList(const _LBEntryList &) = delete;
    _LBEntryList &operator=(const _LBEntryList &) = delete;

    int32_t GetCount() const { return m_entries ? m_entries->GetCount() : 0; }

    // Entry access; an index outside the list gives key 0 and an empty text.
    Key GetKeyAt(int32_t i) const { return Valid(i) ? m_entries->GetAt(i).key : Key(0); }
    const Text *GetTextAt(int32_t i) const {
        static const Text empty;
        return Valid(i) ? &m_entries->GetAt(i).text : &empty;
    }

    // Sorted mode of the entry array inserts at the entry's place in the order, else appends.
    int32_t Add(const Text &text, Key key, int32_t *index = nullptr) {
        if (index)
            *index = -1;
        int32_t rc = EnsureEntries();
        return rc != 0 ? rc : m_entries->Add(MakeEntry(text, key), index);
    }

    // ARR_ISSORTED when a sorted list would lose its order.
    int32_t InsertAt(int32_t i, const Text &text, Key key) {
        int32_t rc = EnsureEntries();
        return rc != 0 ? rc : m_entries->InsertAt(i, MakeEntry(text, key));
    }

    int32_t RemoveAt(int32_t i) {
        if (m_entries)
            m_entries->RemoveAt(i);
        return 0;
    }

    // Empties the list and makes room for n entries; a sorted mode stays.
    int32_t Reset(int32_t n) {
        int32_t rc = EnsureEntries();
        if (rc != 0)
            return rc;
        m_entries->SetSize(n);
        return 0;
    }

    // The last entry with the key; -1 when none.
    int32_t FindKey(Key key) const {
        for (int32_t i = GetCount() - 1; i >= 0; --i)
            if (m_entries->GetAt(i).key == key)
                return i;
        return -1;
    }

    // The last entry with exactly the same text; -1 when none.
    int32_t FindText(const Text &text) const {
        for (int32_t i = GetCount() - 1; i >= 0; --i)
            if (m_entries->GetAt(i).text == text)
                return i;
        return -1;
    }

    // The entry array, null until the first entry (for callers that walk the entries).
    const Arr *GetEntries() const { return m_entries; }

protected:
    _LBEntryList() = default;
    ~_LBEntryList() { DeleteEntries(); }

    bool Valid(int32_t i) const { return m_entries && i >= 0 && i < m_entries->GetCount(); }

    int32_t EnsureEntries() {
        if (!m_entries)
            m_entries = psys::New<Arr>();
        return m_entries ? 0 : ZTErr::ALLOCERR;
    }

    static Entry MakeEntry(const Text &text, Key key) {
        Entry entry;
        entry.key = key;
        entry.text = text;
        return entry;
    }

    void DeleteEntries() {
        psys::Delete(m_entries);
        m_entries = nullptr;
    }

    // Replaces the entries by copies of other's; 0x70019 leaves the list without entries.
    int32_t CopyEntriesFrom(const _LBEntryList &other) {
        DeleteEntries();
        if (other.GetCount() == 0)
            return 0;
        m_entries = psys::New<Arr>();
        if (!m_entries)
            return ZTErr::ALLOCERR;
        int32_t rc = m_entries->CopyFrom(*other.m_entries);
        if (rc != 0)
            DeleteEntries();
        return rc;
    }

    Arr *m_entries = nullptr;
};
