#include "host/ui/dialogs/InDialogObserver.h"

#include "base/core/misc/ZTDiscard.h"
#include "host/core/IxWindowImpl.h"
#include "host/ui/controls/IxControlImpl.h"
#include "host/ui/controls/IxDispatchParam.h"
#include "host/ui/common/IInWindowDataProvider.h"
#include "host/ui/dialogs/InUIConfig.h"
#include "base/io/config/ZTWConfig.h"
#include "host/ui/listbox/IInListBoxDataProvider.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxControl.h"
#include "ix/window/IxWindow.h"
#include "platform/hostsim/sdk/GetClass.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"
#include "platform/hostsim/sdk/PMRect.h"
#include "platform/hostsim/sdk/Session.h"
#include "platform/hostsim/sdk/HostIds.h"

namespace in_dialog_observer {

constexpr PMIID kWindowProtocol = 0x112;
constexpr ClassID kWindowResized = 0x11B;
constexpr ClassID kCloseBox = 0x119;
constexpr ClassID kSelectorChanged = 0x76B;
constexpr ClassID kSelectorClicked = 0x76C;

struct Binding {
    InterfacePtr<IInWindowDataProvider> provider;
    IxWindow *window = nullptr;
    IxWindowImpl *impl = nullptr;
};

// The window data provider, the window and its implementation of the observer's boss; all three
// or nothing.
bool Bind(const IPMUnknown *boss, Binding &out) {
    out.provider = InterfacePtr<IInWindowDataProvider>(boss, IInWindowDataProvider::kDefaultIID);
    out.window = out.provider ? out.provider->GetIxWindow() : nullptr;
    out.impl = out.window ? out.window->GetImpl() : nullptr;
    return out.impl != nullptr;
}

// The nearest dialog window above the boss (counted), or null.
InterfacePtr<IWindow> QueryDialogWindow(const IPMUnknown *boss) {
    InterfacePtr<IWidgetParent> parent(boss, IWidgetParent::kDefaultIID);
    return InterfacePtr<IWindow>(parent ? static_cast<IWindow *>(parent->QueryParentFor(IWindow::kDefaultIID))
                                        : nullptr);
}

// A frame shaped as the page area below the tabs of a selector whose frame it was.
PMPoint PageSize(const PMRect &selector) {
    const PMRect r(0, 22, (selector.Right() - selector.Left()) - 1, (selector.Bottom() - selector.Top()) - 3);
    return PMPoint(r.Width(), r.Height());
}

bool IsTextField(IxControl *control) {
    const int32_t kind = control->GetControlType();
    return control->IsVisible() && control->IsEnabled() && (kind == 4 || kind == 13);
}

} // namespace in_dialog_observer

namespace obs = in_dialog_observer;

InDialogObserver::InDialogObserver(IPMUnknown *boss) : CObserver(boss, IObserver::kDefaultIID) {}

InDialogObserver::~InDialogObserver() = default;

void InDialogObserver::AttachToWidget(int32_t widgetId, PMIID protocol, IPanelControlData *panel) {
    IControlView *widget = panel ? panel->FindWidget(widgetId, 9999) : nullptr;
    InterfacePtr<ISubject> subject(widget, ISubject::kDefaultIID);
    if (subject && !subject->IsAttached(static_cast<IObserver *>(this), protocol, IObserver::kDefaultIID))
        subject->AttachObserver(static_cast<IObserver *>(this), protocol, IObserver::kDefaultIID);
}

void InDialogObserver::DetachFromWidget(int32_t widgetId, PMIID protocol, IPanelControlData *panel) {
    IControlView *widget = panel ? panel->FindWidget(widgetId, 9999) : nullptr;
    InterfacePtr<ISubject> subject(widget, ISubject::kDefaultIID);
    if (subject && subject->IsAttached(static_cast<IObserver *>(this), protocol, IObserver::kDefaultIID))
        subject->DetachObserver(static_cast<IObserver *>(this), protocol, IObserver::kDefaultIID);
}

