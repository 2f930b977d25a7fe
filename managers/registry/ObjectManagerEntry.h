/*
 * One object store to create: its id, name and bucket count.
 */
#pragma once

#include <cstdint>

struct ObjectManagerEntry {
    int32_t id;
    const char16_t *name;
    int32_t buckets; // 0: the default
};
