#pragma once

#include "base/core/value/ZTDatumDstRule.h"

#include <cstdint>

// The process-wide date settings of the locale and time zone.
struct ZTDatumSettings {
    char longDateFormat[44];
    char shortDateFormat[44];
    char longTimeFormat[44];
    char shortTimeFormat[44];
    char dateSeparator[12];
    char timeSeparator[12];
    char fieldOrder[4]; // "DMY", "MDY" or "YMD"
    bool twelveHourClock;
    char morningSuffix[12];
    char afternoonSuffix[12];
    char dayAbbrev[7][9]; // Sunday first
    char monthAbbrev[12][9];
    int32_t zoneBias;      // seconds; UTC = local standard time + bias
    int32_t daylightDelta; // seconds added to the bias in daylight-saving time
    ZTDatumDstRule daylightStart;
    ZTDatumDstRule daylightEnd;
    bool loaded;
};
