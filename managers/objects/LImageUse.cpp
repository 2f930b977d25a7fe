#include "managers/objects/LImageUse.h"

#include "base/core/container/ZTSortAlgo.h"
#include "datamodel/komData.h"

LImageUseSelector::LImageUseSelector(const komKeyObj &component)
    : objectKey(component.komkeyi), variantKey(component.komkavkeyi) {}

int32_t LImageUseSelector::Match(const ZTObject *obj) const {
    const auto *use = dynamic_cast<const LImageUse *>(obj);
    if (!use)
        return 0;
    const bvwData &row = use->GetData();
    if (row.bvwtyps != type || row.bvwobjkeyi != objectKey)
        return 0;
    if (type == 0 && variantKey != 0 && row.bvwkavkeyi != variantKey)
        return 0;
    return includeDeleted || use->GetState() != 4 ? 1 : 0;
}

int32_t LImageUseSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    return ZTSortAlgo::CompareValues(a->Hash(), b->Hash());
}
