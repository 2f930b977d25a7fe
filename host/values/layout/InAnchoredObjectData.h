// The anchored-object settings of a page item that sits in text, as the host reports them; an
// object style and an inline layout object carry one. The interchange drivers own the settings'
// meaning; the value sits here because the values above need it.
#pragma once

#include "base/core/value/ZTStruct.h"

#include <cstdint>

class ZTTagReader;
class ZTTagWriter;

class InAnchoredObjectData : public ZTStruct {
public:
    static constexpr int32_t kSettingCount = 8;

    InAnchoredObjectData();
    InAnchoredObjectData(const InAnchoredObjectData &other);
    ~InAnchoredObjectData() override;
    InAnchoredObjectData &operator=(const InAnchoredObjectData &other);

    int32_t Clear() override;
    bool IsEmpty() const override;
    int32_t ReadValues(ZTTagReader &reader) override;
    int32_t WriteValues(ZTTagWriter &writer) override;

    bool operator==(const InAnchoredObjectData &other) const;
    bool operator!=(const InAnchoredObjectData &other) const { return !(*this == other); }

    // The host's codes, in the order of its anchored-object interface.
    int16_t settings[kSettingCount] = {};
    // The anchor offset, points.
    double offsetX = 0.0;
    double offsetY = 0.0;
    double realSetting = 0.0;
    int16_t lastSettings[2] = {};
};
