// Turns the rows of an opened document's object graph into business objects: documents, pages,
// variants, workflow objects, corrections, elements, articles, components, links and what hangs
// on them go into their caches or to the manager that owns their kind. Three passes make sure an
// object exists before the rows that refer to it; a row whose owner is not in memory is passed
// over.
#pragma once

#include "managers/domain/common/GivenIdInterface.h"
#include "managers/domain/common/ObjectLifecycleIds.h"
#include "managers/impl/ICreateObjectMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class ZTObjArr;

class CreateDocumentObjectMgrImpl
    : public MgrImplFactoryOnly<GivenIdInterface<ICreateObjectMgr, objectlifecycle::kCreateDocument>,
                                CreateDocumentObjectMgrImpl> {
public:
    // An element already cached keeps its use count with this option bit; without it the count
    // rises by one.
    static constexpr int32_t kKeepElementUses = 1;

    explicit CreateDocumentObjectMgrImpl(ZTUnknown *context) : MgrImplFactoryOnly(context) {}
    ~CreateDocumentObjectMgrImpl() override = default;

    // Rows in any order; the first failure ends the work with its code and what was made
    // before it stays.
    [[nodiscard]] int32_t CreateObjects(const ZTObjArr &rows, int32_t option) override;
};
