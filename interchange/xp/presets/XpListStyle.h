// One level of a list definition of an XPress-style document's presets: an attribute storage
// with no members of its own.
#pragma once

#include "interchange/xp/attributes/XpAttributeStorage.h"

class XpListStyle : public XpAttributeStorage {
public:
    XpListStyle() = default;
    XpListStyle(const XpListStyle &other) : XpAttributeStorage(other) {}
    XpListStyle &operator=(const XpListStyle &) = delete;
};
