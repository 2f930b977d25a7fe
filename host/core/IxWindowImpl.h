// The host implementation of a framework window. So far the operations the plug-in's start and
// language steps call; the dialog and palette implementations fill in the rest.
#pragma once

#include <cstdint>

class IPMUnknown;
class IxWindow;

class IxWindowImpl {
public:
    IxWindowImpl() = default;
    IxWindowImpl(const IxWindowImpl &) = delete;
    IxWindowImpl &operator=(const IxWindowImpl &) = delete;

    virtual ~IxWindowImpl() = default;
    virtual void InitTitle() {}
    virtual void StartHook() {}
    virtual IxWindow *GetOwner() const = 0;
    virtual int32_t IsShown() { return 0; }
    // The three start operations, in the order the plug-in's start runs them.
    virtual void CreateControls() = 0;
    virtual void InitControls() = 0;
    virtual void ApplyDataLanguage(int32_t language) { (void)language; }
    // Refreshes every control of the owner.
    virtual void RefreshControls() {}

    // The host object of the window's panel (its window data provider); null while detached.
    IPMUnknown *GetHostObject() const { return m_hostObject; }
    void SetHostObject(IPMUnknown *hostObject) { m_hostObject = hostObject; }

private:
    IPMUnknown *m_hostObject = nullptr;
};
