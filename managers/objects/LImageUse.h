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

class LImageUseSelector : public ZTSelector2 {
public:
    // The uses of a component: usage type 0 in the component's variant.
    explicit LImageUseSelector(const komKeyObj &component);
    // The uses of a component template: usage type 1; its variant type is kept but not tested.
    explicit LImageUseSelector(const kypKeyObj &componentTemplate);

    int32_t Match(const ZTObject *obj) const override;
    // By usage type, object key (the hash), then variant.
    int32_t Compare(const ZTObject *a, const ZTObject *b) const override;

    int16_t type = 0;
    int32_t objectKey = 0;
    // 0: any; compared for usage type 0 only.
    int32_t variantKey = 0;
    int32_t includeDeleted = 0;
};

// One place where an image is used, as the image-usage queries read it.
struct ImageUsage {
    int32_t kind = 0; // 0 component, 1 logo variant, 2 component template, 3 document template
    int32_t imageKey = 0;
    ZTWString imageName;
    int32_t catalogKey = 0;
    int16_t catalogSpecial = 0;
    // In "[" "]" for katspes 1, in "(" ")" for 2.
    ZTWString catalogName;
    int32_t catalogVariantKey = 0;
    ZTWString variantName;
    int32_t elementKey = 0;
    // Empty for an element with a master element.
    ZTWString elementName;
    int16_t elementType = 0;
    int16_t elementDeleted = 0;
    int32_t componentKey = 0;
    ZTWString componentName;
    int16_t componentType = -1;
    int32_t documentKey = 0;
    int32_t placed = 0;
    int16_t componentNumber = 0;
    int32_t firstPage = -1;
    int32_t lastPage = -1;
    int16_t pageNumber = 0;
    // Prefix, page and postfix of the pagination; empty without one.
    ZTWString pageLabel;
    int32_t logoKey = 0;
    ZTWString logoName;
    int32_t logoVariantKey = 0;
    ZTWString logoVariantName;
    int32_t templateKey = 0;
    ZTWString templateName;
    int32_t docTemplateKey = 0;
    ZTWString docTemplateName;
};

// Records are constructed, assigned member by member and destroyed by the array's item slots.
class ImageUsageArr : public ZTDynArr2Of<ImageUsage> {};
