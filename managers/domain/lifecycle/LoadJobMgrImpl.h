// The job loader: for a list of job keys, the job rows with their recipients, attachments and
// workflow objects, for the job manager to build its job objects from.
#pragma once

#include "managers/domain/common/GivenIdInterface.h"
#include "managers/domain/common/ObjectLifecycleIds.h"
#include "managers/impl/ILoadObjectMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class ZTObjArr;

class LoadJobMgrImpl
    : public MgrImplCached<GivenIdInterface<ILoadObjectMgr, objectlifecycle::kLoadJob>, LoadJobMgrImpl> {
public:
    LoadJobMgrImpl(ZTUnknown *context, ZTObjHashTable *cache) : MgrImplCached(context, cache) {}
    ~LoadJobMgrImpl() override = default;

    // keys: aufKeyObj. Appends the auf, afn, aat and wob rows of the jobs, in that order; an
    // empty list reads nothing. On a failure rows is emptied and the code returned.
    [[nodiscard]] int32_t LoadObjects(const ZTObjArr &keys, ZTObjArr &rows) override;
};
