// The overflow settings of a component template (kypovrc, "%ld;%ls;%ls;%ld;%ls;%ls;"): their
// numbers read as the components' overflow rule reads them, so that the editor refuses what the
// rule would see out of order.
#pragma once

#include "base/core/string/ZTWString.h"

// The leading decimal number of the text, a comma read as the decimal point, whatever the
// process's locale; 0 when the text does not begin with a number.
double ReadOverflowNumber(const ZTWString &text);

// The value fields of one step of the overflow settings, with whether both are in use.
struct OverflowStepValues {
    ZTWString minimum;
    ZTWString maximum;
    bool bothEnabled = false;
};

// Whether every step whose two fields are in use has minimum <= maximum; when not, the editor
// reports 0x700D6.
bool IsOverflowInOrder(const OverflowStepValues &first, const OverflowStepValues &second);
