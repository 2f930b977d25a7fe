// Value arrays keep their items inline and hand item addresses to a ZTComparator as the
// comparator's object arguments; a comparator written for such an array turns them back
// into its item type. Neither direction reads the item.
#pragma once

#include "base/core/object/ZTObject.h"

inline const ZTObject *ZTItemArg(const void *item) {
    return static_cast<const ZTObject *>(item);
}

template <class T> inline const T *ZTItemOf(const ZTObject *arg) {
    return static_cast<const T *>(static_cast<const void *>(arg));
}
