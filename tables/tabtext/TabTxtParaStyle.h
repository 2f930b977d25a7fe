// A document's paragraph style as the tab-text reader needs it: its name and its tab ruler,
// each stop's position relative to the stop before it.
#pragma once

#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTWString.h"
#include "ix/objects/IxTextTabArr.h"

#include <vector>

struct TabTxtParaStyle {
    TabTxtParaStyle() = default;
    // A stop that cannot be copied is left out of the copy's ruler.
    TabTxtParaStyle(const TabTxtParaStyle &other) : name(other.name) {
        ZTDiscard(IxTextTabArr::AppendAll(ruler, other.ruler),
                  "a copy has no result to give; one short of memory stays partial");
    }
    TabTxtParaStyle &operator=(const TabTxtParaStyle &other) {
        if (this != &other) {
            name = other.name;
            ruler.SetSize(0);
            ZTDiscard(IxTextTabArr::AppendAll(ruler, other.ruler),
                      "a copy has no result to give; one short of memory stays partial");
        }
        return *this;
    }
    ~TabTxtParaStyle() = default;

    ZTWString name;
    IxTextTabArr ruler;
};

using TabTxtParaStyleList = std::vector<TabTxtParaStyle>;
