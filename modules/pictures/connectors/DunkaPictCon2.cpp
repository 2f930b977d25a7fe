#include "modules/pictures/connectors/DunkaPictCon2.h"

#include "base/core/container/ZTWStrArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTWString.h"
#include "modules/pictures/ZTPicIfc.h"

namespace dunka_pict_con2 {
constexpr int32_t kAssetTypeText = 0x10081;
constexpr int32_t kDunkaAssetText = 0x10082;

ZTWString PictureText(ZTPicIfc *pictures, int32_t code) {
    ZTWString text;
    if (pictures)
        pictures->GetText(text, code);
    return text;
}
} // namespace dunka_pict_con2

using namespace dunka_pict_con2;

DunkaPictCon2::DunkaPictCon2(ZTPicIfc *pictures, DataModelFactory *factory, const ZTWString &)
    : ZTPictCon2(pictures), m_factory(factory) {}

bool DunkaPictCon2::HasFeature(int32_t feature) {
    return feature == kFeatureCollectForPrint;
}

int32_t DunkaPictCon2::OpenPicture(int32_t, ZTPict2 *&image) {
    image = nullptr;
    return ZTErr::FILE_NOTFOUND;
}

ZTWStrArr &DunkaPictCon2::GetCriteria(ZTWStrArr &out) {
    out.SetSize(0);
    if (out.Add(PictureText(GetPicIfc(), kAssetTypeText)) != 0)
        out.SetSize(0);
    return out;
}

ZTWStrArr &DunkaPictCon2::GetCriterionValues(ZTWStrArr &out, const ZTWString &criterion) {
    out.SetSize(0);
    if (criterion == PictureText(GetPicIfc(), kAssetTypeText) &&
        out.Add(PictureText(GetPicIfc(), kDunkaAssetText)) != 0)
        out.SetSize(0);
    return out;
}
