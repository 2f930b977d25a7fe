// An RGB colour with channels from 0.0 to 1.0, white by default. Integer channels are taken
// as 8-bit values (their low 16 bits divided by 255) and are not clamped.
#pragma once

#include <cstdint>

class IxRgbColor {
public:
    IxRgbColor() = default;
    IxRgbColor(int32_t red, int32_t green, int32_t blue);
    IxRgbColor(double red, double green, double blue) : m_red(red), m_green(green), m_blue(blue) {}
    IxRgbColor(const IxRgbColor &other) = default;
    IxRgbColor &operator=(const IxRgbColor &other) = default;
    virtual ~IxRgbColor();

    bool operator==(const IxRgbColor &other) const {
        return m_red == other.m_red && m_green == other.m_green && m_blue == other.m_blue;
    }
    bool operator!=(const IxRgbColor &other) const { return !(*this == other); }

    // White.
    void Reset();

    void SetRed(int32_t value) { m_red = FromInt(value); }
    void SetGreen(int32_t value) { m_green = FromInt(value); }
    void SetBlue(int32_t value) { m_blue = FromInt(value); }
    void SetRed(double value) { m_red = value; }
    void SetGreen(double value) { m_green = value; }
    void SetBlue(double value) { m_blue = value; }

    double GetRed() const { return m_red; }
    double GetGreen() const { return m_green; }
    double GetBlue() const { return m_blue; }

private:
    static double FromInt(int32_t value) { return static_cast<uint16_t>(value) / 255.0; }

    double m_red = 1.0;
    double m_green = 1.0;
    double m_blue = 1.0;
};
