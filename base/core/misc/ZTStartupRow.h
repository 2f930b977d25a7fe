#pragma once

#include <cstdint>

struct ZTStartupRow {
    const char *slot;     // the slot's name
    const char *provider; // what fills it
    const char *library;  // the library that provides it
    int32_t order;        // rows are walked by ascending order
    void (*fill)();
    void (*clear)();
};