void InDialogObserver::AutoAttach() {
    obs::Binding bound;
    if (!obs::Bind(this, bound))
        return;
    bound.impl->SetHostObject(bound.provider.get());
    CObserver::AutoAttach();
    InterfacePtr<IPanelControlData> panel(this, IPanelControlData::kDefaultIID);
    if (!panel)
        return;
    if (!m_attachedToDialog) {
        m_attachedToDialog = 1;
        InterfacePtr<IDialogController> controller(this, IDialogController::kDefaultIID);
        if (controller && !controller->HasBeenInitialized()) {
            controller->InitializeDialog(GetExecutionContextSession());
            controller->SetInitialized(1);
        }
        if (bound.window->GetWindowKind() == 1) {
            InterfacePtr<IWindow> dialog = obs::QueryDialogWindow(this);
            if (InterfacePtr<ISubject> subject(dialog.get(), ISubject::kDefaultIID); subject)
                subject->AttachObserver(static_cast<IObserver *>(this), obs::kWindowProtocol, IObserver::kDefaultIID);
        }
    }
    AttachToWidget(hostid::kOkButtonWidget, hostid::kButtonProtocol, panel.get());
    AttachToWidget(hostid::kCancelButtonWidget, hostid::kButtonProtocol, panel.get());
    bound.impl->InitTitle();

    int32_t focusWidget = 0;
    bool textFieldSeen = false;
    const IxControlManager &controls = bound.window->GetControlManager();
    for (int32_t i = 0; i < controls.GetCount(); ++i) {
        IxControl *control = controls.GetAt(i);
        IxControlImpl *impl = control ? control->GetImpl() : nullptr;
        if (!impl || impl->IsAttached())
            continue;
        if (impl->HasFocusWish())
            focusWidget = control->GetWidgetId();
        impl->Init();
        impl->SetAttached(1);
        for (int32_t k = 0; k < impl->GetListenerCount(); ++k)
            AttachToWidget(impl->GetListenerWidget(k), impl->GetListenerInterface(k), panel.get());
        if (!textFieldSeen)
            textFieldSeen = obs::IsTextField(control);
    }

    const ZTWString className = bound.window->GetClassName();
    if (ZTWConfig *config = className.IsEmpty() ? nullptr : InUIConfig::Get()) {
        ZTDiscard(config->SetSection(className), "a section that cannot be chosen gives the defaults the window reads");
        bound.impl->LoadSettings(*config);
    }

    if (focusWidget) {
        panel->SetKeyboardFocus(focusWidget);
    } else if (textFieldSeen) {
        if (InterfacePtr<IWindow> dialog = obs::QueryDialogWindow(this); dialog) {
            InterfacePtr<IPanelSwitcher> switcher(this, IPanelSwitcher::kDefaultIID);
            if (!switcher || switcher->CountPages() == 0)
                dialog->Focus(1);
        }
    }

    if (GetClass(GetBoss()) == inid::kClassPalettePanel) {
        if (InterfacePtr<IControlView> view(this, IControlView::kDefaultIID); view) {
            const PMRect frame = view->GetFrame();
            const auto width = static_cast<int32_t>(frame.Width());
            const auto height = static_cast<int32_t>(frame.Height());
            int32_t lastWidth = 0, lastHeight = 0;
            bound.impl->GetLastSize(lastWidth, lastHeight);
            if (lastWidth == 0 && lastHeight == 0)
                bound.impl->SetLastSize(width, height);
            bound.impl->OnResize(width, height);
            bound.impl->SetLastSize(width, height);
            bound.impl->OnActivate();
        }
    }
    bound.impl->UpdateControls();
}

