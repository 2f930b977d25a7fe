/*
 * Holds one process-wide set of characters and filters them out of a text.
 */
#include "platform/hostsim/model/text/TextInsertDrops.h"

namespace hostsim {

std::u16string &TextInsertDrops::Characters() {
    static std::u16string characters;
    return characters;
}

std::u16string TextInsertDrops::Filter(const std::u16string &text) {
    const std::u16string &drop = Characters();
    if (drop.empty())
        return text;
    std::u16string kept;
    kept.reserve(text.size());
    // Compares single UTF-16 units, so a character outside the BMP is matched by its two halves
    // separately.
    for (char16_t c : text)
        if (drop.find(c) == std::u16string::npos)
            kept.push_back(c);
    return kept;
}

} // namespace hostsim
