// The element-layout loader: the rows of an element layout (raf) with its category assignments
// (rkp) and their blobs, or of an element with its components, their stacking entries, blobs
// and component templates. Everything comes from the caches of the object model and of the
// element and component managers; only blobs are fetched, by the blob manager, when missing.
#pragma once

#include "managers/domain/common/GivenIdInterface.h"
#include "managers/domain/common/ObjectLifecycleIds.h"
#include "managers/impl/ILoadObjectMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class ZTObjArr;
class proKeyObj;
class rafKeyObj;

class LoadRasterElementMgrImpl
    : public MgrImplCached<GivenIdInterface<ILoadObjectMgr, objectlifecycle::kLoadRasterElement>,
                           LoadRasterElementMgrImpl> {
public:
    LoadRasterElementMgrImpl(ZTUnknown *context, ZTObjHashTable *cache) : MgrImplCached(context, cache) {}
    ~LoadRasterElementMgrImpl() override = default;

    // keys: rafKeyObj and proKeyObj, each loaded in turn; keys of other classes are skipped. On
    // a failure rows is emptied and the code returned.
    [[nodiscard]] int32_t LoadObjects(const ZTObjArr &keys, ZTObjArr &rows) override;
    // Append to rows; a row already there (same table, same key) is not added again.
    [[nodiscard]] virtual int32_t LoadRasterElementRows(const rafKeyObj &key, ZTObjArr &rows);
    [[nodiscard]] virtual int32_t LoadElementComponentRows(const proKeyObj &key, ZTObjArr &rows);
};
