#include "host/ui/menus/IxMenuImpl.h"

#include "base/core/container/ZTKeyArr.h"
#include "ix/core/IxMenu.h"
#include "ix/core/IxPlugin.h"
#include "ix/objects/IxSessionSettings.h"

IxMenuImpl::IxMenuImpl(IxMenu *owner) : m_owner(owner), m_menuId(AllocateMenuId()) {}

IxMenuImpl::~IxMenuImpl() {
    m_name = ZTWString();
    m_parentPath = ZTWString();
    ReleaseMenuId(m_menuId);
}

void IxMenuImpl::SetName(const ZTWString &name) {
    m_name = name;
    m_parentPath = ZTWString(u"Main");
    m_placed = true;
}

void IxMenuImpl::SetParent(const ZTWString &name, IxMenu *parent) {
    m_name = name;
    m_parentPath = parent ? parent->GetPath() : ZTWString();
    m_placed = true;
}

ZTWString IxMenuImpl::GetPath() const {
    if (!m_placed)
        return m_name;
    ZTWString path = m_parentPath;
    path += ZTWString(u":");
    path += m_name;
    return path;
}

void IxMenuImpl::Clear() {
    m_name = ZTWString();
    m_parentPath = ZTWString();
    m_placed = false;
}

int32_t IxMenuImpl::AllocateMenuId() {
    ZTKeyArr &free = IxSettings().freeMenuIds;
    if (free.GetCount() > 0) {
        const int32_t id = free.GetAt(0);
        free.RemoveAt(0);
        return id;
    }
    return IxPlugin::GetPluginId() + 1 + IxSettings().menuIdCounter++;
}

void IxMenuImpl::ReleaseMenuId(int32_t id) {
    (void)IxSettings().freeMenuIds.Add(id);
}

int32_t IxMenuImpl::GetFreeMenuIdCount() {
    return IxSettings().freeMenuIds.GetCount();
}
