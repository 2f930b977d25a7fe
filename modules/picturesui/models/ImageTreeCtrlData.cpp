#include "modules/picturesui/models/ImageTreeCtrlData.h"

#include "ix/window/BmpStore.h"

namespace vesk::modPict {

ImageTreeCtrlData::~ImageTreeCtrlData() {
    for (auto &[resource, picture] : m_pictures) {
        picture.Release();
        picture.Detach();
    }
}

const ZTBitMapRef *ImageTreeCtrlData::LoadIcon(int32_t resourceNumber) {
    if (auto found = m_pictures.find(resourceNumber); found != m_pictures.end())
        return &found->second;
    ZTBitMapRef picture;
    if (BmpStore::Register(resourceNumber, picture) != 0 || picture.IsEmpty())
        return nullptr;
    return &m_pictures.emplace(resourceNumber, picture).first->second;
}

} // namespace vesk::modPict
