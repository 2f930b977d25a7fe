// One layer of a placed graphic (a PDF or a layered image) as the host reports it by index.
#pragma once

#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTStruct.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class InGraphicLayer : public ZTStruct {
public:
    InGraphicLayer();
    InGraphicLayer(const InGraphicLayer &other);
    ~InGraphicLayer() override;
    InGraphicLayer &operator=(const InGraphicLayer &other);

    int32_t Clear() override;
    bool IsEmpty() const override;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    // All five members, the host's layer id included.
    bool operator==(const InGraphicLayer &other) const;
    bool operator!=(const InGraphicLayer &other) const { return !(*this == other); }

    const ZTWString &GetName() const { return m_name; }
    void SetName(const ZTWString &name) { m_name = name; }
    int32_t GetLayerId() const { return m_layerId; }
    void SetLayerId(int32_t id) { m_layerId = id; }
    int16_t GetVisibility() const { return m_visibility; }
    void SetVisibility(int16_t visibility) { m_visibility = visibility; }
    int32_t GetLayerValue1() const { return m_layerValue1; }
    void SetLayerValue1(int32_t value) { m_layerValue1 = value; }
    int32_t GetLayerValue2() const { return m_layerValue2; }
    void SetLayerValue2(int32_t value) { m_layerValue2 = value; }

private:
    // Member ids in the stream.
    enum : int16_t {
        kName = 1,
        kLayerId = 2,
        kVisibility = 3,
        kLayerValue1 = 4,
        kLayerValue2 = 5,
    };

    ZTWString m_name;
    int32_t m_layerId = -1;
    int16_t m_visibility = 2;
    int32_t m_layerValue1 = -1;
    int32_t m_layerValue2 = 0;
};
