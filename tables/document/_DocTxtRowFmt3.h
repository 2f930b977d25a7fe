// What the document shows for the lines of one line id while a text table update is written:
// the start and end texts of the first, an ordinary and an alternate line, and the tab stops of
// the line with the most of them.
#pragma once

#include "base/core/object/ZTHashObj.h"
#include "base/core/string/ZTWString.h"

#include <cstdint>

class _DocTxtRowFmt3 : public ZTHashObj {
public:
    explicit _DocTxtRowFmt3(int32_t lineId) : LineId(lineId) {}
    int32_t Hash() const override { return LineId; }
    // The learning marker "<>" becomes the empty text.
    void Normalize();

    int32_t LineId;
    int32_t TabStopCount = 0;
    int32_t Alternating = 0;
    int32_t FirstDiffers = 0;
    ZTWString FirstStartText;
    ZTWString StartText;
    ZTWString AltStartText;
    ZTWString FirstEndText;
    ZTWString EndText;
    ZTWString AltEndText;
    ZTWString TabStopsText;
};
