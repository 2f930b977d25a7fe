/*
 * Keeps an edit field's text, length limit and editable flag in members and moves them to the
 * widget and back. The setters for these store the value, mark it pending and push it at once when
 * attached; otherwise Init pushes it, or takes the widget's value when nothing waits. Changes in
 * the widget arrive in HandleChange, which reads the text back, filters it in mode 1 and tells the
 * window.
 */
#include "host/ui/controls/IxEditImpl.h"

#include "host/ui/controls/InWidgetIds.h"
#include "host/ui/controls/IxDispatchParam.h"
#include "ix/window/IxEdit.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/HostIds.h"

int32_t IxEditImpl::Attach() {
    AddListener(hostid::kTextDataProtocol);
    AddListener(kInTextSelectionProtocol);
    return 0;
}

IxControl *IxEditImpl::GetControl() const {
    return m_control;
}

void IxEditImpl::Init() {
    IxControlImpl::Init();
    InterfacePtr<IControlView> widget = GetWidget();
    InterfacePtr<IEditAttributes> attributes(widget.get(), IEditAttributes::kDefaultIID);
    // The limit comes before the text because PushText cuts by m_maxLength. Without attributes it
    // becomes -1, which PushText treats as no limit.
    if (m_maxPending)
        PushMaxLength();
    else
        m_maxLength = attributes ? attributes->GetMaxNumChars() : -1;
    if (m_textPending)
        PushText();
    else if (widget)
        GetWidgetText(widget.get(), m_text);
    if (m_editablePending)
        PushEditable();
    else
        m_editable = attributes ? (attributes->GetReadOnly() ? 0 : 1) : 1;
}

void IxEditImpl::PushText() {
    InterfacePtr<IControlView> widget = GetWidget();
    if (!widget)
        return;
    // With a limit of 3, 12345 is shown as 123, while m_text keeps all five characters.
    if (m_maxLength > 0 && m_maxLength < m_text.GetLength())
        SetWidgetText(widget.get(), m_text.Mid(0, m_maxLength), 1, 1, 1);
    else
        SetWidgetText(widget.get(), m_text, 1, 1, 1);
    // Cleared only after the write, so a change reported during it still finds the flag set and
    // HandleChange ignores it.
    m_textPending = 0;
}

void IxEditImpl::PushMaxLength() {
    InterfacePtr<IControlView> widget = GetWidget();
    InterfacePtr<IEditAttributes> attributes(widget.get(), IEditAttributes::kDefaultIID);
    if (!attributes)
        return;
    attributes->SetMaxNumChars(m_maxLength);
    m_maxPending = 0;
}

void IxEditImpl::PushEditable() {
    InterfacePtr<IControlView> widget = GetWidget();
    InterfacePtr<IEditAttributes> attributes(widget.get(), IEditAttributes::kDefaultIID);
    if (!attributes)
        return;
    attributes->SetReadOnly(m_editable ? 0 : 1);
    attributes->SetKeyEntry(static_cast<bool16>(m_editable));
    m_editablePending = 0;
}

void IxEditImpl::GetText(ZTWString &out) const {
    out = m_text;
    out.Replace(u"\r\n", u"\r", 1);
}

void IxEditImpl::SetText(const ZTWString &text) {
    m_text = text;
    m_text.ReplaceLineBreaks(u"\r\n");
    m_textPending = 1;
    if (IsAttached())
        PushText();
}

void IxEditImpl::SetMaxLength(int32_t maxLength) {
    m_maxLength = maxLength;
    m_maxPending = 1;
    if (IsAttached())
        PushMaxLength();
}

void IxEditImpl::SetEditable(int32_t editable) {
    m_editable = editable;
    m_editablePending = 1;
    if (IsAttached())
        PushEditable();
}

// The mode takes effect at the next change; text already in the field is not filtered here.
void IxEditImpl::SetMode(int16_t mode) {
    m_mode = mode;
    InterfacePtr<IControlView> widget = GetWidget();
    if (InterfacePtr<IEditAttributes> attributes =
            InterfacePtr<IEditAttributes>(widget.get(), IEditAttributes::kDefaultIID))
        attributes->SetKeyEntry(1);
}

// No wish is kept: without a widget the call is lost.
void IxEditImpl::SelectAll() {
    InterfacePtr<IControlView> widget = GetWidget();
    if (InterfacePtr<IEditAttributes> attributes =
            InterfacePtr<IEditAttributes>(widget.get(), IEditAttributes::kDefaultIID))
        attributes->SelectRange(0, -1);
}

void IxEditImpl::Filter() {
    ZTWString filtered = m_text;
    // Runs from the end, so a deletion does not shift characters still to be tested: 1a,2b becomes
    // 1,2.
    for (int32_t i = filtered.GetLength() - 1; i >= 0; --i) {
        char16_t c = filtered.GetAt(i);
        if (!((c >= u'0' && c <= u'9') || c == u',' || c == u'.' || c == u':'))
            filtered.Delete(i, 1);
    }
    // Equal length means nothing was deleted, so the widget's text and selection are left alone.
    if (filtered.GetLength() == m_text.GetLength())
        return;
    SetText(filtered);
    SelectAll();
}

int32_t IxEditImpl::HandleChange(const IxDispatchParam &param) {
    int32_t change = param.GetChangeId();
    if (change != kInTextChanged && change != kInTextEdited)
        return 0;
    // The echo of our own push: the stored text stays whole (it may be longer than the limit).
    if (m_textPending)
        return 0;
    if (InterfacePtr<IControlView> widget = GetWidget())
        GetWidgetText(widget.get(), m_text);
    if (m_mode == 1)
        Filter();
    // Sent after the filter, so the window finds the final text: event 1 for kInTextEdited, 2 for
    // kInTextChanged.
    NotifyWindow(GetWidgetId(), change == kInTextEdited ? 1 : 2);
    return 1;
}
