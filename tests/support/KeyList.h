// A key array written out in a test, each add checked.
#pragma once

#include "base/core/container/ZTKeyArr.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

namespace testsupport {

inline ZTKeyArr KeyList(std::initializer_list<int32_t> keys) {
    ZTKeyArr out;
    for (int32_t key : keys)
        EXPECT_EQ(out.Add(key), 0);
    return out;
}

} // namespace testsupport
