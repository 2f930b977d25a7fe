// The working pages of a catalogue's documents, one (first, last) range per document: what the
// working page number dialog accepts before a pagination placeholder is put into text.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>
#include <vector>

class DataModelFactory;

class WorkingPageRanges {
public:
    void Clear() {
        m_ranges.clear();
        m_documents.clear();
    }
    // The ranges of every document of the catalogue (emptied first, and again on an error).
    [[nodiscard]] int32_t Load(DataModelFactory *factory, int32_t catalogKey);
    // A document whose first page is already listed adds nothing (the first one's end holds);
    // the ranges stay sorted by their first page.
    void Add(int32_t first, int32_t last, int32_t documentKey = 0);
    // The page to propose: the first page of the first document added, or of the document with
    // the key; 0 without documents.
    int32_t ProposedPage(int32_t documentKey) const;
    int32_t GetCount() const { return static_cast<int32_t>(m_ranges.size()); }
    int32_t GetFirst(int32_t index) const { return m_ranges[static_cast<size_t>(index)].first; }
    int32_t GetLast(int32_t index) const { return m_ranges[static_cast<size_t>(index)].last; }

    // Non-empty decimal digits whose value lies in some range; number gets the value, else 0.
    bool IsValidPage(const ZTWString &text, int32_t &number) const;

private:
    struct Range {
        int32_t first, last;
    };
    std::vector<Range> m_ranges;
    // Every document added, in order.
    struct Added {
        int32_t key, first;
    };
    std::vector<Added> m_documents;
};
