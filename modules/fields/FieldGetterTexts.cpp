/*
 * Builds reference lists, order numbers, sample texts and dump lines purely from the arguments,
 * with no state kept between calls. A reference list should pass DropLeadingZero before it is
 * counted or shown, or its leading 0 would appear as a number. The count then picks the separator
 * that SingleReferences or RangeReferences puts between the numbers. PriceLetter maps a letter to
 * a field index and part, and PriceSample builds its label from that. Samples report an unknown
 * element or price letter through rc and tag in the returned FieldSample.
 */
#include "modules/fields/FieldGetterTexts.h"

#include "host/values/records/PlhMark.h"
#include "managers/sql/VeskNGErrors.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace {

ZTWString ReferenceNumber(int32_t value) {
    const std::string digits = std::to_string(value);
    ZTWString text;
    for (char c : digits)
        text.AppendChar(static_cast<char16_t>(c));
    return text;
}

ZTWString Parenthesised(int32_t value) {
    ZTWString text(u"(");
    text += ReferenceNumber(value);
    text += u")";
    return text;
}

// Numbers of the second list are told apart by their parentheses, so callers pass on which list
// they are walking.
ZTWString Shown(int32_t value, bool second) {
    return second ? Parenthesised(value) : ReferenceNumber(value);
}

bool GetterLetterIn(char16_t unit, char16_t first, char16_t last) {
    return unit >= first && unit <= last;
}

ZTWString Labelled(const char16_t *label, int32_t number) {
    ZTWString text(label);
    text += ReferenceNumber(number);
    return text;
}

// The fixed sample text of a field letter, when the table has one.
bool FixedSample(char16_t field, std::initializer_list<std::pair<char16_t, const char16_t *>> texts,
                 FieldSample &sample) {
    // The sample is touched on a match alone, so a caller can go on testing other letter ranges
    // after false.
    for (const auto &[letter, text] : texts) {
        if (letter == field) {
            sample.text = text;
            return true;
        }
    }
    return false;
}

// The runs of one list, each item followed by the separator.
void AppendRuns(ZTWString &text, const std::vector<int32_t> &numbers, bool second, const ZTWString &separator,
                const ZTWString &rangeText) {
    // Each pass handles one run. With "," and "-", the list 3, 4, 5, 8 gives "3-5,8,". A repeated
    // or falling number ends the run, so 4, 4 gives "4,4,". The list is taken in the order given
    // and is not sorted here.
    for (size_t at = 0; at < numbers.size();) {
        size_t end = at;
        while (end + 1 < numbers.size() && numbers[end + 1] == numbers[end] + 1)
            ++end;
        text += Shown(numbers[at], second);
        if (end > at) {
            // A run of two reads as two single numbers, 6 and 7 giving "6,7", and the range text
            // starts at three.
            text += end - at == 1 ? separator : rangeText;
            text += Shown(numbers[end], second);
        }
        // The separator after the last item stays, so that a second list can be appended directly;
        // RangeReferences cuts the final one.
        text += separator;
        at = end + 1;
    }
}

} // namespace

void FieldGetterTexts::DropLeadingZero(std::vector<int32_t> &numbers) {
    // Just the first entry is tested; a 0 further back stays in the list.
    if (!numbers.empty() && numbers.front() == 0)
        numbers.erase(numbers.begin());
}

ZTWString FieldGetterTexts::ReferenceSeparator(const ZTWString &fieldSeparator, const ZTWString &enumeration,
                                               size_t numbers) {
    // The template's separators matter from two numbers on. An empty field separator falls through
    // to the enumeration one, and that in turn to the comma.
    if (numbers > 1) {
        if (!fieldSeparator.IsEmpty())
            return fieldSeparator;
        if (!enumeration.IsEmpty())
            return enumeration;
    }
    return ZTWString(u",");
}

ZTWString FieldGetterTexts::SingleReferences(const std::vector<int32_t> &first, const std::vector<int32_t> &second,
                                             const ZTWString &separator) {
    ZTWString text;
    // One flag spans both lists, so the separator also stands where they meet: 1, 2 and 5 with ","
    // give "1,2,(5)". An empty first list leaves no separator in front.
    bool any = false;
    for (const auto *list : {&first, &second}) {
        for (int32_t number : *list) {
            if (any)
                text += separator;
            text += Shown(number, list == &second);
            any = true;
        }
    }
    return text;
}

