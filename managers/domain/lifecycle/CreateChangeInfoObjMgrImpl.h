// The change-information creator: compares each history row the change-information loader read
// with the object as it is cached now and records the differences as events in the element,
// article, price and attribute change information (stores 4686 to 4689).
#pragma once

#include "managers/domain/common/GivenIdInterface.h"
#include "managers/domain/common/ObjectLifecycleIds.h"
#include "managers/impl/ICreateObjectMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class ZTObjArr;

class CreateChangeInfoObjMgrImpl
    : public MgrImplFactoryOnly<GivenIdInterface<ICreateObjectMgr, objectlifecycle::kCreateChangeInfo>,
                                CreateChangeInfoObjMgrImpl> {
public:
    explicit CreateChangeInfoObjMgrImpl(ZTUnknown *context) : MgrImplFactoryOnly(context) {}
    ~CreateChangeInfoObjMgrImpl() override = default;

    // rows: pairs of a change-log row and a history row as the loader gives them; a pair that
    // does not start with a change-log row ends the work with 0, a trailing single row is
    // ignored. option: only 0 builds; any other value answers 0 and does nothing. The first
    // failure ends the work with its code; what was built before it stays.
    [[nodiscard]] int32_t CreateObjects(const ZTObjArr &rows, int32_t option) override;
};
