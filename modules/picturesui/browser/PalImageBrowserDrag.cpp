// The image browser as a drag source and a drop target: the selected images leave the thumbnails
// and the detail list for pages and other windows; files dropped onto those lists are imported.
#include "modules/picturesui/browser/PalImageBrowser.h"

#include "app/core/KeyArrMessage.h"
#include "app/core/KeyMessage.h"
#include "app/core/LBArrayMessage.h"
#include "app/core/ModPictUIPtr.h"
#include "app/contracts/IModuleApp.h"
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
#include "app/contracts/IModPictUI.h"
#include "modules/picturesui/models/ImageBrowserImageListData.h"
#include "modules/picturesui/models/ImageTreeCtrlData.h"

#include <vector>

namespace vesk::modPict {

// Answers the key of the image selected in the tree, or 0 when there is no controller or
// GetSelectedImage reports no image. CanStartDrag reads 0 as nothing to drag.
int32_t PalImageBrowserOldImpl::TreeDragImage() const {
    int32_t image = 0;
    return m_treeController && m_treeController->GetSelectedImage(image) ? image : 0;
}

// Decides for all three sources whether a drag may begin; GetDragData asks again before it writes.
// A front document is required whichever control the drag leaves, and a control that is neither
// the tree nor one of the lists answers 0.
int32_t PalImageBrowserOldImpl::CanStartDrag(int32_t controlId) {
    if (controlId == view_pal_image_browser::kTree) {
        // One image node of the tree goes alone, as long as it may go onto a page.
        IxUIDRef front;
        const int32_t image = TreeDragImage();
        if (!IxDocUtils::GetFrontDocument(front) || front.IsNull() || image == 0)
            return 0;
        // Expiry can be asked only through the connector; with none set, the image may go.
        return m_pictureConnector && m_pictureConnector->IsPictureExpired(image) ? 0 : 1;
    }
    if (controlId != view_pal_image_browser::kImageList && controlId != view_pal_image_browser::kDetailList)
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

// Answers 1 once a payload is written and 0 otherwise; a failed write is shown here. The payload
// type depends on how many images go: a selection of just key 17 is written as a KeyMessage, while
// keys 17 and 18 go together as one KeyArrMessage.
int32_t PalImageBrowserOldImpl::GetDragData(int32_t source, IxStorageWriter &data) {
    if (!CanStartDrag(source))
        return 0;
    int32_t rc = 0;
    if (source == view_pal_image_browser::kTree) {
        KeyMessage one(kImagePayload, TreeDragImage());
        rc = data.Write(one);
    } else if (m_selectedKeys.GetCount() == 1) {
        KeyMessage one(kImagePayload, m_selectedKeys.GetAt(0));
        rc = data.Write(one);
    } else {
        // CanStartDrag has turned down an empty selection, so at least two keys are left for this
        // branch.
        KeyArrMessage many(kImagesPayload, m_selectedKeys, 0);
        rc = data.Write(many);
    }
    if (rc != 0) {
        IxErrorAlert(rc);
        return 0;
    }
    return 1;
}

// Finds the thumbnail under a point given in the window's coordinates, or -1 when the point is not
// over the thumbnail list. The list counts from its own corner: placed at (10, 40), it is asked
// about (15, 60) for the point (25, 100).
int32_t PalImageBrowserOldImpl::ThumbnailAt(const ZTRealPoint &point) {
    auto *list = static_cast<IxImageList *>(ControlOf(view_pal_image_browser::kImageList));
    if (!list || FindControlAt(point.x, point.y) != view_pal_image_browser::kImageList)
        return -1;
    int32_t left = 0, top = 0;
    list->GetPosition(left, top);
    return list->GetItemAtPoint(point.x - left, point.y - top);
}

// The one test behind CanAcceptDrag, DragOver and Drop, so the three cannot disagree: the payload
// must be files, a user must be logged in, and the point must lie over one of the two lists.
bool PalImageBrowserOldImpl::AcceptsFilesAt(const ZTRealPoint &point, IxStorageReader &data) {
    if (data.GetType() != kFilesPayload || m_appImpl.IsLoggedIn() == 0)
        return false;
    const int32_t id = FindControlAt(point.x, point.y);
    return id == view_pal_image_browser::kImageList || id == view_pal_image_browser::kDetailList;
}

int32_t PalImageBrowserOldImpl::CanAcceptDrag(const ZTRealPoint &target, IxStorageReader &data) {
    return AcceptsFilesAt(target, data) ? 1 : 0;
}

int32_t PalImageBrowserOldImpl::DragOver(const ZTRealPoint &point, IxStorageReader &data, int32_t &cursor) {
    if (!AcceptsFilesAt(point, data))
        return 0;
    // Only with the control key held over a thumbnail is the file brought in for that image;
    // the highlight shows which one.
    const int32_t index = ThumbnailAt(point);
    // Over the detail list the index is -1, so the control key changes nothing there.
    const bool forImage = index != -1 && (IxUtils::GetModifierKeys() & kControlKey) != 0;
    // The mark stored in the list is what Drop later reads. The choice between the two imports is
    // therefore the one made at the last DragOver, whatever the key's state at the drop itself.
    if (auto *list = static_cast<IxImageList *>(ControlOf(view_pal_image_browser::kImageList)))
        list->SetDropItem(index, forImage ? 1 : 0);
    cursor = forImage ? kImageImportCursor : kImportCursor;
    return 1;
}

void PalImageBrowserOldImpl::Drop(const ZTRealPoint &point, IxStorageReader &data) {
    ModPictUIPtr handle;
    auto *module = handle.Get();
    if (!module || !AcceptsFilesAt(point, data))
        return;
    LBArrayMessage files(kFilesPayload);
    // A failed read skips the loop and both imports, but still reaches the clearing of the
    // highlight and the alert below.
    int32_t rc = data.Read(files);
    std::vector<ZTWPath> paths;
    for (int32_t i = 0; rc == 0 && i < files.m_list.GetCount(); ++i)
        if (const ZTWString *text = files.m_list.GetTextAt(i); text && !text->IsEmpty())
            paths.emplace_back(*text, ZTWPath::PLATFORM_PATH_TYPE);
    auto *list = static_cast<IxImageList *>(ControlOf(view_pal_image_browser::kImageList));
    // Only a single file can be brought in for one image; two or more dropped on a marked
    // thumbnail are imported as ordinary files.
    const bool forImage = paths.size() == 1 && list && list->GetDropMark() == 1;
    if (rc == 0 && forImage) {
        // The key has to be fetched before SetDropItem(-1, 0) below, which wipes the mark and
        // index it is worked out from.
        const int32_t target = GetDropTargetKey();
        if (target != 0)
            rc = ImportForImage(*module, target, paths.front());
    } else if (rc == 0 && !paths.empty()) {
        rc = module->ImportImageFiles(paths, nullptr, nullptr, 0);
    }
    // Runs after failed imports too, so no thumbnail stays highlighted.
    if (list)
        list->SetDropItem(-1, 0);
    // A cancelled command ends quietly; other failures are shown.
    if (rc != 0 && rc != ZTErr::CMDCANC)
        IxErrorAlert(rc);
    // The buttons follow what the import listed and selected.
    UpdateControls();
}

// Imports the file for the target, reloads the target, lists a new image if one came of it, and
// selects the result. It stops at the first failure and hands that code to Drop; the steps already
// done stay done.
int32_t PalImageBrowserOldImpl::ImportForImage(IModPictUI &module, int32_t target, const ZTWPath &file) {
    int32_t added = 0;
    if (const int32_t rc = module.ImportNewImageVersion(target, file, added))
        return rc;
    // Starts with the target and gains the new variant's key further down, so both end up
    // selected.
    ZTKeyArr refreshed, shown;
    if (const int32_t rc = refreshed.Add(target))
        return rc;
    if (const int32_t rc = RefreshImages(refreshed))
        return rc;
    // A count of 0 means that the import reported no new image, and only the target is reloaded
    // and selected.
    if (added > 0) {
        ZTKeyArr variant;
        if (const int32_t rc = variant.Add(added))
            return rc;
        // The new variant joins the end of the lists.
        if (const int32_t rc = ShowImages(variant, 0, 0, 0))
            return rc;
        if (const int32_t rc = refreshed.Add(added))
            return rc;
    }
    return SelectKeys(refreshed);
}

void PalImageBrowserOldImpl::DragLeave(IxStorageReader &data) {
    (void)data;
    auto *list = static_cast<IxImageList *>(ControlOf(view_pal_image_browser::kImageList));
    if (list && (list->GetDropItem() != -1 || list->GetDropMark() != 0))
        list->SetDropItem(-1, 0);
}

// Turns the thumbnail marked by DragOver into an image key, or 0 when the thumbnail view is off or
// nothing is marked. The index is checked against the data: with 12 thumbnails, 0 to 11 give a
// key, while -1 and 12 give 0.
int32_t PalImageBrowserOldImpl::GetDropTargetKey() {
    auto *list = static_cast<IxImageList *>(ControlOf(view_pal_image_browser::kImageList));
    if (!m_settings.thumbnailView || !list || !m_thumbnailData || list->GetDropMark() != 1)
        return 0;
    const int32_t index = list->GetDropItem();
    return index >= 0 && index < m_thumbnailData->GetCount() ? m_thumbnailData->GetKeyAt(index) : 0;
}

} // namespace vesk::modPict
