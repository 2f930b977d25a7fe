/*
 * Stands in for a menu by taking the answer from the hook if one is set, else from a setting.
 * Either answer passes through the same filter, so an unknown, disabled or separator command comes
 * back as 0.
 */
#include "platform/sys/PopupMenu.h"

#include "platform/sys/Settings.h"

#include <cstdlib>
#include <utility>

namespace psys {

namespace {

PopupMenuHook &Hook() {
    static PopupMenuHook hook;
    return hook;
}

// Only an item the user could have clicked counts as chosen.
uint32_t Selectable(const std::vector<PopupMenuItem> &items, uint32_t command) {
    // The first item with the command decides, even if a later one with the same number is
    // enabled.
    for (const PopupMenuItem &item : items)
        if (item.command == command && command != 0)
            return item.disabled || item.separator ? 0 : command;
    return 0;
}

} // namespace

uint32_t ShowPopupMenu(void *owner, const std::vector<PopupMenuItem> &items) {
    if (!owner || items.empty())
        return 0;
    if (Hook())
        return Selectable(items, Hook()(owner, items));
    const std::string choice = GetSetting("POPUP_MENU_CHOICE");
    if (choice.empty())
        return 0;
    char *end = nullptr;
    const unsigned long command = std::strtoul(choice.c_str(), &end, 10);
    // The whole text must be a number: "12x" is refused, as are values the cast to 32 bits would
    // cut.
    if (end == choice.c_str() || *end != '\0' || command > UINT32_MAX)
        return 0;
    return Selectable(items, static_cast<uint32_t>(command));
}

void SetPopupMenuHook(PopupMenuHook hook) {
    Hook() = std::move(hook);
}

} // namespace psys
