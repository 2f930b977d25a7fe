#include "host/ui/dialogs/IxDialogImpl.h"

#include "host/core/InPaletteUtils.h"
#include "host/ui/dialogs/InPaletteUIUtils.h"
#include "host/core/InTextUtils.h"
#include "host/ui/common/IInWindowDataProvider.h"
#include "host/ui/dialogs/IxPalleteImpl.h"
#include "ix/core/IxPlugin.h"
#include "ix/objects/IxErrors.h"
#include "ix/window/IxControl.h"
#include "ix/window/IxDialog.h"
#include "ix/window/IxWindowHost.h"
#include "ix/window/IxWindowManager.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/RsrcSpec.h"
#include "platform/hostsim/sdk/Session.h"
#include "platform/hostsim/sdk/WLocaleSetting.h"

#include <new>

namespace ix_dialog_impl {

// The dialog window above the panel that carries the host object (counted), or null.
InterfacePtr<IWindow> QueryDialogWindow(IPMUnknown *hostObject) {
    InterfacePtr<IWidgetParent> parent(hostObject, IWidgetParent::kDefaultIID);
    return InterfacePtr<IWindow>(parent ? static_cast<IWindow *>(parent->QueryParentFor(IWindow::kDefaultIID))
                                        : nullptr);
}

} // namespace ix_dialog_impl

IxDialogImpl::IxDialogImpl(IxDialog *owner, int32_t windowId, int32_t resourceId, int32_t /*fourth*/)
    : m_owner(owner), m_windowId(windowId), m_resourceId(resourceId) {
    if (IxWindowManager *windows = IxWindowManager::Get(); windows && m_owner)
        (void)windows->AddWindow(m_owner);
}

IxDialogImpl::~IxDialogImpl() {
    IxWindowManager *windows = IxWindowManager::Get();
    if (!windows)
        return;
    for (int32_t i = windows->GetCount() - 1; i >= 0; --i) {
        IxWindow *window = windows->GetAt(i);
        if (window && window != m_owner && window->GetParentWindowId() == m_windowId) {
            // Off the list first, so that nothing listed points at a deleted window.
            (void)windows->RemoveAt(i);
            delete window;
            if (i > windows->GetCount())
                i = windows->GetCount();
        }
    }
    for (int32_t i = 0; i < windows->GetCount(); ++i) {
        if (windows->GetAt(i) == m_owner) {
            (void)windows->RemoveAt(i);
            break;
        }
    }
}

IxWindow *IxDialogImpl::GetOwner() const {
    return m_owner;
}

void IxDialogImpl::CreateControls() {
    if (!m_owner)
        return;
    m_owner->CreateControls();
    if (m_owner->GetTitleTextId() != -1) {
        ZTWString title;
        if (IxPlugin *plugin = IxPlugin::Get())
            (void)plugin->GetText(m_owner->GetTitleTextId(), title);
        SetTitle(title);
    }
}

void IxDialogImpl::InitControls() {
    if (m_owner)
        m_owner->InitControls();
}

void IxDialogImpl::OnControlEvent(int32_t widgetId, int32_t event) {
    if (m_owner)
        m_owner->OnControlEvent(widgetId, event);
}

void IxDialogImpl::OnOk() {
    if (m_owner)
        m_owner->OnOk();
}

void IxDialogImpl::OnCancel() {
    if (m_owner)
        m_owner->OnCancel();
}

void IxDialogImpl::GetSizeLimits() {
    if (m_owner)
        m_owner->GetSizeLimits();
}

void IxDialogImpl::UpdateControls() {
    if (m_owner)
        m_owner->UpdateControls();
}

void IxDialogImpl::OnActivate() {
    if (m_owner)
        m_owner->OnActivate();
}

void IxDialogImpl::OnDeactivate() {
    if (m_owner)
        m_owner->OnDeactivate();
}

int32_t IxDialogImpl::GetActionState(int32_t actionId) {
    return m_owner ? m_owner->GetActionState(actionId) : 0;
}

