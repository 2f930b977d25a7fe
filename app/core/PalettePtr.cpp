/*
 * Looks the palette up once, at construction; no window manager, no such window or a window of
 * another class leaves null.
 */
#include "app/core/PalettePtr.h"

#include "ix/window/IxPallete.h"
#include "ix/window/IxWindowManager.h"

PalettePtr::PalettePtr(int32_t windowId) {
    if (IxWindowManager *windows = IxWindowManager::Get())
        m_palette = dynamic_cast<IxPallete *>(windows->FindWindow(windowId));
}
