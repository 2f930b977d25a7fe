// The host side of an IxMenu: its name and parent path for the host's dynamic menu, and a menu id
// from the session's pool. The pool hands out the plug-in id plus 1, plus 2 and so on, and
// gives released ids out again first, so menus built and dropped at run time reuse their ids.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

class IxMenu;

class IxMenuImpl {
public:
    explicit IxMenuImpl(IxMenu *owner);
    virtual ~IxMenuImpl();

    IxMenuImpl(const IxMenuImpl &) = delete;
    IxMenuImpl &operator=(const IxMenuImpl &) = delete;

    // A top-level menu: the parent path becomes the host's main menu bar, "Main".
    void SetName(const ZTWString &name);
    void SetParent(const ZTWString &name, IxMenu *parent);
    // Parent path, ":" and name.
    ZTWString GetPath() const;
    const ZTWString &GetName() const { return m_name; }
    const ZTWString &GetParentPath() const { return m_parentPath; }
    // Empties name and parent path, as the dynamic menu does before the receivers rebuild.
    void Clear();

    IxMenu *GetOwner() const { return m_owner; }
    int32_t GetMenuId() const { return m_menuId; }

    [[nodiscard]] static int32_t AllocateMenuId();
    static void ReleaseMenuId(int32_t id);
    // How many given-back ids wait to be handed out again.
    static int32_t GetFreeMenuIdCount();

private:
    IxMenu *m_owner;
    ZTWString m_name;
    ZTWString m_parentPath;
    // Set by SetName and SetParent: from then on the path joins the parent's path, even an empty one.
    bool m_placed = false;
    int32_t m_menuId;
};
