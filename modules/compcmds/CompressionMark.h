// The mark that has the server compress a document once it is closed: set where a component
// command made or changed local component rows for it, when the central configuration has
// compression on and the variant file's status lets the user edit its components.
#pragma once

#include <cstdint>

class Document;
class ZTObjArr;

class CompressionMark {
public:
    // The document's change kind that has it compressed.
    static constexpr int32_t kChangeKind = 7;

    // Marks the document when local is set and the switch and the right hold.
    static void Set(Document &document, int32_t local);
    // Marks it when the first key (komKeyObj) of the created rows has a project variant.
    static void SetForCreated(Document &document, const ZTObjArr &created);
};
