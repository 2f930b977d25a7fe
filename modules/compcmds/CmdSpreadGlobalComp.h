// What the commands that carry components into the other project variants share: the error list
// of single variants (a variant that fails is listed, the others go on) and the write of a global
// component's counterpart row under a raised version, so that every variant's document sees it as
// changed at its next update.
#pragma once

#include "base/core/container/ZTObjArr.h"

#include <cstdint>

class DataModelFactory;
class LBArray2;
class TwoNumbersArr;
class komData;

// Appends (variant, code) to the error pairs and moves the error handler's detail text of the
// code, when there is one, into the detail texts under the variant; the handler forgets it.
[[nodiscard]] int32_t RecordVariantError(int32_t variant, int32_t code, TwoNumbersArr &errors, LBArray2 &details);

class CmdSpreadGlobalComp {
public:
    explicit CmdSpreadGlobalComp(DataModelFactory *factory) : m_factory(factory) {}

    // Writes the row, global (variant 0), with its version raised by one; a copy-text box first
    // raises the versions of the copy texts assigned to it (each once).
    [[nodiscard]] int32_t SaveCounterpart(const komData &row);

    // The counterpart keys written so far.
    const ZTObjArr &GetWrittenCounterparts() const { return m_written; }
    [[nodiscard]] int32_t AddWrittenCounterpart(const komData &row);

private:
    DataModelFactory *m_factory; // not owned
    ZTObjArr m_written;
};
