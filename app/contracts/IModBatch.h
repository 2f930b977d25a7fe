// The batch-printing module (id 1028) as the application core calls it.
#pragma once

#include <cstdint>

class BatchProp;

class IModBatch {
public:
    virtual ~IModBatch() = default;

    // Documents left in the print-job list; 0 when no batch runs.
    virtual int32_t GetJobCount() const = 0;

    // --- the documents module core's open ---
    // The properties of the current print job while print jobs are held; else null.
    virtual const BatchProp *GetCurrentJobProperties() const { return nullptr; }
};
