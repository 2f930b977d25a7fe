// The window of the pictures user interface at an offset from its first id (0: the image import
// palette), for one operation; null while it is not open.
#pragma once
#include "host/values/InPlugInIds.h"

#include <cstdint>

class IxWindow;

class PictWindowPtr {
public:
    static constexpr int32_t kFirstWindowId = inid::kWindowPalImageImport;

    explicit PictWindowPtr(int32_t offset);

    IxWindow *Get() const { return m_window; }
    IxWindow *operator->() const { return m_window; }
    explicit operator bool() const { return m_window != nullptr; }

private:
    IxWindow *m_window = nullptr;
};
