// The module's own resources, read inside the host's resource context of the plug-in.
#pragma once

#include <cstdint>

class ZTBitMapRef;
class ZTMemo;

// A bitmap resource of that id, else its PNG resource (type 578); the reference then holds it.
// 0 or the bitmap layer's error.
[[nodiscard]] int32_t InLoadResourceBitmap(int32_t resourceId, ZTBitMapRef &bitmap);
// The bytes of the raw-data resource, appended in pieces of at most 65,523 bytes; 1 on success,
// 0 for a missing or unreadable resource (the memo is then empty).
int32_t InLoadResourceData(int32_t resourceId, ZTMemo &memo);
