/*
 * Connects an Ix palette or sub-panel to its host panel. Calls from the host arrive at the virtual
 * methods and go on to the owner, while title, visibility and flyout menu go the other way through
 * the panel, action and menu managers, looked up afresh from the session on each use. Window kind
 * 2 marks the palettes that have a host panel and a flyout menu; ShowPanel, HidePanel and
 * BuildPaletteMenu serve that kind. The flag m_activated ties them together: ShowPanel and
 * OnDeactivate clear it, and the next OnActivate then rebuilds the menu before the owner hears of
 * the activation.
 */
#include "host/ui/dialogs/IxPalleteImpl.h"

#include "host/core/InTextUtils.h"
#include "host/core/IxPluginImpl.h"
#include "host/values/InPlugInIds.h"
#include "ix/core/IxContextMenu.h"
#include "ix/core/IxPlugin.h"
#include "ix/window/IxPallete.h"
#include "ix/window/IxPalleteRebuild.h"
#include "ix/window/IxWindowHost.h"
#include "ix/window/IxWindowManager.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/PaletteRefUtils.h"
#include "platform/hostsim/sdk/Session.h"

#include <new>

namespace ix_pallete_impl {

// The session's application, counted; null when there is none.
InterfacePtr<IApplication> QueryApplication() {
    // Asking with an interface id gives a null pointer when the session is null or lacks the
    // interface; the one-argument form below takes over the count that the Query call already
    // added.
    InterfacePtr<ISession> session(GetExecutionContextSession(), ISession::kDefaultIID);
    return InterfacePtr<IApplication>(session ? session->QueryApplication() : nullptr);
}

// Null when the session, the application or the panel manager is missing, so callers test this one
// pointer.
InterfacePtr<IPanelMgr> QueryPanelMgr() {
    InterfacePtr<IApplication> application = QueryApplication();
    return InterfacePtr<IPanelMgr>(application ? application->QueryPanelMgr() : nullptr);
}

// Marked as not translatable because the text is final: the host would otherwise treat it as a key
// to look up in its string tables.
PMString HostText(const ZTWString &text) {
    PMString host = InTextUtils::ToPMString(text);
    host.SetTranslatable(false);
    return host;
}

} // namespace ix_pallete_impl

IxPalleteImpl::IxPalleteImpl(IxPallete *owner, int32_t windowId, int32_t resourceId, int32_t parentWindowId)
    : m_owner(owner), m_windowId(windowId), m_resourceId(resourceId), m_parentWindowId(parentWindowId) {
    if (IxWindowManager *windows = IxWindowManager::Get(); windows && m_owner)
        (void)windows->AddWindow(m_owner);
}

IxPalleteImpl::~IxPalleteImpl() {
    m_menuEntries.Clear();
    m_menuItemIds.FreeBlock();
    IxWindowManager *windows = IxWindowManager::Get();
    if (!windows)
        return;
    // The search goes by owner pointer, not by window id, and stops after the removal because the
    // list has changed under the index.
    for (int32_t i = 0; i < windows->GetCount(); ++i) {
        if (windows->GetAt(i) == m_owner) {
            (void)windows->RemoveAt(i);
            break;
        }
    }
}

// Without an owner the kind is 0, which keeps callers out of their kind 2 branches.
int32_t IxPalleteImpl::Kind() const {
    return m_owner ? m_owner->GetWindowKind() : 0;
}

void IxPalleteImpl::InitTitle() {
    // A title text id of -1 means the palette has no title text, and the host's title is left as
    // it is.
    if (Kind() != 2 || !m_owner || m_owner->GetTitleTextId() == -1)
        return;
    ZTWString title;
    if (IxPlugin *plugin = IxPlugin::Get())
        (void)plugin->GetText(m_owner->GetTitleTextId(), title);
    SetTitle(title);
}

IxWindow *IxPalleteImpl::GetOwner() const {
    return m_owner;
}

int32_t IxPalleteImpl::IsShown() {
    if (Kind() == 2) {
        // A panel counts as shown when it is both registered and shown; the registration test
        // comes first, so the shown state is asked of known panels. A missing panel manager gives
        // 0.
        InterfacePtr<IPanelMgr> panels = ix_pallete_impl::QueryPanelMgr();
        return panels && panels->IsPanelRegistered(m_windowId) && panels->IsPanelShown(m_windowId) ? 1 : 0;
    }
    InterfacePtr<IControlView> view(m_hostObject, IControlView::kDefaultIID);
    return view && view->IsVisible(0) ? 1 : 0;
}

// The plain forwards to the owner do nothing without one, and those with a result then answer 0.
void IxPalleteImpl::CreateControls() {
    if (m_owner)
        m_owner->CreateControls();
}

void IxPalleteImpl::InitControls() {
    if (m_owner)
        m_owner->InitControls();
}

void IxPalleteImpl::ApplyDataLanguage(int32_t language) {
    if (m_owner)
        m_owner->OnDataLanguage(language);
}

