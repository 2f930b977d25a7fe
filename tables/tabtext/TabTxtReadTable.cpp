/*
 * Turns a story range into table rows, one for each non-empty line. The range is scanned character
 * by character; at a line end the piece is read as a story value and sent through the read driver
 * into the row opened for it. Line ends come from the caller's detector, from returns and line
 * feeds, or from both. The styles are loaded before the first row, and an error at any point
 * empties the rows.
 */
#include "base/core/object/ZTErrors.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTWString.h"
#include "base/io/xml/ZTXMLWriter.h"
#include "base/io/xml/ZTXmlWStringOutput.h"
#include "host/values/text/InStory.h"
#include "interchange/drivers/InStoryReadDriver.h"
#include "ix/objects/IxUIDRef.h"
#include "tables/creator/TabTxt.h"
#include "tables/document/_TDTxtRowArr3.h"
#include "tables/tabtext/ITabTxtSource.h"
#include "tables/tabtext/IVeskIxTabTxtLEndDetect.h"
#include "tables/tabtext/_TabTxtReaderDrvIn.h"

#include <new>

int32_t TabTxt::IsLineEndChar(char16_t c) {
    return c == 13 || c == 10 ? 1 : 0;
}

namespace tab_txt_read_table {

int32_t ReadLines(ITabTxtSource &source, const IxUIDRef &story, int32_t start, int32_t end, _TDTxtRowArr3 &rows,
                  IVeskIxTabTxtLEndDetect *endDetect, int32_t crlfEnds, _TabTxtReaderDrvIn &driver,
                  InStoryReadDriver &reader) {
    int32_t lineStart = start;
    // The loop runs one step past the last character, where a virtual return closes a line that
    // has no terminator.
    for (int32_t i = start; i <= end; ++i) {
        char16_t c = 13;
        int32_t lineEnd = i == end ? 1 : 0;
        if (i < end) {
            ZTWString text;
            if (int32_t rc = source.GetStoryText(story, i, text))
                return rc;
            c = text.IsEmpty() ? 0 : text.GetAt(0);
        }
        // The end of the range always ends the last line: a detector that does not take the
        // virtual return there would drop that line's text.
        if (endDetect)
            lineEnd = endDetect->IsLineEnd(c) || i == end ? 1 : 0;
        // With crlfEnds set, a return or line feed ends the line even if the detector said no.
        if (!lineEnd && crlfEnds)
            lineEnd = TabTxt::IsLineEndChar(c);
        if (lineEnd && i < end) {
            // A line end inside a placeholder's text belongs to the field.
            int32_t markStart = 0;
            int32_t markEnd = 0;
            // Only a placeholder that starts before the character holds the line open; one that
            // starts on the line end itself does not.
            if (source.GetPlaceholderRangeAt(story, i, markStart, markEnd) && markStart < i)
                lineEnd = 0;
        }
        // An empty line makes no row; its end starts the next row's range.
        if (!lineEnd || i <= lineStart)
            continue;
        InStory line;
        // The terminator is read with its line, but the virtual one has no character to read. For
        // "ab\rcd" from 0 to 5 the lengths are 3 and 2.
        if (int32_t rc = source.ReadStoryRange(story, lineStart, i - lineStart + (i < end ? 1 : 0), line))
            return rc;
        auto *row = new (std::nothrow) TDTxtRow3(lineStart);
        if (!row)
            return ZTErr::ALLOCERR;
        if (int32_t rc = rows.Add(row)) {
            delete row;
            return rc;
        }
        // The row must be opened before the story is read, because the reader delivers its content
        // to this driver.
        if (int32_t rc = driver.StartRow(lineStart, row))
            return rc;
        if (int32_t rc = reader.ReadStory(line))
            return rc;
        lineStart = i + 1;
        // The detector is rewound only after a row was made, so it keeps its state across empty
        // lines.
        if (endDetect)
            ZTDiscard(endDetect->Reset(), "resetting the end detector only rewinds it");
    }
    return 0;
}

} // namespace tab_txt_read_table

int32_t TabTxt::ReadTabTextTable(ITabTxtSource &source, const IxUIDRef &document, const IxUIDRef &story, int32_t start,
                                 int32_t end, int32_t textOnly, _TDTxtRowArr3 &rows, IVeskIxTabTxtLEndDetect *endDetect,
                                 int32_t crlfEnds, IVeskIxTabPlhHandler *plhHandler) {
    // Each object works on the one declared before it, so this order also makes sure that none is
    // destroyed while another still refers to it.
    ZTXmlWStringOutput output;
    ZTXMLWriter writer(&output);
    _TabTxtReaderDrvIn driver(&writer, &output, plhHandler);
    InStoryReadDriver reader(&driver, 1);
    rows.Clear();
    // Without a detector nothing else would end a line inside the range, so returns and line feeds
    // are switched on whatever the caller passed.
    if (endDetect)
        ZTDiscard(endDetect->Reset(), "resetting the end detector only rewinds it");
    else
        crlfEnds = 1;
    int32_t rc = driver.LoadStyles(source, document, textOnly);
    if (rc == 0)
        rc = tab_txt_read_table::ReadLines(source, story, start, end, rows, endDetect, crlfEnds, driver, reader);
    if (rc != 0) {
        // A caller never sees half a table.
        rows.Clear();
        return rc;
    }
    if (!textOnly)
        rows.FixLastLineEnd();
    return 0;
}
