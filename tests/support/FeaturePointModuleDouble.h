// The feature-point module's contract answering as a module that knows no feature-point frame and
// updates nothing. A test double derives from it and overrides what its test looks at.
#pragma once

#include "app/contracts/IModFeaturePoint.h"

#include <cstdint>

namespace testsupport {

class FeaturePointModuleDouble : public IModFeaturePoint {
public:
    bool IsFeaturePointFrame(const IxUIDRef &, const IxUIDRef &) override { return false; }
    int32_t UpdateFeaturePoints(const IxUIDRef &, const IxUIDRef &) override { return 0; }
    int32_t UpdateAllFeaturePoints(const IxUIDRef &) override { return 0; }
    int32_t RunUpdateFeaturePoints(const IxUIDRef &) override { return 0; }
};

} // namespace testsupport