void IxPalleteImpl::RebuildOwner() {
    // The cast gives null both for a missing owner and for a palette without IxPalleteRebuild, so
    // one test covers both.
    if (auto *owner = dynamic_cast<IxPalleteRebuild *>(m_owner))
        owner->Rebuild();
}

void IxPalleteImpl::OnControlEvent(int32_t widgetId, int32_t event) {
    if (m_owner)
        m_owner->OnControlEvent(widgetId, event);
}

void IxPalleteImpl::OnMenuIndex(int32_t widgetId, int32_t itemIndex) {
    OnContextMenuItem(widgetId, itemIndex, m_menuItemIds);
}

void IxPalleteImpl::OnOk() {
    if (m_owner)
        m_owner->OnOk();
}

void IxPalleteImpl::OnCancel() {
    if (m_owner)
        m_owner->OnCancel();
}

void IxPalleteImpl::GetSizeLimits() {
    if (m_owner)
        m_owner->GetSizeLimits();
}

void IxPalleteImpl::UpdateControls() {
    if (m_owner)
        m_owner->UpdateControls();
}

void IxPalleteImpl::OnActivate() {
    if (m_activated)
        return;
    // Set before the menu is built and the owner told, so an activation that arrives during either
    // returns at once.
    m_activated = 1;
    if (Kind() == 2)
        BuildPaletteMenu();
    if (m_owner)
        m_owner->OnActivate();
}

void IxPalleteImpl::OnDeactivate() {
    if (!m_activated)
        return;
    m_activated = 0;
    if (m_owner)
        m_owner->OnDeactivate();
}

int32_t IxPalleteImpl::GetActionState(int32_t actionId) {
    return m_owner ? m_owner->GetActionState(actionId) : 0;
}

void IxPalleteImpl::DoAction(int32_t actionId, int32_t context) {
    if (m_owner)
        m_owner->DoAction(actionId, context);
}

int32_t IxPalleteImpl::CanAcceptDrag(const ZTRealPoint &target, IxStorageReader &data) {
    return m_owner ? m_owner->CanAcceptDrag(target, data) : 0;
}

int32_t IxPalleteImpl::DragOver(const ZTRealPoint &point, IxStorageReader &data, int32_t &cursor) {
    return m_owner ? m_owner->DragOver(point, data, cursor) : 0;
}

void IxPalleteImpl::Drop(const ZTRealPoint &point, IxStorageReader &data) {
    if (m_owner)
        m_owner->Drop(point, data);
}

int32_t IxPalleteImpl::GetDragData(int32_t source, IxStorageWriter &data) {
    return m_owner ? m_owner->GetDragData(source, data) : 0;
}

void IxPalleteImpl::DragLeave(IxStorageReader &data) {
    if (m_owner)
        m_owner->DragLeave(data);
}

void IxPalleteImpl::LoadSettings(ZTWConfig &config) {
    if (m_owner)
        m_owner->LoadSettings(config);
}

void IxPalleteImpl::SaveSettings(ZTWConfig &config) {
    if (m_owner)
        m_owner->SaveSettings(config);
}

void IxPalleteImpl::SetTitle(const ZTWString &title) {
    const PMString text = ix_pallete_impl::HostText(title);
    // The panel's own text is set first and does not depend on the panel manager. The palette
    // label follows when a valid palette contains the panel.
    if (InterfacePtr<ITextControlData> data(m_hostObject, ITextControlData::kDefaultIID); data)
        data->SetString(text, 1, 0, 1);
    InterfacePtr<IControlView> view(m_hostObject, IControlView::kDefaultIID);
    InterfacePtr<IPanelMgr> panels = ix_pallete_impl::QueryPanelMgr();
    if (!view || !panels)
        return;
    const PaletteRef palette = panels->GetPaletteRefContainingPanel(view.get());
    if (palette.IsValid())
        PaletteRefUtils::SetPaletteLabel(palette, text, 0);
}

ZTWString IxPalleteImpl::GetTitle() {
    // Reads back the panel's text, not the palette label; without text data the title is empty.
    InterfacePtr<ITextControlData> data(m_hostObject, ITextControlData::kDefaultIID);
    return data ? InTextUtils::ToWString(data->GetString()) : ZTWString();
}

void IxPalleteImpl::ShowPanel() {
    if (Kind() != 2)
        return;
    // Cleared before the host call as well, so an activation raised while the panel is being shown
    // is not taken for a repeat and dropped.
    m_activated = 0;
    if (InterfacePtr<IPanelMgr> panels = ix_pallete_impl::QueryPanelMgr();
        panels && panels->IsPanelRegistered(m_windowId))
        panels->ShowPanel(m_windowId, 1);
    // Whatever the host activated while showing, the next activation rebuilds the flyout menu.
    m_activated = 0;
}

// Leaves m_activated alone; the next ShowPanel clears it.
void IxPalleteImpl::HidePanel() {
    if (Kind() != 2)
        return;
    if (InterfacePtr<IPanelMgr> panels = ix_pallete_impl::QueryPanelMgr();
        panels && panels->IsPanelRegistered(m_windowId))
        panels->HidePanel(m_windowId);
}

