#include "ix/objects/IxLayoutUtils.h"

int32_t IxLayoutUtils::IsToolActive(int16_t kinds) {
    return (GetActiveToolKinds() & kinds) != 0 ? 1 : 0;
}
