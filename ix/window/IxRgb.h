// An integer colour: red, green and blue as 16-bit values.
#pragma once

#include <cstdint>

class IxRgb {
public:
    IxRgb() = default;
    IxRgb(int32_t red, int32_t green, int32_t blue) { Set(red, green, blue); }
    IxRgb(const IxRgb &) = default;
    IxRgb &operator=(const IxRgb &) = default;
    virtual ~IxRgb() = default;

    void Set(int32_t red, int32_t green, int32_t blue) {
        SetRed(red);
        SetGreen(green);
        SetBlue(blue);
    }
    void SetRed(int32_t red) { m_red = int16_t(red); }
    void SetGreen(int32_t green) { m_green = int16_t(green); }
    void SetBlue(int32_t blue) { m_blue = int16_t(blue); }
    int16_t GetRed() const { return m_red; }
    int16_t GetGreen() const { return m_green; }
    int16_t GetBlue() const { return m_blue; }
    bool IsWhite() const { return m_red == 255 && m_green == 255 && m_blue == 255; }

private:
    int16_t m_red = 0;
    int16_t m_green = 0;
    int16_t m_blue = 0;
};
