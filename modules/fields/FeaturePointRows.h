// The rows of a feature-point paragraph as interchange text: new rows made from the template texts
// of their placeholders (plain text, escaped on the way in) and any row, new or read from the
// frame, written out with its paragraph texts.
#pragma once

#include "base/core/string/ZTWString.h"

#include <cstdint>

class PlhMark;
class TDTxtRow3;
class _TDTxtRowArr3;

struct FeaturePointSeparators {
    // The joining delimiter as interchange text (markup only when it read as a story document).
    ZTWString delimiterText;
    // Plain texts.
    ZTWString priceDelimiter;
    ZTWString paragraphStart;
};

// A feature's row: prefix, the placeholder, postfix and the delimiter when another entry follows.
// The first row of the paragraph starts with the paragraph start. 0 or 0x70019.
[[nodiscard]] int32_t AppendFeatureRow(_TDTxtRowArr3 &rows, const FeaturePointSeparators &separators,
                                       const PlhMark &mark, const ZTWString &prefix, const ZTWString &postfix,
                                       bool delimiterFollows);
// A price's row: the article text placeholder with its texts, the price delimiter, the price
// placeholder with its texts and the delimiter when another entry follows. 0 or 0x70019.
[[nodiscard]] int32_t AppendPriceRow(_TDTxtRowArr3 &rows, const FeaturePointSeparators &separators,
                                     const PlhMark &textMark, const ZTWString &textPrefix,
                                     const ZTWString &textPostfix, const PlhMark &priceMark,
                                     const ZTWString &pricePrefix, const ZTWString &pricePostfix,
                                     bool delimiterFollows);

// True when a run of the row carries a feature, article-text or price placeholder.
[[nodiscard]] bool RowHasFeaturePointMark(const TDTxtRow3 &row);

// Appends the row: with a paragraph pending first its begin text and tab stops (its end text then
// pending); then its prefix, each run's mark around "." and its text; unless keepOpen its end
// character; its closing text. A closed row that ends a paragraph appends the pending end.
[[nodiscard]] int32_t AppendRowText(ZTWString &out, const TDTxtRow3 &row, bool keepOpen, bool &paragraphPending,
                                    ZTWString &pendingEnd);

// The frame's rows merged with the new feature-point rows: the rows before the first and after
// the last feature-point row are kept; a feature point already in the frame (a row with the same
// marks in the same order) keeps its text and formatting, a new one is written from its row, one
// that no longer applies is dropped. body follows the story document's header; the caller ends it
// with endChar (a return or line feed, when not 0), pendingEnd and the document's end.
struct FeaturePointMerge {
    ZTWString body;
    bool changed = false;
    char16_t endChar = 0;
    ZTWString pendingEnd;
};
[[nodiscard]] int32_t MergeFeaturePointRows(const _TDTxtRowArr3 &existing, const _TDTxtRowArr3 &fresh,
                                            const ZTWString &delimiterText, const ZTWString &plainDelimiter,
                                            FeaturePointMerge &merge);
