// A named gradient under a host attribute id, beside the colours of the graphic-attribute lists.
#pragma once

#include "base/core/string/ZTWString.h"
#include "host/values/graphics/InGradientData.h"
#include "ix/objects/IxAttribute.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class InAttributeGradient : public IxAttribute {
public:
    explicit InAttributeGradient(int32_t id = 0);
    ~InAttributeGradient() override;

    // Everything but the id.
    int32_t Clear() override;
    bool IsEmpty() const override;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;
    IxAttribute *Clone() const override;
    // Id, name, then the gradient.
    int32_t Compare(const IxAttribute &other) const override;

    const ZTWString &GetName() const { return m_name; }
    void SetName(const ZTWString &name) { m_name = name; }
    const InGradientData &GetGradientData() const { return m_gradientData; }
    void SetGradientData(const InGradientData &data) { m_gradientData = data; }

private:
    // Member ids in the stream.
    enum : int16_t {
        kName = 101,
        kGradientData = 102,
    };

    ZTWString m_name;
    InGradientData m_gradientData;
};

// The factory's maker for type 11, filled in at start-up.
IxAttribute *InAttributeGradientMaker(int32_t id);
