// The automation jobs module (id 1023) as the application core calls it: each request asks the
// user for the job's details and queues the job.
#pragma once

#include <cstdint>

class IxUIDRef;

class IModAutomatJobs {
public:
    virtual ~IModAutomatJobs() = default;

    [[nodiscard]] virtual int32_t RequestEproof(const IxUIDRef &document, int32_t dvaKey) = 0;
    [[nodiscard]] virtual int32_t RequestCertifiedDocument(const IxUIDRef &document, int32_t flag) = 0;
    [[nodiscard]] virtual int32_t RequestComponentAreas(const IxUIDRef &document) = 0;
    [[nodiscard]] virtual int32_t RequestZivExport(const IxUIDRef &document) = 0;
    [[nodiscard]] virtual int32_t RequestElementPdf() = 0;
    [[nodiscard]] virtual int32_t RequestPdfDocuments() = 0;
    [[nodiscard]] virtual int32_t RequestPostscriptDocuments() = 0;
    [[nodiscard]] virtual int32_t RequestShopExport() = 0;
};
