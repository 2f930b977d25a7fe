// The document-template creator: turns the rows of template graphs into business objects in the
// editing or the read-only caches of their kinds (each kind has one of each).
#pragma once

#include "managers/domain/common/GivenIdInterface.h"
#include "managers/domain/common/ObjectLifecycleIds.h"
#include "managers/impl/ICreateObjectMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class ZTObjArr;

class CreateDocTemplateObjMgrImpl
    : public MgrImplFactoryOnly<GivenIdInterface<ICreateObjectMgr, objectlifecycle::kCreateDocTemplate>,
                                CreateDocTemplateObjMgrImpl> {
public:
    explicit CreateDocTemplateObjMgrImpl(ZTUnknown *context) : MgrImplFactoryOnly(context) {}
    ~CreateDocTemplateObjMgrImpl() override = default;

    // option not 0 builds into the editing caches, 0 into the read-only ones. Template rows go
    // first, every other kind after them; rows of other kinds are skipped. An object whose key
    // is already held fails with 0x70020; objects made before a failure stay.
    [[nodiscard]] int32_t CreateObjects(const ZTObjArr &rows, int32_t option) override;
};
