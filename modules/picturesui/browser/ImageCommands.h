// The decisions of the image browser's commands that need no palette: whether placing asks
// before it replaces a frame's content, and which keys the variant and original searches list.
#pragma once

#include "base/core/container/ZTKeyArr.h"

class IxUIDRef;

#include <cstdint>

namespace vesk::modPict {

struct PlaceDecision {
    bool place = false;
    bool replace = false;
};

// A filled graphic frame asks "Do you want to replace the old asset?" except in a section
// document, which replaces without asking; No places nothing.
PlaceDecision DecidePlacement(bool graphicFrame, bool holdsContent, bool sectionDocument);
// The front document and its one selected page item, when that is a graphic frame.
bool SelectedGraphicFrame(IxUIDRef &document, IxUIDRef &frame);
// Which of the host's frame tests the front document's one selected page item passes: the first
// (a graphic frame), else only the second; 0 for none or no single page item.
constexpr int32_t kFirstFrameTest = 1, kSecondFrameTest = 2;
[[nodiscard]] int32_t SelectedFrameKind(IxUIDRef &document, IxUIDRef &frame);
// The box condition of the put buttons: one selected page item that is a graphic frame, or a
// frame of the host's second kind while the text tool is active. frame: that page item.
bool SelectedFrameForImage(IxUIDRef &frame);
bool SelectedFrameForImage();

// What the variant searches read of the pictures modules.
class ImageVariantSource {
public:
    virtual ~ImageVariantSource() = default;
    [[nodiscard]] virtual int32_t GetVariants(int32_t key, ZTKeyArr &variants) = 0;
    // 0 when the image is no variant.
    virtual int32_t GetVariantSource(int32_t key) = 0;
    virtual bool MaySeeAllImages() = 0;
    virtual bool IsVisibleForAll(int32_t key) = 0;
    // The error alert of a code that does not end the command.
    virtual void ReportError(int32_t code) = 0;
};

// The one selected image first, then its variants the user may see (each other one reported).
// With other than one image, or without variants, an alert and an empty result.
[[nodiscard]] int32_t FindVariantKeys(const ZTKeyArr &selected, ImageVariantSource &source, ZTKeyArr &out);
// The original first, then its variants; an image that is no variant gives an alert and an
// empty result, an original the user may not see PictErr::NOT_VISIBLE_FOR_ALL.
[[nodiscard]] int32_t FindOriginalKeys(const ZTKeyArr &selected, ImageVariantSource &source, ZTKeyArr &out);

} // namespace vesk::modPict
