#include "managers/domain/lifecycle/LoadCatalogTypeMgrImpl.h"

#include "base/core/container/ZTObjArr.h"
#include "datamodel/etyData.h"
#include "datamodel/ftyData.h"
#include "datamodel/grdData.h"
#include "datamodel/ktyData.h"
#include "managers/domain/catalogues/CatalogTypeStores.h"
#include "managers/proxies/ClientAtyMgr.h"
#include "managers/proxies/ClientCluMgr.h"
#include "managers/proxies/ClientEtyMgr.h"
#include "managers/proxies/ClientFazMgr.h"
#include "managers/proxies/ClientFdfMgr.h"
#include "managers/proxies/ClientFtyMgr.h"
#include "managers/proxies/ClientGrdMgr.h"
#include "managers/proxies/ClientHirMgr.h"
#include "managers/proxies/ClientKtyMgr.h"
#include "managers/proxies/ClientKvtMgr.h"
#include "managers/proxies/ClientOhzMgr.h"
#include "managers/proxies/ClientPozMgr.h"
#include "managers/proxies/ClientPtyMgr.h"
#include "managers/proxies/ClientRakMgr.h"
#include "managers/proxies/ClientRszMgr.h"
#include "managers/sql/VeskNGErrors.h"

#include <functional>
#include <vector>

namespace load_catalog_type_mgr_impl {

using catalogtypestores::kTypeMaster;
using catalogtypestores::kTypeTrees;

// Owner kinds (fdfmtys) of field definitions, in the order they are read: the type itself,
// its element types, its article types, its attribute types.
constexpr int16_t kDefinitionKinds[] = {0, 2, 1, 4};

using Read = std::function<int32_t(ZTObjArr &)>;

// The lists of one graph after its kty row, in the order the creator relies on: owners before
// the rows that attach to them.
std::vector<Read> GraphReads(ZTUnknown *context, const ktyKeyObj &key) {
    std::vector<Read> reads;
    reads.push_back([=](ZTObjArr &out) { return ClientCluMgr(context).LoadByKty(key, out); });
    reads.push_back([=](ZTObjArr &out) { return ClientKvtMgr(context).LoadByKty(key, out); });
    reads.push_back([=](ZTObjArr &out) {
        etyData pattern;
        pattern.etyktykeyi = key.ktykeyi;
        return ClientEtyMgr(context).LoadMatching(pattern, out);
    });
    reads.push_back([=](ZTObjArr &out) { return ClientAtyMgr(context).LoadByKty(key, out); });
    reads.push_back([=](ZTObjArr &out) {
        ftyData pattern;
        pattern.ftyktykeyi = key.ktykeyi;
        return ClientFtyMgr(context).LoadMatching(pattern, out);
    });
    reads.push_back([=](ZTObjArr &out) {
        grdData pattern;
        pattern.grdktykeyi = key.ktykeyi;
        return ClientGrdMgr(context).LoadMatching(pattern, out);
    });
    reads.push_back(
        [=](ZTObjArr &out) { return ClientHirMgr(context).LoadByMaster(key.ktykeyi, kTypeMaster, kTypeTrees, out); });
    reads.push_back([=](ZTObjArr &out) {
        return ClientOhzMgr(context).LoadByHirMaster(key.ktykeyi, kTypeMaster, kTypeTrees, out);
    });
    reads.push_back([=](ZTObjArr &out) { return ClientRakMgr(context).LoadByKty(key, out); });
    reads.push_back([=](ZTObjArr &out) { return ClientRszMgr(context).LoadByKty(key, out); });
    for (const int16_t kind : kDefinitionKinds)
        reads.push_back([=](ZTObjArr &out) { return ClientFdfMgr(context).LoadByProjectType(key, kind, out); });
    reads.push_back([=](ZTObjArr &out) { return ClientFazMgr(context).LoadByProjectType(key, out); });
    reads.push_back([=](ZTObjArr &out) { return ClientPtyMgr(context).LoadByKty(key, out); });
    reads.push_back([=](ZTObjArr &out) { return ClientPozMgr(context).LoadByKty(key, out); });
    return reads;
}

} // namespace load_catalog_type_mgr_impl

using namespace load_catalog_type_mgr_impl;

int32_t LoadCatalogTypeMgrImpl::LoadObjects(const ZTObjArr &keys, ZTObjArr &rows) {
    rows.Reset(0);
    for (int32_t i = 0; i < keys.GetCount(); ++i) {
        const auto *key = dynamic_cast<const ktyKeyObj *>(keys.GetAt(i));
        if (!key)
            continue;
        if (const int32_t rc = LoadCatalogTypeRows(*key, rows)) {
            rows.Reset(0);
            return rc;
        }
    }
    return 0;
}

int32_t LoadCatalogTypeMgrImpl::LoadCatalogTypeRows(const ktyKeyObj &key, ZTObjArr &rows) {
    ktyData type;
    int32_t rc = ClientKtyMgr(Registry()).LoadByKey(key, type);
    // A read that finds nothing without saying so is the same missing row.
    if (rc == 0 && (key.ktykeyi == 0 || type.ktykeyi != key.ktykeyi))
        rc = VESKNGERR_KTY_NOT_IN_DB;
    if (rc == 0)
        rc = rows.Add(type);
    for (const load_catalog_type_mgr_impl::Read &read : GraphReads(Registry(), key)) {
        if (rc)
            break;
        ZTObjArr list;
        rc = read(list);
        if (rc == 0)
            rc = rows.TakeAll(list);
    }
    if (rc)
        rows.Reset(0);
    return rc;
}
