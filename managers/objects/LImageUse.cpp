#include "managers/objects/LImageUse.h"

#include "base/core/container/ZTSortAlgo.h"
#include "datamodel/komData.h"
#include "datamodel/kypData.h"

namespace limage_use {

bvwData RowOf(const bvwKeyObj &key) {
    bvwData row;
    row.bvwobjkeyi = key.bvwobjkeyi;
    row.bvwtyps = key.bvwtyps;
    row.bvwkavkeyi = key.bvwkavkeyi;
    row.bvwbldkeyi = key.bvwbldkeyi;
    return row;
}

} // namespace limage_use

LImageUse::LImageUse(ZTUnknown *context, const bvwKeyObj &key) : TrackedObject(context, key, limage_use::RowOf(key)) {}

void LImageUse::Assign(const bvwKeyObj &key, const bvwData &row, int32_t tracking, int32_t state) {
    m_key = key;
    m_row = row;
    m_tracking = tracking;
    m_state.SetState(state);
}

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
    if (int32_t c = ZTSortAlgo::CompareValues(a->Hash(), b->Hash()))
        return c;
    return first && second ? ZTSortAlgo::CompareValues(first->GetData().bvwkavkeyi, second->GetData().bvwkavkeyi) : 0;
}
