// The box-name list of one top-level box: its own name, its member boxes' names and its table
// cells' names, each with the reference of what it names.
#pragma once

#include "interchange/xp/names/_XpBoxNameInfoArr.h"

class XpBoxNameInfoArr : public _XpBoxNameInfoArr {
public:
    XpBoxNameInfoArr() = default;
    ~XpBoxNameInfoArr() override;
};
