// The export dialog's module (id 1017) as the application core calls it.
#pragma once

#include <cstdint>

class IxUIDRef;

class IModExportUI {
public:
    virtual ~IModExportUI() = default;

    // The export dialog for the front document; an empty handle when there is none.
    [[nodiscard]] virtual int32_t ExportDocuments(const IxUIDRef &document) = 0;
};
