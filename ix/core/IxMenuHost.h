// What menus and menu items ask of their host implementations. The host library fills the slot
// (IxMenuHostSlot) with the routines of its implementation classes; an unfilled slot or a null
// entry leaves a menu or item without implementation, and it then does nothing or answers empty.
#pragma once

#include <cstdint>

class IxMenu;
class IxMenuImpl;
class IxMenuItem;
class IxMenuItemImpl;
class ZTWString;

struct IxMenuHost {
    IxMenuImpl *(*createMenu)(IxMenu *owner) = nullptr;
    void (*destroyMenu)(IxMenuImpl *impl) = nullptr;
    void (*setMenuName)(IxMenuImpl *impl, const ZTWString &name) = nullptr;
    void (*setMenuParent)(IxMenuImpl *impl, const ZTWString &name, IxMenu *parent) = nullptr;
    ZTWString (*getMenuPath)(const IxMenuImpl *impl) = nullptr;

    IxMenuItemImpl *(*createItem)(IxMenuItem *owner) = nullptr;
    void (*destroyItem)(IxMenuItemImpl *impl) = nullptr;
    void (*setItemMenu)(IxMenuItemImpl *impl, IxMenu *menu) = nullptr;
    void (*setItemTexts)(IxMenuItemImpl *impl, const ZTWString &name, const ZTWString &title,
                         const ZTWString &third) = nullptr;
    void (*setItemShortcut)(IxMenuItemImpl *impl, const ZTWString &shortcut) = nullptr;
    void (*setItemEnabled)(IxMenuItemImpl *impl, int32_t enabled) = nullptr;
    int32_t (*isItemEnabled)(const IxMenuItemImpl *impl) = nullptr;
    ZTWString (*getItemName)(const IxMenuItemImpl *impl) = nullptr;
    ZTWString (*getItemMenuPath)(const IxMenuItemImpl *impl) = nullptr;
    int32_t (*getItemActionId)(const IxMenuItemImpl *impl) = nullptr;
};
