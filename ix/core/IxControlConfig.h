// One action of a palette set: an image button of a palette or an action of a list view. Only
// the visible flag is the user's; the rest follows the windows that built the entry.
#pragma once

#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTStruct.h"

#include <cstdint>

class IxControlConfig : public ZTStruct {
public:
    // Empty name, value -1, visible 1, available 1.
    explicit IxControlConfig(int32_t id);
    IxControlConfig(const ZTWString &name, int32_t value, int32_t id, int16_t visible, int16_t available);
    IxControlConfig(const IxControlConfig &other);
    IxControlConfig &operator=(const IxControlConfig &other);
    ~IxControlConfig() override = default;

    // The tagged form of the value stream (the names and the available flags are not part of it);
    // a read error clears the value.
    [[nodiscard]] int32_t Clear() override;
    bool IsEmpty() const override;
    [[nodiscard]] int32_t ReadValues(ZTTagReader &reader) override;
    [[nodiscard]] int32_t WriteValues(ZTTagWriter &writer) override;

    // Name, value, visible, available and id.
    int32_t Equals(const IxControlConfig &other) const;

    const ZTWString &GetName() const { return m_name; }
    int32_t GetValue() const { return m_value; }
    int32_t GetId() const { return m_id; }
    int16_t GetVisible() const { return m_visible; }
    void SetVisible(int16_t visible) { m_visible = visible; }
    int16_t GetAvailable() const { return m_available; }
    void SetAvailable(int16_t available) { m_available = available; }

private:
    ZTWString m_name;
    int32_t m_value = -1;
    int32_t m_id = 0;
    int16_t m_visible = 1;
    int16_t m_available = 1;
};
