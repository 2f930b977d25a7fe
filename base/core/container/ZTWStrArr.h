// Array of wide strings kept by value; assignment shares the text buffers.
#pragma once

#include <cstdint>

#include "base/core/container/ZTDynArr2Of.h"
#include "base/core/object/ZTObject.h"
#include "base/core/string/ZTWString.h"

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
