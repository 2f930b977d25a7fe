// Saving the crops of the image-crop dialog: every crop row becomes a component. A crop of an
// existing component rewrites that component's crop text and preview; a crop drawn in the dialog
// becomes a new image component of the element, in the source's variant or, when the user agrees,
// in every variant of the element. The first failure is returned, so that the dialog stays open
// with its message instead of closing over lost work.
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "datamodel/proData.h"
#include "modules/components/CropRectData.h"

#include <cstdint>

class DataModelFactory;

// Asked once per save, at the first new crop whose element has more than one variant.
class CropVariantQuestion {
public:
    virtual ~CropVariantQuestion() = default;
    // yes: create the new crops in every variant of the element.
    [[nodiscard]] virtual int32_t AskAllVariants(bool &yes) = 0;
};

struct CropSaveInput {
    const CropRectDataArr *rows = nullptr; // row 0 is "<New>" and is not saved
    const ZTObjArr *sources = nullptr;     // komKeyObj; the first is the source of new crops
    proKeyObj element;
    ZTBitMapRef bitmap; // the image as shown (flipped and turned); not owned
    CropView view;
};

// created: the keys of the new component rows, in creation order.
[[nodiscard]] int32_t SaveImageCrops(DataModelFactory *factory, const CropSaveInput &input,
                                     CropVariantQuestion &question, ZTObjArr &created);