void InDialogObserver::Update(ClassID theChange, ISubject *theSubject, PMIID protocol, void *changedBy) {
    ButtonHook(theChange, theSubject, protocol, changedBy);
    InterfacePtr<IControlView> subjectView(theSubject, IControlView::kDefaultIID);
    if (!subjectView)
        return;
    const auto w = static_cast<int32_t>(subjectView->GetWidgetID());

    InterfacePtr<IPanelSwitcher> switcher(this, IPanelSwitcher::kDefaultIID);
    if (switcher && w == static_cast<int32_t>(switcher->GetSelectorWidgetID()) &&
        (theChange == obs::kSelectorChanged || theChange == obs::kSelectorClicked)) {
        InterfacePtr<IPanelControlData> panel(this, IPanelControlData::kDefaultIID);
        IControlView *selector = panel ? panel->FindWidget(switcher->GetSelectorWidgetID(), 9999) : nullptr;
        if (InterfacePtr<ITabSelection> tabs(selector, ITabSelection::kDefaultIID); tabs)
            switcher->SwitchToPage(tabs->GetSelectedIndex(), 1);
    }

    if (protocol == inid::kProtocolListBox && theChange == IInListBoxDataProvider::kEditingEnded) {
        InterfacePtr<IWidgetParent> parent(this, IWidgetParent::kDefaultIID);
        InterfacePtr<IPMUnknown> titled(parent ? parent->QueryParentFor(obs::kWindowProtocol) : nullptr);
        InterfacePtr<IFocusHandler> focus(titled.get(), IFocusHandler::kDefaultIID);
        InterfacePtr<IPMUnknown> handler(this, 0x108);
        if (focus && handler)
            focus->SetEventHandler(handler.get(), 1);
    } else if (protocol == obs::kWindowProtocol && theChange == obs::kWindowResized) {
        FitPageToWindow(theSubject);
    } else if (theChange == hostid::kTabSwitchedChange) {
        SwitchPages();
    }

    obs::Binding bound;
    if (!obs::Bind(this, bound))
        return;
    const IxDispatchParam param(w, static_cast<int32_t>(protocol), static_cast<int32_t>(theChange));
    const IxControlManager &controls = bound.window->GetControlManager();
    for (int32_t i = 0; i < controls.GetCount(); ++i) {
        IxControl *control = controls.GetAt(i);
        IxControlImpl *impl = control ? control->GetImpl() : nullptr;
        if (!impl || !impl->OwnsWidget(w) || !impl->HandleChange(param))
            continue;
        bound.impl->SetResult(control->GetWidgetId());
        if (control->GetWidgetId() != bound.impl->GetCancelButtonId() &&
            control->GetWidgetId() != bound.impl->GetOkButtonId() && subjectView->IsVisible(0))
            bound.impl->UpdateControls();
        return;
    }
}

void InDialogObserver::ButtonHook(ClassID theChange, ISubject *theSubject, PMIID protocol, void *changedBy) {
    (void)changedBy;
    InterfacePtr<IControlView> subjectView(theSubject, IControlView::kDefaultIID);
    if (!subjectView)
        return;
    InterfacePtr<IWindow> dialog = obs::QueryDialogWindow(this);
    InterfacePtr<IDialogController> controller(this, IDialogController::kDefaultIID);
    const auto w = static_cast<int32_t>(subjectView->GetWidgetID());
    if (theChange == hostid::kPressedChange && protocol == hostid::kButtonProtocol &&
        (w == hostid::kOkButtonWidget || w == hostid::kCancelButtonWidget)) {
        obs::Binding bound;
        if (w == hostid::kCancelButtonWidget) {
            InterfacePtr<IButtonState> state(theSubject, IButtonState::kDefaultIID);
            if (state && state->GetState() > 1) {
                if (controller)
                    controller->ResetDialog();
                return;
            }
        }
        if (!obs::Bind(this, bound))
            return;
        bound.impl->SetResult(w);
        if (w == hostid::kOkButtonWidget)
            bound.impl->OnOk();
        else
            bound.impl->OnCancel();
    } else if (theChange == obs::kCloseBox) {
        if (dialog && dialog->CanClose()) {
            // Looked up again and asked again, as the host may have changed its mind; exactly the
            // references taken here are given back.
            InterfacePtr<IWindow> again = obs::QueryDialogWindow(this);
            if (again && again->CanClose())
                again->Close();
        }
    }
}

