// The system's context menu. There is no window system here: a test hook answers, or else
// the setting POPUP_MENU_CHOICE (the command number to choose); without either the user is
// taken to have dismissed the menu.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace psys {

struct PopupMenuItem {
    std::u16string text;
    uint32_t command = 0; // never 0: 0 means nothing was chosen
    bool disabled = false;
    bool separator = false;
};

// Shows the menu at the mouse position over the owner window and returns the chosen item's
// command, 0 when nothing was chosen. A disabled item or a separator cannot be chosen.
using PopupMenuHook = std::function<uint32_t(void *owner, const std::vector<PopupMenuItem> &items)>;

uint32_t ShowPopupMenu(void *owner, const std::vector<PopupMenuItem> &items);

// An empty hook removes it (tests).
void SetPopupMenuHook(PopupMenuHook hook);

} // namespace psys
