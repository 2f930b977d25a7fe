#include "base/core/misc/ZTColourDialog.h"

#include "base/core/value/ZTDatum.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ColourDialog.h"

namespace {

// Initial colour given, full dialog, full dialog fixed, help button.
constexpr uint32_t kDialogFlags = 0x0F;

uint32_t g_customColours[16] = {};

} // namespace

int32_t ChooseRgbColour(int32_t red, int32_t green, int32_t blue, int16_t &outRed, int16_t &outGreen,
                        int16_t &outBlue) {
    outRed = static_cast<int16_t>(red);
    outGreen = static_cast<int16_t>(green);
    outBlue = static_cast<int16_t>(blue);
    uint32_t colour = (uint32_t(red) & 0xFF) | ((uint32_t(green) & 0xFF) << 8) | ((uint32_t(blue) & 0xFF) << 16);
    if (!psys::ShowColourDialog(colour, g_customColours, kDialogFlags))
        return 0;
    outRed = static_cast<int16_t>(colour & 0xFF);
    outGreen = static_cast<int16_t>((colour >> 8) & 0xFF);
    outBlue = static_cast<int16_t>((colour >> 16) & 0xFF);
    return 1;
}

int32_t GetLocalTimeMs(ZTDatum &date) {
    psys::LocalClockTime now;
    psys::GetLocalClockTime(now);
    date.SetFromTm(now.year - 1900, now.month - 1, now.day, now.hour, now.minute, now.second);
    return now.millisecond;
}