ZTWString FieldGetterTexts::RangeReferences(const std::vector<int32_t> &first, const std::vector<int32_t> &second,
                                            const ZTWString &separator, const ZTWString &rangeText,
                                            const ZTWString &pairText) {
    // The total over both lists counts, so the pair may be split 2+0, 1+1 or 0+2. Both numbers are
    // written without parentheses here: 3 and 7 with " and " give "3 and 7". Without a pair text
    // the normal run form applies.
    if (first.size() + second.size() == 2 && !pairText.IsEmpty()) {
        std::vector<int32_t> both(first);
        both.insert(both.end(), second.begin(), second.end());
        ZTWString text = ReferenceNumber(both[0]);
        text += pairText;
        text += ReferenceNumber(both[1]);
        return text;
    }
    ZTWString text;
    AppendRuns(text, first, false, separator, rangeText);
    AppendRuns(text, second, true, separator, rangeText);
    // Removes the one separator left over at the end: 1, 2, 3 and 6, 7 give "1-3,(6),(7)," before
    // the cut. Two empty lists leave an empty text, which fails the test and is returned as it is.
    if (text.GetLength() > separator.GetLength())
        text = text.Mid(0, text.GetLength() - separator.GetLength());
    return text;
}

ZTWString FieldGetterTexts::OrderNumber(const ZTWString &number, const ZTWString &prefix, const ZTWString &postfix,
                                        const ZTWString &variantPrefix, const ZTWString &variantPostfix,
                                        bool concatenate) {
    ZTWString text;
    // The variant's parts go outside and the assignment's inside, around the number.
    if (concatenate) {
        text = variantPrefix;
        text += prefix;
        text += number;
        text += postfix;
        text += variantPostfix;
        return text;
    }
    // Prefix and postfix fall back separately. With prefix "A", no postfix, and "X" and "Z" from
    // the variant, number 12 becomes "A12Z".
    text = prefix.IsEmpty() ? variantPrefix : prefix;
    text += number;
    text += postfix.IsEmpty() ? variantPostfix : postfix;
    return text;
}

ZTWString FieldGetterTexts::ArticleOrder(int32_t order, const ZTWString &startsWith) {
    // The first character alone decides, and the empty test must come before it is read.
    if (startsWith.IsEmpty() || startsWith.GetAt(0) == u'1')
        return ReferenceNumber(order);
    ZTWString text;
    // The start character itself stands for order 1, hence the minus one: "A" with order 2 gives
    // "B".
    text.AppendChar(static_cast<char16_t>(startsWith.GetAt(0) + order - 1));
    return text;
}

// Whole values cover all twenty fields: K to T give index 0 to 9, the digits 10 to 19. Integer and
// fraction parts exist for the first ten, each split over two letter ranges of five. So "r" is 5 +
// 2 = 7 as integer and "w" is index 7 as fraction. Case matters, and other letters keep index -1.
PriceFieldLetter FieldGetterTexts::PriceLetter(char16_t field) {
    PriceFieldLetter letter;
    if (GetterLetterIn(field, u'K', u'T'))
        letter.index = field - u'K';
    else if (GetterLetterIn(field, u'0', u'9'))
        letter.index = 10 + (field - u'0');
    else if (GetterLetterIn(field, u'a', u'e'))
        letter = {field - u'a', PricePart::Integer};
    else if (GetterLetterIn(field, u'p', u't'))
        letter = {5 + (field - u'p'), PricePart::Integer};
    else if (GetterLetterIn(field, u'f', u'j'))
        letter = {field - u'f', PricePart::Fraction};
    else if (GetterLetterIn(field, u'u', u'y'))
        letter = {5 + (field - u'u'), PricePart::Fraction};
    return letter;
}

FieldSample FieldGetterTexts::ElementSample(char16_t kind, char16_t field) {
    FieldSample sample;
    // The kind affects this letter alone; the remaining samples are the same for each kind.
    if (field == u'A') {
        sample.text = kind == u'+' ? u"Gr7" : u"7";
        return sample;
    }
    if (FixedSample(field,
                    {{u'C', u"Element name"},
                     {u'D', u"Element references (single)"},
                     {u'E', u"Element references (range)"},
                     {u'F', u"Planned size"}},
                    sample))
        return sample;
    if (GetterLetterIn(field, u'K', u'T')) {
        // Labels count from 1 while the letter offset counts from 0, so "M" gives "Element field
        // 3".
        sample.text = Labelled(u"Element field ", field - u'K' + 1);
        return sample;
    }
    sample.rc = VESKNGERR_PZH_EMPTY;
    sample.tag = 3;
    return sample;
}

// A letter that matches none of the ranges gives an empty text with rc 0, unlike the element and
// price samples, which set VESKNGERR_PZH_EMPTY.
FieldSample FieldGetterTexts::ArticleSample(char16_t field, const ZTWString &startsWith) {
    FieldSample sample;
    if (FixedSample(field, {{u'A', u"AN 221 05"}, {u'B', u"674 889 4"}, {u'C', u"Article name"}}, sample))
        return sample;
    if (field == u'D') {
        sample.text = startsWith.Mid(0, 1);
        return sample;
    }
    if (GetterLetterIn(field, u'K', u'T')) {
        sample.text = Labelled(u"Article field ", field - u'K' + 1);
    } else if (GetterLetterIn(field, u'!', u'*')) {
        // The ten characters from "!" to "*" stand for price fields 1 to 10, so "#" gives "missing
        // (Price field 3)".
        sample.text = u"missing (";
        sample.text += Labelled(u"Price field ", field - u'!' + 1);
        sample.text += u")";
    }
    return sample;
}

