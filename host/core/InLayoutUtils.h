// Page-item classes on the host. Only what the document observers and the image commands need
// so far.
#pragma once

#include "platform/hostsim/sdk/UIDRef.h"

class InLayoutUtils {
public:
    // True when the class is one of the host's graphic item classes (0x1702, 0x660F, 0x6603, 0x6601,
    // 0x6602, 0x2501).
    static bool IsGraphicItemClass(ClassID cls);
};
