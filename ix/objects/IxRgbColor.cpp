#include "ix/objects/IxRgbColor.h"

IxRgbColor::IxRgbColor(int32_t red, int32_t green, int32_t blue)
    : m_red(FromInt(red)), m_green(FromInt(green)), m_blue(FromInt(blue)) {}

IxRgbColor::~IxRgbColor() = default;

void IxRgbColor::Reset() {
    m_red = 1.0;
    m_green = 1.0;
    m_blue = 1.0;
}
