// The controller the browser's tree control shows the image hierarchy through: the loader's
// groups in the shared node table, the folder and image pictures from the bitmap store.
#pragma once

#include "ix/window/BmpStore.h"

#include "base/core/list/ZTObjTreeCtrl.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"

#include <cstdint>
#include <map>
#include <vector>

namespace vesk::modPict {

class ImageTreeSource;

class ImageTreeCtrlData : public ZTObjTreeCtrl {
public:
    static constexpr int32_t kFolderIcon = 20050;
    static constexpr int32_t kImageIcon = 20090;

    ImageTreeCtrlData(ZTObjHashTable *nodes, ZTObjGroupLoader *loader) : ZTObjTreeCtrl(nodes, loader) {}
    // Gives back the pictures' references.
    ~ImageTreeCtrlData() override;
    ImageTreeCtrlData(const ImageTreeCtrlData &) = delete;
    ImageTreeCtrlData &operator=(const ImageTreeCtrlData &) = delete;

    const ZTBitMapRef *LoadIcon(int32_t resourceNumber) override;

    // Where folders and images lie in the hierarchy, for selecting them by key; not owned.
    void SetPathSource(ImageTreeSource *source) { m_paths = source; }

    // True when exactly one node is selected and it is a folder: its key, and the key of its
    // parent folder (0 at the top level); else false with both keys 0.
    bool GetSelectedFolder(int32_t &folder, int32_t *parent = nullptr) const;
    // True when exactly one node is selected and it is an image; else false with the key 0.
    bool GetSelectedImage(int32_t &image) const;
    // As GetSelectedImage, and the folder the image node lies in (0 when none).
    bool GetSelectedImageAndFolder(int32_t &folder, int32_t &image) const;
    // The folder at a node of the control (-1 none): true and its key, else false with the key 0.
    bool GetFolderAtNode(int32_t node, int32_t &folder) const;
    // True when the whole path was found and the folder selected; a folder of 0 or a path that
    // cannot be read clears the selection instead.
    bool SelectFolder(int32_t folder);
    // True when the image was selected under the folder of its last-listed assignment; the
    // selection is cleared first, and an image in no folder leaves none.
    bool SelectImage(int32_t image);
    void ClearSelection();

private:
    bool SelectKeyPath(const std::vector<int32_t> &folders, int32_t image);

    BorrowedBitmaps m_pictures;
    ImageTreeSource *m_paths = nullptr;
};

} // namespace vesk::modPict
