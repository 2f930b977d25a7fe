/*
 * Holds one text table line as read from a document, compares it with the line the generator
 * created, writes it out again and learns separators from it. Fields are matched with the created
 * line purely by index, up to the shorter of the two. LearnFieldFormats stores what stood between
 * the document's fields in the line format, and what was learned earlier is kept.
 */
#include "tables/document/TDTxtRow3.h"

#include "base/core/object/ZTErrors.h"
#include "interchange/aic/text/AicTextTemplates.h"
#include "tables/creator/TCTxtRow3.h"
#include "tables/data/PlhMarkArr.h"
#include "tables/format/TabTxtFldFormat3.h"
#include "tables/format/TabTxtFldSep3.h"
#include "tables/format/TabTxtLineFormat3.h"

#include <memory>

namespace tdtxtrow {

bool HasTab(const ZTWString &text) {
    return text.FindChar(u'\t') >= 0;
}

// The learning marker for a text that was empty in the document.
ZTWString OrMarker(const ZTWString &text) {
    return text.IsEmpty() ? ZTWString(u"<>") : text;
}

} // namespace tdtxtrow

int32_t TDTxtRow3::AddElement(TDTxtEle3 &element) {
    // The mark is written before the element is added, so a failing Write leaves Fields unchanged.
    if (int32_t rc = element.Mark.Write())
        return rc;
    return Fields.Add(element);
}

void TDTxtRow3::SetMark(int32_t index, const PlhMark &mark) {
    // The index must be valid, and unlike in AddElement the mark is not written here.
    Fields[index].Mark = mark;
}

int32_t TDTxtRow3::GetMarks(PlhMarkArr &marks) const {
    marks.SetSize(0);
    for (int32_t i = 0; i < Fields.GetCount(); ++i)
        if (int32_t rc = marks.Add(Fields[i].Mark))
            return rc;
    return 0;
}

bool TDTxtRow3::HasSameMarks(const PlhMarkArr &marks) const {
    // Checked first, because the loop below indexes marks by the field count.
    if (marks.GetCount() != Fields.GetCount())
        return false;
    for (int32_t i = 0; i < Fields.GetCount(); ++i)
        if (Fields[i].Mark != marks[i])
            return false;
    return true;
}

int32_t TDTxtRow3::GetTabStopCount() const {
    // Covers the leading stops and those after the fields; TrailingTabs are not in this count.
    int32_t count = LeadingTabs.GetCount();
    for (int32_t i = 0; i < Fields.GetCount(); ++i)
        count += Fields[i].SepTabs.GetCount();
    return count;
}

int32_t TDTxtRow3::GetTabStopsText(ZTWString &out) const {
    out = ZTWString();
    IxTextTabArr all;
    // The order of leading, field and trailing stops matters, because each stop is held as a
    // distance. The first failure ends the collecting and leaves out empty.
    int32_t rc = IxTextTabArr::AppendAll(all, LeadingTabs);
    for (int32_t i = 0; rc == 0 && i < Fields.GetCount(); ++i)
        rc = IxTextTabArr::AppendAll(all, Fields[i].SepTabs);
    if (rc == 0)
        rc = IxTextTabArr::AppendAll(all, TrailingTabs);
    if (rc != 0)
        return rc;
    // The stops are held as distances; the text gives the host their absolute positions.
    out = AicTabStopsText(all, 1);
    return 0;
}

bool TDTxtRow3::TabsAgree(const TCTxtRow3 &created) const {
    bool listsWithoutTabs = true;
    bool valuesWithTabs = true;
    const int32_t n = Fields.GetCount() < created.GetFieldCount() ? Fields.GetCount() : created.GetFieldCount();
    for (int32_t i = 0; i < n; ++i) {
        const TCTxtFld3 &field = created.GetField(i);
        const bool documentTabs = Fields[i].SepTabCount > 0 || Fields[i].SepTabs.GetCount() > 0;
        const bool createdTab = tdtxtrow::HasTab(field.Text);
        if (field.MoreValues && !createdTab && documentTabs)
            listsWithoutTabs = false;
        if (!field.MoreValues && createdTab && !documentTabs)
            valuesWithTabs = false;
    }
    // Fails only when both disagreements occur in the line: a list with tabs in the document but
    // none in the created text, and a single value with a tab in the created text but none in the
    // document. One kind alone still counts as agreement.
    return listsWithoutTabs || valuesWithTabs;
}

