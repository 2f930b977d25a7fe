// The box-name module's contract answering as a module that renames nothing. A test double derives
// from it and overrides what its test looks at.
#pragma once

#include "app/contracts/IModBoxName.h"

#include <cstdint>

namespace testsupport {

class BoxNameModuleDouble : public IModBoxName {
public:
    int32_t MakeUniqueBoxNames(const IxUIDRefList &) override { return 0; }
};

} // namespace testsupport