FieldSample FieldGetterTexts::PriceSample(char16_t field, const ZTWString &fractionZero) {
    FieldSample sample;
    switch (field) {
    case u'A':
    case u'B':
    case u'C':
        // Bare digits, since type 6 leaves the delimiters to the later price formatting. Read as
        // hundredths they mean 129,99.
        sample.text = u"12999";
        sample.fieldType = 6;
        return sample;
    case u'D':
        sample.text = fractionZero.IsEmpty() ? ZTWString(u",-") : fractionZero;
        return sample;
    case u'E':
        sample.text = u"99";
        return sample;
    default:
        break;
    }
    const PriceFieldLetter letter = PriceLetter(field);
    // The fixed letters A to E have returned above, so -1 here means an unknown letter.
    if (letter.index < 0) {
        sample.rc = VESKNGERR_PZH_EMPTY;
        sample.tag = 2;
        return sample;
    }
    // The index counts from 0 and the label from 1: "r" has index 7 and gives "Price field 8
    // (integer)".
    sample.text = Labelled(u"Price field ", letter.index + 1);
    if (letter.part == PricePart::Integer)
        sample.text += u" (integer)";
    else if (letter.part == PricePart::Fraction)
        sample.text += u" (fraction)";
    return sample;
}

namespace {

// "name: value" items joined by ", ".
std::string DumpItems(std::initializer_list<std::pair<const char *, int32_t>> items) {
    std::string line;
    for (const auto &[name, value] : items) {
        // The separator goes before each item but the first, which leaves none at the end.
        if (!line.empty())
            line += ", ";
        line += name;
        line += ": ";
        line += std::to_string(value);
    }
    return line;
}

} // namespace

// Keys go out as plain numbers and the found flags as 1 or 0. All values come from the three
// arguments, so the caller must have filled record and place beforehand.
std::vector<std::string> FieldGetterTexts::DebugDump(const FieldDumpRecord &record, const PlhMark &mark,
                                                     const FieldDumpPlace &place) {
    std::vector<std::string> lines;
    // Both forms keep the same order of names; the price form adds the price number and the price
    // flag.
    if (record.price)
        lines.push_back(DumpItems({{"artkeyi", record.articleKey},
                                   {"artkavkeyi", record.variantKey},
                                   {"prsnums", record.priceNumber},
                                   {"article", record.articleFound ? 1 : 0},
                                   {"price", record.priceFound ? 1 : 0},
                                   {"template", record.templateFound ? 1 : 0}}));
    else
        lines.push_back(DumpItems({{"artkeyi", record.articleKey},
                                   {"artkavkeyi", record.variantKey},
                                   {"article", record.articleFound ? 1 : 0},
                                   {"template", record.templateFound ? 1 : 0}}));
    // The group index stands after two blanks.
    lines.push_back(DumpItems({{"rPlhMark._nType", static_cast<int32_t>(mark.plhtype)},
                               {"rPlhMark._nField", static_cast<int32_t>(mark.plhfield)},
                               {"rPlhMark._nDocKey", mark.dokkeyi},
                               {"rPlhMark._nProKey", place.elementKey},
                               {"rPlhMark._nArtKey", mark.artkeyi},
                               {"rPlhMark._nPrsNum", mark.prsnums},
                               {"rPlhMark._nPrsGrp", mark.prsgrp},
                               {"rPlhMark._nBldKey", mark.ikey},
                               {"rPlhMark._nFtyKey", mark.ftykeyi},
                               {"rPlhMark._nPtyKey", mark.extkey},
                               {"rPlhMark._nBftKey", mark.iextkey},
                               {"rPlhMark._nPageOffset", mark.pagsnrs}}) +
                    ",  rPlhMark._nProGroupInx: " + std::to_string(mark.progrp));
    lines.push_back(DumpItems({{"rFieldContext._aKomKeyObj.komkeyi", place.componentKey},
                               {"rFieldContext._aKomKeyObj.komkavkeyi", place.componentVariantKey},
                               {"rFieldContext._aProKeyObj.prokeyi", place.elementKey},
                               {"rFieldContext._aProKeyObj.prokavkeyi", place.elementVariantKey}}));
    lines.push_back(
        DumpItems({{"aKavKey.kavkeyi", place.variantFileKavKey}, {"aContentKavKey.kavkeyi", place.contentKavKey}}));
    lines.push_back(DumpItems({{"aDokSlug._nDokKey", place.slugDokKey},
                               {"aDokSlug._nDvaKey", place.slugDvaKey},
                               {"aDokSlug._nDvfKey", place.slugDvfKey},
                               {"aDokSlug._nKavKey", place.slugKavKey}}));
    return lines;
}
