/*
 * Makes separate tri-state widgets behave as one exclusive choice. The group stores the buttons'
 * widget ids, their text ids in a parallel array, the selected id and the disabled ids. Setters
 * change this state first and push it to the widgets if attached, while Init pushes all of it. A
 * click arrives in HandleChange, which records the button, sets all the buttons to match and
 * notifies the window.
 */
#include "host/ui/controls/IxRadioGroupImpl.h"

#include "base/core/string/ZTWString.h"
#include "host/ui/controls/InWidgetIds.h"
#include "host/ui/controls/IxDispatchParam.h"
#include "ix/window/IxRadioGroup.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/StringUtils.h"
#include "platform/hostsim/sdk/HostIds.h"

int32_t IxRadioGroupImpl::Attach() {
    // Each button is a widget with its own id and needs its own listener. Buttons must therefore
    // be added before Attach; one added later is not listened to.
    for (int32_t i = 0; i < m_buttons.GetCount(); ++i)
        AddListener(kInTriStateProtocol, m_buttons.GetAt(i));
    return 0;
}

IxControl *IxRadioGroupImpl::GetControl() const {
    return m_control;
}

void IxRadioGroupImpl::Init() {
    IxControlImpl::Init();
    PushTexts();
    PushEnabled();
    PushSelection();
}

void IxRadioGroupImpl::RefreshTexts() {
    PushTexts();
}

void IxRadioGroupImpl::PushTexts() {
    if (!GetPanel())
        return;
    int32_t groupId = GetWidgetId();
    int32_t titleTextId = m_control ? m_control->GetTextId() : -1;
    // The group's widget may itself be one of the buttons. It then has no separate title, and its
    // text is set by the loop below.
    if (titleTextId != -1 && m_buttons.Find(groupId) < 0) {
        InterfacePtr<IControlView> group = GetWidget();
        InterfacePtr<IGroupData> groupData(group.get(), IGroupData::kDefaultIID);
        InterfacePtr<IControlView> title =
            groupData ? FindWidget(groupData->GetTitleWidgetID()) : InterfacePtr<IControlView>();
        if (title) {
            ZTWString text = TextOfId(titleTextId);
            SetWidgetText(title.get(), text, 1, 0, 1);
            // The title widget is as wide as its text in the group title's font.
            if (!text.IsEmpty()) {
                double width = StringUtils::MeasureString(ToHostString(text), PMString("Arial"), 14, 0);
                PMRect frame = title->GetFrame();
                title->SetFrame(PMRect(frame.Left(), frame.Top(), frame.Left() + width, frame.Bottom()), 1);
            }
        }
    }
    for (int32_t i = 0; i < m_buttons.GetCount(); ++i) {
        // The same index serves both arrays, which AddButton keeps at equal length. A text id of
        // -1 leaves the button's text as it is.
        int32_t textId = m_buttonTextIds.GetAt(i);
        if (textId == -1)
            continue;
        if (InterfacePtr<IControlView> button = FindWidget(m_buttons.GetAt(i)))
            SetWidgetText(button.get(), TextOfId(textId), 1, 0, 1);
    }
}

void IxRadioGroupImpl::PushEnabled() {
    for (int32_t i = 0; i < m_buttons.GetCount(); ++i) {
        int32_t id = m_buttons.GetAt(i);
        if (InterfacePtr<IControlView> button = FindWidget(id))
            button->Enable(m_disabled.Find(id) < 0 ? 1 : 0, 1);
    }
}

void IxRadioGroupImpl::PushSelection() {
    for (int32_t i = 0; i < m_buttons.GetCount(); ++i) {
        int32_t id = m_buttons.GetAt(i);
        InterfacePtr<IControlView> button = FindWidget(id);
        InterfacePtr<ITriStateControlData> state(button.get(), ITriStateControlData::kDefaultIID);
        if (!state)
            continue;
        // If m_selected matches no button, as with its starting value -1, all the buttons are
        // switched off.
        if (id == m_selected)
            state->Select(1, 0);
        else
            state->Deselect(1, 0);
    }
}

void IxRadioGroupImpl::AddButton(int32_t widgetId, int32_t textId) {
    if (m_buttons.Add(widgetId) != 0)
        return;
    // If the text id cannot be stored, the button just added is taken out again; otherwise the two
    // arrays would no longer match by index.
    if (m_buttonTextIds.Add(textId) != 0)
        m_buttons.RemoveAt(m_buttons.GetCount() - 1);
}

void IxRadioGroupImpl::SetSelected(int32_t widgetId) {
    // An id that is not among the buttons gives 0, so a button has to be added before it can be
    // selected.
    m_selected = m_buttons.Find(widgetId) >= 0 ? widgetId : 0;
    if (IsAttached())
        PushSelection();
}

// The list holds the exceptions: a button not in it is enabled. An id is added once at most, so
// disabling a button twice still leaves a single entry to remove.
void IxRadioGroupImpl::EnableButton(int32_t widgetId, int32_t enable) {
    if (enable)
        m_disabled.RemoveKey(widgetId);
    else if (m_disabled.Find(widgetId) < 0)
        (void)m_disabled.Add(widgetId);
    if (IsAttached())
        PushEnabled();
}

void IxRadioGroupImpl::EnableAll(int32_t enable) {
    // Emptied in both cases. Disabling then lists the buttons known now, so one added afterwards
    // starts out enabled.
    m_disabled.FreeBlock();
    if (!enable) {
        for (int32_t i = 0; i < m_buttons.GetCount(); ++i)
            (void)m_disabled.Add(m_buttons.GetAt(i));
    }
    if (IsAttached())
        PushEnabled();
}

void IxRadioGroupImpl::MoveTo(int32_t x, int32_t y) {
    if (!GetPanel())
        return;
    InterfacePtr<IControlView> group = GetWidget();
    if (!group)
        return;
    PMRect frame = group->GetFrame();
    // The offset comes from the group's old position. Moving a group from (20, 40) to (50, 60)
    // gives 30 and 20, so a button at (25, 70) goes to (55, 90). The group itself is then placed
    // at the given point.
    int32_t dx = x - static_cast<int32_t>(frame.Left());
    int32_t dy = y - static_cast<int32_t>(frame.Top());
    for (int32_t i = 0; i < m_buttons.GetCount(); ++i) {
        if (InterfacePtr<IControlView> button = FindWidget(m_buttons.GetAt(i))) {
            PMRect b = button->GetFrame();
            button->MoveTo(PMPoint(b.Left() + dx, b.Top() + dy), 1);
        }
    }
    group->MoveTo(PMPoint(x, y), 1);
}

int32_t IxRadioGroupImpl::HandleChange(const IxDispatchParam &param) {
    if (param.GetInterfaceId() != kInTriStateProtocol ||
        (param.GetChangeId() != hostid::kPressedChange && param.GetChangeId() != kInChangeFalse))
        return 0;
    // Both kinds of change select the button that sent them. A button that reports being switched
    // off is thus switched on again by PushSelection, and a click cannot leave the group without a
    // choice.
    m_selected = param.GetWidgetId();
    PushSelection();
    NotifyWindow(param.GetWidgetId(), 1);
    return 1;
}
