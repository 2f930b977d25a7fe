// The fields user-interface module's contract answering as a module that puts no field and
// inserts no mark. A test double derives from it and overrides what its test looks at.
#pragma once

#include "app/contracts/IModFieldUI.h"

#include <cstdint>

namespace testsupport {

class FieldUIModuleDouble : public IModFieldUI {
public:
    int32_t PutField(const IxUIDRef &, uint64_t, int32_t, int32_t, int32_t, const ZTWString *) override { return 0; }
    int32_t InsertMark(const IxUIDRef &, const PlhMark &) override { return 0; }
};

} // namespace testsupport
