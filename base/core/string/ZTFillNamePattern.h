// A file name from a pattern with placeholders, such as "<KAT>_<VAR>_<PAGE>".
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>
#include <vector>

// Puts values[i] for each occurrence of placeholders[i] (one pass over the pattern: a value is
// never searched again), then replaces each of ! " $ % & / ( ) = ? \ @ * + < > | # ' ; : , . ^
// and the blank by "_". Values are cut to one common length when the name would pass 255
// characters. ZTErr::FILE_INVALID when the pattern's own text and one character for each placeholder met
// reach 256; the output is then empty.
[[nodiscard]] int32_t ZTFillNamePattern(const ZTWString &pattern, const std::vector<ZTWString> &placeholders,
                                        const std::vector<ZTWString> &values, ZTWString &out);
