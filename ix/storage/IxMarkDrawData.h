#pragma once

#include "base/core/string/ZTWString.h"
#include "ix/objects/IxRgbColor.h"

#include <cstdint>

// What a mark-text receiver fills in for the host's drawing of one mark: no stored record, it
// lives for one drawing request. The defaults draw nothing (style 0).
class IxMarkDrawData {
public:
    // Bit 0 of the flags: the mark keeps a fixed-ratio height.
    static constexpr int32_t kFixedRatioHeight = 0x1;

    IxMarkDrawData() = default;
    IxMarkDrawData(const IxMarkDrawData &other) = default;
    IxMarkDrawData &operator=(const IxMarkDrawData &other) = default;
    virtual ~IxMarkDrawData();

    int32_t GetStyle() const { return m_style; }
    void SetStyle(int32_t style) { m_style = style; }
    IxRgbColor GetColor() const { return m_color; }
    void SetColor(const IxRgbColor &color) { m_color = color; }
    const ZTWString &GetColorName() const { return m_colorName; }
    void SetColorName(const ZTWString &name) { m_colorName = name; }
    double GetOpacity() const { return m_opacity; }
    void SetOpacity(double opacity) { m_opacity = opacity; }
    double GetLineWidth() const { return m_lineWidth; }
    void SetLineWidth(double width) { m_lineWidth = width; }

    // The four outsets are set and read as one group, in this order.
    void SetOutsets(double left, double top, double right, double bottom);
    void GetOutsets(double &left, double &top, double &right, double &bottom) const;

    // Bit 0 of the flags; the other bits are left as they are.
    bool GetFixedRatioHeight() const { return (m_flags & kFixedRatioHeight) != 0; }
    void SetFixedRatioHeight(bool on);
    int32_t GetFlags() const { return m_flags; }

private:
    int32_t m_style = 0;
    IxRgbColor m_color;
    ZTWString m_colorName;
    double m_opacity = 1.0;
    double m_lineWidth = 1.0;
    double m_left = 0.0;
    double m_top = 0.0;
    double m_right = 0.0;
    double m_bottom = 0.0;
    int32_t m_flags = kFixedRatioHeight;
};
