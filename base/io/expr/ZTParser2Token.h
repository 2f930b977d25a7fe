#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

// The token record of one Parse run.
struct ZTParser2Token {
    ZTParser2Token() { Reset(); }
    // Type, error, position and taken count 0; empty text.
    void Reset();
    // Puts the last token back so that the next read yields it again; the type stays.
    void PushBack();

    int32_t type;     // token code, 0 for a character that starts no token
    int32_t error;    // 0, or the last reported error; reading stops while it is set
    ZTWString text;   // text of the current token (no length limit)
    int32_t position; // index of the next source character to read
    int32_t taken;    // characters the current token took, skipped white space included
};
