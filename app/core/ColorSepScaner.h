// Collects the page items of a scan that carry a colour-separation slug, in scan order.
#pragma once

#include "ix/objects/IxBoxScaner.h"

#include <cstdint>

class IxUIDRefList;

class ColorSepScaner : public IxBoxScaner {
public:
    // The list is not owned; it is emptied when the scan starts.
    explicit ColorSepScaner(IxUIDRefList &found) : m_found(found) {}

    [[nodiscard]] int32_t Visit(const IxUIDRef &item) override;
    [[nodiscard]] int32_t Start() override;

private:
    IxUIDRefList &m_found;
};
