// Writes the rows of changed object graphs (documents, document templates, template copies,
// hierarchies) in one database transaction: removals first, then the changed rows, then the new
// ones, each stamped with the next version, the server's time and the user as its table asks.
// Elements and components are written against their version as loaded; a change made meanwhile
// by somebody else is merged column by column, and the merge object settles the columns both
// sides changed. Components found gone are handed back in the removals.
#pragma once

#include "managers/domain/common/GivenIdInterface.h"
#include "managers/domain/common/ObjectLifecycleIds.h"
#include "managers/impl/ISaveObjectMgr.h"
#include "managers/impl/MgrImplFrame.h"

#include <cstdint>

class SaveObjectMgrImpl
    : public MgrImplCached<GivenIdInterface<ISaveObjectMgr, objectlifecycle::kSaveObjects>, SaveObjectMgrImpl> {
public:
    // rowCache: the row cache of the connection, kept in step with what is written (may be null).
    SaveObjectMgrImpl(ZTUnknown *context, ZTObjHashTable *rowCache) : MgrImplCached(context, rowCache) {}
    ~SaveObjectMgrImpl() override = default;

    [[nodiscard]] int32_t SaveObjects(ZTObjArr &newRows, ZTObjArr &changedRows, ZTObjArr &removals) override;
    [[nodiscard]] int32_t SaveObjectsChecked(ZTObjArr &newRows, ZTObjArr &changedRows, const ZTObjArr &loadedRows,
                                             IMergeObjectHelper *merge, ZTObjArr &removals) override;
    void SetNotify(ZTNotify *notifier) override { m_notifier = notifier; }

private:
    ZTNotify *m_notifier = nullptr; // not owned; a clone starts without one
};
