// The zereder module (id 1035) as the application core calls it.
#pragma once

#include <cstdint>

class IxUIDRef;

class IModZereder {
public:
    virtual ~IModZereder() = default;

    // The switch "ZerederEnabled".
    virtual int32_t IsZerederEnabled() const = 0;
    // Calculates and stores the component areas of the front document.
    [[nodiscard]] virtual int32_t ZerederDocument(const IxUIDRef &document) = 0;
};
