// The layers of a placed graphic with their visibility.
#pragma once

#include "base/core/value/ZTStruct.h"
#include "host/values/graphics/InGraphicLayerArr.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class InGraphicLayerInfo : public ZTStruct {
public:
    InGraphicLayerInfo();
    InGraphicLayerInfo(const InGraphicLayerInfo &other);
    ~InGraphicLayerInfo() override;
    // Copies the value and the layers; a layer that cannot be copied is left out.
    InGraphicLayerInfo &operator=(const InGraphicLayerInfo &other);

    int32_t Clear() override;
    bool IsEmpty() const override;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    bool operator==(const InGraphicLayerInfo &other) const;
    bool operator!=(const InGraphicLayerInfo &other) const { return !(*this == other); }

    // Appends a copy: 0, or 0x70019 with the list unchanged.
    [[nodiscard]] int32_t AddLayer(const InGraphicLayer &layer);
    int32_t GetLayerCount() const { return m_layers.GetCount(); }
    // Unchecked: callers pass 0 <= i < count.
    InGraphicLayer &GetLayer(int32_t i) const { return *m_layers.GetAt(i); }
    int32_t GetLayerInfoValue() const { return m_layerInfoValue; }
    void SetLayerInfoValue(int32_t value) { m_layerInfoValue = value; }

private:
    // Member ids in the stream.
    enum : int16_t {
        kOldName = 1, // a text that older streams carry; nothing reads it
        kLayerInfoValue = 2,
        kLayer = 3,
    };

    int32_t m_layerInfoValue = 0;
    InGraphicLayerArr m_layers;
};
