/*
 * Picks the image usages of one component or component template and puts usages in order. The
 * constructors fix the usage type and keys that Match tests; Compare ranks two objects without
 * looking at those settings.
 */
#include "managers/objects/LImageUseSelector.h"

#include "base/core/container/ZTSortAlgo.h"
#include "datamodel/komData.h"
#include "datamodel/kypData.h"
#include "managers/objects/LImageUse.h"

// The type keeps its default of 0, the usage type of components.
LImageUseSelector::LImageUseSelector(const komKeyObj &component)
    : objectKey(component.komkeyi), variantKey(component.komkavkeyi) {}

LImageUseSelector::LImageUseSelector(const kypKeyObj &componentTemplate)
    : type(1), objectKey(componentTemplate.kypkeyi), variantKey(componentTemplate.kypkvtkeyi) {}

int32_t LImageUseSelector::Match(const ZTObject *obj) const {
    const auto *use = dynamic_cast<const LImageUse *>(obj);
    if (!use)
        return 0;
    const bvwData &row = use->GetData();
    if (row.bvwtyps != type || row.bvwobjkeyi != objectKey)
        return 0;
    // With variantKey 5 a component usage of variant 7 is rejected; with variantKey 0 it passes.
    if (type == 0 && variantKey != 0 && row.bvwkavkeyi != variantKey)
        return 0;
    return includeDeleted || use->GetState() != 4 ? 1 : 0;
}

int32_t LImageUseSelector::Compare(const ZTObject *a, const ZTObject *b) const {
    const auto *first = dynamic_cast<const LImageUse *>(a);
    const auto *second = dynamic_cast<const LImageUse *>(b);
    if (first && second)
        if (int32_t c = ZTSortAlgo::CompareValues(first->GetData().bvwtyps, second->GetData().bvwtyps))
            return c;
    // Objects of another class are still ordered by hash, so neither pointer may be null.
    if (int32_t c = ZTSortAlgo::CompareValues(a->Hash(), b->Hash()))
        return c;
    return first && second ? ZTSortAlgo::CompareValues(first->GetData().bvwkavkeyi, second->GetData().bvwkavkeyi) : 0;
}
