// Turns the rows of the rights loader into the rights model: the user, role and status objects
// and the relations between the user, catalogue types, variant types, catalogues and clusters,
// and the restriction flags of article, element and asset types and hierarchy nodes. Where no
// rights rows of a kind exist at all, everything of that kind is the user's.
#pragma once

#include "managers/domain/common/GivenIdInterface.h"
#include "managers/domain/common/ObjectLifecycleIds.h"
#include "managers/impl/ICreateObjectMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class ZTObjArr;

class CreateRightsObjectMgrImpl
    : public MgrImplFactoryOnly<GivenIdInterface<ICreateObjectMgr, objectlifecycle::kCreateRights>,
                                CreateRightsObjectMgrImpl> {
public:
    explicit CreateRightsObjectMgrImpl(ZTUnknown *context) : MgrImplFactoryOnly(context) {}
    ~CreateRightsObjectMgrImpl() override = default;

    // The rows as the rights loader delivers them (the user's row first); option is not used.
    // What is in a store already is never replaced. The first failure ends the work with its
    // code; what was filed before it stays.
    [[nodiscard]] int32_t CreateObjects(const ZTObjArr &rows, int32_t option) override;
};
