// The controller the browser's tree control shows the image hierarchy through: the loader's
// groups in the shared node table, the folder and image pictures from the bitmap store.
#pragma once

#include "ix/window/BmpStore.h"

#include "base/core/list/ZTObjTreeCtrl.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"

#include <cstdint>
#include <map>

namespace vesk::modPict {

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

private:
    BorrowedBitmaps m_pictures;
};

} // namespace vesk::modPict
