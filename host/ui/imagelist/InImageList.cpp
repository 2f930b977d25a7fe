/*
 * Carries out a model's selection requests on the provider and does nothing without one. The
 * changes are made with notification off, so the provider sends no selection change for them.
 */
#include "host/ui/imagelist/InImageList.h"

#include "base/core/container/ZTKeyArr.h"
#include "host/ui/imagelist/InImageListDataProvider.h"
#include "platform/hostsim/sdk/HostInterfaces.h"
#include "platform/hostsim/sdk/InterfacePtr.h"

int32_t InImageList::IsSelected(int32_t index) {
    return m_provider ? m_provider->IsItemSelected(index) : 0;
}

void InImageList::GetSelection(ZTKeyArr &keys) {
    if (!m_provider)
        return;
    // Earlier keys are dropped, but only once a provider is known; without one the caller's array
    // stays as it was.
    keys.FreeBlock();
    for (int32_t i = 0; i < m_provider->GetSelectedItemCount(); ++i)
        (void)keys.Add(m_provider->GetSelectedItem(i));
}

void InImageList::SelectOnly(int32_t index) {
    if (!m_provider)
        return;
    ZTKeyArr selected;
    // Works on a snapshot, since each deselection shortens the provider's own list.
    GetSelection(selected);
    for (int32_t i = 0; i < selected.GetCount(); ++i)
        m_provider->SetItemSelected(selected.GetAt(i), 0, 0);
    m_provider->SetItemSelected(index, 1, 0);
    m_provider->ScrollToItem(index);
}

void InImageList::SetSelection(const ZTKeyArr &keys) {
    if (!m_provider)
        return;
    m_provider->ClearItemSelection(0);
    for (int32_t i = 0; i < keys.GetCount(); ++i)
        m_provider->SetItemSelected(keys.GetAt(i), 1, 0);
    if (keys.GetCount() > 0)
        m_provider->ScrollToItem(keys.GetAt(0));
}

void InImageList::ClearSelection(int32_t refresh) {
    if (!m_provider)
        return;
    m_provider->ClearItemSelection(0);
    if (refresh)
        Refresh();
}

void InImageList::Refresh() {
    if (!m_provider || !m_provider->IsAttached())
        return;
    // The layout comes before the repaint because it sets the area and bar ranges that the cells
    // depend on.
    InterfacePtr<IControlView> own(m_provider, IControlView::kDefaultIID);
    if (own)
        m_provider->Layout(own->GetFrame());
    m_provider->InvalidateArea();
}