void IxDialogImpl::DoAction(int32_t actionId, int32_t context) {
    if (m_owner)
        m_owner->DoAction(actionId, context);
}

int32_t IxDialogImpl::CanAcceptDrag(const ZTRealPoint &target, IxStorageReader &data) {
    return m_owner ? m_owner->CanAcceptDrag(target, data) : 0;
}

int32_t IxDialogImpl::DragOver(const ZTRealPoint &point, IxStorageReader &data, int32_t &cursor) {
    return m_owner ? m_owner->DragOver(point, data, cursor) : 0;
}

void IxDialogImpl::Drop(const ZTRealPoint &point, IxStorageReader &data) {
    if (m_owner)
        m_owner->Drop(point, data);
}

int32_t IxDialogImpl::GetDragData(int32_t source, IxStorageWriter &data) {
    return m_owner ? m_owner->GetDragData(source, data) : 0;
}

void IxDialogImpl::DragLeave(IxStorageReader &data) {
    if (m_owner)
        m_owner->DragLeave(data);
}

void IxDialogImpl::LoadSettings(ZTWConfig &config) {
    if (m_owner)
        m_owner->LoadSettings(config);
}

void IxDialogImpl::SaveSettings(ZTWConfig &config) {
    if (m_owner)
        m_owner->SaveSettings(config);
}

int32_t IxDialogImpl::CreateAndInit() {
    CreateControls();
    if (m_closing)
        return 0;
    // The windows embedded in the dialog get their panels before their controls are made.
    if (const int32_t rc = InPaletteUIUtils::CreateChildPanels(m_windowId))
        return rc;
    IxWindowManager *windows = IxWindowManager::Get();
    if (windows) {
        for (int32_t i = 0; i < windows->GetCount(); ++i) {
            IxWindow *child = windows->GetAt(i);
            IxWindowImpl *impl = child && child != m_owner ? child->GetImpl() : nullptr;
            if (impl && child->GetParentWindowId() == m_windowId) {
                impl->CreateControls();
                impl->InitControls();
            }
        }
    }
    InitControls();
    return 0;
}

int32_t IxDialogImpl::DoModal() {
    IPMUnknown *application = GetExecutionContextSession();
    if (!application)
        return IxErr::STARTDIALOG;
    InterfacePtr<IDialogMgr> dialogs(application, IDialogMgr::kDefaultIID);
    if (!dialogs)
        return IxErr::STARTDIALOG;
    const RsrcSpec spec(WLocaleSetting::GetLocale(), static_cast<PluginID>(IxPlugin::GetPluginId()), kViewRsrcType,
                        m_resourceId, 1, 0);
    IWindow *dialog = dialogs->CreateNewDialog(spec, 1, 0, 0);
    if (!dialog)
        return IxErr::STARTDIALOG;
    dialog->Prepare(0);
    IControlView *panel = dialog->GetDialogPanel();
    if (!panel)
        return IxErr::STARTDIALOG;
    {
        // The panel holds its window-data interface as long as it lives; no reference is kept.
        InterfacePtr<IPMUnknown> windowData(panel, IInWindowDataProvider::kDefaultIID);
        if (!windowData)
            return IxErr::STARTDIALOG;
        SetHostObject(windowData.get());
    }
    InterfacePtr<IPanelControlData> panelData(panel, IPanelControlData::kDefaultIID);
    if (!panelData)
        return IxErr::STARTDIALOG;
    // A dialog that is not opened keeps no pointer into the panel the host deletes later.
    if (const int32_t err = CreateAndInit()) {
        SetHostObject(nullptr);
        return err;
    }
    if (m_closing) {
        SetHostObject(nullptr);
        return 0;
    }
    dialog->Open(0);
    dialog->WaitForDialog(0);
    return 0;
}

void IxDialogImpl::EndDialog() {
    m_closing = 1;
    if (!m_hostObject)
        return;
    InterfacePtr<IWindow> window = ix_dialog_impl::QueryDialogWindow(m_hostObject);
    if (!window)
        return;
    // The two calls the page switcher gets before its dialog closes.
    if (InterfacePtr<IControlView> view(m_hostObject, IControlView::kDefaultIID); view) {
        if (InterfacePtr<IPanelSwitcher> switcher(view.get(), IPanelSwitcher::kDefaultIID); switcher) {
            (void)switcher->CountPages();
            (void)switcher->GetCurrentPage();
        }
    }
    window->Close();
}

