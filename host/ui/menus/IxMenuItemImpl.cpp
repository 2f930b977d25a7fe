#include "host/ui/menus/IxMenuItemImpl.h"

#include "host/ui/menus/IxMenuImpl.h"
#include "ix/core/IxMenu.h"

IxMenuItemImpl::IxMenuItemImpl(IxMenuItem *owner)
    : m_owner(owner), m_actionId(IxMenuImpl::AllocateMenuId()), m_poolId(m_actionId) {}

IxMenuItemImpl::~IxMenuItemImpl() {
    m_menuPath = m_name = m_title = m_third = m_shortcut = ZTWString();
    IxMenuImpl::ReleaseMenuId(m_poolId);
}

void IxMenuItemImpl::SetMenu(IxMenu *menu) {
    m_menuPath = menu ? menu->GetPath() : ZTWString();
}

void IxMenuItemImpl::SetTexts(const ZTWString &name, const ZTWString &title, const ZTWString &third) {
    m_name = name;
    m_title = title;
    m_third = third;
}

void IxMenuItemImpl::Reset() {
    m_menuPath = m_name = m_title = m_third = m_shortcut = ZTWString();
    m_enabled = 1;
    m_actionId = 0;
}
