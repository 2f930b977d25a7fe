// The writing of one row of an object-graph save by its class: shared by
// the save's passes (SaveObjectMgrImpl.cpp) and the row rules (SaveObjectRows.cpp).
#pragma once

#include "base/core/container/ZTObjArr.h"
#include "managers/domain/lifecycle/SaveRun.h"

#include <cstdint>

class ZTDataSet2;

namespace saveobjects {

enum class Mode { Update, Insert };

// Stamps and writes one row by its class; 0x7002F for a class the save does not write.
[[nodiscard]] int32_t SaveRow(SaveRun &run, ZTDataSet2 &row, Mode mode);
// After a pass: the collected component order rows as one batch, then the layout blobs read back
// (clones appended to rows).
[[nodiscard]] int32_t FinishPass(SaveRun &run, ZTObjArr &rows, Mode mode);

} // namespace saveobjects
