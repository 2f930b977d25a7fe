// The palette facades that hand their work to the host's palette routines.
#include "base/core/object/ZTErrors.h"
#include "ix/window/IxPalleteUtils.h"

#include <cstdint>

constinit ZTHookSlot<IxPalleteUtilsHost> IxPalleteUtilsHostSlot("IxPalleteUtilsHostSlot");

int32_t IxPalleteUtils::ApplyPaletteSet(const IxPaletteSetConfig &set) {
    const IxPalleteUtilsHost &host = IxPalleteUtilsHostSlot.Get();
    return host.applyPaletteSet ? host.applyPaletteSet(set) : 0;
}

int32_t IxPalleteUtils::ApplyPaletteConfig(IxWindow *palette, const ZTKeyArr &controlIds, const IxPaletteConfig &config,
                                           int32_t left, int32_t top, int32_t rightLimit, int32_t bottomLimit,
                                           int32_t &outLeft, int32_t &outTop, int32_t &outRight, int32_t &outBottom) {
    const IxPalleteUtilsHost &host = IxPalleteUtilsHostSlot.Get();
    if (host.applyPaletteConfig)
        return host.applyPaletteConfig(palette, controlIds, config, left, top, rightLimit, bottomLimit, outLeft, outTop,
                                       outRight, outBottom);
    outLeft = outRight = left;
    outTop = outBottom = top;
    return 0;
}

int32_t IxPalleteUtils::CreatePaletteMenu(IxWindow *palette, const ZTKeyArr &buttonIds, const IxPaletteConfig &config,
                                          int32_t width, int32_t &controlsTop) {
    int32_t rowRight = 0;
    return CreatePaletteMenu(palette, buttonIds, config, width, rowRight, controlsTop);
}

int32_t IxPalleteUtils::CreatePaletteMenu(IxWindow *palette, const ZTKeyArr &buttonIds, const IxPaletteConfig &config,
                                          int32_t width, int32_t &rowRight, int32_t &controlsTop) {
    rowRight = 0;
    controlsTop = 0;
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    // No bottom limit: every button gets its place, the rows as many as the width needs.
    const int32_t rc = ApplyPaletteConfig(palette, buttonIds, config, 0, 0, width, INT32_MAX, left, top, right, bottom);
    if (rc == 0) {
        rowRight = right;
        controlsTop = bottom;
    }
    return rc;
}

int32_t IxPalleteUtils::InstallWorkspace(const ZTWString &name) {
    const IxPalleteUtilsHost &host = IxPalleteUtilsHostSlot.Get();
    return host.installWorkspace ? host.installWorkspace(name) : ZTErr::FILE_DIRNOTF;
}

int32_t IxPalleteUtils::CreatePalettes(const IxPaletteSetConfig &set) {
    const IxPalleteUtilsHost &host = IxPalleteUtilsHostSlot.Get();
    return host.createPalettes ? host.createPalettes(set) : 0;
}
