// The edition key list of the Dunka edition: a text "Dunka,<key>,<value>,..." of comma-separated
// fields, kept in a text column of a row, that carries numbered values of the edition.
#pragma once

#include <cstdint>

class ZTWString;

// True when field 0 is exactly "Dunka".
bool IsDunkaKeyList(const ZTWString &text);
// The value of the first pair whose key is the key (pairs of digits only); false and 0 when
// there is none.
bool FindInDunkaKeyList(const ZTWString &text, int32_t key, int32_t &value);
