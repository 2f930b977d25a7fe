// A window viewport for a widget outside a draw pass: the widget's system window, a device context
// (the window's own when none is given, returned at the end) and the viewport the session's window
// viewport service (0x16D1) makes, held as the wanted interface. It is acquired (AcquireViewPort)
// while a caller converts through it.
#pragma once

#include "platform/hostsim/sdk/AcquireViewPort.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/Session.h"

// The system window of the widget (its window object, not counted); null outside a window.
SysWindow FindSysWindow(const IPMUnknown *widget, SysDC dc);
SysDC GetDC(SysWindow window);
void ReleaseDC(SysWindow window, SysDC dc);

template <class T> class ViewPortAccess {
public:
    ViewPortAccess(const IPMUnknown *widget, PMIID iid, SysDC dc, int32_t value) : fDC(dc) {
        fWindow = FindSysWindow(widget, dc);
        if (!fWindow && !fDC)
            return;
        if (!fDC) {
            fDC = GetDC(fWindow);
            fOwnsDC = true;
        }
        InterfacePtr<IWindowViewPortService> service(GetExecutionContextSession(), IWindowViewPortService::kDefaultIID);
        if (!service)
            return;
        InterfacePtr<IPMUnknown> viewPort(service->MakeViewPort(fWindow, fDC, value));
        if (viewPort)
            fFace = static_cast<T *>(viewPort->QueryInterface(iid));
    }
    ViewPortAccess(const ViewPortAccess &) = delete;
    ViewPortAccess &operator=(const ViewPortAccess &) = delete;
    ~ViewPortAccess() {
        if (fFace)
            fFace->Release();
        if (fOwnsDC)
            ReleaseDC(fWindow, fDC);
    }
    T *get() const { return fFace; }
    T *operator->() const { return fFace; }
    explicit operator bool() const { return fFace != nullptr; }

private:
    SysWindow fWindow = nullptr;
    SysDC fDC = nullptr;
    bool fOwnsDC = false;
    T *fFace = nullptr;
};
