#include "host/values/records/VeskSlugsXMLAttrReader.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/io/xml/IXMLAttrReader.h"
#include "host/values/records/BriefingSlug.h"
#include "host/values/records/DokSlug.h"
#include "host/values/records/ImageKeySlug.h"
#include "host/values/records/InstSlug.h"
#include "host/values/records/KomSlug.h"
#include "host/values/records/KorSlug.h"
#include "host/values/records/KypSlug.h"
#include "host/values/records/LvaSlug.h"
#include "host/values/records/PlhFormatSlug.h"
#include "host/values/records/RafSlug.h"
#include "host/values/records/RkpSlug.h"
#include "host/values/records/TableSlug.h"
#include "host/values/records/TempDocSlug.h"
#include "host/values/records/VeskSlugsXMLAttrKinds.h"
#include "host/values/records/VgbSlug.h"
#include "ix/core/IxStorageWriter.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxBoxNameSlug.h"
#include "ix/storage/IxNameSlug.h"
#include "ix/storage/IxOverflowSlug.h"
#include "ix/storage/IxStorageType.h"

namespace {

// A default record of the kind takes the attributes and is written whole.
template <class R> int32_t ReadSlugAttributes(R &&slug, IXMLAttrReader &source, IxStorageWriter &target) {
    slug.ReadAttributes(source);
    return target.Write(slug);
}

int32_t ReadBldSlug(IXMLAttrReader &source, IxStorageWriter &target) {
    int32_t key = 0;
    int16_t bldtype = 0;
    int16_t version = 0;
    ZTWString imagename;
    ZTWString filename;
    int32_t tsjkey = 0;
    (void)source.ReadLong("key", key);
    ZTDiscard(source.ReadShort("bldtype", bldtype), "a missing attribute leaves the member's default");
    ZTDiscard(source.ReadShort("version", version), "a missing attribute leaves the member's default");
    ZTDiscard(source.ReadWString("imagename", imagename), "a missing attribute leaves the member's default");
    ZTDiscard(source.ReadWString("filename", filename), "a missing attribute leaves the member's default");
    (void)source.ReadLong("tsjkey", tsjkey);
    IxBldSlug slug(key, bldtype, version, &imagename, &filename, tsjkey);
    return target.Write(slug);
}

int32_t ReadNameSlug(IXMLAttrReader &source, IxStorageWriter &target) {
    ZTWString name;
    ZTDiscard(source.ReadWString("name", name), "a missing attribute leaves the member's default");
    IxNameSlug slug(name);
    return target.Write(slug);
}

int32_t ReadBoxNameSlug(IXMLAttrReader &source, IxStorageWriter &target) {
    ZTWString name;
    int16_t count = 0;
    ZTDiscard(source.ReadWString("name", name), "a missing attribute leaves the member's default");
    ZTDiscard(source.ReadShort("count", count), "a missing attribute leaves the member's default");
    IxBoxNameSlug slug(name, count);
    return target.Write(slug);
}

} // namespace

VeskSlugsXMLAttrReader::~VeskSlugsXMLAttrReader() = default;

bool VeskSlugsXMLAttrReader::IsHandled(int32_t type) const {
    return VeskSlugsXMLAttrKinds::IsHandled(type);
}

ZTString VeskSlugsXMLAttrReader::GetName(int32_t type) const {
    return VeskSlugsXMLAttrKinds::GetName(type);
}

int32_t VeskSlugsXMLAttrReader::ReadAttributes(IXMLAttrReader &source, int32_t type, IxStorageWriter &target) {
    switch (type) {
    case IxStorageType::BldSlug:
        return ReadBldSlug(source, target);
    case IxStorageType::NameSlug:
        return ReadNameSlug(source, target);
    case IxStorageType::OverflowSlug: {
        IxOverflowSlug slug(1);
        return target.Write(slug);
    }
    case IxStorageType::BoxNameSlug:
        return ReadBoxNameSlug(source, target);
    case IxStorageType::DokSlug:
        return ReadSlugAttributes(DokSlug(), source, target);
    case IxStorageType::KomSlug:
        return ReadSlugAttributes(KomSlug(), source, target);
    case IxStorageType::VgbSlug:
        return ReadSlugAttributes(VgbSlug(), source, target);
    case IxStorageType::KypSlug:
        return ReadSlugAttributes(KypSlug(), source, target);
    case IxStorageType::LvaSlug:
        return ReadSlugAttributes(LvaSlug(), source, target);
    case IxStorageType::KorSlug:
        return ReadSlugAttributes(KorSlug(), source, target);
    case IxStorageType::LaoInstSlug:
    case IxStorageType::RafInstSlug:
        return ReadSlugAttributes(InstSlug(type, 0), source, target);
    case IxStorageType::RkpSlug:
        return ReadSlugAttributes(RkpSlug(), source, target);
    case IxStorageType::RafSlug:
        return ReadSlugAttributes(RafSlug(), source, target);
    case IxStorageType::ImageKeySlug:
        return ReadSlugAttributes(ImageKeySlug(), source, target);
    case IxStorageType::PlhFormatSlug:
        return ReadSlugAttributes(PlhFormatSlug(), source, target);
    case IxStorageType::TableSlug:
        return ReadSlugAttributes(TableSlug(), source, target);
    case IxStorageType::TempDocSlug:
        return ReadSlugAttributes(TempDocSlug(), source, target);
    case IxStorageType::BriefingSlug:
        return ReadSlugAttributes(BriefingSlug(), source, target);
    default:
        return 0;
    }
}
