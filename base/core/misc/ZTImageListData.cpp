#include "base/core/misc/ZTImageListData.h"

#include "base/core/misc/ZTImageList.h"

ZTImageListData::~ZTImageListData() = default;

void ZTImageListData::SetView(ZTImageList *view) {
    if (view == m_view)
        return;
    m_view = view;
    // The view calls back here and stops, as the link is then already set.
    if (view && view->GetData() != this)
        view->SetData(this);
}
