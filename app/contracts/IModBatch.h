// What other subsystems call on the batch-printing module (module id 1028).
#pragma once

#include <cstdint>

class IModBatch {
public:
    virtual ~IModBatch() = default;

    // The number of documents in the job list; not 0 while a batch runs.
    virtual int32_t GetJobCount() = 0;
};
