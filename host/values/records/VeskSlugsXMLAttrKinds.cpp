#include "host/values/records/VeskSlugsXMLAttrKinds.h"

#include "ix/storage/IxStorageType.h"

namespace {

const char *SlugXmlName(int32_t type) {
    switch (type) {
    case IxStorageType::BldSlug:
        return "bldslug";
    case IxStorageType::NameSlug:
        return "nameslug";
    case IxStorageType::OverflowSlug:
        return "overflowslug";
    case IxStorageType::BoxNameSlug:
        return "boxnameslug";
    case IxStorageType::DokSlug:
        return "dokslug";
    case IxStorageType::KomSlug:
        return "komslug";
    case IxStorageType::VgbSlug:
        return "vgbslug";
    case IxStorageType::KypSlug:
        return "kypslug";
    case IxStorageType::LvaSlug:
        return "lvaslug";
    case IxStorageType::KorSlug:
        return "korslug";
    case IxStorageType::LaoInstSlug:
        return "laoinstslug";
    case IxStorageType::RkpSlug:
        return "rkpslug";
    case IxStorageType::RafSlug:
        return "rafslug";
    case IxStorageType::ImageKeySlug:
        return "imagekeyslug";
    case IxStorageType::RafInstSlug:
        return "rafinstslug";
    case IxStorageType::PlhFormatSlug:
        return "plhformatslug";
    case IxStorageType::TableSlug:
        return "tableslug";
    case IxStorageType::TempDocSlug:
        return "tempdocslug";
    case IxStorageType::BriefingSlug:
        return "briefingslug";
    default:
        return nullptr;
    }
}

} // namespace

bool VeskSlugsXMLAttrKinds::IsHandled(int32_t type) {
    return SlugXmlName(type) != nullptr;
}

ZTString VeskSlugsXMLAttrKinds::GetName(int32_t type) {
    const char *name = SlugXmlName(type);
    return name ? ZTString(name) : ZTString();
}
