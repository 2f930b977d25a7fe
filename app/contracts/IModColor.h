// The contract of ModColor: what other subsystems call on it.
#pragma once

#include <cstdint>

// The black-part colours: the colour commands and the batch printing read them.
class LBArray2;

class IModColor {
public:
    virtual ~IModColor() = default;
    // The process colours, the swatch names that form the black part, keyed 1, 2, 3 ... by their
    // position in the stored list.
    virtual const LBArray2 &GetProcessColors() const = 0;
    // Replaces the list (the batch print's colour chooser); 0 or the copy's error.
    [[nodiscard]] virtual int32_t SetProcessColors(const LBArray2 &colors) = 0;
};
