// What the framework's font lists ask of the host. The host library fills the slot with its font
// functions; without them there are no fonts.
#pragma once

#include <cstdint>

class IxUIDRef;
class LBArray2;
class ZTWString;

struct IxFontUtilsHost {
    int32_t (*getFontFamilies)(LBArray2 &list) = nullptr;
    int32_t (*getFontStyles)(const ZTWString &family, LBArray2 &list) = nullptr;
    int32_t (*refreshDocumentFonts)(const IxUIDRef &document) = nullptr;
};
