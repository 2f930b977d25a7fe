// The contract of ModBoxName: what other subsystems call on it.
#pragma once

#include <cstdint>

// Page-item names: the component commands and the template documents.
class IxUIDRefList;

class IModBoxName {
public:
    virtual ~IModBoxName() = default;
    // Page-item names: every item of the list without a name, and every one whose name and count
    // repeat another's, gets the default name of its kind; the first error.
    [[nodiscard]] virtual int32_t MakeUniqueBoxNames(const IxUIDRefList &items) = 0;
};
