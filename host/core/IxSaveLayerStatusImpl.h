// The host side of the framework's layer guard: made on a document, it records each eligible
// layer's visible, locked and third flag and opens the layer through the layer commands; when it
// is destroyed it puts every recorded layer back.
#pragma once

#include <cstdint>

#include "base/core/container/LBArray2.h"
#include "ix/core/IxSaveLayerStatusHost.h"
#include "ix/objects/IxUIDRef.h"

class IxSaveLayerStatusImpl {
public:
    // Saved flags: bit 0 visible, bit 1 locked, bit 2 the third flag.
    static constexpr int32_t kVisible = 1, kLocked = 2, kThirdFlag = 4;

    explicit IxSaveLayerStatusImpl(const IxUIDRef &document);
    IxSaveLayerStatusImpl(const IxSaveLayerStatusImpl &) = delete;
    IxSaveLayerStatusImpl &operator=(const IxSaveLayerStatusImpl &) = delete;
    ~IxSaveLayerStatusImpl();

    // 0, or the code of the first layer command that failed while opening (which ended it).
    int32_t GetResult() const { return m_result; }
    // (flags, layer name) of every layer handled, in layer order.
    const LBArray2 &GetSaved() const { return m_saved; }

private:
    IxUIDRef m_document;
    LBArray2 m_saved;
    int32_t m_result = 0;
};

// What fills IxSaveLayerStatusHostSlot.
IxSaveLayerStatusHost InSaveLayerStatusRoutines();
