// One page of a document in a catalogue variant (table dpg): grid, raster, margins, guides and
// five free page fields. Held in the document-page store (4637); the documents palette marks
// left and right pages, the raster module sets the raster, the field module reads the fields.
#pragma once

#include "base/core/string/ZTWString.h"
#include "datamodel/dokData.h"
#include "datamodel/dpgData.h"
#include "managers/objects/TrackedObject.h"

#include <cstdint>

class DocumentPage : public TrackedObject<DocumentPage, dpgKeyObj, dpgData, 4516> {
public:
    static constexpr int32_t kFreeFields = 5;

    // From a row: the key of its document, variant and page number; tracking on, unchanged.
    DocumentPage(ZTUnknown *context, const dpgData &row);
    // A copy starts with no kept state.
    DocumentPage(const DocumentPage &other);
    DocumentPage &operator=(const DocumentPage &) = delete;

    // The page keeps its identity: the key columns of a different row are set back to its own.
    void SetData(const dpgData &row);
    void SetRasterKey(int32_t raster);
    // A different grid is stored; it marks the page modified only when asked to.
    void SetGridKey(int32_t grid, int32_t mark);
    // The document of the page in its catalogue variant.
    dokKeyObj GetDocumentKey(dokKeyObj &out) const;
    // The display text of free page field index + 1 (0 to 4), formatted by the catalogue type's
    // definition of that field; the stored text where the type or definition is not found, an
    // empty text for another index.
    ZTWString GetFieldText(int32_t index) const;
    // The document manager's answers for the page: without a spread position, with one.
    int32_t IsLeftPage() const;
    int32_t IsRightPage() const;
};
