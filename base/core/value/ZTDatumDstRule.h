#pragma once

#include <cstdint>

// A daylight-saving change of the date settings.
struct ZTDatumDstRule {
    int16_t month;      // 0-11
    int16_t day;        // positive: a fixed day of the month; -1: relative
    int16_t weekday;    // relative rules: 0 = Sunday
    int16_t occurrence; // relative rules: 1-5, 5 = the last such weekday
    uint32_t time;      // seconds after midnight
};
