// Brings the object caches in line after an object-graph save wrote its rows: the cached objects
// of saved rows take the rows as written and become unchanged, removed keys leave their caches.
// It is called with the arrays the save got, after the save succeeded; nothing is written.
#pragma once

#include "managers/domain/common/GivenIdInterface.h"
#include "managers/domain/common/ObjectLifecycleIds.h"
#include "managers/impl/ISaveObjectMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class UpdateObjectMgrImpl
    : public MgrImplCached<GivenIdInterface<ISaveObjectMgr, objectlifecycle::kUpdateObjects>, UpdateObjectMgrImpl> {
public:
    UpdateObjectMgrImpl(ZTUnknown *context, ZTObjHashTable *rowCache) : MgrImplCached(context, rowCache) {}
    ~UpdateObjectMgrImpl() override = default;

    // All three passes run even after a failing one, because the database holds every row
    // already: an object left new or modified would be written a second time by the next save.
    // The first code is returned.
    [[nodiscard]] int32_t SaveObjects(ZTObjArr &newRows, ZTObjArr &changedRows, ZTObjArr &removals) override;
    // The loaded rows and the merge object are not used.
    [[nodiscard]] int32_t SaveObjectsChecked(ZTObjArr &newRows, ZTObjArr &changedRows, const ZTObjArr &loadedRows,
                                             IMergeObjectHelper *merge, ZTObjArr &removals) override;
    void SetNotify(ZTNotify *notifier) override { m_notifier = notifier; }

private:
    ZTNotify *m_notifier = nullptr; // not owned; a clone starts without one
};
