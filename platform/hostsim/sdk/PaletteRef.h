// A floating palette of the host: a tab-group container or a tab group in one (PaletteRefUtils).
// Valid when both words are non-zero.
#pragma once

#include <cstdint>

class PaletteRef {
public:
    PaletteRef() = default;
    PaletteRef(uint32_t kind, uint32_t number) : fKind(kind), fNumber(number) {}
    bool IsValid() const { return fKind != 0 && fNumber != 0; }
    // 1 a tab-group container, 2 a tab group.
    uint32_t GetKind() const { return fKind; }
    uint32_t GetNumber() const { return fNumber; }
    bool operator==(const PaletteRef &other) const = default;

private:
    uint32_t fKind = 0;
    uint32_t fNumber = 0;
};
