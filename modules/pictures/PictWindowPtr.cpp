#include "modules/pictures/PictWindowPtr.h"

#include "ix/window/IxWindowManager.h"

PictWindowPtr::PictWindowPtr(int32_t offset) {
    if (IxWindowManager *windows = IxWindowManager::Get())
        m_window = windows->FindWindow(kFirstWindowId + offset);
}
