// A hyphenation and justification set of an XPress-style document's presets: its name and
// its settings.
#pragma once

#include "interchange/xp/presets/XpNamedPreset.h"

#include <cstdint>

class XpHandJ : public XpNamedPreset {
public:
    XpHandJ() = default;
    XpHandJ(const XpHandJ &other) : XpNamedPreset(other) {}
    XpHandJ &operator=(const XpHandJ &) = delete;

    XpHandJ &Assign(const XpHandJ &other) {
        AssignNamed(other);
        return *this;
    }
    int32_t Compare(const XpHandJ &other) const { return CompareNamed(other); }
    bool Equals(const XpHandJ &other) const { return Compare(other) == 0; }
};
