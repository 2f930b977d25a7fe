// The contract of ModLog: what other subsystems call on it.
#pragma once

#include <cstdint>

class IxUIDRef;
class LongKeyObj;

class IModLog {
public:
    virtual ~IModLog() = default;
    // Brings the entry's object to the user in the document, as one document command; the
    // command path's result.
    [[nodiscard]] virtual int32_t SelectLogEntry(const IxUIDRef &document, const LongKeyObj &entry) = 0;
    // The palette's findings read again for the front document while it is shown.
    virtual void ReloadPalette() = 0;
};
