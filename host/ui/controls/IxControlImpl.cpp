#include "host/ui/controls/IxControlImpl.h"

#include "host/core/IxWindowImpl.h"
#include "host/ui/controls/IxDispatchParam.h"
#include "base/core/string/ZTWString.h"
#include "ix/core/IxPlugin.h"
#include "ix/window/IxControl.h"
#include "ix/window/IxWindow.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/PMString.h"

namespace {

// Widgets are looked up this deep in the panel's tree.
constexpr int32_t kFindDepth = 9999;

} // namespace

InterfacePtr<IControlView> IxControlImpl::Counted(IControlView *widget) {
    if (widget)
        widget->AddRef();
    return InterfacePtr<IControlView>(widget);
}

IxControlImpl::~IxControlImpl() = default;

IxWindow *IxControlImpl::GetWindow() const {
    IxControl *control = GetControl();
    return control ? control->GetWindow() : nullptr;
}

int32_t IxControlImpl::GetWidgetId() const {
    IxControl *control = GetControl();
    return control ? control->GetWidgetId() : 0;
}

InterfacePtr<IPanelControlData> IxControlImpl::GetPanel() const {
    IxWindow *window = GetWindow();
    IxWindowImpl *windowImpl = window ? window->GetImpl() : nullptr;
    IPMUnknown *host = windowImpl ? windowImpl->GetHostObject() : nullptr;
    return host ? InterfacePtr<IPanelControlData>(host, IPanelControlData::kDefaultIID)
                : InterfacePtr<IPanelControlData>();
}

InterfacePtr<IControlView> IxControlImpl::FindWidget(int32_t widgetId) const {
    InterfacePtr<IPanelControlData> panel = GetPanel();
    return Counted(panel ? panel->FindWidget(widgetId, kFindDepth) : nullptr);
}

InterfacePtr<IControlView> IxControlImpl::GetWidget() const {
    return FindWidget(GetWidgetId());
}

void IxControlImpl::AddListener(int32_t interfaceId, int32_t widgetId) {
    if (widgetId == 0)
        widgetId = GetWidgetId();
    for (int32_t i = 0; i < m_listenIds.GetCount(); ++i) {
        if (m_listenIds.GetAt(i) == interfaceId && m_listenWidgets.GetAt(i) == widgetId)
            return;
    }
    if (m_listenIds.Add(interfaceId) != 0)
        return;
    // The two arrays stay parallel: without room for the widget the pair is dropped.
    if (m_listenWidgets.Add(widgetId) != 0)
        m_listenIds.RemoveAt(m_listenIds.GetCount() - 1);
}

int32_t IxControlImpl::OwnsWidget(int32_t widgetId) const {
    return m_listenWidgets.Find(widgetId) >= 0 ? 1 : 0;
}

int32_t IxControlImpl::HandleChange(const IxDispatchParam &) {
    return 0;
}

void IxControlImpl::Init() {
    if (m_enablePending) {
        ApplyEnabled();
    } else {
        InterfacePtr<IControlView> widget = GetWidget();
        m_enabled = widget && widget->IsEnabled() ? 1 : 0;
    }
    if (m_showPending) {
        ApplyVisible();
    } else {
        InterfacePtr<IControlView> widget = GetWidget();
        m_visible = widget && widget->IsVisible(0) ? 1 : 0;
    }
    if (m_tagPending) {
        ApplyTag();
    } else if (InterfacePtr<IControlView> widget = GetWidget()) {
        m_tag = widget->GetTag();
    }
}

void IxControlImpl::SetTag(int32_t tag) {
    m_tag = tag;
    m_tagPending = 1;
    if (m_attached)
        ApplyTag();
}

void IxControlImpl::ApplyTag() {
    if (!m_tagPending)
        return;
    InterfacePtr<IControlView> widget = GetWidget();
    if (!widget)
        return;
    widget->SetTag(m_tag);
    m_tagPending = 0;
}

void IxControlImpl::SetEnabled(int32_t enabled) {
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    m_enablePending = 1;
    if (m_attached)
        ApplyEnabled();
}

void IxControlImpl::SetVisible(int32_t visible) {
    if (visible == m_visible)
        return;
    m_visible = visible;
    m_showPending = 1;
    if (m_attached)
        ApplyVisible();
}

void IxControlImpl::ApplyEnabled() {
    if (!m_enablePending)
        return;
    InterfacePtr<IControlView> widget = GetWidget();
    if (!widget)
        return;
    widget->Enable(static_cast<bool16>(m_enabled), 1);
    m_enablePending = 0;
}

