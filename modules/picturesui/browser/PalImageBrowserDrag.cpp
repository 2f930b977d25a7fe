// The image browser as a drag source and a drop target: the selected images leave the thumbnails
// and the detail list for pages and other windows; files dropped onto those lists are imported.
#include "modules/picturesui/browser/PalImageBrowser.h"

#include "app/core/KeyArrMessage.h"
#include "app/core/KeyMessage.h"
#include "app/core/LBArrayMessage.h"
#include "app/core/ModPictUIPtr.h"
#include "app/core/VeskLayoutAppImpl.h"
#include "base/core/misc/ZTRealPoint.h"
#include "base/core/object/ZTErrors.h"
#include "base/io/file/ZTWPath.h"
#include "ix/core/IxAlert.h"
#include "ix/core/IxStorageReader.h"
#include "ix/core/IxStorageWriter.h"
#include "ix/core/IxUtils.h"
#include "ix/objects/IxUIDRef.h"
#include "ix/utils/IxDocUtils.h"
#include "ix/window/IxImageList.h"
#include "modules/pictures/ZTPictCon2.h"
#include "modules/pictures/ui/ModPictUI.h"
#include "modules/picturesui/models/ImageBrowserImageListData.h"

#include <vector>

namespace vesk::modPict {

int32_t PalImageBrowserOldImpl::CanStartDrag(int32_t controlId) {
    if (controlId != kImageListId && controlId != kDetailListId)
        return 0;
    IxUIDRef front;
    if (!IxDocUtils::GetFrontDocument(front) || front.IsNull() || m_selectedKeys.GetCount() == 0)
        return 0;
    // An expired image may not go onto a page.
    for (int32_t i = 0; m_pictureConnector && i < m_selectedKeys.GetCount(); ++i)
        if (m_pictureConnector->IsPictureExpired(m_selectedKeys.GetAt(i)))
            return 0;
    return 1;
}

int32_t PalImageBrowserOldImpl::GetDragData(int32_t source, IxStorageWriter &data) {
    if (!CanStartDrag(source))
        return 0;
    int32_t rc = 0;
    if (m_selectedKeys.GetCount() == 1) {
        KeyMessage one(kImagePayload, m_selectedKeys.GetAt(0));
        rc = data.Write(one);
    } else {
        KeyArrMessage many(kImagesPayload, m_selectedKeys, 0);
        rc = data.Write(many);
    }
    if (rc != 0) {
        IxErrorAlert(rc);
        return 0;
    }
    return 1;
}

int32_t PalImageBrowserOldImpl::ThumbnailAt(const ZTRealPoint &point) {
    auto *list = static_cast<IxImageList *>(ControlOf(kImageListId));
    if (!list || FindControlAt(point.x, point.y) != kImageListId)
        return -1;
    int32_t left = 0, top = 0;
    list->GetPosition(left, top);
    return list->GetItemAtPoint(point.x - left, point.y - top);
}

bool PalImageBrowserOldImpl::AcceptsFilesAt(const ZTRealPoint &point, IxStorageReader &data) {
    if (data.GetType() != kFilesPayload || m_appImpl.IsLoggedIn() == 0)
        return false;
    const int32_t id = FindControlAt(point.x, point.y);
    return id == kImageListId || id == kDetailListId;
}

int32_t PalImageBrowserOldImpl::CanAcceptDrag(const ZTRealPoint &target, IxStorageReader &data) {
    return AcceptsFilesAt(target, data) ? 1 : 0;
}

int32_t PalImageBrowserOldImpl::DragOver(const ZTRealPoint &point, IxStorageReader &data, int32_t &cursor) {
    if (!AcceptsFilesAt(point, data))
        return 0;
    // A file over a thumbnail with the control key held would be brought in for that image; the
    // pictures module cannot do that yet, so that drop is refused rather than made a new asset.
    const int32_t index = ThumbnailAt(point);
    const bool forImage = index != -1 && (IxUtils::GetModifierKeys() & kControlKey) != 0;
    if (auto *list = static_cast<IxImageList *>(ControlOf(kImageListId)))
        list->SetDropItem(-1, 0);
    if (forImage)
        return 0;
    cursor = kImportCursor;
    return 1;
}

void PalImageBrowserOldImpl::Drop(const ZTRealPoint &point, IxStorageReader &data) {
    ModPictUIPtr handle;
    auto *module = dynamic_cast<ModPictUI *>(handle.Get());
    if (!module || !AcceptsFilesAt(point, data))
        return;
    if (ThumbnailAt(point) != -1 && (IxUtils::GetModifierKeys() & kControlKey) != 0)
        return;
    LBArrayMessage files(kFilesPayload);
    int32_t rc = data.Read(files);
    std::vector<ZTWPath> paths;
    for (int32_t i = 0; rc == 0 && i < files.m_list.GetCount(); ++i)
        if (const ZTWString *text = files.m_list.GetTextAt(i); text && !text->IsEmpty())
            paths.emplace_back(*text, ZTWPath::PLATFORM_PATH_TYPE);
    if (rc == 0 && !paths.empty())
        rc = module->ImportImageFiles(paths, nullptr, nullptr, 0);
    if (rc != 0 && rc != ZTErr::CMDCANC)
        IxErrorAlert(rc);
}

void PalImageBrowserOldImpl::DragLeave(IxStorageReader &data) {
    (void)data;
    auto *list = static_cast<IxImageList *>(ControlOf(kImageListId));
    if (list && (list->GetDropItem() != -1 || list->GetDropMark() != 0))
        list->SetDropItem(-1, 0);
}

int32_t PalImageBrowserOldImpl::GetDropTargetKey() {
    auto *list = static_cast<IxImageList *>(ControlOf(kImageListId));
    if (!m_settings.thumbnailView || !list || !m_thumbnailData || list->GetDropMark() != 1)
        return 0;
    const int32_t index = list->GetDropItem();
    return index >= 0 && index < m_thumbnailData->GetCount() ? m_thumbnailData->GetKeyAt(index) : 0;
}

} // namespace vesk::modPict
