// A named colour under a host attribute id: stroke, fill, gap and drop-shadow colours of the
// graphic-attribute lists, and colours of text and table attributes. Older streams carried the
// colour as loose members; the reader still takes them.
#pragma once

#include "base/core/string/ZTWString.h"
#include "host/values/graphics/InColorData.h"
#include "ix/objects/IxAttribute.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class InAttributeColor : public IxAttribute {
public:
    static constexpr double kNoTint = -1.0;

    explicit InAttributeColor(int32_t id = 0);
    ~InAttributeColor() override;

    // Everything but the id.
    int32_t Clear() override;
    bool IsEmpty() const override;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;
    IxAttribute *Clone() const override;
    // Id, name, colour, tint (less than 1.0 apart is equal), reference, index.
    int32_t Compare(const IxAttribute &other) const override;

    const ZTWString &GetName() const { return m_name; }
    void SetName(const ZTWString &name) { m_name = name; }
    const InColorData &GetColorData() const { return m_colorData; }
    void SetColorData(const InColorData &data) { m_colorData = data; }
    // Percent; kNoTint when none is given.
    double GetTint() const { return m_tint; }
    void SetTint(double tint) { m_tint = tint; }
    int32_t GetColorReference() const { return m_colorReference; }
    void SetColorReference(int32_t reference) { m_colorReference = reference; }
    int16_t GetColorIndex() const { return m_colorIndex; }
    void SetColorIndex(int16_t index) { m_colorIndex = index; }

private:
    // Member ids in the stream.
    enum : int16_t {
        kName = 101,
        kOldColorSpace = 102,
        kOldDropped = 103,
        kOldValue = 104,
        kColorData = 105,
        kTint = 106,
        kColorReference = 107,
        kColorIndex = 108,
    };

    ZTWString m_name;
    InColorData m_colorData;
    double m_tint = kNoTint;
    int32_t m_colorReference = 0;
    int16_t m_colorIndex = -1;
};

// The factory's maker for type 9, filled in at start-up.
IxAttribute *InAttributeColorMaker(int32_t id);
