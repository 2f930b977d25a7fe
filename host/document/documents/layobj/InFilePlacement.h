// A file placed into a frame by its path alone: the host's import of the file, without the
// install settings (keeping the previous clipping, wrap and PDF options) of the image install.
#pragma once

#include "base/core/string/ZTWString.h"
#include "ix/objects/IxUIDRef.h"

#include <cstdint>

class InFilePlacement {
public:
    // The file (a path text of the platform) imported into the frame in place of what it showed;
    // a frame that already shows the file with a current link is left as it is (its scale too);
    // 0x7000D when no file is there, 0x9000F when it cannot be had or nothing was imported,
    // 0x90002 for no graphic frame. The frame keeps its content when the placement fails.
    [[nodiscard]] static int32_t PlaceFileByPath(const IxUIDRef &frame, const ZTWString &path);
};
