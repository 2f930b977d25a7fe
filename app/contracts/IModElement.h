// The element browser's module (id 1020) as the application core calls it.
#pragma once

#include <cstdint>

class IxUIDRef;

class IModElement {
public:
    virtual ~IModElement() = default;

    // The position numbering dialog and commands for the front document.
    [[nodiscard]] virtual int32_t NumberPositions(const IxUIDRef &document) = 0;
    // 1 when the central configuration names the services' address the similar-element search
    // calls.
    virtual int32_t HasSimilarElementService() = 0;
};
