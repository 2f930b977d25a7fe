// The rights loader: reads every row the rights model of one user needs (the user, the user's
// roles, catalogues and their types, the object rights of the user and of the user's groups,
// roles, statuses and their roles, clusters and the user's clusters), in the order the creator
// of the rights objects relies on.
#pragma once

#include "managers/domain/common/GivenIdInterface.h"
#include "managers/domain/common/ObjectLifecycleIds.h"
#include "managers/impl/ILoadObjectMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class ZTObjArr;
class bnuKeyObj;

class LoadRightsMgrImpl
    : public MgrImplCached<GivenIdInterface<ILoadObjectMgr, objectlifecycle::kLoadRights>, LoadRightsMgrImpl> {
public:
    LoadRightsMgrImpl(ZTUnknown *context, ZTObjHashTable *cache) : MgrImplCached(context, cache) {}
    ~LoadRightsMgrImpl() override = default;

    // The rows of every user key (bnuKeyObj) of the list, one user after the other; other keys
    // are skipped. On a failure the rows are emptied and the code returned.
    [[nodiscard]] int32_t LoadObjects(const ZTObjArr &keys, ZTObjArr &rows) override;
    // Appends the rows of one user; a failure keeps what was appended before it.
    [[nodiscard]] int32_t LoadUserRows(const bnuKeyObj &user, ZTObjArr &rows);
};
