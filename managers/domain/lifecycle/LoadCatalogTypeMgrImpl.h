// The catalogue-type loader: for each catalogue type listed, its kty row and the rows of every
// table the type carries (clusters, variant, element, article and attribute types, grids, the
// type's hierarchies with their assignments, raster categories and sizes, field definitions,
// attribute assignments, property types and their assignments), for the catalogue-type creator.
#pragma once

#include "managers/domain/common/GivenIdInterface.h"
#include "managers/domain/common/ObjectLifecycleIds.h"
#include "managers/impl/ILoadObjectMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class ZTObjArr;
class ktyKeyObj;

class LoadCatalogTypeMgrImpl : public MgrImplCached<GivenIdInterface<ILoadObjectMgr, objectlifecycle::kLoadCatalogType>,
                                                    LoadCatalogTypeMgrImpl> {
public:
    LoadCatalogTypeMgrImpl(ZTUnknown *context, ZTObjHashTable *cache) : MgrImplCached(context, cache) {}
    ~LoadCatalogTypeMgrImpl() override = default;

    // keys: ktyKeyObj, each loaded in turn; keys of other classes are skipped. On a failure rows
    // is emptied and the code returned.
    [[nodiscard]] int32_t LoadObjects(const ZTObjArr &keys, ZTObjArr &rows) override;
    // Appends the rows of one catalogue type's graph: the kty row (0xE001A when it is missing),
    // then each list of the graph, each moved over last row first. On a failure rows is emptied.
    [[nodiscard]] virtual int32_t LoadCatalogTypeRows(const ktyKeyObj &key, ZTObjArr &rows);
};
