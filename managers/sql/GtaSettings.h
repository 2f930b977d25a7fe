// What article tagging keeps in the object cache between writes: the tagging attributes named
// by the central configuration (one list for the session: attribute key to a value, the
// attribute's project type, with the attributes' names) and, per value, the tags its articles
// are tagged by. Both are no table rows; each lives under a key of its own class, which shares
// class id and hash value with it so that the cache finds it under a key object.
#pragma once

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyValueMap.h"
#include "base/core/object/ZTObject.h"
#include "base/core/string/ZTWString.h"

#include <cstddef>
#include <cstdint>

// The class ids' difference, at equal ids the hash values' (clamped to 32 bits).
int32_t CompareGtaKeys(const ZTObject &a, const ZTObject &b);
