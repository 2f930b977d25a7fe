/*
 * Builds an image usage from its key alone by copying the four key columns into a row, and can
 * overwrite an existing usage as a whole.
 */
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

// Key and row are stored as given without being compared, so the caller must pass a matching pair.
void LImageUse::Assign(const bvwKeyObj &key, const bvwData &row, int32_t tracking, int32_t state) {
    m_key = key;
    m_row = row;
    m_tracking = tracking;
    m_state.SetState(state);
}
