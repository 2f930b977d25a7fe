// The session's menus and menu items, as they add and remove themselves by pointer. The manager
// does not own them: each menu and item leaves the lists from its destructor.
#pragma once

#include "base/core/container/ZTPtrArr.h"
#include "base/core/string/ZTWString.h"
#include "base/io/file/NonCopyable.h"

#include <cstdint>
#include "ix/core/IxMenuItemArr.h"
#include "ix/core/IxMenuArr.h"

class IxMenu;
class IxMenuItem;

class IxMenuManager : public zentavia::NonCopyable {
public:
    IxMenuManager();
    ~IxMenuManager() override;

    // The session's manager, or null.
    static IxMenuManager *Get();

    int32_t GetMenuCount() const { return m_menus.GetCount(); }
    IxMenu *GetMenuAt(int32_t i) const;
    [[nodiscard]] int32_t AddMenu(IxMenu *menu);
    void RemoveMenu(const IxMenu *menu);
    // The first menu in list order whose path (IxMenu::GetPath) equals the path; null for none.
    IxMenu *FindMenuByPath(const ZTWString &path) const;

    int32_t GetMenuItemCount() const { return m_items.GetCount(); }
    IxMenuItem *GetMenuItemAt(int32_t i) const;
    [[nodiscard]] int32_t AddMenuItem(IxMenuItem *item);
    void RemoveMenuItem(const IxMenuItem *item);

private:
    IxMenuItemArr m_items;
    IxMenuArr m_menus;
};
