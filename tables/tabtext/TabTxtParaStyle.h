// A document's paragraph style as the tab-text reader needs it: its name and its tab ruler,
// each stop's position relative to the stop before it.
#pragma once

#include "base/core/string/ZTWString.h"
#include "ix/objects/IxTextTabArr.h"

#include <vector>

struct TabTxtParaStyle {
    TabTxtParaStyle() = default;
    // A stop that cannot be copied is left out of the copy's ruler.
    TabTxtParaStyle(const TabTxtParaStyle &other) : name(other.name) {
        static_cast<void>(IxTextTabArr::AppendAll(ruler, other.ruler));
    }
    TabTxtParaStyle &operator=(const TabTxtParaStyle &other) {
        if (this != &other) {
            name = other.name;
            ruler.SetSize(0);
            static_cast<void>(IxTextTabArr::AppendAll(ruler, other.ruler));
        }
        return *this;
    }
    ~TabTxtParaStyle() = default;

    ZTWString name;
    IxTextTabArr ruler;
};

using TabTxtParaStyleList = std::vector<TabTxtParaStyle>;
