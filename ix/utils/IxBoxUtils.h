// The box facade: operations on a page item handle that reach the layout model of the box's
// kind through its routines.
#pragma once

#include <cstdint>

class IxBox;
class ZTWString;

class IxBoxUtils {
public:
    // The box's story from aic story text with its document root. 0x70002 when the box's kind
    // has no routines to build it.
    [[nodiscard]] static int32_t StoryFromAicText(const ZTWString &text, IxBox &box, int32_t wrap);
    // The box's table from aic table text; 0x70002 as above.
    [[nodiscard]] static int32_t TableFromAicText(const ZTWString &text, IxBox &box);
};
