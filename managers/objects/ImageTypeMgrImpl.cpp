#include "managers/objects/ImageTypeMgrImpl.h"

#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/object/ZTErrors.h"
#include "datamodel/bftData.h"
#include "datamodel/bfzData.h"
#include "datamodel/btyData.h"
#include "datamodel/fdfData.h"
#include "managers/objects/ImagePropertyType.h"
#include "managers/proxies/ClientBftMgr.h"
#include "managers/proxies/ClientBtyMgr.h"
#include "managers/proxies/ClientFdfMgr.h"
#include "managers/objects/ImageType.h"
#include "managers/sql/VeskNGErrors.h"

namespace image_type_mgr {

// Field definitions of this kind describe image columns.
constexpr int16_t kImageColumns = 3;

// Makes one object per row and puts it into the table; one that cannot be put is deleted.
template <class Object, class Row> int32_t Fill(ZTUnknown *factory, const ZTObjArr &rows, ZTHashTable &table) {
    int32_t rc = 0;
    for (int32_t i = 0; i < rows.GetCount() && rc == 0; ++i) {
        auto *object = new Object(factory, *static_cast<const Row *>(rows.GetAt(i)));
        if (!object)
            return ZTErr::ALLOCERR;
        if ((rc = table.Insert(object)) != 0)
            delete object;
    }
    return rc;
}

} // namespace image_type_mgr

ImageType *ImageTypeMgrImpl::FindType(int32_t key) const {
    return dynamic_cast<ImageType *>(m_imageTypes.Find(key));
}

int32_t ImageTypeMgrImpl::LoadImageTypes() {
    m_imageTypes.Clear();
    m_propertyTypes.Clear();
    ZTObjArr rows;
    int32_t rc = ClientBtyMgr(Registry()).LoadAll(rows);
    if (rc == 0)
        rc = image_type_mgr::Fill<ImageType, btyData>(Registry(), rows, m_imageTypes);
    if (rc == 0) {
        rows.Reset(0);
        rc = ClientFdfMgr(Registry()).LoadByKind(image_type_mgr::kImageColumns, rows);
        for (int32_t i = 0; i < rows.GetCount() && rc == 0; ++i) {
            const auto *row = static_cast<const fdfData *>(rows.GetAt(i));
            if (ImageType *type = FindType(row->fdfobjkeyi))
                rc = type->AddFieldDefinition(*row);
        }
    }
    if (rc == 0) {
        rows.Reset(0);
        rc = ClientBftMgr(Registry()).LoadAllFieldTypes(rows);
        if (rc == 0)
            rc = image_type_mgr::Fill<ImagePropertyType, bftData>(Registry(), rows, m_propertyTypes);
    }
    if (rc == 0) {
        rows.Reset(0);
        rc = ClientBftMgr(Registry()).LoadAllFieldTypeLinks(rows);
        for (int32_t i = 0; i < rows.GetCount() && rc == 0; ++i) {
            const auto *row = static_cast<const bfzData *>(rows.GetAt(i));
            ImageType *type = FindType(row->bfzbtykeyi);
            if (type && m_propertyTypes.Find(row->bfzbftkeyi))
                rc = type->AddPropertyType(*row);
        }
    }
    return rc;
}

int32_t ImageTypeMgrImpl::ListImageTypeNamesIn(int32_t language, LBArray2 &out) {
    out.Clear();
    int32_t rc = 0;
    for (ZTHashObj *found = m_imageTypes.First(); found && rc == 0; found = m_imageTypes.Next()) {
        const auto *type = static_cast<const ImageType *>(found);
        rc = out.Add(type->GetName(language), type->GetData().btykeyi);
    }
    return rc;
}

int32_t ImageTypeMgrImpl::ListImageTypeNames(LBArray2 &out) {
    out.Clear();
    int32_t rc = 0;
    for (ZTHashObj *found = m_imageTypes.First(); found && rc == 0; found = m_imageTypes.Next()) {
        const auto *type = static_cast<const ImageType *>(found);
        rc = out.Add(type->GetData().btybezc, type->GetData().btykeyi);
    }
    return rc;
}

int32_t ImageTypeMgrImpl::GetImageType(int32_t key, ImageType *&out) {
    out = FindType(key);
    return out ? 0 : VESKNGERR_BTY_NOT_IN_DB;
}

int32_t ImageTypeMgrImpl::GetArcsFlag(int32_t key) {
    const ImageType *type = FindType(key);
    return type ? type->IsArcsOn() : 0;
}

int32_t ImageTypeMgrImpl::GetPrtsFlag(int32_t key) {
    const ImageType *type = FindType(key);
    return type ? type->IsPrtsOn() : 0;
}

int32_t ImageTypeMgrImpl::ListPropertyTypeKeys(ZTKeyArr &out) {
    out.FreeBlock();
    int32_t rc = 0;
    for (ZTHashObj *found = m_propertyTypes.First(); found && rc == 0; found = m_propertyTypes.Next())
        rc = out.Add(static_cast<const ImagePropertyType *>(found)->GetData().bftkeyi);
    if (rc)
        out.FreeBlock();
    return rc;
}

int32_t ImageTypeMgrImpl::GetPropertyType(int32_t key, ImagePropertyType *&out) {
    out = dynamic_cast<ImagePropertyType *>(m_propertyTypes.Find(key));
    return out ? 0 : VESKNGERR_BFT_NOT_IN_DB;
}
