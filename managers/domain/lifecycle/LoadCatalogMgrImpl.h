// The catalogue loader: for each catalogue key, the kat row, then the catalogue's variants (kav)
// and its paginations (pav), for the catalogue creator.
#pragma once

#include "managers/domain/common/GivenIdInterface.h"
#include "managers/domain/common/ObjectLifecycleIds.h"
#include "managers/impl/ILoadObjectMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class ZTObjArr;
class katKeyObj;

class LoadCatalogMgrImpl
    : public MgrImplCached<GivenIdInterface<ILoadObjectMgr, objectlifecycle::kLoadCatalog>, LoadCatalogMgrImpl> {
public:
    LoadCatalogMgrImpl(ZTUnknown *context, ZTObjHashTable *cache) : MgrImplCached(context, cache) {}
    ~LoadCatalogMgrImpl() override = default;

    // keys: katKeyObj, in order; keys of any other class are passed over. rows: per catalogue its
    // kat row, its kav rows, its pav rows, each group in the reverse of the read order. On a
    // failure rows is emptied and the code returned.
    [[nodiscard]] int32_t LoadObjects(const ZTObjArr &keys, ZTObjArr &rows) override;
    // Appends the rows of one catalogue; 0xE0016 when its kat row is not in the database.
    [[nodiscard]] int32_t LoadCatalogRows(const katKeyObj &key, ZTObjArr &rows);
};
