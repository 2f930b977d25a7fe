#include "base/core/object/ZTErrors.h"
#include "base/core/misc/ZTDiscard.h"
#include "interchange/aic/text/AicTextTemplates.h"
#include "tables/creator/TCTxtRow3.h"
#include "tables/creator/TableTxtCreator3.h"
#include "tables/data/PlhMarkArr.h"
#include "tables/document/_TDTxtRowArr3.h"
#include "tables/format/TabTxtLineFormat3.h"
#include "tables/format/TableTxtFormat3.h"

#include <memory>
#include <new>

namespace tdtxtrowarrlearn {

// A document line outside the created lines, kept as fixed text. Its closing text goes with it:
// without it the line's paragraph attributes would run on into the table.
void AppendFixedLine(const TDTxtRow3 &line, bool withLineEnd, ZTWString &out) {
    out += line.StartText;
    // The stops are held as distances; the text gives the host their absolute positions.
    out += AicTabStopsText(line.LeadingTabs, 1);
    out += line.Prefix;
    if (withLineEnd && line.LineEndChar != 0)
        out += AicCharText(line.LineEndChar);
    out += line.EndText;
}

} // namespace tdtxtrowarrlearn

int32_t _TDTxtRowArr3::LearnFormat(const TableTxtCreator3 &creator, TableTxtFormat3 &format) const {
    const _TCTxtRowArr3 &created = creator.GetLines();
    const int32_t offset = GetTableOffset(creator);
    const int32_t createdCount = created.GetCount();
    ZTDiscard(format.Clear(), "clearing only empties and returns 0");
    format.LayoutWord = creator.GetLayoutWord();

    for (int32_t i = 0; i < offset && i < GetCount(); ++i)
        tdtxtrowarrlearn::AppendFixedLine(*GetLine(i), true, format.HeadText);
    for (int32_t i = createdCount + offset < 0 ? 0 : createdCount + offset; i < GetCount(); ++i)
        tdtxtrowarrlearn::AppendFixedLine(*GetLine(i), i + 1 < GetCount(), format.FootText);

    int32_t previous = -1;
    int32_t from = offset < 0 ? 0 : offset;
    PlhMarkArr marks;
    for (int32_t k = 0; k < createdCount && from < GetCount(); ++k) {
        const TCTxtRow3 &line = *created.GetLine(k);
        marks.SetSize(0);
        if (int32_t rc = line.GetFieldMarks(marks))
            return rc;
        // An unmarked head or group line pairs with the next unmarked document line.
        int32_t found = from;
        while (found < GetCount() && !GetLine(found)->HasSameMarks(marks))
            ++found;
        if (found >= GetCount())
            continue;
        from = found + 1;
        const TDTxtRow3 &document = *GetLine(found);
        int32_t id = line.LineId;
        TabTxtLineFormat3 *learned = format.FindLine(id, -1);
        if (learned && learned->LineId == id) {
            if (previous == id) {
                if (learned->AltStartText.IsEmpty()) {
                    learned->AltStartText = document.StartText;
                    learned->AltEndText = document.EndText;
                }
                // The pair is complete: the next line of this id starts a new pair.
                id = -1;
            } else if (learned->StartText.IsEmpty()) {
                learned->StartText = document.StartText;
                learned->EndText = document.EndText;
            }
        } else {
            auto made = std::unique_ptr<TabTxtLineFormat3>(new (std::nothrow) TabTxtLineFormat3());
            if (!made)
                return ZTErr::ALLOCERR;
            made->LineId = id;
            made->RowKind = line.RowKind;
            made->BodyLineFlag = line.BodyRow;
            made->LineEndChar = document.LineEndChar;
            made->TrailingText = document.TrailingText;
            if (k == 0) {
                made->FirstStartText = document.StartText;
                made->FirstEndText = document.EndText;
            } else {
                made->StartText = document.StartText;
                made->EndText = document.EndText;
            }
            if (int32_t rc = format.AddLine(made.get()))
                return rc;
            learned = made.release();
        }
        if (line.FirstCellFilled && learned->PrefixText.IsEmpty()) {
            learned->PrefixText = document.Prefix.IsEmpty() ? ZTWString(u"<>") : document.Prefix;
            if (int32_t rc = learned->Tabs.CopyFrom(document.LeadingTabs))
                return rc;
        }
        if (int32_t rc = document.LearnFieldFormats(line, *learned))
            return rc;
        previous = id;
    }
    return format.Normalize();
}
