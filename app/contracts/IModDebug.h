// The debug module (id 1038) as the application core calls it.
#pragma once

#include <cstdint>

class IModDebug {
public:
    virtual ~IModDebug() = default;

    // The debug batch dialog and its run.
    [[nodiscard]] virtual int32_t ShowDebugBatchDialog() = 0;
    // The INI switch "PalDebug"/"Active": the debug palette and its feature are offered.
    virtual int32_t IsActive() const = 0;

    // --- the documents module core's update ---
    // 1 while the debug batch holds queued documents, which the component updates then leave
    // alone; else 0.
    virtual int32_t HasQueuedDocuments() const { return 0; }
};
