// The number list of the Dunka edition: a text "Dunka,<key>,<value>,..." of comma-separated
// fields, kept in a text column of a row (the catalogue's katimpc), that carries numbered
// values of the edition.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

// The marker word that opens the list: "Dunka".
extern const ZTWString kDunkaListMarker;

// True when the text has a field 0 and it equals the marker exactly (no case folding, no
// trimming).
bool IsDunkaList(const ZTWString &text);
// The value of the first pair whose key is the key (pairs of digits only; a last key without a
// value is ignored); false and 0 when there is none.
bool GetDunkaListValue(const ZTWString &text, int32_t key, int32_t &value);
