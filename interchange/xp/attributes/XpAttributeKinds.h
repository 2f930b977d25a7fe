// Making the attribute that a stored record names by its kind.
#pragma once

#include <cstdint>

class IxAttribute;

// True when the factory can make attributes of the kind: the framework's own kinds, and those
// whose maker a library has put in place.
bool XpIsKnownAttributeKind(int32_t kind);
// A new attribute of the kind with id 0: 0x70035 for a kind the factory does not know (a damaged
// record, not a lack of memory), 0x70019 when memory fails; out is null then.
[[nodiscard]] int32_t XpCreateStoredAttribute(int32_t kind, IxAttribute *&out);
