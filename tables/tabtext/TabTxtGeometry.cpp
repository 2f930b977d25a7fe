/*
 * Measures tab-separated lines on the story's composition and passes tab stop and scale changes to
 * the composer. Splitting composes the story, reads the range's text, cuts it at returns and line
 * feeds, and fills each line's tab stops before its fields are measured, because the measuring
 * looks up alignment characters in them. The measuring moves through characters and composed lines
 * side by side, laying wrapped lines end to end on one axis. The parcel width also composes first,
 * then follows the composed lines to check that the range stays in one parcel.
 */
#include "base/core/object/ZTErrors.h"
#include "base/core/misc/ZTDiscard.h"
#include "base/core/string/ZTWString.h"
#include "ix/objects/IxTextTabArr.h"
#include "ix/objects/IxUIDRef.h"
#include "tables/creator/TabTxt.h"
#include "tables/document/DocTabFld.h"
#include "tables/document/DocTabLine.h"
#include "tables/document/_DTabLineArr.h"
#include "tables/tabtext/ITabLineComposer.h"

#include <new>

namespace tab_txt_geometry {

// Tab stops that align on a character.
constexpr uint16_t kAlignOnCharacter = 3;

// Where the walk stands on the composed lines of one table line.
struct Walk {
    // Holds references only, so the composer and the story must outlive the walk.
    Walk(ITabLineComposer &c, const IxUIDRef &s) : composer(c), story(s) {}

    ITabLineComposer &composer;
    const IxUIDRef &story;
    int32_t line = 0;
    TabComposedLine info;
    std::vector<TabComposedRun> runs;
    size_t run = 0;
    // Set when no further composed line or run can be entered. Later fields of the same table line
    // still get their character range, but no position, width or alignment.
    bool lost = false;

    // Loads a composed line and returns to its first run. A line without runs counts as a failure,
    // because X0 and RunEnd index the runs without a check.
    bool Enter(int32_t number) {
        line = number;
        run = 0;
        runs.clear();
        if (composer.GetLine(story, line, info) != 1 || composer.GetRuns(story, line, runs) != 1 || runs.empty())
            return false;
        return true;
    }
    double X0() const { return runs[0].x; }
    double RunEnd() const { return runs[run].x + runs[run].width; }
};

// The run holds p, or p is just past the line's last character.
bool RunHolds(const Walk &walk, size_t index, int32_t p) {
    const TabComposedRun &r = walk.runs[index];
    return (p >= r.start && p < r.start + r.span) || (index + 1 == walk.runs.size() && p == r.start + r.span);
}

// Cuts the text at tabs and treats its end as one more tab, so two tabs give three fields and an
// empty text gives one empty field. If the first composed line cannot be entered, the result is 0
// with no fields added.
int32_t MeasureFields(ITabLineComposer &composer, const IxUIDRef &story, int32_t s, const ZTWString &text,
                      DocTabLine &out) {
    Walk walk(composer, story);
    int32_t first = 0;
    if (composer.FindLine(story, s, first) != 1 || !walk.Enter(first))
        return 0;
    double left = 0, right = 0, firstLine = 0;
    int32_t paragraphStart = -1;
    if (composer.GetIndents(story, s, left, right, firstLine, paragraphStart) == 0) {
        // The first-line indent counts only on the paragraph's first composed line.
        out.SetIndents(walk.info.start == paragraphStart ? left + firstLine : left, right);
    }
    double runEnd = walk.RunEnd();
    // Here u is the field's start in the current composed line's coordinates, and o is what must
    // be added to it to get the position on the joined axis.
    double u = walk.X0();
    double o = 0;
    int32_t f = s;
    double a = -1;
    char16_t c = 0;
    int32_t k = 0;
    const int32_t n = text.GetLength();
    for (int32_t j = 0; j <= n; ++j) {
        const char16_t ch = j < n ? text.GetAt(j) : u'\t';
        // Besides tabs, only the alignment character c stops the scan, and c is 0 when the field
        // has none to look for.
        if (ch != u'\t' && (c == 0 || ch != c))
            continue;
        const int32_t p = s + j;
        double b = 0;
        double b2 = 0;
        if (!walk.lost) {
            // The end of the text may stand just past the composed line's last character. It is
            // measured there, not on the following composed line, which may lie outside the range.
            while (p >= walk.info.start + walk.info.span && !(p == walk.info.start + walk.info.span && j == n)) {
                // The axis goes on where the line ends: what lies before moves back by this
                // line's shift alone, not by the sum of all shifts so far.
                double shift = walk.info.width;
                int32_t next = 0;
                if (composer.NextLine(story, walk.line, next) != 1 || !walk.Enter(next)) {
                    walk.lost = true;
                    break;
                }
                runEnd = walk.RunEnd();
                // With a line width of 200 and a next line starting at 20, the shift is 180. A
                // field that began at 150 then has o = 180 and u = -30: its axis position stays
                // 150, and an end at 50 gives a width of 80, which is 50 on the first line plus 30
                // on the second.
                shift -= walk.X0();
                o += shift;
                u -= shift;
            }
            // Positions only grow during the scan, so the run index moves forward and never needs
            // to go back within a line.
            while (!walk.lost && !RunHolds(walk, walk.run, p)) {
                if (++walk.run >= walk.runs.size()) {
                    walk.lost = true;
                    break;
                }
                runEnd = walk.RunEnd();
            }
        }
        if (!walk.lost) {
            const TabComposedRun &r = walk.runs[walk.run];
            const int32_t at = p - r.start;
            if (!r.ends.empty()) {
                // The ends are relative to the run's x, so b is the left edge of the character at
                // p and b2 its right edge. With x = 100 and ends 5, 12 and 20, the second
                // character gives 105 and 112.
                b = (at > 0 && at - 1 < static_cast<int32_t>(r.ends.size()) ? r.ends[at - 1] : 0) + r.x;
                b2 = (at < static_cast<int32_t>(r.ends.size()) ? r.ends[at] : r.ends.back()) + r.x;
            }
        }
        if (ch != u'\t') {
            // Clearing c makes only the first occurrence in the field count, whether or not it
            // gives an alignment position.
            c = 0;
            if (u < b)
                a = b - u;
            continue;
        }
        DocTabFld field;
        field.CharPos = f;
        field.CharCount = p - f;
        if (!walk.lost) {
            field.XPos = o + u;
            // A tab before the field's start on the axis: the field wrapped onto this line.
            field.Width = u > b ? runEnd - u : b - u;
            // A character that was found gives its distance from the field's start, one that was
            // looked for in vain gives the full width, and a field without one gives 0.
            field.AlignPos = a >= 0 ? a : (c != 0 ? field.Width : 0.0);
        }
        if (int32_t rc = out.AddField(field))
            return rc;
        f = p + 1;
        // The next field starts at the tab's right edge, not at its left one.
        u = b2;
        a = -1;
        c = 0;
        // Stop k belongs to the field after tab k, both counted from 0, so the line's first field
        // never looks for an alignment character.
        if (k < out.Tabs.GetCount() && out.Tabs[k].alignment == kAlignOnCharacter)
            c = out.Tabs[k].alignChar;
        ++k;
    }
    return 0;
}

} // namespace tab_txt_geometry

