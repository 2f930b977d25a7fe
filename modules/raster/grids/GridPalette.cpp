/*
 * Makes, finds and reloads the one guide-grid palette, looked up by its window id each time
 * instead of through a kept pointer.
 */
#include "modules/raster/grids/GridPalette.h"

#include "app/contracts/IModuleApp.h"
#include "base/core/object/ZTErrors.h"
#include "ix/window/IxWindowManager.h"
#include "modules/raster/grids/PalGridList.h"

#include <new>

PalGridList *FindGridPalette() {
    IxWindowManager *windows = IxWindowManager::Get();
    return windows ? dynamic_cast<PalGridList *>(windows->FindWindow(PalGridList::kWindowId)) : nullptr;
}

int32_t MakeGridPalette(IModuleApp &app, ModRaster *module) {
    // Without the window manager (no host) nobody would hold the palette.
    if (!IxWindowManager::Get() || FindGridPalette())
        return 0;
    auto *palette = new (std::nothrow) PalGridList(app, module);
    if (!palette)
        return ZTErr::ALLOCERR;
    // A palette for which GetImpl gives null is dropped again, and the caller still sees 0, not an
    // error.
    if (!palette->GetImpl())
        delete palette;
    return 0;
}

int32_t RefreshGridPalette() {
    PalGridList *palette = FindGridPalette();
    return palette ? palette->Refresh(1) : 0;
}
