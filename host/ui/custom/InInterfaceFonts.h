// The interface font of list cells and custom controls, regular and bold at one size, and the
// text helpers their drawing shares.
#pragma once

#include <string>
#include <vector>

#include "platform/hostsim/sdk/InterfaceFontInfo.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/PMString.h"

class IGraphicsPort;
class IPMFont;

struct InInterfaceFonts {
    // Each font null when the session's font service has none.
    explicit InInterfaceFonts(double size);

    // The interface font's name is never translated.
    static PMString FontName();
    // The text shown at (x, y) in the port's current font.
    static void Show(IGraphicsPort *port, double x, double y, const PMString &text);
    // The text cut into words at every blank; two blanks give an empty word.
    static std::vector<std::u16string> SplitWords(const std::u16string &text);

    InterfacePtr<IPMFont> regular;
    InterfacePtr<IPMFont> bold;
    InterfaceFontInfo regularInfo;
    InterfaceFontInfo boldInfo;
};
