// For the length of an operation every eligible layer of a document is visible, unlocked and
// has its third flag set; each layer is put back as it was when the guard goes.
#pragma once

#include <cstdint>

#include "base/core/misc/ZTHookSlot.h"
#include "ix/core/IxSaveLayerStatusHost.h"

class IxSaveLayerStatusImpl;
class IxUIDRef;

extern ZTHookSlot<IxSaveLayerStatusHost> IxSaveLayerStatusHostSlot;

class IxSaveLayerStatus {
public:
    explicit IxSaveLayerStatus(const IxUIDRef &document);
    IxSaveLayerStatus(const IxSaveLayerStatus &) = delete;
    IxSaveLayerStatus &operator=(const IxSaveLayerStatus &) = delete;
    ~IxSaveLayerStatus();

    // 0 when every layer was opened; else the first failing command's code (the layers after it
    // stay as they were), or 0x70019 without the host. A guarded operation checks it first, so
    // that it does not run on a layer that stayed locked.
    [[nodiscard]] int32_t GetResult() const { return m_result; }

private:
    IxSaveLayerStatusImpl *m_impl = nullptr;
    int32_t m_result = 0;
};
