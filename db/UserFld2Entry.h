/*
 * Pairs a description with a key; copy construction and assignment both end in UserFld2::Assign.
 */
#pragma once

#include "db/UserFld2.h"

#include <cstdint>

// One keyed description.
struct UserFld2Entry {
    UserFld2Entry() = default;
    UserFld2Entry(const UserFld2Entry &other) = default;
    UserFld2Entry &operator=(const UserFld2Entry &other);

    int32_t key = 0;
    UserFld2 field;
};
