// A dialog or palette of the framework. So far what the session's window list and the plug-in's
// start and language steps need of it: its id and its host implementation.
#pragma once

#include <cstdint>

#include "base/io/file/NonCopyable.h"

class IxWindowImpl;

class IxWindow : public zentavia::NonCopyable {
public:
    explicit IxWindow(int32_t windowId) : m_windowId(windowId) {}
    ~IxWindow() override;

    int32_t GetWindowId() const { return m_windowId; }
    // The host implementation, or null for a plain window.
    virtual IxWindowImpl *GetImpl() const { return nullptr; }

private:
    int32_t m_windowId;
};
