#include "modules/pictures/VariantCounter.h"

#include "base/core/container/ZTKeyArr.h"
#include "base/core/object/ZTErrors.h"
#include "base/core/string/ZTString.h"
#include "base/core/string/ZTUtf8.h"
#include "base/core/string/ZTWString.h"
#include "base/io/config/ZTWConfig.h"
#include "datamodel/bldData.h"
#include "db/UserFld2.h"
#include "ix/core/IxAlert.h"
#include "managers/objects/ImageType.h"
#include "managers/proxies/ClientBldMgr.h"
#include "managers/proxies/ClientCentralConfigMgr.h"
#include "managers/proxies/ImageTypeMgr.h"
#include "managers/registry/DataModelFactory.h"
#include "modules/pictures/ImageDetails.h"
#include "modules/pictures/UserfieldHelper.h"
#include "modules/pictures/ZTPictCon2.h"
#include "modules/pictures/connectors/ZentPictCon2.h"

#include <new>
#include <string>

namespace variant_counter {

bool RowOf(ZTPictCon2 *connector, int32_t key, bldData &row) {
    auto *standard = dynamic_cast<ZentPictCon2 *>(connector);
    return standard && standard->GetRecordRow(key, row);
}

} // namespace variant_counter

VariantCounter::VariantCounter(DataModelFactory *factory, ZTPictCon2 *connector)
    : m_factory(factory), m_connector(connector) {
    ZTWConfig *central = nullptr;
    if (!factory || ClientCentralConfigMgr(factory).GetSection("VESK", central, 0) != 0 || !central)
        return;
    int32_t flag = 0;
    central->SetSectionA("Features", 0);
    central->GetBool("VariantCounting", flag, 0);
    m_on = flag != 0;
}

int32_t VariantCounter::ApplyToKey(int32_t imageKey) {
    bldData row;
    if (!m_on || !variant_counter::RowOf(m_connector, imageKey, row))
        return 0;
    return Apply(row);
}

int32_t VariantCounter::Apply(const bldData &row) {
    if (!m_on || row.bldbldkeyi <= 0)
        return 0;
    try {
        if (const int32_t rc = Number(row))
            IxErrorAlert(rc);
    } catch (const std::bad_alloc &) {
        return ZTErr::SYSTEM_ERR;
    }
    return 0;
}

int32_t VariantCounter::Number(const bldData &rowIn) {
    const int32_t number = FindUserFieldNumber(m_factory, rowIn.bldbtykeyi, ZTWString(kCounterField));
    if (number < 0)
        return 0;
    int32_t highest = 0;
    if (const int32_t rc = GetHighestCount(rowIn, number, m_connector, highest))
        return rc;
    auto *standard = dynamic_cast<ZentPictCon2 *>(m_connector);
    if (!standard)
        return 0;
    bldData row(rowIn);
    const std::string next = std::to_string(static_cast<int64_t>(highest) + 1);
    if (const int32_t rc = vesk::modPict::UserfieldHelper::setUserFieldValueById(
            number, row, ZTWStringFromUTF8(ZTString(next.c_str()))))
        return rc;
    return standard->StoreAssetRow(row);
}

int32_t VariantCounter::GetHighestCount(const bldData &row, int32_t number, ZTPictCon2 *connector,
                                        int32_t &highest) const {
    highest = 0;
    ZTKeyArr own;
    GetClusterKeys(own, row.bldkeyi, connector);
    ZTKeyArr variants;
    if (const int32_t rc = ClientBldMgr(m_factory).LoadKeysByParent(bldKeyObj(row.bldbldkeyi), variants))
        return rc;
    for (int32_t i = 0; i < variants.GetCount(); ++i) {
        const int32_t key = variants.GetAt(i);
        if (key == row.bldkeyi)
            continue;
        ZTKeyArr clusters;
        GetClusterKeys(clusters, key, connector);
        bldData variant;
        if (!clusters.SameKeys(own) || !variant_counter::RowOf(connector, key, variant))
            continue;
        const int32_t count = GetUserFieldNumber(number, variant);
        if (count > highest)
            highest = count;
    }
    return 0;
}

int32_t FindUserFieldNumber(DataModelFactory *factory, int32_t typeKey, const ZTWString &name) {
    ImageType *type = nullptr;
    if (!factory || ImageTypeMgr(factory).GetImageType(typeKey, type) != 0 || !type)
        return -1;
    for (int32_t i = 0; i < ImageType::kFreeFields; ++i) {
        const UserFld2 *field = type->GetFreeField(i);
        if (field && field->type != 0 && field->label == name)
            return i;
    }
    return -1;
}
