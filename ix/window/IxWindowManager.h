// The session's windows, found by window id. The manager owns the windows still listed when it is
// destroyed: it takes them off one at a time, always the first, and deletes each.
#pragma once

#include <cstdint>

#include "base/core/container/ZTPtrArr.h"
#include "base/io/file/NonCopyable.h"
#include "ix/window/IxWindowArr.h"

class IxWindow;

class IxWindowManager : public zentavia::NonCopyable {
public:
    IxWindowManager() = default;
    ~IxWindowManager() override;

    // The session's window manager, null before the session's UI data exists.
    static IxWindowManager *Get();
    // Whether the session's manager still lists the window, compared by address only, so a window
    // it already deleted is never touched.
    static bool Lists(const void *window);

    [[nodiscard]] int32_t AddWindow(IxWindow *window);
    // Takes off the first listed window with that window's id; nothing when none matches.
    void RemoveWindow(IxWindow *window);
    // The first window in list order with the id, or null.
    IxWindow *FindWindow(int32_t windowId) const;
    int32_t GetCount() const { return m_windows.GetCount(); }
    IxWindow *GetAt(int32_t i) const { return static_cast<IxWindow *>(m_windows.GetAt(i)); }
    // Takes the window at the index off the list (null for an index outside it).
    IxWindow *RemoveAt(int32_t i) { return static_cast<IxWindow *>(m_windows.RemoveAt(i)); }

private:
    IxWindowArr m_windows;
};
