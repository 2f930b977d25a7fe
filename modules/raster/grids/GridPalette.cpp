#include "modules/raster/grids/GridPalette.h"

#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/object/ZTErrors.h"
#include "ix/window/IxWindowManager.h"
#include "modules/raster/grids/PalGridList.h"

#include <new>

PalGridList *FindGridPalette() {
    IxWindowManager *windows = IxWindowManager::Get();
    return windows ? dynamic_cast<PalGridList *>(windows->FindWindow(PalGridList::kWindowId)) : nullptr;
}

int32_t MakeGridPalette(VeskLayoutAppImpl &app, ModRaster *module) {
    if (FindGridPalette())
        return 0;
    return new (std::nothrow) PalGridList(app, module) ? 0 : ZTErr::ALLOCERR;
}

int32_t RefreshGridPalette() {
    PalGridList *palette = FindGridPalette();
    return palette ? palette->Refresh(1) : 0;
}
