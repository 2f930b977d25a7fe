/*
 * Forwards a thumbnail grid's data source, selection, hit test and drop marking to the host
 * widget. The control keeps no copy of this state, so what is set without an implementation is
 * lost and the getters give their fallbacks.
 */
#include "ix/window/IxImageList.h"

IxImageList::IxImageList(IxWindow *window, int32_t widgetId)
    : IxControl(window, widgetId, -1, -1), m_impl(CreateImpl(this, kIxImageList)) {}

IxImageList::~IxImageList() {
    DestroyImpl(m_impl);
}

void IxImageList::SetData(ZTImageListData *data) {
    if (m_impl && Host().setImageData)
        Host().setImageData(m_impl, data);
}

ZTImageListData *IxImageList::GetData() const {
    return m_impl && Host().getImageData ? Host().getImageData(m_impl) : nullptr;
}

int32_t IxImageList::GetSelectedCount() const {
    // The fallback of 0 means that a loop over GetSelectedItemAt does not run when there is no
    // implementation.
    return m_impl && Host().getSelectedItemCount ? Host().getSelectedItemCount(m_impl) : 0;
}

int32_t IxImageList::GetSelectedItemAt(int32_t index) const {
    return m_impl && Host().getSelectedItemAt ? Host().getSelectedItemAt(m_impl, index) : -1;
}

void IxImageList::SelectAll(int32_t select) {
    if (m_impl && Host().selectAllItems)
        Host().selectAllItems(m_impl, select);
}

int32_t IxImageList::GetItemAtPoint(double x, double y) const {
    // The fallback is -1, not 0, so that it cannot be taken for an item number.
    return m_impl && Host().getItemAtPoint ? Host().getItemAtPoint(m_impl, x, y) : -1;
}

int32_t IxImageList::GetDropItem() const {
    return m_impl && Host().getDropItem ? Host().getDropItem(m_impl) : -1;
}

int16_t IxImageList::GetDropMark() const {
    return m_impl && Host().getDropMark ? Host().getDropMark(m_impl) : 0;
}

void IxImageList::SetDropItem(int32_t item, int16_t on) {
    if (m_impl && Host().setDropItem)
        Host().setDropItem(m_impl, item, on);
}
