#include "modules/compcmds/ComponentLayoutStore.h"

#include "app/core/ModCompPtr.h"
#include "base/core/value/ZTBinary.h"
#include "base/core/value/ZTStruct.h"
#include "base/geometry/bitmap/ZTBitMap.h"
#include "base/geometry/bitmap/ZTBitMapRef.h"
#include "base/io/config/ZTWConfig.h"
#include "ix/objects/IxLayObj.h"
#include "ix/objects/IxLayObjUtils.h"
#include "ix/objects/IxUIDRefList.h"
#include "ix/window/IxSnapShotUtils.h"
#include "managers/proxies/ClientBlobMgr.h"
#include "managers/proxies/ClientCentralConfigMgr.h"

ReleasedBitmap::~ReleasedBitmap() {
    bitmap.Release();
    bitmap.Detach();
}

int32_t ComponentLayoutStore::ReadItems(const komKeyObj &key, const komData &row, IxUIDRefList &items, IxLayObj &layout,
                                        int32_t &firstPage, const IxUIDRef &target) const {
    firstPage = 0;
    ModCompPtr components;
    if (!components)
        return 0;
    return components->ReadComponentLayout(m_factory, key, row.komtyps, items, layout, firstPage, row.kombfls, target,
                                           0);
}

int32_t ComponentLayoutStore::Serialise(const IxLayObj &layout, ZTBinary &bytes, int32_t &checksum) const {
    checksum = 0;
    ZTStruct *data = layout.GetData();
    if (!data)
        return 0;
    if (const int32_t rc = ClientBlobMgr(m_factory).WriteObject(*data, bytes))
        return rc;
    checksum = static_cast<int32_t>(data->GetChecksum());
    return 0;
}

int32_t ComponentLayoutStore::HighResThumbnail() const {
    ZTWConfig *central = nullptr;
    int32_t high = 0;
    if (ClientCentralConfigMgr(m_factory).GetSection("VESK", central, 0) != 0 || !central)
        return 0;
    central->SetSectionA("Components", 0);
    central->GetBool("CreateHighResComponentThumb", high, 0);
    return high;
}

int32_t ComponentLayoutStore::DrawThumbnail(const IxUIDRefList &items, ZTBitMapRef &bitmap, int32_t high) {
    return IxSnapShotUtils::SnapshotItems(items, bitmap, high) == 0 && bitmap.GetBitMap() ? 1 : 0;
}

int32_t ComponentLayoutStore::GetStackPositionOf(const IxUIDRefList &items) {
    return IxLayObjUtils::GetStackPositionAbove(items);
}
