// Texts copied out of a Java string array.
#pragma once

#include <cstdint>

namespace zentavia {

// Owned zero-terminated texts, each a separate allocation.
class JniStringArray {
public:
    JniStringArray() = default;
    ~JniStringArray() { Clear(); }
    JniStringArray(const JniStringArray &) = delete;
    JniStringArray &operator=(const JniStringArray &) = delete;

    // Frees the texts and the table, then makes a table of `count` empty slots.
    void Reset(int32_t count);
    // Frees every text and the table; the count becomes 0.
    void Clear();

    int32_t GetCount() const { return m_count; }
    // The text at the index; null for an empty slot or an index out of range.
    const char *Get(int32_t index) const;
    // Stores an owned copy of the text in the slot (a text there before is freed).
    void Set(int32_t index, const char *text);

private:
    char **m_texts = nullptr;
    int32_t m_count = 0;
};

} // namespace zentavia
