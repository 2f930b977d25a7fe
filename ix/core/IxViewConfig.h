// One list view inside a palette of a palette set, with its actions.
#pragma once

#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTStruct.h"
#include "ix/core/IxControlConfigArr.h"

#include <cstdint>

class IxPaletteConfig;

class IxViewConfig : public ZTStruct {
public:
    IxViewConfig() = default;
    IxViewConfig(const ZTWString &name, int32_t id, int16_t visible, int16_t available);
    // Copies everything; the copied actions are the copy's own. The owner is not copied.
    IxViewConfig(const IxViewConfig &other);
    IxViewConfig &operator=(const IxViewConfig &other);
    ~IxViewConfig() override = default;

    // The tagged form of the value stream (the names and the available flags are not part of it);
    // a read error clears the value.
    [[nodiscard]] int32_t Clear() override;
    bool IsEmpty() const override;
    [[nodiscard]] int32_t ReadValues(ZTTagReader &reader) override;
    [[nodiscard]] int32_t WriteValues(ZTTagWriter &writer) override;

    // Name, visible, available, id and the actions pairwise.
    int32_t Equals(const IxViewConfig &other) const;

    IxControlConfig *FindAction(int32_t id) const { return m_actions.Find(id); }
    // 1 when no action has the id.
    int16_t IsActionVisible(int32_t id) const;
    // Makes the action (value -1, empty name) when it is missing; 0x70019 when that fails.
    [[nodiscard]] int32_t SetActionVisible(int32_t id, int16_t visible);

    IxPaletteConfig *GetOwner() const { return m_owner; }
    void SetOwner(IxPaletteConfig *owner) { m_owner = owner; }
    const ZTWString &GetName() const { return m_name; }
    int32_t GetId() const { return m_id; }
    int16_t GetVisible() const { return m_visible; }
    void SetVisible(int16_t visible) { m_visible = visible; }
    int16_t GetAvailable() const { return m_available; }
    void SetAvailable(int16_t available) { m_available = available; }
    IxControlConfigArr &GetActions() { return m_actions; }
    const IxControlConfigArr &GetActions() const { return m_actions; }

private:
    IxPaletteConfig *m_owner = nullptr;
    ZTWString m_name;
    int32_t m_id = 0;
    int16_t m_visible = 1;
    int16_t m_available = 1;
    IxControlConfigArr m_actions;
};
