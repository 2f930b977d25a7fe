#include "host/values/records/VeskSlugsXMLAttrWriter.h"

#include "base/io/xml/IXMLAttrWriter.h"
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
#include "ix/core/IxStorageReader.h"
#include "ix/storage/IxBldSlug.h"
#include "ix/storage/IxBoxNameSlug.h"
#include "ix/storage/IxNameSlug.h"
#include "ix/storage/IxOverflowSlug.h"
#include "ix/storage/IxStorageType.h"

namespace {

// The stored record read into a default record of its kind, then its attributes.
template <class R> int32_t WriteSlugAttributes(R &&slug, const IxStorageReader &source, IXMLAttrWriter &target) {
    const int32_t rc = source.Read(slug);
    return rc != 0 ? rc : slug.WriteAttributes(target);
}

int32_t WriteBldSlug(const IxStorageReader &source, IXMLAttrWriter &target) {
    IxBldSlug slug;
    int32_t rc = source.Read(slug);
    if (rc == 0 && (rc = target.WriteLong("key", slug.GetImageKey())) == 0 &&
        (rc = target.WriteShort("bldtype", slug.GetImageType())) == 0 &&
        (rc = target.WriteShort("version", slug.GetVersion())) == 0 &&
        (rc = target.WriteWString("imagename", slug.GetImageName())) == 0 &&
        (rc = target.WriteWString("filename", slug.GetFileName())) == 0)
        rc = target.WriteLong("tsjkey", slug.GetJobKey());
    return rc;
}

int32_t WriteNameSlug(const IxStorageReader &source, IXMLAttrWriter &target) {
    IxNameSlug slug;
    const int32_t rc = source.Read(slug);
    return rc != 0 ? rc : target.WriteWString("name", slug.GetName());
}

int32_t WriteBoxNameSlug(const IxStorageReader &source, IXMLAttrWriter &target) {
    IxBoxNameSlug slug;
    int32_t rc = source.Read(slug);
    if (rc == 0 && (rc = target.WriteWString("name", slug.GetName())) == 0)
        rc = target.WriteShort("count", slug.GetCount());
    return rc;
}

} // namespace

VeskSlugsXMLAttrWriter::~VeskSlugsXMLAttrWriter() = default;

bool VeskSlugsXMLAttrWriter::IsHandled(int32_t type) const {
    return VeskSlugsXMLAttrKinds::IsHandled(type);
}

ZTString VeskSlugsXMLAttrWriter::GetName(int32_t type) const {
    return VeskSlugsXMLAttrKinds::GetName(type);
}

int32_t VeskSlugsXMLAttrWriter::WriteAttributes(const IxStorageReader &source, int32_t type, IXMLAttrWriter &target) {
    switch (type) {
    case IxStorageType::BldSlug:
        return WriteBldSlug(source, target);
    case IxStorageType::NameSlug:
        return WriteNameSlug(source, target);
    case IxStorageType::OverflowSlug: {
        // Being there is all the slug says: no attributes.
        IxOverflowSlug slug;
        return source.Read(slug);
    }
    case IxStorageType::BoxNameSlug:
        return WriteBoxNameSlug(source, target);
    case IxStorageType::DokSlug:
        return WriteSlugAttributes(DokSlug(), source, target);
    case IxStorageType::KomSlug:
        return WriteSlugAttributes(KomSlug(), source, target);
    case IxStorageType::VgbSlug:
        return WriteSlugAttributes(VgbSlug(), source, target);
    case IxStorageType::KypSlug:
        return WriteSlugAttributes(KypSlug(), source, target);
    case IxStorageType::LvaSlug:
        return WriteSlugAttributes(LvaSlug(), source, target);
    case IxStorageType::KorSlug:
        return WriteSlugAttributes(KorSlug(), source, target);
    case IxStorageType::LaoInstSlug:
    case IxStorageType::RafInstSlug:
        return WriteSlugAttributes(InstSlug(type, 0), source, target);
    case IxStorageType::RkpSlug:
        return WriteSlugAttributes(RkpSlug(), source, target);
    case IxStorageType::RafSlug:
        return WriteSlugAttributes(RafSlug(), source, target);
    case IxStorageType::ImageKeySlug:
        return WriteSlugAttributes(ImageKeySlug(), source, target);
    case IxStorageType::PlhFormatSlug:
        return WriteSlugAttributes(PlhFormatSlug(), source, target);
    case IxStorageType::TableSlug:
        return WriteSlugAttributes(TableSlug(), source, target);
    case IxStorageType::TempDocSlug:
        return WriteSlugAttributes(TempDocSlug(), source, target);
    case IxStorageType::BriefingSlug:
        return WriteSlugAttributes(BriefingSlug(), source, target);
    default:
        // Not handled, the offline slug among them: nothing written.
        return 0;
    }
}
