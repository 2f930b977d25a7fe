// The working data of one object-graph save and the writing of one row by its class: shared by
// the save's passes (SaveObjectMgrImpl.cpp) and the row rules (SaveObjectRows.cpp).
#pragma once

#include "base/core/container/ZTKeyArr.h"
#include "base/core/container/ZTObjArr.h"
#include "base/core/string/ZTWString.h"
#include "base/core/value/ZTDatum.h"

#include <cstdint>

class IMergeObjectHelper;
class SQLAccess;
class ZTDataSet2;
class ZTObjHashTable;
class ZTUnknown;

namespace saveobjects {

enum class Mode { Update, Insert };

struct SaveRun {
    ZTUnknown *context = nullptr;
    ZTObjHashTable *rowCache = nullptr; // may be null
    SQLAccess *access = nullptr;
    ZTWString user;
    ZTDatum now;
    const ZTObjArr *loaded = nullptr;    // elements and components as loaded
    IMergeObjectHelper *merge = nullptr; // may be null: a conflict is then refused
    ZTObjArr missing;                    // komKeyObj: components whose row is gone
    ZTObjArr handled;                    // komKeyObj: components whose layout blob the database gives
    ZTObjArr blobsToReload;              // bloKeyObj, read back after the pass
    ZTObjArr orderRows;                  // gkoData, written as one batch after the pass
    ZTKeyArr conflicts;                  // columns both sides changed, of the last merge
    ZTObjArr statusChanges;              // wobData: workflow status changes, made after the commit
};

// Stamps and writes one row by its class; 0x7002F for a class the save does not write.
int32_t SaveRow(SaveRun &run, ZTDataSet2 &row, Mode mode);
// After a pass: the collected component order rows as one batch, then the layout blobs read back
// (clones appended to rows).
int32_t FinishPass(SaveRun &run, ZTObjArr &rows, Mode mode);

} // namespace saveobjects
