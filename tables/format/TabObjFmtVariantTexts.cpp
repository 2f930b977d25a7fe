#include "tables/format/TabObjFmtVariantTexts.h"

int32_t AddVariantText(LBArray2 &texts, int32_t key, const ZTWString &text) {
    // Kept sorted by key, so that a key moved to 0 by the normalisation goes first.
    int32_t rc = texts.SetSortKind(1);
    return rc != 0 ? rc : texts.Add(text, key);
}
