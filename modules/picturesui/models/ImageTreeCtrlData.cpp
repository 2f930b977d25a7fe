#include "modules/picturesui/models/ImageTreeCtrlData.h"

#include "ix/window/BmpStore.h"

namespace vesk::modPict {

ImageTreeCtrlData::~ImageTreeCtrlData() = default;

const ZTBitMapRef *ImageTreeCtrlData::LoadIcon(int32_t resourceNumber) {
    return m_pictures.Get(resourceNumber);
}

} // namespace vesk::modPict
