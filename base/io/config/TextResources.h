// Loading the text resources compiled into the module into the text provider at start-up.
#pragma once

#include <cstdint>

class LBArray2;
class ZTTextProvider;

// Text resource documents are the module resources with these ids, one per text block; the
// library's own error texts (block 7) come first.
constexpr int32_t ZTTextResourceFirstId = 30000;
constexpr int32_t ZTTextResourceLastId = 30999;
constexpr int32_t ZTTextResourceErrorsId = 30006;

// The application's language table: "de" = 2, "en" = 3, "fr" = 4 (the list is emptied first).
int32_t ZTSetDefaultTextLanguages(LBArray2 &languages);

// Reads one text resource document into the provider: 0, 0x700CD when the module has no
// resource of the id, 0x70019, or the parse's error. Texts read before an error stay.
int32_t ZTLoadTextResource(ZTTextProvider &provider, const LBArray2 &languages, int32_t resourceId);

// Reads the error texts, then every other text resource in id order. A missing or malformed
// document is logged (when there is an error handler) and the next one is read. Returns the
// first error, 0 when every document was read.
int32_t ZTLoadTextResources(ZTTextProvider &provider, const LBArray2 &languages);
