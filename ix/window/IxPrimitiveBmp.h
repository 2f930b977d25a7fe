// A bitmap fitted into the frame with its proportions kept. The primitive holds one counted
// reference to the bitmap; copies share it.
#pragma once

#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "ix/window/IxPrimitive.h"

class IxPrimitiveBmp : public IxPrimitive {
public:
    IxPrimitiveBmp(const ZTRealRect &frame, int32_t value);
    IxPrimitiveBmp(const ZTRealRect &frame, const ZTBitMapRef &bitmap, int32_t value);
    IxPrimitiveBmp(const IxPrimitiveBmp &other);
    ~IxPrimitiveBmp() override;
    IxPrimitive *Clone() const override;

    // A reference to the same bitmap, not counted for the caller.
    void GetBitmap(ZTBitMapRef &out) const { out = m_bitmap; }
    // Releases the old bitmap first; the bitmap already held changes nothing.
    void SetBitmap(const ZTBitMapRef &bitmap);
    void GetTintColor(IxRgbColor &out) const { out = m_tint; }
    int32_t GetValue() const { return m_value; }
    int32_t GetSettingA() const { return m_settingA; }
    int32_t GetSettingB() const { return m_settingB; }

private:
    ZTBitMapRef m_bitmap;
    // Stored and copied only: nothing draws with them.
    int32_t m_settingA = 0;
    int32_t m_settingB = 1;
    IxRgbColor m_tint{0.0, 0.0, 0.0};
    int32_t m_value = 0;
};
