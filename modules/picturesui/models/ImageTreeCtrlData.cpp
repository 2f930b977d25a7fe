/*
 * Translates between items of the tree control and the folder and image keys the rest of the
 * program uses. A node's kind is told by casting its key: hirKeyObj means a folder, bldKeyObj an
 * image. Selecting by key asks m_paths for the chain of folders and passes it to SelectPath, so
 * SetPathSource has to come first; until then such a request only clears the selection.
 */
#include "modules/picturesui/models/ImageTreeCtrlData.h"

#include "base/core/container/ZTObjArr.h"
#include "base/core/list/ZTTreeLB2.h"
#include "datamodel/bldData.h"
#include "datamodel/hirData.h"
#include "ix/window/BmpStore.h"
#include "modules/picturesui/models/ImageTreeLoader.h"

namespace vesk::modPict {

ImageTreeCtrlData::~ImageTreeCtrlData() = default;

const ZTBitMapRef *ImageTreeCtrlData::LoadIcon(int32_t resourceNumber) {
    return m_pictures.Get(resourceNumber);
}

bool ImageTreeCtrlData::GetSelectedFolder(int32_t &folder, int32_t *parent) const {
    folder = 0;
    if (parent)
        *parent = 0;
    int32_t item = -1;
    const auto *key = dynamic_cast<const hirKeyObj *>(SingleSelectedKey(&item));
    if (!key)
        return false;
    folder = key->hirkeyi;
    // When the item above carries no folder key the cast gives null and parent keeps the 0 set at
    // the start.
    if (parent)
        if (const auto *above = dynamic_cast<const hirKeyObj *>(GetItemKey(GetTree()->GetParent(item))))
            *parent = above->hirkeyi;
    return true;
}

bool ImageTreeCtrlData::GetSelectedImage(int32_t &image) const {
    image = 0;
    const auto *key = dynamic_cast<const bldKeyObj *>(SingleSelectedKey());
    if (!key)
        return false;
    image = key->bldkeyi;
    return true;
}

bool ImageTreeCtrlData::GetSelectedImageAndFolder(int32_t &folder, int32_t &image) const {
    folder = 0;
    image = 0;
    int32_t item = -1;
    const auto *key = dynamic_cast<const bldKeyObj *>(SingleSelectedKey(&item));
    if (!key)
        return false;
    image = key->bldkeyi;
    if (const auto *above = dynamic_cast<const hirKeyObj *>(GetItemKey(GetTree()->GetParent(item))))
        folder = above->hirkeyi;
    return true;
}

bool ImageTreeCtrlData::GetFolderAtNode(int32_t node, int32_t &folder) const {
    folder = 0;
    const auto *key = node >= 0 ? dynamic_cast<const hirKeyObj *>(GetItemKey(node)) : nullptr;
    if (!key)
        return false;
    folder = key->hirkeyi;
    return true;
}

// Folders {3, 8} with image 41 become the path folder 3, folder 8, image 41; image 0 ends the path
// at the last folder. An empty path is refused before the tree is asked.
bool ImageTreeCtrlData::SelectKeyPath(const std::vector<int32_t> &folders, int32_t image) {
    ZTObjArr path;
    for (const int32_t folder : folders)
        if (path.Add(hirKeyObj(folder, 0)) != 0)
            return false;
    if (image != 0 && path.Add(bldKeyObj(image)) != 0)
        return false;
    return path.GetCount() > 0 && SelectPath(path, nullptr) != 0;
}

bool ImageTreeCtrlData::SelectFolder(int32_t folder) {
    std::vector<int32_t> path;
    // The manager's errors leave the tree without a selection; they are not the caller's.
    if (folder == 0 || !m_paths || m_paths->GetFolderPath(folder, path) != 0 || path.empty()) {
        ClearSelection();
        return false;
    }
    return SelectKeyPath(path, 0);
}

bool ImageTreeCtrlData::SelectImage(int32_t image) {
    // Cleared up front, so the early return below needs no clearing of its own, unlike in
    // SelectFolder.
    ClearSelection();
    std::vector<int32_t> path;
    if (image == 0 || !m_paths || m_paths->GetImageFolderPath(image, path) != 0 || path.empty())
        return false;
    return SelectKeyPath(path, image);
}

void ImageTreeCtrlData::ClearSelection() {
    if (ZTTreeLB2 *tree = GetTree())
        tree->DeselectAll();
}

} // namespace vesk::modPict
