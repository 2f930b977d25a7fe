// Result codes of the components module: block 16 ("components"), (block << 16) | text id, and
// the one code of the pictures block it answers itself.
#pragma once

#include <cstdint>

namespace CompErr {

constexpr int32_t BLOCK = 16;

constexpr int32_t NO_IMAGE_SIZE_VALUE = 0x100037;   // "No valid value for the image size."
constexpr int32_t TEMPLATE_WITHOUT_TEXT = 0x10000B; // "The component template does not contain any text."
constexpr int32_t TEMPLATE_WITHOUT_RAW_TEXT =
    0x10000C; // "The component template does not contain a raw text placeholder."
// "Linking is only possible if the frames are arranged directly above each other without gaps,
// e.g. by bringing all frames to the foreground."
constexpr int32_t LINK_FRAMES_NOT_ADJACENT = 0x10000D;
constexpr int32_t PRICE_LABEL_CONFIG_INCOMPLETE = 0x10002C; // "Configuration for price labels is incomplete."
// "The configured component category for price labels could not be found."
constexpr int32_t PRICE_LABEL_CATEGORY_NOT_FOUND = 0x10002D;
// "Replacing component template for price label could not be found."
constexpr int32_t PRICE_LABEL_TEMPLATE_NOT_FOUND = 0x10002E;
constexpr int32_t LOGO_VARIANT_LOCKED = 0x10001A; // "The logo variant is locked."
constexpr int32_t PAGE_RANGE_INVALID = 0x100013;  // "The selected page range is not valid."
// "The logo variant cannot be used because the current date is outside of the valid range of one
// or more of the contained assets."
constexpr int32_t LOGO_VARIANT_OUT_OF_DATES = 0x10004A;
// "The image of the crops could not be read." (nothing is saved from an empty image)
constexpr int32_t NO_CROP_IMAGE = 0x10005A;
// "Text that does not fit its page cannot be continued on the next page." (the element's run
// stops there instead of leaving the text overset)
constexpr int32_t TEXT_NOT_CONTINUED = 0x10005B;
// "The asset is in a cluster, that is not available to you."
constexpr int32_t ASSET_NOT_IN_USER_CLUSTER = 0x80085;

} // namespace CompErr
