// The change-information loader: for elements of one catalogue variant, the first history row
// after the element's mark of each changed element, element-article assignment, article, price
// and attribute value, each after its change-log row, for the change-information creator.
#pragma once

#include "managers/domain/common/GivenIdInterface.h"
#include "managers/domain/common/ObjectLifecycleIds.h"
#include "managers/impl/ILoadObjectMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class ZTObjArr;

class LoadChangeInfoMgrImpl
    : public MgrImplCached<GivenIdInterface<ILoadObjectMgr, objectlifecycle::kLoadChangeInfo>, LoadChangeInfoMgrImpl> {
public:
    LoadChangeInfoMgrImpl(ZTUnknown *context, ZTObjHashTable *cache) : MgrImplCached(context, cache) {}
    ~LoadChangeInfoMgrImpl() override = default;

    // keys: proKeyObj of one variant. rows: pairs of a change-log row (chlData) and the history
    // row in its base table's row class, elements first, then assignments, articles, prices and
    // attribute values. A read whose two lists differ in length adds nothing. On a failure rows
    // is emptied and the code returned.
    [[nodiscard]] int32_t LoadObjects(const ZTObjArr &keys, ZTObjArr &rows) override;
};
