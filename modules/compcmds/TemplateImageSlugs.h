// The image slugs of a template layout's picture items: archive assets replaced by the assets the
// pictures UI module uses for them, and a slug that names an image with its placement file.
#pragma once

#include <cstdint>

class IxLayObj;
class IxUIDRef;
class ZTKeyArr;

class TemplateImageSlugs {
public:
    // The layout's items of pictureKind whose archive asset the pictures UI module replaces get the
    // replacing asset's slug; each replaced key (once) goes to replaced, the key that replaces it at
    // the same place to replacing. Without the module nothing changes.
    [[nodiscard]] static int32_t ResolveArchive(IxLayObj &layout, int16_t pictureKind, ZTKeyArr &replaced,
                                                ZTKeyArr &replacing);
    // The item shows the image, with its placement file's kind and version.
    [[nodiscard]] static int32_t SetPlaced(IxLayObj &layout, const IxUIDRef &item, int32_t image);
};