int32_t TabTxt::ComposeStory(ITabLineComposer &composer, const IxUIDRef &story) {
    // A composition that cannot be brought up to date is measured as it stands.
    ZTDiscard(composer.Compose(story), "a composition that cannot be brought up to date is measured as it stands");
    return 0;
}

// On an error the lines added so far stay in the list, the last of them possibly without fields.
int32_t TabTxt::SplitTabLines(ITabLineComposer &composer, const IxUIDRef &story, int32_t start, int32_t end,
                              _DTabLineArr &lines) {
    lines.Clear();
    ZTDiscard(ComposeStory(composer, story),
              "composing always returns 0: a story that cannot be composed is measured as it stands");
    ZTWString text;
    if (int32_t rc = composer.GetStoryText(story, start, end - start, text))
        return rc;
    int32_t s = start;
    for (int32_t i = 0; i < text.GetLength(); ++i) {
        const char16_t ch = text.GetAt(i);
        const bool terminator = ch == 13 || ch == 10;
        if (!terminator && i + 1 < text.GetLength())
            continue;
        const int32_t e = terminator ? start + i : end;
        auto *line = new (std::nothrow) DocTabLine;
        if (!line)
            return ZTErr::ALLOCERR;
        // The line is deleted here only when adding fails; after that it belongs to the list, so
        // the later error returns must not delete it.
        if (int32_t rc = lines.AddLine(line)) {
            delete line;
            return rc;
        }
        if (int32_t rc = composer.GetParagraphTabStops(story, s, e, line->Tabs))
            return rc;
        ZTWString lineText;
        if (e > s)
            lineText = text.Mid(s - start, e - s);
        if (int32_t rc = tab_txt_geometry::MeasureFields(composer, story, s, lineText, *line))
            return rc;
        s = start + i + 1;
    }
    return 0;
}

// A width of 0 with result 0 means that the range spans several parcels or that its lines could
// not be followed; the two cases are not told apart.
int32_t TabTxt::GetParcelWidth(ITabLineComposer &composer, const IxUIDRef &story, int32_t start, int32_t end,
                               double &width) {
    width = 0;
    ZTDiscard(ComposeStory(composer, story),
              "composing always returns 0: a story that cannot be composed is measured as it stands");
    int32_t line = 0;
    int32_t parcel = 0;
    double left = 0, right = 0;
    if (composer.FindLine(story, start, line) != 1 || composer.GetParcel(story, line, parcel, left, right) != 1)
        return 0;
    for (;;) {
        TabComposedLine info;
        int32_t other = 0;
        double l = 0, r = 0;
        if (composer.GetLine(story, line, info) != 1 || composer.GetParcel(story, line, other, l, r) != 1)
            return 0;
        // The last line counts too: a range whose end runs into the next column is not in one.
        if (other != parcel)
            return 0;
        // The parcel is compared before this test, so the line that reaches the end has been
        // checked when the loop stops.
        if (info.start + info.span >= end)
            break;
        if (composer.NextLine(story, line, line) != 1)
            return 0;
    }
    width = right - left;
    return 0;
}

// Composes nothing itself: a later SplitTabLines or GetParcelWidth composes the story before it
// measures.
int32_t TabTxt::ApplyTabStops(ITabLineComposer &composer, const IxUIDRef &story, int32_t start, int32_t end,
                              const IxTextTabArr &tabs) {
    return composer.SetParagraphTabStops(story, start, end, tabs);
}

int32_t TabTxt::ApplyHorizontalScale(ITabLineComposer &composer, const IxUIDRef &story, int32_t start, int32_t end,
                                     double scale) {
    return composer.ApplyHorizontalScale(story, start, end, scale);
}