void IxControlImpl::ApplyVisible() {
    if (!m_showPending)
        return;
    InterfacePtr<IControlView> widget = GetWidget();
    if (!widget)
        return;
    if (m_visible)
        widget->Show(1);
    else
        widget->Hide();
    m_showPending = 0;
}

void IxControlImpl::GetFrame(int32_t &left, int32_t &top, int32_t &right, int32_t &bottom) const {
    left = top = right = bottom = 0;
    InterfacePtr<IControlView> widget = GetWidget();
    if (!widget)
        return;
    PMRect frame = widget->GetFrame();
    left = static_cast<int32_t>(frame.Left());
    top = static_cast<int32_t>(frame.Top());
    right = static_cast<int32_t>(frame.Right());
    bottom = static_cast<int32_t>(frame.Bottom());
}

void IxControlImpl::GetPosition(int32_t &x, int32_t &y) const {
    int32_t right = 0;
    int32_t bottom = 0;
    GetFrame(x, y, right, bottom);
}

void IxControlImpl::GetSize(int32_t &width, int32_t &height) const {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    GetFrame(left, top, right, bottom);
    width = right - left;
    height = bottom - top;
}

void IxControlImpl::MoveTo(int32_t x, int32_t y) {
    if (InterfacePtr<IControlView> widget = GetWidget())
        widget->MoveTo(PMPoint(x, y), 1);
}

void IxControlImpl::SetSize(int32_t width, int32_t height) {
    if (InterfacePtr<IControlView> widget = GetWidget())
        widget->Resize(PMPoint(width, height), 1);
}

void IxControlImpl::SetFrame(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    if (InterfacePtr<IControlView> widget = GetWidget())
        widget->SetFrame(PMRect(left, top, right, bottom), 1);
}

void IxControlImpl::Invalidate() {
    if (InterfacePtr<IControlView> widget = GetWidget())
        widget->Invalidate();
}

void IxControlImpl::SetFocus() {
    m_focusWish = 1;
    IxWindow *window = GetWindow();
    InterfacePtr<IControlView> widget = GetWidget();
    if (!window || !widget || window->GetWindowKind() == 3)
        return;
    if (InterfacePtr<IPanelControlData> panel = GetPanel())
        panel->SetKeyboardFocus(GetWidgetId());
}

void IxControlImpl::NotifyWindow(int32_t widgetId, int32_t event) const {
    if (IxWindow *window = GetWindow())
        window->OnControlEvent(widgetId, event);
}

ZTWString IxControlImpl::TextOfId(int32_t textId) {
    ZTWString text;
    if (IxPlugin *plugin = IxPlugin::Get()) {
        if (plugin->GetText(textId, text) != 0)
            text.Empty();
    }
    return text;
}

PMString IxControlImpl::ToHostString(const ZTWString &text) {
    return PMString(std::u16string_view(text.GetText(), static_cast<size_t>(text.GetLength())), PMString::kNoTranslate);
}

void IxControlImpl::SetWidgetText(const IPMUnknown *widget, const ZTWString &text, bool16 invalidate, bool16 notify,
                                  bool16 force) {
    if (InterfacePtr<ITextControlData> data = InterfacePtr<ITextControlData>(widget, ITextControlData::kDefaultIID))
        data->SetString(ToHostString(text), invalidate, notify, force);
}

void IxControlImpl::GetWidgetText(const IPMUnknown *widget, ZTWString &out) {
    InterfacePtr<ITextControlData> data(widget, ITextControlData::kDefaultIID);
    if (!data)
        return;
    const PMString text = data->GetString();
    out = ZTWString(text.GetUTF16().c_str(), text.CharCount());
}

void IxControlImpl::TextFromId(ZTWString &text, int32_t &textSet, bool atInit, bool asTip) {
    IxControl *control = GetControl();
    if (control && control->GetTextId() != -1) {
        text = TextOfId(control->GetTextId());
        textSet = 1;
    }
    InterfacePtr<IControlView> widget = GetWidget();
    if (!widget)
        return;
    if (textSet) {
        if (asTip)
            SetWidgetTip(widget.get(), text);
        else
            SetWidgetText(widget.get(), text, 1, 0, 1);
    } else if (atInit && !asTip) {
        GetWidgetText(widget.get(), text);
    }
}

void IxControlImpl::SetWidgetTip(const IPMUnknown *widget, const ZTWString &text) {
    if (InterfacePtr<IStringData> tip = InterfacePtr<IStringData>(widget, IStringData::kDefaultIID))
        tip->Set(ToHostString(text));
}
