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

    // --- the application menu ---
    // "Batch print...": the chooser, then the batch runs; 0 or the code the action shows. A
    // module without batch printing starts nothing.
    [[nodiscard]] virtual int32_t StartBatchPrint() { return 0; }
};
