// The new component made from copied frames of a placed component: the frames still carry the
// source's slug, and the new row is the source's row for the element chosen for the copy, under a
// name not yet taken on that element.
#pragma once

#include "datamodel/komData.h"

#include <cstdint>

class LBArray2;

// The component slug found on the copied items.
struct BoxCopySlug {
    int32_t komKey = 0;
    int32_t proKey = 0;
    int32_t kavKey = 0; // 0 for a global source
    int32_t kypKey = 0;
    int16_t type = 0;
};

struct BoxCopyElement {
    int32_t element = 0;
    // The copy left its source's element: its placeholder fields must follow the new one.
    bool changed = false;
};

// The slug's element when the document's variant file lists it, else the element current in the
// user interface (0 when none is single).
BoxCopyElement ChooseBoxCopyElement(int32_t slugElement, bool listedInVariantFile, int32_t currentElement);

// The source's row with a fresh number, the chosen element and document, the document's variant
// only for a local source, the slug's type and class, and a name unique among taken.
komData MakeBoxCopyRow(const komData &source, const BoxCopySlug &slug, int32_t documentKey, int32_t documentVariant,
                       int32_t element, const LBArray2 &taken, bool singleTextFrame);

class DataModelFactory;
class Document;

// The row for a copy pasted into the document: the source row loaded, the element chosen among
// the elements of the document's variant file (currentElement otherwise), and the names taken on
// it gathered. Without source row or chosen element: VESKNGERR_KOM_NOTFOUND / _PRO_NOTFOUND.
[[nodiscard]] int32_t PrepareBoxCopyRow(DataModelFactory *factory, const Document &document, const BoxCopySlug &slug,
                                        int32_t currentElement, bool singleTextFrame, komData &row,
                                        BoxCopyElement &chosen);

class ZTObjArr;

// The new component's rows of the other variants (kavKeyObj each, skipped the source's own) take
// the source's stored layout, thumbnail, image usages and article assignments of that variant;
// a variant without a row on either side is passed over. The first error ends the copy.
[[nodiscard]] int32_t CopyBoxCopyVariantRows(DataModelFactory *factory, int32_t source, int32_t copy,
                                             int32_t ownVariant, const ZTObjArr &variants);
