// One pair of the translation table: a source text and its translation.
#pragma once

#include "base/core/string/ZTWString.h"

struct _TrEntry2 {
    ZTWString from;
    ZTWString to;
};