int32_t TDTxtRow3::WriteText(ZTWString &out, bool last, bool continued) const {
    // Collected in a local text, so out is untouched when the tab stops fail.
    ZTWString text;
    // A continued line leaves out the start text, the tab stops and the end text.
    if (!continued) {
        ZTWString tabs;
        if (int32_t rc = GetTabStopsText(tabs))
            return rc;
        text += StartText;
        text += tabs;
    }
    text += Prefix;
    for (int32_t i = 0; i < Fields.GetCount(); ++i) {
        text += AicBeginMarkText(Fields[i].Mark);
        // The marked text is not kept when a line is read, so a single point stands in for it
        // between the mark's begin and end.
        text += u".";
        text += AicEndMarkText(Fields[i].Mark);
        text += Fields[i].SepText;
    }
    if (!last && LineEndChar != 0)
        text += AicCharText(LineEndChar);
    text += TrailingText;
    if (!continued)
        text += EndText;
    out += text;
    return 0;
}

int32_t TDTxtRow3::LearnFieldFormats(const TCTxtRow3 &created, TabTxtLineFormat3 &line) const {
    const int32_t n = Fields.GetCount() < created.GetFieldCount() ? Fields.GetCount() : created.GetFieldCount();
    for (int32_t i = 0; i < n; ++i) {
        const TCTxtFld3 &field = created.GetField(i);
        TabTxtFldFormat3 *format = line.FindField(field.FieldId, field.LineId);
        // A format with other ids does not count as found; a new one is made for exactly this
        // field and line.
        if (!format || format->FieldId != field.FieldId || format->LineId != field.LineId) {
            auto made = std::unique_ptr<TabTxtFldFormat3>(new (std::nothrow) TabTxtFldFormat3());
            if (!made)
                return ZTErr::ALLOCERR;
            made->FieldId = field.FieldId;
            made->LineId = field.LineId;
            // The pointer is released only after the line has taken it; on an error the unique_ptr
            // still frees it.
            if (int32_t rc = line.AddField(made.get()))
                return rc;
            format = made.release();
        }
        // Without a filled follower no separator is learned, but the format entry made above
        // stays.
        if (!field.NextFilled)
            continue;
        const ZTWString &sep = Fields[i].SepText;
        if (field.MoreValues) {
            // The marker "<>" keeps a learned empty separator apart from one not learned yet.
            // Without it a later line would overwrite the empty one.
            if (format->ValueSeparator.IsEmpty())
                format->ValueSeparator = tdtxtrow::OrMarker(sep);
            continue;
        }
        // Both stay -1 when neither a block nor another field present in both lines follows.
        int32_t nextField = -1;
        int32_t nextLine = -1;
        if (field.BlockFollows) {
            nextField = TabTxtFldSep3::kLastOfBlock;
        } else if (i + 1 < Fields.GetCount() && i + 1 < created.GetFieldCount()) {
            nextField = created.GetField(i + 1).FieldId;
            nextLine = created.GetField(i + 1).LineId;
        }
        // One separator is kept for each follower, and the first one wins. If field 5 was followed
        // by field 7 in one line and by field 9 in another, its format gets two entries; a further
        // line with 7 after 5 adds nothing.
        if (format->FindSep(nextField, nextLine))
            continue;
        TabTxtFldSep3 added;
        added.FollowingFieldId = nextField;
        added.FollowingLineId = nextLine;
        // An empty text needs no marker here, since the entry itself shows that the separator was
        // learned.
        added.Text = sep;
        if (int32_t rc = IxTextTabArr::AppendAll(added.Tabs, Fields[i].SepTabs))
            return rc;
        if (int32_t rc = format->Separators.Add(added))
            return rc;
    }
    return 0;
}