void IxDialogImpl::SetTitle(const ZTWString &title) {
    InterfacePtr<IWindow> window = ix_dialog_impl::QueryDialogWindow(m_hostObject);
    InterfacePtr<IWindowTitle> titled(window.get(), IWindowTitle::kDefaultIID);
    if (!titled)
        return;
    PMString text = InTextUtils::ToPMString(title);
    text.SetTranslatable(false);
    titled->SetTitle(text);
}

ZTWString IxDialogImpl::GetTitle() {
    InterfacePtr<IWindow> window = ix_dialog_impl::QueryDialogWindow(m_hostObject);
    InterfacePtr<IWindowTitle> titled(window.get(), IWindowTitle::kDefaultIID);
    return titled ? InTextUtils::ToWString(titled->GetTitle()) : ZTWString();
}

void IxDialogImpl::SetDefaultButton(int32_t widgetId) {
    InterfacePtr<IWindow> window = ix_dialog_impl::QueryDialogWindow(m_hostObject);
    if (!window)
        return;
    const int32_t current = static_cast<int32_t>(window->GetDefaultButton(GetOkButtonId()));
    if (current == widgetId)
        return;
    window->SetDefaultButton(widgetId);
    InterfacePtr<IPanelControlData> panel(m_hostObject, IPanelControlData::kDefaultIID);
    if (!panel)
        return;
    if (IControlView *old = panel->FindWidget(current, 9999))
        old->Highlight(0);
    if (IControlView *now = panel->FindWidget(widgetId, 9999))
        now->Highlight(1);
}

IxWindowHost IxWindowImplRoutines() {
    IxWindowHost host;
    host.createDialog = [](IxDialog *owner, int32_t windowId, int32_t resourceId, int32_t fourth) -> IxWindowImpl * {
        return new (std::nothrow) IxDialogImpl(owner, windowId, resourceId, fourth);
    };
    host.destroy = [](IxWindowImpl *impl) { delete impl; };
    host.getResult = [](IxWindowImpl *impl) { return impl->GetResult(); };
    host.isShown = [](IxWindowImpl *impl) { return impl->IsShown(); };
    host.setTitle = [](IxWindowImpl *impl, const ZTWString &title) { impl->SetTitle(title); };
    host.getTitle = [](IxWindowImpl *impl) { return impl->GetTitle(); };
    host.enableControl = [](IxWindowImpl *impl, int32_t id, int32_t enable) { impl->EnableControl(id, enable); };
    host.isControlEnabled = [](IxWindowImpl *impl, int32_t id) { return impl->IsControlEnabled(id); };
    host.getSize = [](IxWindowImpl *impl, int32_t &width, int32_t &height) { impl->GetSize(width, height); };
    host.setSize = [](IxWindowImpl *impl, int32_t width, int32_t height) { impl->SetSize(width, height); };
    host.findControlAt = [](IxWindowImpl *impl, double x, double y) { return impl->FindControlAt(x, y); };
    // The dialog operations reach only implementations that createDialog made.
    host.doModal = [](IxWindowImpl *impl) { return static_cast<IxDialogImpl *>(impl)->DoModal(); };
    host.endDialog = [](IxWindowImpl *impl) { static_cast<IxDialogImpl *>(impl)->EndDialog(); };
    host.getWindowId = [](IxWindowImpl *impl) { return static_cast<IxDialogImpl *>(impl)->GetWindowId(); };
    host.getResourceId = [](IxWindowImpl *impl) { return static_cast<IxDialogImpl *>(impl)->GetResourceId(); };
    host.setDefaultButton = [](IxWindowImpl *impl, int32_t id) {
        static_cast<IxDialogImpl *>(impl)->SetDefaultButton(id);
    };
    AddPalleteImplRoutines(host);
    return host;
}
