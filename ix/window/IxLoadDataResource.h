// Reads a raw data resource of the module, such as the application's XML text resources.
#pragma once

#include <cstdint>

class ZTMemo;

// 1 when the memo holds the resource's bytes; 0 when it is missing or unreadable (the memo is
// then empty).
[[nodiscard]] int32_t IxLoadDataResource(int32_t resourceId, ZTMemo &memo);
