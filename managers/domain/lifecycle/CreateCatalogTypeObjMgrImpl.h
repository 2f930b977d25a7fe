// The catalogue-type creator: turns the rows the catalogue-type loader read into the catalogue
// type and the objects it carries (clusters, variant, element, article and attribute types,
// grids, hierarchies with their assignments, raster categories and sizes) in their object
// stores, counting one use on each object it finds or makes, and hands field definitions,
// attribute assignments, property types and their assignments to the objects they belong to.
#pragma once

#include "managers/domain/common/GivenIdInterface.h"
#include "managers/domain/common/ObjectLifecycleIds.h"
#include "managers/impl/ICreateObjectMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class ZTObjArr;

class CreateCatalogTypeObjMgrImpl
    : public MgrImplFactoryOnly<GivenIdInterface<ICreateObjectMgr, objectlifecycle::kCreateCatalogType>,
                                CreateCatalogTypeObjMgrImpl> {
public:
    explicit CreateCatalogTypeObjMgrImpl(ZTUnknown *context) : MgrImplFactoryOnly(context) {}
    ~CreateCatalogTypeObjMgrImpl() override = default;

    // rows: as the loader gives them, owners before what attaches to them; option is not used.
    // On a failure every use counted by this call is taken back (an object left without uses
    // leaves its store) and the code returned; what was attached to objects stays attached.
    [[nodiscard]] int32_t CreateObjects(const ZTObjArr &rows, int32_t option) override;
};