void InDialogObserver::FitPageToWindow(ISubject *windowSubject) {
    InterfacePtr<IControlView> windowView(windowSubject, IControlView::kDefaultIID);
    InterfacePtr<IControlView> ownView(this, IControlView::kDefaultIID);
    if (!windowView || !ownView)
        return;
    const PMRect frame = windowView->GetFrame();
    InterfacePtr<IPanelControlData> panel(this, IPanelControlData::kDefaultIID);
    if (panel && panel->FindWidget(0x60F, 9999)) {
        ownView->Resize(PMPoint(frame.Width(), frame.Height()), 0);
        return;
    }
    // Four parents up: the tabbed panel whose selector gives the page area.
    InterfacePtr<IWidgetParent> link(this, IWidgetParent::kDefaultIID);
    IPMUnknown *object = nullptr;
    for (int step = 0; step < 4; ++step) {
        object = link ? link->GetParent() : nullptr;
        if (!object)
            return;
        if (step < 3)
            link = InterfacePtr<IWidgetParent>(object, IWidgetParent::kDefaultIID);
    }
    InterfacePtr<IControlView> areaView(object, IControlView::kDefaultIID);
    InterfacePtr<IPanelSwitcher> switcher(object, IPanelSwitcher::kDefaultIID);
    InterfacePtr<IPanelControlData> areaPanel(object, IPanelControlData::kDefaultIID);
    if (!areaView || !switcher || !areaPanel)
        return;
    IControlView *selector = areaPanel->FindWidget(switcher->GetSelectorWidgetID(), 9999);
    if (!selector)
        return;
    ownView->Resize(obs::PageSize(selector->GetFrame()), 0);
}

void InDialogObserver::SwitchPages() {
    InterfacePtr<IPanelSwitcher> switcher(this, IPanelSwitcher::kDefaultIID);
    InterfacePtr<IPanelControlData> panel(this, IPanelControlData::kDefaultIID);
    if (!switcher || !panel)
        return;
    IControlView *selector = panel->FindWidget(switcher->GetSelectorWidgetID(), 9999);
    IPanelControlData *pages = switcher->GetContainer();
    PMPoint size;
    int32_t selected = -1;
    if (selector) {
        size = obs::PageSize(selector->GetFrame());
        if (InterfacePtr<ITabSelection> tabs(selector, ITabSelection::kDefaultIID); tabs)
            selected = tabs->GetSelectedIndex();
    }
    const int32_t count = pages ? pages->Length() : 0;
    for (int32_t i = 0; i < count; ++i) {
        IControlView *page = pages->GetWidget(i);
        if (!page)
            continue;
        if (i == selected) {
            page->Resize(size, 0);
            page->Show(1);
            page->WindowShown();
        } else {
            page->Hide();
            page->WindowHidden();
        }
    }
}

void InDialogObserver::AutoDetach() {
    obs::Binding bound;
    if (!obs::Bind(this, bound))
        return;
    CObserver::AutoDetach();
    InterfacePtr<IPanelControlData> panel(this, IPanelControlData::kDefaultIID);
    if (!panel)
        return;
    const ZTWString className = bound.window->GetClassName();
    if (ZTWConfig *config = className.IsEmpty() ? nullptr : InUIConfig::Get()) {
        ZTDiscard(config->SetSection(className), "a section that cannot be chosen loses only the window's settings");
        bound.impl->SaveSettings(*config);
    }
    const ClassID boss = GetClass(GetBoss());
    if (boss == inid::kClassPalettePanel || boss == inid::kClassSecondPanel)
        bound.impl->OnDeactivate();
    const IxControlManager &controls = bound.window->GetControlManager();
    for (int32_t i = 0; i < controls.GetCount(); ++i) {
        IxControl *control = controls.GetAt(i);
        IxControlImpl *impl = control ? control->GetImpl() : nullptr;
        if (!impl)
            continue;
        for (int32_t k = 0; k < impl->GetListenerCount(); ++k)
            DetachFromWidget(impl->GetListenerWidget(k), impl->GetListenerInterface(k), panel.get());
        impl->Detach();
        impl->SetAttached(0);
    }
    DetachFromWidget(hostid::kOkButtonWidget, hostid::kButtonProtocol, panel.get());
    DetachFromWidget(hostid::kCancelButtonWidget, hostid::kButtonProtocol, panel.get());
    if (m_attachedToDialog) {
        m_attachedToDialog = 0;
        if (bound.window->GetWindowKind() == 1) {
            InterfacePtr<IWindow> dialog = obs::QueryDialogWindow(this);
            if (InterfacePtr<ISubject> subject(dialog.get(), ISubject::kDefaultIID); subject)
                subject->DetachObserver(static_cast<IObserver *>(this), obs::kWindowProtocol, IObserver::kDefaultIID);
        }
        if (InterfacePtr<IDialogController> controller(this, IDialogController::kDefaultIID); controller) {
            controller->DialogClosing();
            controller->SetInitialized(0);
        }
    }
    bound.impl->SetHostObject(nullptr);
}
