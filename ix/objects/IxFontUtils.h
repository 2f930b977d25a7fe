// The application's font families and the usable faces of one, for the font pickers of dialogs;
// the host's font functions come through IxFontUtilsHostSlot.
#pragma once

#include <cstdint>

#include "base/core/misc/ZTHookSlot.h"
#include "ix/objects/IxFontUtilsHost.h"

class IxUIDRef;
class LBArray2;
class ZTWString;

extern ZTHookSlot<IxFontUtilsHost> IxFontUtilsHostSlot;

class IxFontUtils {
public:
    // The families, keyed by their index. The host's result; without the host the list is
    // emptied and 0x70019 returned.
    [[nodiscard]] static int32_t GetFontFamilies(LBArray2 &list);
    // The usable faces of the family (exact name) by style name, keyed by face index; as above.
    [[nodiscard]] static int32_t GetFontStyles(const ZTWString &family, LBArray2 &list);
    // Re-resolves the fonts the document lacks but the application has; the host's result, 0x70019
    // without the host.
    [[nodiscard]] static int32_t RefreshDocumentFonts(const IxUIDRef &document);
};
