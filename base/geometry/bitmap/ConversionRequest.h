// The request text of a Photoshop conversion: items of a keyword, the number of its arguments
// and the arguments, separated by single blanks.
#pragma once

#include <cstdint>

#include "base/core/string/ZTString.h"

class ZTWPath;

struct ConversionRequest {
    ZTString options;   // leading text; "scale" and "action" items are appended to it
    ZTString actions;   // "action" items placed at the end
    int16_t res = 72;   // resolution
    int16_t format = 1; // file format number of the plug-in
    int16_t quality = 100;
    int32_t maxsize = 0;        // written only when above 0
    int32_t timeoutMinutes = 4; // time limit of Process

    ConversionRequest();
    void Reset();
    // Appends the item "action 2 p q" to the actions.
    void AddAction(const ZTString &p, const ZTString &q);
    // options, then res, format and quality, maxsize when above 0, and the actions.
    void BuildText(ZTString &out) const;
    // Kind 2 with the built text and timeoutMinutes.
    int32_t Process(const ZTWPath &source, const ZTWPath &target, ZTWPath &result) const;
    // Kind 3 with the built text and the given time limit.
    int32_t CreateFPO(const ZTWPath &source, const ZTWPath &target, ZTWPath &result, int32_t timeoutMinutes) const;
};

// Appends "scale 3 a b c", after a blank when the text is not empty.
void AppendScale(ZTString &text, int32_t a, int32_t b, int32_t c);
// Appends "action 2 p q", after a blank when the text is not empty.
void AppendAction(ZTString &text, const ZTString &p, const ZTString &q);
