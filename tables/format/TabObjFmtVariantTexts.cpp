/*
 * Files, looks up and thins out the texts of row variants, and works out which variant a row uses.
 * Lookup falls back to key 0, which is what lets normalisation drop a text equal to the ordinary
 * one without changing the result.
 */
#include "tables/format/TabObjFmtVariantTexts.h"

int32_t AddVariantText(LBArray2 &texts, int32_t key, const ZTWString &text) {
    // Kept sorted by key, so that a key moved to 0 by the normalisation goes first.
    int32_t rc = texts.SetSortKind(1);
    return rc != 0 ? rc : texts.Add(text, key);
}

ZTWString GetVariantText(const LBArray2 &texts, int32_t key) {
    int32_t at = texts.FindKey(key);
    if (at < 0 && key != 0)
        at = texts.FindKey(0);
    return at < 0 ? ZTWString() : *texts.GetTextAt(at);
}

int32_t NormalizeVariantTexts(LBArray2 &texts) {
    int32_t plain = texts.FindKey(0);
    for (int32_t key = 1; plain < 0 && key <= 3; ++key) {
        const int32_t at = texts.FindKey(key);
        if (at < 0)
            continue;
        // Copied before the entry is removed, since the list holds the text and it is added again
        // under key 0.
        const ZTWString text = *texts.GetTextAt(at);
        texts.RemoveAt(at);
        int32_t rc = AddVariantText(texts, 0, text);
        if (rc != 0)
            return rc;
        plain = texts.FindKey(0);
    }
    if (plain < 0)
        return 0;
    const ZTWString text = *texts.GetTextAt(plain);
    // Runs from the end so that a removal does not shift entries still to be checked.
    for (int32_t i = texts.GetCount() - 1; i >= 0; --i)
        if (texts.GetKeyAt(i) != 0 && *texts.GetTextAt(i) == text)
            texts.RemoveAt(i);
    return 0;
}

int32_t NextRowVariantKey(int32_t row, int32_t rowCount, bool continuesRun, int32_t &runCount) {
    int32_t key = 0;
    if (row == 0)
        key = 2;
    else if (row == rowCount - 1)
        key = 3;
    if (!continuesRun || row == 0) {
        runCount = 0;
    } else {
        ++runCount;
        if (runCount % 2 == 0 && key == 0)
            key = 1;
    }
    return key;
}
