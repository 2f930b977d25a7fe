// The corrections module (id 1024) as the application core calls it.
#pragma once

#include <cstdint>

class IxUIDRef;
class korKeyObj;

class IModCorr {
public:
    virtual ~IModCorr() = default;

    // The corrections are shown in documents.
    virtual int32_t AreCorrectionsShown() const = 0;
    // Selects the correction's mark in a database document; other documents are left alone.
    [[nodiscard]] virtual int32_t SelectCorrection(const IxUIDRef &document, const korKeyObj &key) = 0;
};
