// One palette of a palette set: its visibility, whether the user may switch it (its features are
// enabled), its own actions and its list views.
#pragma once

#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTStruct.h"
#include "ix/core/IxControlConfigArr.h"
#include "ix/core/IxViewConfigArr.h"

#include <cstdint>

class IxControlConfig;
class IxPaletteSetConfig;
class IxViewConfig;
class ZTKeyArr;

class IxPaletteConfig : public ZTStruct {
public:
    IxPaletteConfig() = default;
    IxPaletteConfig(const ZTWString &name, int32_t parentWindowId, int32_t id, int16_t visible, int16_t available);
    // Copies everything; the copied views point at the copy. The owner is not copied.
    IxPaletteConfig(const IxPaletteConfig &other);
    IxPaletteConfig &operator=(const IxPaletteConfig &other);
    ~IxPaletteConfig() override = default;

    // The tagged form of the value stream (the names and the available flags are not part of it);
    // a read error clears the value.
    [[nodiscard]] int32_t Clear() override;
    bool IsEmpty() const override;
    [[nodiscard]] int32_t ReadValues(ZTTagReader &reader) override;
    [[nodiscard]] int32_t WriteValues(ZTTagWriter &writer) override;

    // Name, parent window id, visible, available, id, then controls and views pairwise.
    int32_t Equals(const IxPaletteConfig &other) const;

    IxControlConfig *FindControl(int32_t id) const { return m_controls.Find(id); }
    IxViewConfig *FindView(int32_t id) const { return m_views.Find(id); }
    // 1 when no control has the id.
    int16_t IsControlVisible(int32_t id) const;
    // The owner's answer; 0 without owner.
    int32_t IsAnyFeatureEnabled(const ZTKeyArr &featureIds) const;
    // Takes the view (owned from then on) and points it at this palette; the list's error
    // otherwise (the caller keeps the view then).
    [[nodiscard]] int32_t AddView(IxViewConfig *view);

    IxPaletteSetConfig *GetOwner() const { return m_owner; }
    void SetOwner(IxPaletteSetConfig *owner) { m_owner = owner; }
    const ZTWString &GetName() const { return m_name; }
    int32_t GetParentWindowId() const { return m_parentWindowId; }
    int32_t GetId() const { return m_id; }
    int16_t GetVisible() const { return m_visible; }
    void SetVisible(int16_t visible) { m_visible = visible; }
    int16_t GetAvailable() const { return m_available; }
    void SetAvailable(int16_t available) { m_available = available; }
    IxControlConfigArr &GetControls() { return m_controls; }
    const IxControlConfigArr &GetControls() const { return m_controls; }
    IxViewConfigArr &GetViews() { return m_views; }
    const IxViewConfigArr &GetViews() const { return m_views; }

private:
    IxPaletteSetConfig *m_owner = nullptr;
    ZTWString m_name;
    int32_t m_parentWindowId = -1;
    int32_t m_id = 0;
    int16_t m_visible = 1;
    int16_t m_available = 1;
    IxControlConfigArr m_controls;
    IxViewConfigArr m_views;
};
