// The host's string measuring, with fixed metrics (see the catalogue's rows of utilities 0x7F0701
// and 0x7F0710): MeasureString makes every UTF-16 unit half the size wide, in every font and style;
// the interface-font forms make a unit 6.0 wide (7.0 bold) and a line 12.0 high, at every size.
#pragma once

#include <cstdint>

#include "platform/hostsim/sdk/InterfaceFontInfo.h"
#include "platform/hostsim/sdk/PMPoint.h"
#include "platform/hostsim/sdk/PMString.h"

class IGraphicsContext;

namespace StringUtils {
double MeasureString(const PMString &text, const PMString &fontName, double size, int32_t style);

inline constexpr double kInterfaceUnitWidth = 6.0;
inline constexpr double kInterfaceBoldUnitWidth = 7.0;
inline constexpr double kInterfaceLineHeight = 12.0;

// Width (x) and height (y) of the text in the font; the context may be null.
PMPoint PMMeasureString(IGraphicsContext *context, const PMString &text, const InterfaceFontInfo &font, int32_t flag);
// The text shortened with "..." to fit the width: the longest start that fits with it, else "...";
// shortened tells whether it was cut. A text that fits comes back as it is.
PMString PMEllipsizeString(IGraphicsContext *context, double width, const PMString &text, const InterfaceFontInfo &font,
                           bool16 &shortened, int32_t flag);
} // namespace StringUtils
