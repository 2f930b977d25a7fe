// The tables user-interface module's contract answering as a module that updates nothing on
// placing and knows no table context. A test double derives from it and overrides what its test
// looks at.
#pragma once

#include "app/contracts/IModTableUI.h"

#include <cstdint>

namespace testsupport {

class TableUIModuleDouble : public IModTableUI {
public:
    int32_t GetUpdateOnPlace() const override { return 0; }
    int32_t GetTableContext(const IxUIDRef &, TableContext &) override { return 0; }
};

} // namespace testsupport
