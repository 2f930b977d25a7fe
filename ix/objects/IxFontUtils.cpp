#include "ix/objects/IxFontUtils.h"

#include "base/core/container/LBArray2.h"

constinit ZTHookSlot<IxFontUtilsHost> IxFontUtilsHostSlot("IxFontUtilsHostSlot");

namespace ix_font_utils {

constexpr int32_t kNoHost = 0x70019;

} // namespace ix_font_utils

int32_t IxFontUtils::GetFontFamilies(LBArray2 &list) {
    const IxFontUtilsHost &host = IxFontUtilsHostSlot.Get();
    if (!host.getFontFamilies) {
        list.Clear();
        return ix_font_utils::kNoHost;
    }
    return host.getFontFamilies(list);
}

int32_t IxFontUtils::GetFontStyles(const ZTWString &family, LBArray2 &list) {
    const IxFontUtilsHost &host = IxFontUtilsHostSlot.Get();
    if (!host.getFontStyles) {
        list.Clear();
        return ix_font_utils::kNoHost;
    }
    return host.getFontStyles(family, list);
}

int32_t IxFontUtils::RefreshDocumentFonts(const IxUIDRef &document) {
    const IxFontUtilsHost &host = IxFontUtilsHostSlot.Get();
    return host.refreshDocumentFonts ? host.refreshDocumentFonts(document) : ix_font_utils::kNoHost;
}
