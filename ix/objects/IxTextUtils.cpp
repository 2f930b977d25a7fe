#include "ix/objects/IxTextUtils.h"

#include "base/core/string/ZTWString.h"

constinit ZTHookSlot<IxTextUtilsHost> IxTextUtilsHostSlot("IxTextUtilsHostSlot");

namespace ix_text_utils {

// Without the host there is no story to read.
constexpr int32_t kNoHost = 0x70019;

} // namespace ix_text_utils

int32_t IxTextUtils::GetStyleNamesAt(const IxUIDRef &object, const IxUIDRef &story, int32_t position,
                                     ZTWString &characterStyle, ZTWString &paragraphStyle) {
    const IxTextUtilsHost &host = IxTextUtilsHostSlot.Get();
    if (!host.getStyleNamesAt) {
        characterStyle = ZTWString();
        paragraphStyle = ZTWString();
        return ix_text_utils::kNoHost;
    }
    return host.getStyleNamesAt(object, story, position, characterStyle, paragraphStyle);
}
