// The working data of one object-graph save, shared by its passes and row rules.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <utility>

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDatum.h"

class IMergeObjectHelper;
class SQLAccess;
class ZTObjHashTable;
class ZTUnknown;
class komData;
class proData;

namespace saveobjects {

struct SaveRun {
    ZTUnknown *context = nullptr;
    ZTObjHashTable *rowCache = nullptr; // may be null
    SQLAccess *access = nullptr;
    ZTWString user;
    ZTDatum now;
    const ZTObjArr *loaded = nullptr; // elements and components as loaded
    // The loaded rows by (key, catalogue variant), the first of a key as the array holds them;
    // made at the first question, as loaded does not change during the run.
    bool loadedIndexed = false;
    std::map<std::pair<int32_t, int32_t>, const proData *> loadedElements;
    std::map<std::pair<int32_t, int32_t>, const komData *> loadedComponents;
    IMergeObjectHelper *merge = nullptr; // may be null: a conflict is then refused
    ZTObjArr missing;                    // komKeyObj: components whose row is gone
    ZTObjArr handled;                    // komKeyObj: components whose layout blob the database gives
    ZTObjArr blobsToReload;              // bloKeyObj, read back after the pass
    ZTObjArr orderRows;                  // gkoData, written as one batch after the pass
    ZTKeyArr conflicts;                  // columns both sides changed, of the last merge
    ZTObjArr statusChanges;              // wobData: workflow status changes, made after the commit
    // Components whose row this run has written (key, catalogue variant): in the database until
    // the transaction ends, as nothing in a row pass deletes a component.
    std::set<std::pair<int32_t, int32_t>> writtenComponents;
};

} // namespace saveobjects
