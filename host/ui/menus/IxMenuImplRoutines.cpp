#include "host/ui/menus/IxMenuImplRoutines.h"

#include "base/core/string/ZTWString.h"
#include "host/ui/menus/IxMenuImpl.h"
#include "host/ui/menus/IxMenuItemImpl.h"

#include <new>

IxMenuHost IxMenuImplRoutines() {
    IxMenuHost host;
    host.createMenu = [](IxMenu *owner) -> IxMenuImpl * { return new (std::nothrow) IxMenuImpl(owner); };
    host.destroyMenu = [](IxMenuImpl *impl) { delete impl; };
    host.setMenuName = [](IxMenuImpl *impl, const ZTWString &name) { impl->SetName(name); };
    host.setMenuParent = [](IxMenuImpl *impl, const ZTWString &name, IxMenu *parent) { impl->SetParent(name, parent); };
    host.getMenuPath = [](const IxMenuImpl *impl) { return impl->GetPath(); };
    host.createItem = [](IxMenuItem *owner) -> IxMenuItemImpl * { return new (std::nothrow) IxMenuItemImpl(owner); };
    host.destroyItem = [](IxMenuItemImpl *impl) { delete impl; };
    host.setItemMenu = [](IxMenuItemImpl *impl, IxMenu *menu) { impl->SetMenu(menu); };
    host.setItemTexts = [](IxMenuItemImpl *impl, const ZTWString &name, const ZTWString &title,
                           const ZTWString &third) { impl->SetTexts(name, title, third); };
    host.setItemShortcut = [](IxMenuItemImpl *impl, const ZTWString &shortcut) { impl->SetShortcut(shortcut); };
    host.setItemEnabled = [](IxMenuItemImpl *impl, int32_t enabled) { impl->SetEnabled(enabled); };
    host.isItemEnabled = [](const IxMenuItemImpl *impl) { return impl->IsEnabled(); };
    host.getItemName = [](const IxMenuItemImpl *impl) { return impl->GetName(); };
    host.getItemMenuPath = [](const IxMenuItemImpl *impl) { return impl->GetMenuPath(); };
    host.getItemActionId = [](const IxMenuItemImpl *impl) { return impl->GetActionId(); };
    return host;
}
