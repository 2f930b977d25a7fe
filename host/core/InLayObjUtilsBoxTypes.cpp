/*
 * A fixed table from four box types to host class numbers; zero and negative types also give -2.
 */
#include "host/core/InLayObjUtils.h"

int32_t InLayObjUtils::MapBoxType(int32_t boxType) {
    switch (boxType) {
    case 1:
        return 272;
    case 2:
        return 283;
    case 3:
        return 370;
    case 4:
        return 379;
    default:
        return -2;
    }
}
