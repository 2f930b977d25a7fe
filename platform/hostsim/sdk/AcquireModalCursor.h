// Holds the mouse's cursor for a gesture: made from the cursor service, it marks the cursor modal
// until it goes, and changes the cursor shown while it is held.
#pragma once

#include <cstdint>

#include "platform/hostsim/sdk/HostInterfaces.h"

class AcquireModalCursor {
public:
    AcquireModalCursor(ICursorDisplay *service, int32_t mode) : fService(service), fMode(mode) {
        if (fService) {
            fService->AddRef();
            fService->SetModal(1);
        }
    }
    ~AcquireModalCursor() {
        if (fService) {
            fService->SetModal(0);
            fService->Release();
        }
    }
    AcquireModalCursor(const AcquireModalCursor &) = delete;
    AcquireModalCursor &operator=(const AcquireModalCursor &) = delete;

    bool IsValid() const { return fService != nullptr; }
    int32_t GetMode() const { return fMode; }
    void ChangeCursor(const CursorSpec &cursor) {
        if (fService)
            fService->SetCursor(cursor);
    }

private:
    ICursorDisplay *fService;
    int32_t fMode;
};
