#include "platform/sys/ColourDialog.h"

#include "platform/sys/Settings.h"

#include <cstdio>
#include <string>
#include <utility>

namespace psys {

namespace {

ColourDialogHook &Hook() {
    static ColourDialogHook hook;
    return hook;
}

bool ParseChoice(const std::string &text, uint32_t &colour) {
    unsigned r = 0, g = 0, b = 0;
    char extra = 0;
    if (std::sscanf(text.c_str(), " %u , %u , %u %c", &r, &g, &b, &extra) != 3)
        return false;
    if (r > 255 || g > 255 || b > 255)
        return false;
    colour = r | (g << 8) | (b << 16);
    return true;
}

} // namespace

bool ShowColourDialog(uint32_t &colour, uint32_t *customColours, uint32_t flags) {
    if (Hook())
        return Hook()(colour, customColours, flags);
    return ParseChoice(GetSetting("COLOUR_DIALOG_CHOICE"), colour);
}

void SetColourDialogHook(ColourDialogHook hook) {
    Hook() = std::move(hook);
}

} // namespace psys
