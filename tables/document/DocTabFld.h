// One tab field of a text table line as composed: where its text starts and how long it is,
// where it stands, where its alignment point lies and how wide it is (points).
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

class DocTabFld {
public:
    ZTWString Dump() const;

    int32_t CharPos = 0;
    int32_t CharCount = 0;
    double XPos = 0.0;
    // From the field's start to its alignment point, for stops aligned on a character.
    double AlignPos = 0.0;
    double Width = 0.0;
};
