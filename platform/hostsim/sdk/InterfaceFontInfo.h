// A font of the interface by name, size and weight, for measuring and shortening text.
#pragma once

#include "platform/hostsim/sdk/PMString.h"
#include "platform/hostsim/sdk/PMTypes.h"

class InterfaceFontInfo {
public:
    InterfaceFontInfo(const PMString &name, double size, bool16 bold) : fName(name), fSize(size), fBold(bold) {}
    const PMString &GetFontName() const { return fName; }
    double GetFontSize() const { return fSize; }
    bool16 IsBold() const { return fBold; }

private:
    PMString fName;
    double fSize;
    bool16 fBold;
};
