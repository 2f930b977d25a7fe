/*
 * Stands between an image list and its widget's provider. The data source and the selectable flag
 * are held here and pushed by SyncToWidget, at Init and whenever the source changes. Selection,
 * drop item and hit testing are not stored: each call asks the provider, and without one the
 * getters answer null, 0 or -1. Provider messages travel the other way, through HandleChange to
 * the window.
 */
#include "host/ui/controls/IxImageListImpl.h"

#include "base/core/misc/ZTImageListData.h"
#include "host/ui/controls/IxDispatchParam.h"
#include "host/ui/imagelist/IInImageListDataProvider.h"
#include "host/values/InPlugInIds.h"
#include "ix/window/IxImageList.h"
#include "platform/hostsim/sdk/HostInterfaces.h"

InterfacePtr<IInImageListDataProvider> IxImageListImpl::Provider() const {
    InterfacePtr<IControlView> widget = GetWidget();
    return InterfacePtr<IInImageListDataProvider>(widget.get(), IInImageListDataProvider::kDefaultIID);
}

int32_t IxImageListImpl::Attach() {
    AddListener(inid::kProtocolImageList, GetWidgetId());
    return 0;
}

IxControl *IxImageListImpl::GetControl() const {
    return m_owner;
}

void IxImageListImpl::Init() {
    IxControlImpl::Init();
    // Pushed without a pending flag, so every Init hands over the source and flag as they stand
    // now.
    SyncToWidget();
}

// The implementation keeps the source and hands it back at the next Init.
void IxImageListImpl::Detach() {
    // Only the provider lets go of the source; m_data stays set, which is what allows the next
    // Init to restore it.
    if (InterfacePtr<IInImageListDataProvider> p = Provider())
        p->SetImageListData(nullptr);
}

void IxImageListImpl::SyncToWidget() {
    InterfacePtr<IInImageListDataProvider> p = Provider();
    if (!p)
        return;
    p->SetImageListData(m_data);
    p->SetListSelectable(m_selectable);
}

void IxImageListImpl::SetSelectable(int32_t flag) {
    m_selectable = flag;
    if (InterfacePtr<IInImageListDataProvider> p = Provider())
        p->SetListSelectable(flag);
}

void IxImageListImpl::SetData(ZTImageListData *data) {
    // The early return matters: the same source would otherwise lose its view in the step below.
    if (data == m_data)
        return;
    // No list shows the previous source any more.
    if (m_data)
        m_data->SetView(nullptr);
    // The pointer is stored but not deleted here. The old source is still called just above, so it
    // must be alive until another source, or null, has replaced it.
    m_data = data;
    SyncToWidget();
}

ZTImageListData *IxImageListImpl::GetData() const {
    // Answers what the provider shows, not m_data, so the result is null until a widget exists
    // even when a source has been set.
    InterfacePtr<IInImageListDataProvider> p = Provider();
    return p ? p->GetImageListData() : nullptr;
}

int32_t IxImageListImpl::GetSelectedCount() const {
    InterfacePtr<IInImageListDataProvider> p = Provider();
    return p ? p->GetSelectedItemCount() : 0;
}

int32_t IxImageListImpl::GetSelectedItemAt(int32_t index) const {
    InterfacePtr<IInImageListDataProvider> p = Provider();
    return p ? p->GetSelectedItem(index) : -1;
}

void IxImageListImpl::SelectAll(int32_t select) {
    InterfacePtr<IInImageListDataProvider> p = Provider();
    if (!p)
        return;
    ZTImageListData *shown = p->GetImageListData();
    // The range includes both ends: five items give 0 to 4. An empty or absent source would give 0
    // to -1, hence the test before the call.
    const int32_t n = shown ? shown->GetCount() : 0;
    if (n > 0)
        p->SetItemRangeSelected(0, n - 1, select, 0);
}

int32_t IxImageListImpl::GetItemAtPoint(double x, double y) const {
    InterfacePtr<IInImageListDataProvider> p = Provider();
    InterfacePtr<IControlView> widget = GetWidget();
    if (!p || !widget)
        return -1;
    const PMRect frame = widget->GetFrame();
    int32_t row = -1, column = -1;
    PMRect rect;
    // The provider expects the point offset by the widget's frame: (10, 5) in a control whose
    // frame starts at (100, 50) is looked up as (110, 55).
    if (!p->CellFromPoint(PMPoint(x + frame.Left(), y + frame.Top()), row, column, rect))
        return -1;
    return p->GetItemIndex(row, column);
}

int32_t IxImageListImpl::GetDropItem() const {
    InterfacePtr<IInImageListDataProvider> p = Provider();
    return p ? p->GetHighlightItem() : -1;
}

int16_t IxImageListImpl::GetDropMark() const {
    InterfacePtr<IInImageListDataProvider> p = Provider();
    return p ? p->GetHighlightFlag() : 0;
}

void IxImageListImpl::SetDropItem(int32_t item, int16_t on) {
    if (InterfacePtr<IInImageListDataProvider> p = Provider())
        p->SetHighlightItem(item, on);
}

int32_t IxImageListImpl::HandleChange(const IxDispatchParam &param) {
    if (param.GetInterfaceId() != inid::kProtocolImageList)
        return 0;
    // A changed selection becomes window event 1, an activation event 2; other changes are left
    // untaken with 0.
    if (param.GetChangeId() == IInImageListDataProvider::kSelectionChanged) {
        NotifyWindow(GetWidgetId(), 1);
        return 1;
    }
    if (param.GetChangeId() == IInImageListDataProvider::kActivated) {
        NotifyWindow(GetWidgetId(), 2);
        return 1;
    }
    return 0;
}
