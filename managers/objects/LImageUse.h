// The use of an image by an object (table bvw), kept in the image-usage store (4701), its
// selector, and the image-usage records the image-usage manager gives the pictures browser.
#pragma once

#include "base/core/container/ZTDynArr2Of.h"
#include "base/core/string/ZTWString.h"
#include "datamodel/bvwData.h"
#include "managers/objects/TrackedObject.h"

#include <cstdint>

class komKeyObj;
class kypKeyObj;

// Usage types (bvwtyps): 0 component (komkeyi, komkavkeyi), 1 component template (kypkeyi,
// kypkvtkeyi), 2 logo variant (lvakeyi, lvakvtkeyi), 3 document template (vgbkeyi).
class LImageUse : public TrackedObject<LImageUse, bvwKeyObj, bvwData, 4557> {
public:
    // Every column of a bvw row is a key column: key and row take the same four values.
    LImageUse(ZTUnknown *context, const bvwKeyObj &key);
    LImageUse(ZTUnknown *context, const bvwData &row)
        : TrackedObject(context, bvwKeyObj(row.bvwobjkeyi, row.bvwtyps, row.bvwkavkeyi, row.bvwbldkeyi), row) {}
    LImageUse(const LImageUse &other) : TrackedObject(other) {}
    LImageUse &operator=(const LImageUse &) = delete;

    void Assign(const bvwKeyObj &key, const bvwData &row, int32_t tracking, int32_t state);
};
