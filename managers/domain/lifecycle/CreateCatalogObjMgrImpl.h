// The catalogue creator: turns the rows the catalogue loader read into the cached catalogues
// (store 4634) and catalogue variants (store 4635), each counting one use per row that names
// it, and files the paginations in their catalogues.
#pragma once

#include "managers/domain/common/GivenIdInterface.h"
#include "managers/domain/common/ObjectLifecycleIds.h"
#include "managers/impl/ICreateObjectMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class ZTKeyArr;
class ZTObjArr;

class CreateCatalogObjMgrImpl
    : public MgrImplFactoryOnly<GivenIdInterface<ICreateObjectMgr, objectlifecycle::kCreateCatalog>,
                                CreateCatalogObjMgrImpl> {
public:
    explicit CreateCatalogObjMgrImpl(ZTUnknown *context) : MgrImplFactoryOnly(context) {}
    ~CreateCatalogObjMgrImpl() override = default;

    // rows: in the loader's order (a catalogue before its paginations); rows of other tables are
    // passed over, and so is a pagination whose catalogue is not cached. A cached catalogue or
    // variant is not rebuilt, it only counts one more use. option is not used. On a failure the
    // uses this call counted are taken back.
    [[nodiscard]] int32_t CreateObjects(const ZTObjArr &rows, int32_t option) override;
    // Takes back one use of the catalogue or variant of each listed row (indexes into rows); an
    // object left without uses leaves its store. Paginations stay where they were filed.
    void ReleaseCreatedObjects(const ZTObjArr &rows, int32_t option, const ZTKeyArr &indexes);
};
