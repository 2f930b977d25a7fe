// The evaluated field texts a business object keeps, each with a tag saying what it was
// evaluated for (an element, a language, an evaluation context; 0 for nothing in particular).
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

// The field display mode the evaluators use unless a caller names one: scripts calculated.
inline constexpr int32_t kDefaultFieldMode = 1;

class FieldTextCache {
public:
    // The kept text of the field whatever its tag; null when none is kept.
    const ZTWString *Find(int32_t field) const;
    // The kept text of the field for the tag; one kept for another tag is dropped.
    const ZTWString *FindFor(int32_t field, int32_t tag);
    // Keeps the text; when it cannot be kept nothing stays and the error is returned.
    [[nodiscard]] int32_t Keep(int32_t field, const ZTWString &text, int32_t tag);
    void Drop(int32_t field);
    void Clear();
    // On failure the copy keeps nothing.
    [[nodiscard]] int32_t CopyFrom(const FieldTextCache &other);

private:
    LBArray2 m_texts;
    ZTKeyArr m_tags; // in step with m_texts
};
