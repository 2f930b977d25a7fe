// The corrections module (id 1024) as the application core calls it.
#pragma once

#include <cstdint>

class IModCorr {
public:
    virtual ~IModCorr() = default;

    // The corrections are shown in documents.
    virtual int32_t AreCorrectionsShown() const = 0;
};