void IxPalleteImpl::BuildPaletteMenu() {
    InterfacePtr<IApplication> application = ix_pallete_impl::QueryApplication();
    if (!application)
        return;
    InterfacePtr<IPanelMgr> panels(application->QueryPanelMgr());
    InterfacePtr<IActionManager> actions(application->QueryActionManager());
    if (!panels || !actions)
        return;
    InterfacePtr<IMenuManager> menus(actions.get(), IMenuManager::kDefaultIID);
    if (!menus)
        return;
    IControlView *panel = panels->IsPanelRegistered(m_windowId) ? panels->GetPanelFromWidgetID(m_windowId) : nullptr;
    if (!panel)
        return;
    ZTWString path;
    // The window id makes the path unique to the palette: id 1200 gives "PaletteContextMenu1200".
    path.Format(u"PaletteContextMenu%d", m_windowId);
    PMString menuPath = ix_pallete_impl::HostText(path);

    IxPlugin *plugin = IxPlugin::Get();
    IxPluginImpl *pool = plugin ? plugin->GetImpl() : nullptr;
    for (int32_t i = 0; i < m_actionIds.GetCount(); ++i) {
        const auto id = static_cast<ActionID>(m_actionIds.GetAt(i));
        // Separators were given an id but no action, hence the test. The id goes back to the pool
        // last, after the host entries are removed, so that the pool cannot hand out an id the
        // host still uses.
        if (actions->IsValidAction(id))
            actions->RemoveAction(id, 0, kInvalidClass);
        menus->RemoveMenuItem(menuPath, id);
        if (pool)
            pool->ReleaseDynamicId(id);
    }
    // The action ids, entries and item ids describe one menu and are emptied together before the
    // new one is built.
    m_actionIds.FreeBlock();
    m_menuEntries.Clear();
    m_menuItemIds.FreeBlock();

    IxContextMenu menu;
    const int32_t offered = m_owner ? BuildContextMenu(0, menu) : 0;
    // With nothing offered the panel is still given a path below, so that it stops pointing at the
    // old menu.
    if (!offered)
        menuPath = PMString();
    panels->SetPanelMenuPath(panel, menuPath);
    if (!offered || !plugin || !pool)
        return;
    // A nonzero result ends the rebuild before any new id is taken, so none has to be given back.
    if (menu.Build(plugin->GetPaletteSetConfig(), m_menuItemIds, m_menuEntries) != 0)
        return;
    // In host menu paths a colon starts a new level and a dash stands for a separator, as in
    // "PaletteContextMenu1200:-".
    PMString separatorPath = menuPath;
    separatorPath.Append(u":-");
    for (int32_t j = 0; j < m_menuEntries.GetCount(); ++j) {
        const ActionID id = pool->AllocateDynamicId();
        // The id is recorded before the host sees it, so the next rebuild can find whatever was
        // registered. If recording fails, the unused id returns to the pool and the entries added
        // so far stay.
        if (m_actionIds.Add(static_cast<int32_t>(id)) != 0) {
            pool->ReleaseDynamicId(id);
            return;
        }
        const ZTWString *text = m_menuEntries.GetTextAt(j);
        const PMString caption = ix_pallete_impl::HostText(text ? *text : ZTWString());
        // This is the kind of the menu entry, unrelated to the window's Kind(); 2 is a separator,
        // which needs a menu item but no action.
        const int32_t kind = m_menuEntries.GetKeyAt(j);
        if (kind == 2) {
            menus->AddMenuItem(id, separatorPath, j, 0, 0);
            continue;
        }
        actions->AddAction(inid::kClassContextMenuActionComponent, id, caption, PMString("VESK Palette Menus"), 0,
                           kind == 1 ? 0 : 2, kInvalidInterfaceID, 0);
        // The position is the entry's index, and separators count too: item, separator, item take
        // 0, 1 and 2, which keeps the order of the built menu.
        menus->AddMenuItem(id, menuPath, static_cast<double>(j), 0, 0);
    }
}

void AddPalleteImplRoutines(IxWindowHost &host) {
    // The routines capture nothing, so they stay valid after this call. Creation answers null when
    // memory runs out instead of throwing.
    host.createPallete = [](IxPallete *owner, int32_t windowId, int32_t resourceId,
                            int32_t parentWindowId) -> IxWindowImpl * {
        return new (std::nothrow) IxPalleteImpl(owner, windowId, resourceId, parentWindowId);
    };
    // These reach only implementations that createPallete made.
    host.palleteWindowId = [](IxWindowImpl *impl) { return static_cast<IxPalleteImpl *>(impl)->GetWindowId(); };
    host.palleteResourceId = [](IxWindowImpl *impl) { return static_cast<IxPalleteImpl *>(impl)->GetResourceId(); };
    host.palleteParentWindowId = [](IxWindowImpl *impl) {
        return static_cast<IxPalleteImpl *>(impl)->GetParentWindowId();
    };
    host.showPanel = [](IxWindowImpl *impl) { static_cast<IxPalleteImpl *>(impl)->ShowPanel(); };
    host.hidePanel = [](IxWindowImpl *impl) { static_cast<IxPalleteImpl *>(impl)->HidePanel(); };
}
