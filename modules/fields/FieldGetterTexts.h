// What the element, article and price getters compute from values already loaded: reference
// lists, order numbers with their prefixes, the article's order within its element, the variable
// field a price letter names, and the sample texts shown without data.
#pragma once

#include "base/core/string/ZTWString.h"
#include "modules/fields/PreparedFieldText.h"

#include <cstdint>
#include <string>
#include <vector>

class PlhMark;

// A sample text with its code: 0, or VESKNGERR_PZH_EMPTY with the getter's tag for the log.
struct FieldSample {
    int32_t rc = 0;
    int32_t tag = 0;
    ZTWString text;
    // 6 for the price samples the preparation formats as prices, else 1.
    int16_t fieldType = 1;
};

// The variable field a price letter names: index 0 to 19 (field number - 1) and the part shown;
// index -1 for the fixed letters and unknown ones.
struct PriceFieldLetter {
    int32_t index = -1;
    PricePart part = PricePart::Whole;
};

// What the article and price getters found when they could not show a field of a Document.
struct FieldDumpRecord {
    bool price = false; // the price getter's line, with the price number and the price
    int32_t articleKey = 0;
    int32_t variantKey = 0;
    int32_t priceNumber = 0;
    bool articleFound = false;
    bool priceFound = false;
    bool templateFound = false;
};

// The place of that field: the context's component and element, the Document's two catalogue
// variants (of its variant file, and the one it was made for) and the host document's slug.
struct FieldDumpPlace {
    int32_t componentKey = 0, componentVariantKey = 0;
    int32_t elementKey = 0, elementVariantKey = 0;
    int32_t variantFileKavKey = 0, contentKavKey = 0;
    int32_t slugDokKey = 0, slugDvaKey = 0, slugDvfKey = 0, slugKavKey = 0;
};

class FieldGetterTexts {
public:
    // The five lines of the getters' diagnostic dump: the record, the mark (its letters as
    // character codes, the element key from the context), the context, the variants, the slug.
    static std::vector<std::string> DebugDump(const FieldDumpRecord &record, const PlhMark &mark,
                                              const FieldDumpPlace &place);

    // A reference list as the references operation gives it: a first entry 0 is no reference.
    static void DropLeadingZero(std::vector<int32_t> &numbers);
    // The separator of the reference fields: with more than one number the template's separator
    // for the field, else the enumeration separator (tvdgrac); "," when both are empty or at most
    // one number is shown.
    static ZTWString ReferenceSeparator(const ZTWString &fieldSeparator, const ZTWString &enumeration, size_t numbers);
    // "D": every number, those of the second list in parentheses, the separator between them.
    static ZTWString SingleReferences(const std::vector<int32_t> &first, const std::vector<int32_t> &second,
                                      const ZTWString &separator);
    // "E": runs rising by one written as start, range text (tvdgrrc; the separator for a run of
    // two) and end; exactly two numbers in all with a pair text (tvdgrzc) give first, pair text,
    // second.
    static ZTWString RangeReferences(const std::vector<int32_t> &first, const std::vector<int32_t> &second,
                                     const ZTWString &separator, const ZTWString &rangeText, const ZTWString &pairText);

    // The order number N with the assignment's prefix p and postfix s and the variant's P and S:
    // all of them in order when concatenated, else the assignment's where set, the variant's where
    // not.
    static ZTWString OrderNumber(const ZTWString &number, const ZTWString &prefix, const ZTWString &postfix,
                                 const ZTWString &variantPrefix, const ZTWString &variantPostfix, bool concatenate);
    // The article's order within its element: digits when the start is "1" (or unset), else the
    // start character counted on, so "a" and 3 give "c".
    static ZTWString ArticleOrder(int32_t order, const ZTWString &startsWith);

    static PriceFieldLetter PriceLetter(char16_t field);

    // The built-in samples of the three families without data.
    static FieldSample ElementSample(char16_t kind, char16_t field);
    static FieldSample ArticleSample(char16_t field, const ZTWString &startsWith);
    // fractionZero is the template's "fraction is 00" text of prices (tvdnkgc).
    static FieldSample PriceSample(char16_t field, const ZTWString &fractionZero);
};
