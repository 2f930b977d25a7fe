// A layer of an XPress-style document's presets: its name and its settings.
#pragma once

#include "interchange/xp/presets/XpNamedPreset.h"

#include <cstdint>

class XpLayer : public XpNamedPreset {
public:
    XpLayer() = default;
    XpLayer(const XpLayer &other) : XpNamedPreset(other) {}
    XpLayer &operator=(const XpLayer &) = delete;

    XpLayer &Assign(const XpLayer &other) {
        AssignNamed(other);
        return *this;
    }
    int32_t Compare(const XpLayer &other) const { return CompareNamed(other); }
    bool Equals(const XpLayer &other) const { return Compare(other) == 0; }
};
