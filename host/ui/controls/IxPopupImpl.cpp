/*
 * Keeps a pop-up's entries and chosen index, and rebuilds the widget's list from them. SetItems
 * and Clear change the stored state first and call PushList if attached; Init pushes whatever was
 * set earlier. The user's choice comes back through HandleChange, which stores it and tells the
 * window. An index of -1 means that nothing is chosen.
 */
#include "host/ui/controls/IxPopupImpl.h"

#include <algorithm>

#include "base/core/string/ZTWString.h"
#include "host/ui/controls/InWidgetIds.h"
#include "host/ui/controls/IxDispatchParam.h"
#include "ix/window/IxPopup.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

namespace {

const char16_t kSeparator[] = u":-";
// Box-drawing horizontal line: a separator is shown as one and a half times the longest entry.
constexpr char16_t kLineUnit = u'\u2500';
// The string list's position for appending.
constexpr int32_t kAtEnd = -2;

} // namespace

int32_t IxPopupImpl::Attach() {
    AddListener(kInStringListProtocol);
    return 0;
}

IxControl *IxPopupImpl::GetControl() const {
    return m_control;
}

void IxPopupImpl::Init() {
    IxControlImpl::Init();
    PushList();
}

bool IxPopupImpl::IsSeparator(int32_t index) const {
    const ZTWString *text = m_items.GetTextAt(index);
    return text && text->Compare(kSeparator) == 0;
}

void IxPopupImpl::PushList() {
    InterfacePtr<IControlView> widget = GetWidget();
    InterfacePtr<IStringListControlData> list(widget.get(), IStringListControlData::kDefaultIID);
    if (!list)
        return;
    int32_t count = m_items.GetCount();
    list->Clear(count == 0 ? 1 : 0, 0);
    // The longest entry must be known before the first one is added, because a separator may come
    // before it. Lengths are in characters: a longest entry of 9 gives a line of 9 * 3 / 2 = 13
    // units.
    int32_t longest = 0;
    for (int32_t i = 0; i < count; ++i)
        longest = std::max(longest, m_items.GetTextAt(i)->GetLength());
    for (int32_t i = 0; i < count; ++i) {
        // Works on a copy, so that m_items keeps the separator mark that IsSeparator looks for
        // later.
        ZTWString text = *m_items.GetTextAt(i);
        if (IsSeparator(i))
            text.Fill(longest * 3 / 2, kLineUnit);
        list->AddString(ToHostString(text), kAtEnd, 1, 1);
    }
    InterfacePtr<IListSelection> selection(widget.get(), IListSelection::kDefaultIID);
    if (!selection)
        return;
    if (m_selected == -1 || m_selected >= count)
        selection->Deselect(1, 0);
    else
        selection->Select(m_selected, 1, 0);
}

void IxPopupImpl::SetItems(const LBArray2 &items, int32_t index) {
    // If copying fails, the list ends up empty and not half filled.
    if (m_items.CopyFrom(items) != 0)
        m_items.Clear();
    int32_t count = m_items.GetCount();
    // Keeps the index valid for the new entries. With 4 entries, 2 stays 2, while -1 and 7 both
    // become 0; an empty list gives -1.
    if (count == 0)
        m_selected = -1;
    else if (index < 0 || index >= count)
        m_selected = 0;
    else
        m_selected = index;
    if (IsAttached())
        PushList();
}

void IxPopupImpl::Clear() {
    m_items.Clear();
    m_selected = -1;
    if (IsAttached())
        PushList();
}

void IxPopupImpl::SetSelectedIndex(int32_t index) {
    int32_t count = m_items.GetCount();
    // An index out of range is ignored, so -1 does not remove the choice here; Clear does that.
    if (count == 0 || index == m_selected || index < 0 || index >= count)
        return;
    m_selected = index;
    if (!IsAttached())
        return;
    InterfacePtr<IControlView> widget = GetWidget();
    if (InterfacePtr<IListSelection> selection =
            InterfacePtr<IListSelection>(widget.get(), IListSelection::kDefaultIID))
        selection->Select(m_selected, 1, 0);
}

int32_t IxPopupImpl::HandleChange(const IxDispatchParam &param) {
    if (param.GetInterfaceId() != kInStringListProtocol || param.GetChangeId() != kInPopupChanged)
        return 0;
    InterfacePtr<IControlView> widget = GetWidget();
    InterfacePtr<IListSelection> selection(widget.get(), IListSelection::kDefaultIID);
    if (!selection)
        return 0;
    int32_t i = selection->GetSelected();
    int32_t count = m_items.GetCount();
    if (i < 0 || i >= count)
        return 0;
    // The widget's selection is already on the separator at this point and has to be put back.
    // m_selected is unchanged and the window is not notified, yet the change counts as handled.
    if (IsSeparator(i)) {
        // A separator cannot be chosen: the previous entry stays.
        if (m_selected >= 0 && m_selected < count)
            selection->Select(m_selected, 1, 0);
        else
            selection->Deselect(1, 0);
        return 1;
    }
    // Stored before the window is told, so that its handler reads the new index.
    m_selected = i;
    NotifyWindow(GetWidgetId(), 1);
    return 1;
}
