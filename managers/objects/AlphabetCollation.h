// The order of catchword index entries by the alphabet of a catalogue variant type (kvtsrtc):
// the definition lists groups as "$(...)"; characters of one group sort as one letter (or, in
// strict mode, in the order written), groups in the order they appear, characters outside the
// alphabet before all others by code unit, and a shorter text before its extensions.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

class LBArray2;
class LBObjArr;

// The characters of the next complete group at or after start into group (emptied first);
// the position of its closing parenthesis, or -1 when no complete group follows.
[[nodiscard]] int32_t NextAlphabetGroup(const ZTWString &definition, ZTWString &group, int32_t start);
// One entry per distinct character in order of first occurrence: key the code unit, text the
// group that holds it. 0, or 0x70019 when an entry cannot be added (the entries so far stay).
[[nodiscard]] int32_t BuildAlphabetTable(const ZTWString &definition, LBArray2 &table);
// -1, 0 or 1.
[[nodiscard]] int32_t CompareByAlphabet(const ZTWString &a, const ZTWString &b, const LBArray2 &table, int32_t strict);
// Ascending by the entries' texts (names); not stable. A list in sorted mode keeps its order.
void SortByAlphabet(LBArray2 &list, const LBArray2 &table, int32_t strict);
void SortNamesByAlphabet(LBObjArr &list, const LBArray2 &table, int32_t strict);
