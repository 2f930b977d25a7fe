#include "managers/objects/ArtPriceGrpArr.h"

void ArtPriceGrpArr::SetSize(int32_t n) {
    for (int32_t i = 0; i < GetCount(); ++i)
        delete GetGroup(i);
    ZTPtrArr::SetSize(n);
}
