// The batch-printing module's contract answering as a module whose print-job list holds `jobs`
// documents, none unless the test sets it; nothing held, nothing started.
#pragma once

#include "app/contracts/IModBatch.h"

#include <cstdint>

namespace testsupport {

class BatchModuleDouble : public IModBatch {
public:
    int32_t GetJobCount() const override { return jobs; }

    int32_t jobs = 0;
};

} // namespace testsupport
