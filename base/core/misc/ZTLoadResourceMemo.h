// Reads a raw data resource of the module into a memo.
#pragma once

#include <cstdint>

class ZTMemo;

// Empties the memo and appends the bytes of the resource with the 16-bit id as 8-bit texts
// of at most 65,523 bytes each. 1 when the resource was found and completely appended, else
// 0 (the memo is then empty).
int32_t ZTLoadResourceMemo(int32_t resourceId, ZTMemo &memo);
