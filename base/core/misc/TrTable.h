// Ordered list of pairs of 8-bit texts, a source text and its translation, with exact linear
// lookup: the header lines of the mail client, the namespaces of the SOAP client and the
// header fields of the HTTP client.
#pragma once

#include "base/core/container/ZTDynArr2Of.h"
#include "base/core/string/ZTString.h"

#include <cstdint>

struct _TrTabEntry {
    ZTString from;
    ZTString to;
};

class _TrTab : public ZTDynArr2Of<_TrTabEntry> {};

class TrTable {
public:
    // Makes the entry array; n > 0 gives it room for n entries.
    explicit TrTable(int32_t n = 0);
    ~TrTable();

    TrTable(const TrTable &) = delete;
    TrTable &operator=(const TrTable &) = delete;

    int32_t GetCount() const { return m_entries ? m_entries->GetCount() : 0; }
    // Index of the first entry whose source is exactly the text, -1 when none.
    int32_t FindFrom(const ZTString &text) const;
    // Appends a new source with its translation. For a present source a real translation is
    // kept: only an empty one, or one equal to the source, is replaced (result 0). Callers
    // that want a fixed value only when none is set test FindFrom first.
    int32_t Set(const ZTString &from, const ZTString &to);
    // Copies; empty for an index outside the table.
    ZTString GetFromAt(int32_t i) const;
    ZTString GetToAt(int32_t i) const;
    // The translation of the first entry with that source, empty when none.
    ZTString Translate(const ZTString &text) const;
    void RemoveAt(int32_t i);

private:
    bool Valid(int32_t i) const { return i >= 0 && i < GetCount(); }

    _TrTab *m_entries;
};
