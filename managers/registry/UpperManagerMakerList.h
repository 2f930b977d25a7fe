#pragma once

#include "managers/registry/UpperManagerMaker.h"

#include <cstdint>

// The list must outlive every login; null or a count of 0 is an empty list.
struct UpperManagerMakerList {
    const UpperManagerMaker *makers = nullptr;
    int32_t count = 0;
};
