#include "base/core/misc/ZTImageList.h"

#include "base/core/misc/ZTImageListData.h"

ZTImageList::~ZTImageList() = default;

void ZTImageList::SetData(ZTImageListData *data) {
    if (data == m_data)
        return;
    m_data = data;
    // The source calls back here and stops, as the link is then already set.
    if (data && data->GetView() != this)
        data->SetView(this);
}
