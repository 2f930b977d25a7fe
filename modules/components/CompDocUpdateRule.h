// Whether a component found placed in a document stays when the document is updated as a whole,
// from what the database and the document say about it: the first rule that applies wins.
#pragma once

#include <cstdint>

class CompDocUpdateRule {
public:
    enum class Verdict { Keep, Remove };

    struct Facts {
        int32_t hasVariantFile = 0;
        // The component could be loaded (under the key found or the document's project variant).
        int32_t found = 0;
        // Bit 0 of komspes of the component as loaded.
        int32_t specialBit = 0;
        int32_t variantMatchesTemplate = 0;
        // komdokkeyi is this document's key.
        int32_t placedHere = 0;
        // The document's state flag 8: its components are preserved.
        int32_t preserve = 0;
    };

    static Verdict Decide(const Facts &facts);
};
