/*
 * Creates a palette page bound to the element editor's window and forwards its resizing.
 */
#include "modules/raster/rkp/RkpPageShells.h"

RkpPageShell::RkpPageShell(int32_t windowId, int32_t resourceId, int32_t titleTextId)
    : IxPallete(windowId, resourceId, kEditorWindowId, 3, titleTextId, -1) {}

void RkpPageShell::Resize(int32_t width, int32_t height) {
    SetSize(width, height);
}
