#include "ix/window/IxWindowManager.h"

#include "base/core/misc/ZTDiscard.h"
#include "ix/core/IxSessionData.h"
#include "ix/window/IxWindow.h"

IxWindowManager::~IxWindowManager() {
    while (m_windows.GetCount() > 0) {
        auto *window = static_cast<IxWindow *>(m_windows.RemoveAt(0));
        delete window;
    }
}

IxWindowManager *IxWindowManager::Get() {
    return IxSessionGet(&IxSessionData::windowManager);
}

bool IxWindowManager::Lists(const void *window) {
    if (IxWindowManager *windows = Get())
        for (int32_t i = 0; i < windows->GetCount(); ++i)
            if (static_cast<const void *>(windows->GetAt(i)) == window)
                return true;
    return false;
}

int32_t IxWindowManager::AddWindow(IxWindow *window) {
    return m_windows.Add(window);
}

void IxWindowManager::RemoveWindow(IxWindow *window) {
    if (!window)
        return;
    for (int32_t i = 0; i < m_windows.GetCount(); ++i) {
        if (GetAt(i) && GetAt(i)->GetWindowId() == window->GetWindowId()) {
            ZTDiscard(m_windows.RemoveAt(i), "the index is in range, so removing cannot fail");
            return;
        }
    }
}

IxWindow *IxWindowManager::FindWindow(int32_t windowId) const {
    for (int32_t i = 0; i < m_windows.GetCount(); ++i) {
        if (GetAt(i) && GetAt(i)->GetWindowId() == windowId)
            return GetAt(i);
    }
    return nullptr;
}
