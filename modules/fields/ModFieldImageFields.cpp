// The image fields the placeholder list offers: one field "_" for each image property type that
// gives placeholder text, named by its key, over the image types of the image-type set in key
// order and each type's property types in their order.
#include <algorithm>
#include <vector>

#include "app/contracts/IModPict.h"
#include "app/core/ModPictPtr.h"
#include "base/core/container/LBArray2.h"
#include "base/core/container/ZTKeyArr.h"
#include "managers/objects/ImagePropertyType.h"
#include "managers/objects/ImageType.h"
#include "managers/proxies/ImageTypeMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/fields/ModField.h"

int32_t ModField::ListImageFields(const CatalogType *catalogType, char kind, LBArray64 &list, int32_t assetType) {
    if (!catalogType || !Factory())
        return 0;
    // The image-type set: the one asset type, else what the catalogue type offers; none named
    // leaves every image type.
    ZTKeyArr offered;
    if (assetType != 0) {
        if (const int32_t rc = offered.Add(assetType))
            return rc;
    } else if (ModPictPtr pictures; pictures) {
        if (const int32_t rc = pictures->GetCatalogTypeImageTypes(catalogType->GetKey().ktykeyi, offered))
            return rc;
    }
    ImageTypeMgr types(Factory());
    LBArray2 names;
    // The manager reads its types once per session, on first use.
    int32_t rc = types.ListImageTypeNames(names);
    if (rc == 0 && names.GetCount() == 0) {
        rc = types.LoadImageTypes();
        if (rc == 0)
            rc = types.ListImageTypeNames(names);
    }
    std::vector<int32_t> typeKeys;
    for (int32_t i = 0; rc == 0 && i < names.GetCount(); ++i)
        if (offered.GetCount() == 0 || offered.Find(names.GetKeyAt(i)) >= 0)
            typeKeys.push_back(names.GetKeyAt(i));
    std::sort(typeKeys.begin(), typeKeys.end());
    for (int32_t typeKey : typeKeys) {
        ImageType *type = nullptr;
        if (rc != 0 || types.GetImageType(typeKey, type) != 0 || !type)
            continue;
        ZTKeyArr properties;
        rc = type->GetPropertyTypeKeys(properties);
        for (int32_t i = 0; rc == 0 && i < properties.GetCount(); ++i) {
            ImagePropertyType *property = nullptr;
            if (types.GetPropertyType(properties.GetAt(i), property) != 0 || !property ||
                !property->GivesPlaceholderText())
                continue;
            rc = AddFieldEntry(catalogType, list, kind, '_', property->GetData().bftkeyi);
        }
    }
    return rc;
}
