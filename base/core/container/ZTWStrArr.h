// Array of wide strings kept by value; assignment shares the text buffers.
#pragma once

#include <cstdint>

#include "base/core/container/ZTDynArr2.h"
#include "base/core/object/ZTObject.h"
#include "base/core/string/ZTWString.h"

// Orders wide strings in the user's locale order: mode 0 ascending, any other mode descending.
class ZTWStringArrCompare : public ZTComparator {
public:
    explicit ZTWStringArrCompare(int32_t mode = 0) : m_mode(mode) {}
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;

private:
    int32_t m_mode;
};

class ZTWStrArr : public ZTDynArr2Of<ZTWString> {
public:
    using ZTDynArr2::Sort;

    // Index of the first item with the same units, -1 when none.
    int32_t Find(const ZTWString &text) const;
    // Ascending in the user's locale order; the sorted flag is not changed.
    int32_t Sort();
    // Adds the fields of text between separators (an 8-bit character widened with its
    // sign), trimmed of blanks when trim is set. Without append the array is emptied first.
    int32_t Split(const ZTWString &text, char separator, int32_t trim, int32_t append);
};
