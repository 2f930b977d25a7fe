/*
 * Builds the printed list's paragraphs by formatting row fields into text, with a placeholder for
 * most empty values. Each text carries its own closing returns, because PrintCorrectionList
 * appends them one after another to a single story and styles exactly the length it appended.
 */
#include "modules/corrections/CorrectionListText.h"

#include "base/core/misc/ZTDiscard.h"
#include "base/core/misc/ZTTextHandler.h"
#include "base/core/string/ZTCodePage.h"
#include "base/core/string/ZTString.h"
#include "datamodel/korData.h"
#include "modules/corrections/CorrectionGeometry.h"

namespace corr_list_text {

// The symbol is added to this id, so symbol 8 reads text 0x6069A.
constexpr int32_t kSymbolTexts = 0x60692;
constexpr int16_t kLastListed = 8;
constexpr char16_t kNone[] = u"<none>";

ZTWString OrNone(const ZTWString &text) {
    return text.IsEmpty() ? ZTWString(kNone) : text;
}

// The data model's date-to-text conversion.
ZTWString DateText(const ZTDatum &date) {
    return ZTStringToWide(date.GetText(), 0);
}

// Gives %ls a pointer that is never null. It points into the string passed in, so a temporary such
// as OrNone's result works only inside the same Format expression; the pointer must not be kept
// beyond it.
const char16_t *Text(const ZTWString &text) {
    return text.GetText() ? text.GetText() : u"";
}

} // namespace corr_list_text

namespace clt = corr_list_text;

namespace corrlist {

ZTWString HeadingText(const ZTWString &catalogue, const ZTWString &variant, int32_t first, int32_t last) {
    ZTWString text;
    text.Format(u"Correction mark list of a document %ls, %ls, pages from: %d to: %d.\r\r\r", clt::Text(catalogue),
                clt::Text(variant), first, last);
    return text;
}

ZTWString SymbolListText(int16_t symbol) {
    if (symbol < 0 || symbol > clt::kLastListed)
        return ZTWString(clt::kNone);
    ZTWString text;
    return clt::OrNone(GetTextById(text, clt::kSymbolTexts + symbol));
}

ZTWString HeadlineText(const korData &row) {
    ZTWString text;
    text.Format(u"%ls, %ls, %ls: %ls.\r", clt::Text(corrgeo::NumberText(row.korshas)), clt::Text(SymbolListText(row.korsyms)),
                row.korvarkeyi == 0 ? u"Global" : u"Local", clt::Text(clt::OrNone(row.korbezc)));
    return text;
}

ZTWString StatusText(const korData &row) {
    ZTWString text;
    // The name in korbnec alone decides the wording; the done flag korflfs is not consulted here.
    if (!row.korbnec.IsEmpty())
        text.Format(u"Creator: %ls, at: %ls. Processed by: %ls, at: %ls.\r", clt::Text(clt::OrNone(row.korbnac)),
                    clt::Text(clt::DateText(row.kordatd)), clt::Text(row.korbnec), clt::Text(clt::DateText(row.kordfsd)));
    else
        text.Format(u"Creator: %ls, at: %ls. Processed: None.\r", clt::Text(clt::OrNone(row.korbnac)),
                    clt::Text(clt::DateText(row.kordatd)));
    return text;
}

ZTWString DescriptionText(const korData &row) {
    ZTWString text;
    text.Format(u"Description: %ls.\r\r", clt::Text(clt::OrNone(row.korinfc)));
    return text;
}

} // namespace corrlist
