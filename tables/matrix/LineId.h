// Line ids name a kind of row or column of a generated table: the level of the criterion that
// made it (bits 16-23), its index within that level (bits 0-15) and a kind flag (bit 24, set
// for a vertical criterion). -1 is no line id.
#pragma once

#include <cstdint>

constexpr int32_t kNoLineId = -1;

int32_t MakeLineId(int32_t level, int32_t index, int32_t flag);
// 0 for -1.
int32_t LineIdLevel(int32_t lineId);
int32_t LineIdIndex(int32_t lineId);
int32_t LineIdFlag(int32_t lineId);
// Level and flag with index 0; -1 stays -1.
int32_t LineIdGroup(int32_t lineId);
// -1 first, then level 0, then higher levels before lower ones, flag 0 before 1, and a higher
// index before a lower one.
int32_t CompareLineIds(int32_t a, int32_t b);
