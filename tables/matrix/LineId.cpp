/*
 * Packs level, index and flag into one integer and takes them apart again, so MakeLineId(2, 3, 1)
 * gives 0x01020003. Since -1 has every bit set, it would read as level 255, which is why it is
 * tested before unpacking the level.
 */
#include "tables/matrix/LineId.h"

int32_t MakeLineId(int32_t level, int32_t index, int32_t flag) {
    int32_t id = ((level & 0xFF) << 16) + (index & 0xFFFF);
    if (flag != 0)
        id |= 1 << 24;
    return id;
}

int32_t LineIdLevel(int32_t lineId) {
    return lineId == kNoLineId ? 0 : (lineId >> 16) & 0xFF;
}

int32_t LineIdIndex(int32_t lineId) {
    return lineId & 0xFFFF;
}

int32_t LineIdFlag(int32_t lineId) {
    return (lineId & (1 << 24)) != 0 ? 1 : 0;
}

int32_t LineIdGroup(int32_t lineId) {
    return lineId == kNoLineId ? kNoLineId : MakeLineId(LineIdLevel(lineId), 0, LineIdFlag(lineId));
}

int32_t CompareLineIds(int32_t a, int32_t b) {
    if (a == b)
        return 0;
    if (a == kNoLineId)
        return -1;
    if (b == kNoLineId)
        return 1;
    const int32_t la = LineIdLevel(a);
    const int32_t lb = LineIdLevel(b);
    if (la != lb) {
        if (la == 0)
            return -1;
        if (lb == 0)
            return 1;
        // Levels 3 and 1 give 1 - 3 = -2, so level 3 sorts first.
        return lb - la;
    }
    if (int32_t byFlag = LineIdFlag(a) - LineIdFlag(b))
        return byFlag;
    return LineIdIndex(b) - LineIdIndex(a);
}
