// The corrections module's contract answering as a module that shows no corrections and selects
// none. A test double derives from it and overrides what its test looks at.
#pragma once

#include "app/contracts/IModCorr.h"

#include <cstdint>

namespace testsupport {

class CorrModuleDouble : public IModCorr {
public:
    int32_t AreCorrectionsShown() const override { return 0; }
    int32_t SelectCorrection(const IxUIDRef &, const korKeyObj &) override { return 0; }
};

} // namespace testsupport
