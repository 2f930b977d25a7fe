// The host's locale: the user-interface id the system maps to its languages.
#pragma once

#include <cstdint>

class PMLocaleId {
public:
    PMLocaleId() = default;
    explicit PMLocaleId(int16_t userInterfaceId) : fUserInterfaceId(userInterfaceId) {}
    int16_t GetUserInterfaceId() const { return fUserInterfaceId; }
    bool operator==(const PMLocaleId &other) const = default;

private:
    int16_t fUserInterfaceId = 3;
};
